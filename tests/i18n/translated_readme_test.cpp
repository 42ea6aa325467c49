#include <gtest/gtest.h>

#include <string>

#include "copyright.h"
#include "readme_text.h"
#include "sorted_matches.h"
#include "translations.h"

namespace velox {
namespace {

// The numbers of a line, whatever the decimal separator or date format: "2/20/99" and "20.2.99"
// both give 2, 20, 99 once sorted. Digits in a word are a name, not a figure: the German
// keyboard's Home key is "Pos1".
QStringList Figures(const QString& line) {
    static const QRegularExpression digits(QStringLiteral("(?<!\\p{L})\\d+(?!\\p{L})"));
    return SortedMatches(digits, line);
}

class TranslatedReadMeTest : public ::testing::TestWithParam<const char*> {};

// Written anew in each language, the ReadMe keeps the English text's shape line for line: the
// title line with the copyright notice, the same empty lines and underlines, every paragraph
// translated and carrying the same figures.
TEST_P(TranslatedReadMeTest, KeepsTheStructureFactsAndFigures) {
    const QStringList english = ReadMeLines();
    const Translations translations({QString::fromLatin1(GetParam())});
    ASSERT_FALSE(translations.Language().isEmpty());
    const QStringList translated = ReadMeLines();

    ASSERT_EQ(translated.size(), kReadMeLineCount);
    const QString notice = QString::fromUtf8(kCopyrightNotice);
    EXPECT_TRUE(translated.first().startsWith(QStringLiteral("'VELOX.EXE' - ")));
    EXPECT_TRUE(translated.first().endsWith(QLatin1Char(' ') + notice));
    for (qsizetype i = 0; i < english.size(); ++i) {
        const std::string where = "line " + std::to_string(i + 1);
        const QString& line = translated[i];
        EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r'))) << where;
        if (english[i].isEmpty() || english[i] == QStringLiteral("===")) {
            EXPECT_EQ(line, english[i]) << where;
            continue;
        }
        EXPECT_NE(line, english[i]) << where << " is not translated";
        EXPECT_EQ(Figures(line), Figures(english[i])) << where << ": " << line.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedReadMeTest, ::testing::Values("de", "fr", "es"));

}  // namespace
}  // namespace velox
