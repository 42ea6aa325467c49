#include "speed_entry.h"

#include <cmath>

#include "decimal_text.h"
#include "scene.h"

namespace velox {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Writes a limit with the user's decimal separator.
std::string LimitText(std::string_view limit, std::string_view decimalSeparator) {
    std::string text(limit);
    const auto point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, decimalSeparator);
    return text;
}

SpeedEntry Refused(std::string reason, SpeedRefusal refusal, std::string_view entered = {}) {
    return SpeedEntry{false, 0.0, std::move(reason), refusal, std::string(entered)};
}

}  // namespace

SpeedEntry ParseSpeedEntry(std::string_view text, SpeedQuantity quantity,
                           std::string_view decimalSeparator) {
    const bool gamma = quantity == SpeedQuantity::Gamma;
    const std::string_view name = gamma ? "\xCE\xB3" : "v/c";  // γ
    const std::string range =
        std::string(name) + " must be from " +
        LimitText(gamma ? "1.00005" : "0.01", decimalSeparator) + " to " +
        LimitText(gamma ? "22.3663" : "0.999", decimalSeparator) + ".";

    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty())
        return Refused("Type a value for " + std::string(name) + ".", SpeedRefusal::Empty);

    // Only digits, one separator and an exponent make a number here: "inf" and "nan" do not.
    std::string number(trimmed);
    if (!decimalSeparator.empty() && decimalSeparator != ".") {
        const auto at = number.find(decimalSeparator);
        if (at != std::string::npos) number.replace(at, decimalSeparator.size(), ".");
    }
    const std::string notANumber = "\"" + std::string(trimmed) + "\" is not a number.";
    if (number.find_first_not_of("0123456789.eE+-") != std::string::npos)
        return Refused(notANumber, SpeedRefusal::NotANumber, trimmed);
    const ParsedDecimal parsed = ParseDecimal(number);
    if (parsed.error == DecimalError::OutOfRange) return Refused(range, SpeedRefusal::OutOfRange);
    if (parsed.error != DecimalError::None)
        return Refused(notANumber, SpeedRefusal::NotANumber, trimmed);
    const double value = parsed.value;

    const double low = gamma ? kMinGamma : Scene::kMinSpeedRatio;
    const double high = gamma ? kMaxGamma : Scene::kMaxSpeedRatio;
    if (!(value >= low && value <= high)) return Refused(range, SpeedRefusal::OutOfRange);
    const double ratio = gamma ? std::sqrt(1.0 - 1.0 / (value * value)) : value;
    return SpeedEntry{true, ratio, {}, SpeedRefusal::None, {}};
}

}  // namespace velox
