/*
 * Runs three checks once each for German, French and Spanish: on the command-line help, on the
 * panels' access letters in the main window and on the keys window. A LanguageCase row carries the
 * expected words. The fixture installs that row's translations before the test body starts and
 * drops them after it, so the help and the windows have to be produced inside the body.
 * AccessLetter reduces menu titles and label texts to letters that can be compared.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTreeWidget>
#include <string>

#include "command_line.h"
#include "keys_form.h"
#include "main_form.h"
#include "readings_panel.h"
#include "translations.h"

namespace velox {
namespace {

struct LanguageCase {
    const char* language;
    const char* file;          // the placeholder FILE in the language
    const char* defaultSpeed;  // "(default: 0.6)"
    const char* keysTitle;     // Help > Keys and panels
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.language;
}

class TranslatedKeysTest : public ::testing::TestWithParam<LanguageCase> {
  protected:
    Translations translations_{{QString::fromLatin1(GetParam().language)}};
};

// The access letter of a label's text, lower-cased; null if it has none.
QChar AccessLetter(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
        // Skips the second '&' of a pair, which stands for a literal '&'. In "A&&B" the loop would
        // otherwise meet that second '&' followed by B and report 'b' as an access letter.
        ++i;
    }
    return QChar();
}

TEST_P(TranslatedKeysTest, HelpFitsEightyColumnsWithTranslatedPlaceholdersAndDefaults) {
    const LanguageCase& c = GetParam();
    ASSERT_EQ(translations_.Language(), QString::fromLatin1(c.language));
    const QString help = ParseCommandLine({QStringLiteral("--help")}).text;
    // size() counts UTF-16 units, so an accented letter such as é counts as one column, not as its
    // two UTF-8 bytes.
    for (const QString& line : help.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 80) << line.toStdString();
    const QString file = QString::fromUtf8(c.file);
    EXPECT_TRUE(help.contains(QStringLiteral("--save-picture <%1.png>").arg(file)))
        << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("--save-diagram <%1.svg|%1.png>").arg(file)));
    EXPECT_FALSE(help.contains(QLatin1String("FILE"))) << help.toStdString();
    // A description may go on over lines.
    const QString joined =
        QString(help).replace(QRegularExpression(QStringLiteral(" *\n *")), QStringLiteral(" "));
    // The line break and the spaces around it became one space above, so a default split after
    // "(Vorgabe:" is still found as "(Vorgabe: 0.6)".
    EXPECT_TRUE(joined.contains(QString::fromUtf8(c.defaultSpeed))) << help.toStdString();
}

TEST_P(TranslatedKeysTest, PanelAccessLettersAreUniqueAndLeaveTheMenuBarsOwn) {
    TMainForm form;
    QSet<QChar> taken;
    for (const QAction* title : form.menuBar()->actions())
        taken.insert(AccessLetter(title->text()));
    auto* panel = form.findChild<ReadingsPanel*>(QStringLiteral("ReadingsPanel"));
    ASSERT_NE(panel, nullptr);
    int withLetters = 0;
    for (const QLabel* label : panel->findChildren<QLabel*>()) {
        const QChar letter = AccessLetter(label->text());
        if (letter.isNull()) continue;
        ++withLetters;
        EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        EXPECT_FALSE(taken.contains(letter)) << label->text().toStdString();
        // Later labels are checked against earlier ones too, not just against the menu bar.
        taken.insert(letter);
    }
    EXPECT_EQ(withLetters, 3);  // the slider, the v/c field, the gamma field
}

TEST_P(TranslatedKeysTest, KeysWindowSpeaksTheLanguage) {
    TMainForm form;
    const KeysForm keys(*form.menuBar(), &form);
    EXPECT_EQ(keys.windowTitle(), QString::fromUtf8(GetParam().keysTitle));
    const auto* table = keys.findChild<QTreeWidget*>(QStringLiteral("KeyTable"));
    ASSERT_NE(table, nullptr);
    for (int i = 0; i < table->topLevelItemCount(); ++i)
        EXPECT_FALSE(table->topLevelItem(i)->text(1).startsWith(QLatin1String("Show or hide")));
}

// The French "défaut" is written as two literals because a hex escape takes every hex digit that
// follows: the f and a of "faut" would be read into \xA9.
INSTANTIATE_TEST_SUITE_P(
    Languages, TranslatedKeysTest,
    ::testing::Values(LanguageCase{"de", "DATEI", "(Vorgabe: 0.6)", "Tasten und Bereiche"},
                      LanguageCase{"fr", "FICHIER",
                                   "(par d\xC3\xA9"
                                   "faut\xC2\xA0: 0.6)",
                                   "Touches et panneaux"},
                      LanguageCase{"es", "ARCHIVO", "(predeterminado: 0.6)", "Teclas y paneles"}),
    [](const ::testing::TestParamInfo<LanguageCase>& row) {
        return std::string(row.param.language);
    });

}  // namespace
}  // namespace velox
