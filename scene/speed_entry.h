#pragma once

#include <string>
#include <string_view>

namespace velox {

// A speed typed by the user, as v/c or as the Lorentz factor gamma.
enum class SpeedQuantity { Ratio, Gamma };

// Why a typed speed was refused, for a window that words the reason in the user's language.
enum class SpeedRefusal { None, Empty, NotANumber, OutOfRange };

struct SpeedEntry {
    bool accepted = false;
    double ratio = 0.0;  // v/c, when accepted
    std::string reason;  // why not, when refused: a sentence for the user, in English
    SpeedRefusal refusal = SpeedRefusal::None;
    std::string entered;  // the text without its surrounding spaces, when not a number
};

// The range of gamma the scene can show: the gamma of its slowest and of its fastest speed (v/c
// 0.01 and 0.999, gamma 1.0000500037503... and 22.366272042...), rounded inward to the digits
// the user is told, so that every gamma accepted gives a speed the scene shows unclamped.
inline constexpr double kMinGamma = 1.00005001;
inline constexpr double kMaxGamma = 22.36627;

// Reads text as a number with decimalSeparator (or a point) in it, surrounding spaces allowed,
// and checks it against the allowed range of quantity: v/c from 0.01 to 0.999, gamma from
// kMinGamma to kMaxGamma. A gamma gives v/c = sqrt((gamma - 1)(gamma + 1)) / gamma, which
// keeps its precision near gamma = 1 where 1 - 1/gamma^2 would cancel.
SpeedEntry ParseSpeedEntry(std::string_view text, SpeedQuantity quantity,
                           std::string_view decimalSeparator);

}  // namespace velox
