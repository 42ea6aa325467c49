#include "speed_entry.h"

#include <cmath>
#include <utility>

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

// A limit as the user is told it: the shortest text that reads back as it, with the user's
// decimal separator.
std::string LimitText(double limit, std::string_view decimalSeparator) {
    std::string text;
    for (const char digit : ShortestDecimal(limit)) {
        if (digit == '.')
            text.append(decimalSeparator);
        else
            text.push_back(digit);
    }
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
    const double low = gamma ? kMinGamma : Scene::kMinSpeedRatio;
    const double high = gamma ? kMaxGamma : Scene::kMaxSpeedRatio;
    // Appended piece by piece, as GCC 12's -Werror=restrict misreads some std::string
    // concatenations at -O3.
    std::string range(name);
    range.append(" must be from ").append(LimitText(low, decimalSeparator));
    range.append(" to ").append(LimitText(high, decimalSeparator)).append(".");

    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty()) {
        std::string reason("Type a value for ");
        reason.append(name).append(".");
        return Refused(std::move(reason), SpeedRefusal::Empty);
    }

    // Only digits, one separator and an exponent make a number here: "inf" and "nan" do not.
    // The user's separator becomes a point. Built piece by piece: GCC 12 takes
    // std::string::replace, inlined, for an overlapping copy (-Werror=restrict), wrongly.
    const bool otherSeparator = !decimalSeparator.empty() && decimalSeparator != ".";
    const auto at = otherSeparator ? trimmed.find(decimalSeparator) : std::string_view::npos;
    std::string number(trimmed.substr(0, at));
    if (at != std::string_view::npos) {
        number.push_back('.');
        number.append(trimmed.substr(at + decimalSeparator.size()));
    }
    std::string notANumber("\"");
    notANumber.append(trimmed).append("\" is not a number.");
    if (number.find_first_not_of("0123456789.eE+-") != std::string::npos)
        return Refused(notANumber, SpeedRefusal::NotANumber, trimmed);
    const ParsedDecimal parsed = ParseDecimal(number);
    if (parsed.error == DecimalError::OutOfRange) return Refused(range, SpeedRefusal::OutOfRange);
    if (parsed.error != DecimalError::None)
        return Refused(notANumber, SpeedRefusal::NotANumber, trimmed);
    const double value = parsed.value;

    if (!(value >= low && value <= high)) return Refused(range, SpeedRefusal::OutOfRange);
    const double ratio = gamma ? std::sqrt((value - 1.0) * (value + 1.0)) / value : value;
    return SpeedEntry{true, ratio, {}, SpeedRefusal::None, {}};
}

}  // namespace velox
