#include "wording.h"

#include <gtest/gtest.h>

#include <string>

namespace velox {
namespace {

// One pass over the pattern, as QString::arg with several arguments: the translation may put
// the markers in another order, and a marker that an argument brings in is not replaced again.
TEST(ArgText, ReplacesEachMarkerOnceInThePatternsOrder) {
    const struct {
        const char* pattern;
        std::string expected;
    } rows[] = {
        {"%1: %2", "A: 5 %2"},
        {"%2 vor %1", "5 %2 vor A"},
        {"%1 and %1", "A and A"},
        {"100 % of %3", "100 % of %3"},  // no third argument: left as written
        {"%", "%"},
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ArgText(row.pattern, {"A", "5 %2"}), row.expected) << row.pattern;
}

TEST(TableWording, TranslatesWhatItHoldsAndWritesTheLanguagesNumbers) {
    TableWording words;
    EXPECT_EQ(words.Translate("ctx", "light"), "light");
    EXPECT_EQ(words.Number(200.13754, 3), "200.138");
    words.Add("ctx", "light", "Licht");
    words.Add("other", "dark", "");  // an unfinished translation shows the English
    words.SetDecimalSeparator(",");
    EXPECT_EQ(words.Translate("ctx", "light"), "Licht");
    EXPECT_EQ(words.Translate("elsewhere", "light"), "light");
    EXPECT_EQ(words.Translate("other", "dark"), "dark");
    EXPECT_EQ(words.Number(-3.7344, 3), "-3,734");
    EXPECT_EQ(words.Number(0.0, 0), "0");
    words.Clear();
    EXPECT_EQ(words.Translate("ctx", "light"), "light");
}

}  // namespace
}  // namespace velox
