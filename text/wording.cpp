/*
 * Fills the numbered markers of a pattern, and answers a wording's lookups from stored
 * translations and a stored separator.
 */
#include "wording.h"

#include <vector>

#include "decimal_text.h"

namespace velox {

std::string ArgText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string text;
    text.reserve(pattern.size() + 16 * values.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // "%3" gives n = 2: with two arguments the '%' is copied below and the '3' on the next
            // turn. "%10" reads as "%1" and a '0'.
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                text += values[n];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

void TableWording::Add(std::string context, std::string source, std::string shown) {
    // A pair added twice keeps the later text.
    table_.insert_or_assign({std::move(context), std::move(source)}, std::move(shown));
}

std::string TableWording::Translate(const char* context, const char* source) const {
    const auto found = table_.find(std::pair<std::string, std::string>(context, source));
    // An empty entry counts as untranslated, so the source is shown.
    return found == table_.end() || found->second.empty() ? std::string(source) : found->second;
}

std::string TableWording::Number(double value, int decimals) const {
    std::string text;
    // Appending a string lets the separator take several bytes.
    for (const char c : FixedDecimal(value, decimals)) c == '.' ? text += separator_ : text += c;
    return text;
}

}  // namespace velox
