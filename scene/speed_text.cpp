/*
 * Turns a ratio into short display text in the caller's buffer. The magnitude becomes a whole
 * count of ten-thousandths, which integer arithmetic splits into whole part and fraction, so no
 * binary rounding enters after that step. The pieces are appended in order and cut short where the
 * buffer ends.
 */
#include "speed_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velox {
namespace {

// Covers exponents 0 to 15 only, so TenThousandths has to return before it indexes with a larger
// shift.
constexpr std::uint64_t kPow10[] = {1ULL,
                                    10ULL,
                                    100ULL,
                                    1000ULL,
                                    10000ULL,
                                    100000ULL,
                                    1000000ULL,
                                    10000000ULL,
                                    100000000ULL,
                                    1000000000ULL,
                                    10000000000ULL,
                                    100000000000ULL,
                                    1000000000000ULL,
                                    10000000000000ULL,
                                    100000000000000ULL,
                                    1000000000000000ULL};

// |value| * 10^4 rounded half away from zero, taken from the value's 15 significant decimal
// digits, so that a ratio such as 0.62364 that prints as 0.62364 rounds as 0.62364 does.
std::uint64_t TenThousandths(double magnitude) {
    char sci[32];
    std::snprintf(sci, sizeof sci, "%.14e", magnitude);  // d.dddddddddddddde+XX
    std::uint64_t digits = static_cast<std::uint64_t>(sci[0] - '0');
    // Index 1 is the decimal point and is skipped; index 17 is the exponent's sign. 0.62364 prints
    // as 6.23640000000000e-01, giving digits 623640000000000 and exponent -1.
    for (int i = 2; i < 16; ++i) digits = digits * 10 + static_cast<std::uint64_t>(sci[i] - '0');
    const int exponent = std::atoi(sci + 17);
    // magnitude = digits * 10^(exponent - 14), so magnitude * 10^4 = digits * 10^(exponent - 10).
    const int shift = 10 - exponent;
    if (shift <= 0) return digits * kPow10[-shift];
    // digits is below 10^15, so dividing by 10^16 or more leaves under 0.1, which rounds to 0.
    if (shift > 15) return 0;
    // Adding half the divisor sends halves up: 0.99995 has shift 11, so 9999.5 becomes 10000 and
    // is shown as 1.
    return (digits + kPow10[shift] / 2) / kPow10[shift];
}

}  // namespace

std::string_view FormatRatio(double ratio, std::string_view decimalSeparator, char* out,
                             std::size_t outSize) {
    if (outSize == 0) return {};
    // The scene's ratios lie from 0.01 to 0.999; anything beyond 10^9 or not finite has no
    // meaningful four-decimal form and is written plainly.
    if (!std::isfinite(ratio) || std::fabs(ratio) >= 1e9) {
        const int n = std::snprintf(out, outSize, "%.0f", ratio);
        // snprintf returns the length the full text needs, which can exceed what it stored.
        return {out, n < 0 ? 0 : std::min(static_cast<std::size_t>(n), outSize - 1)};
    }
    const std::uint64_t scaled = TenThousandths(std::fabs(ratio));
    // A value that rounds to zero loses its sign: -0.00001 gives 0, not -0.
    const bool negative = ratio < 0 && scaled != 0;
    const unsigned long long whole = scaled / 10000;
    unsigned fraction = static_cast<unsigned>(scaled % 10000);
    int decimals = 4;
    // 0.05 gives fraction 500, which ends as 5 with decimals 2. A zero fraction runs down to
    // decimals 0, and the separator is then left out.
    while (decimals > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --decimals;
    }
    char number[48];
    int n = std::snprintf(number, sizeof number, "%s%llu", negative ? "-" : "", whole);
    std::size_t length = 0;
    auto append = [&](const char* text, std::size_t size) {
        // One byte stays reserved for the closing null, so length never passes outSize - 1 and
        // this subtraction cannot wrap.
        const std::size_t room = outSize - 1 - length;
        const std::size_t count = size < room ? size : room;
        std::memcpy(out + length, text, count);
        length += count;
    };
    append(number, static_cast<std::size_t>(n));
    if (decimals > 0) {
        append(decimalSeparator.data(), decimalSeparator.size());
        // Padding to decimals restores the leading zeros the integer lost: 5 with decimals 2
        // becomes 05.
        n = std::snprintf(number, sizeof number, "%0*u", decimals, fraction);
        append(number, static_cast<std::size_t>(n));
    }
    out[length] = '\0';
    return {out, length};
}

}  // namespace velox
