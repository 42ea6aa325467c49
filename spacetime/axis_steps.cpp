/*
 * Chooses round spacings for axis ticks and writes the numbers beside them. Ticks start at
 * FirstMultiple and advance by a step from RoundStep, and that step also decides how many decimals
 * AxisNumberText writes.
 */
#include "axis_steps.h"

#include <cmath>

#include "decimal_text.h"

namespace velox {

double RoundStep(double least) {
    if (!(least > 0.0) || !std::isfinite(least)) return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double mantissa : {1.0, 2.0, 5.0, 10.0}) {
        // A little slack, so that 200 is not pushed to 500 by its last bit.
        if (mantissa * power >= least * (1 - 1e-12)) return mantissa * power;
    }
    return 10.0 * power;
}

double FirstMultiple(double from, double step) {
    // The slack keeps a from that is already a multiple from skipping to the next one through
    // rounding error.
    return std::ceil(from / step - 1e-9) * step;
}

namespace {

void AppendFixed(std::string& out, double value, int decimals, std::string_view decimalPoint) {
    // Adding 0.0 turns a rounded negative zero into plain zero, so -0.3 without decimals loses its
    // sign.
    const double shown = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals) + 0.0;
    for (const char digit : FixedDecimal(shown, decimals)) {
        if (digit == '.')
            out += decimalPoint;
        else
            out += digit;
    }
}

int DecimalsFor(double step) {
    // A step of 0.2 gives ceil(0.699) = 1 decimal.
    return step >= 1.0 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
}

}  // namespace

std::string ReadingText(double seconds) {
    std::string text;
    AppendFixed(text, seconds * 1e9, 0, ".");
    return text + " ns";
}

std::string AxisNumberText(double metres, bool time, double step, std::string_view decimalPoint) {
    std::string text;
    AppendFixed(text, metres, DecimalsFor(step), decimalPoint);
    if (time) {
        text += " (";
        AppendFixed(text, metres / kMetresPerNanosecond,
                    DecimalsFor(step / kMetresPerNanosecond), decimalPoint);
        text += " ns)";
    }
    return text;
}

}  // namespace velox
