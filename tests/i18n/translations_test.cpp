/*
 * Checks how a Translations object picks one language from the user's ordered list, and that its
 * texts apply just as long as it lives. The File menu's title serves as the probe: translated
 * while the object exists, English again after it. Further tests cover Qt's own texts and
 * SpeedPanelText, which swaps the label before the speed and keeps the number.
 */
#include "translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>

#include "scene.h"
#include "speed_panel_text.h"

namespace velox {
namespace {

// translate() looks the text up by context and source, and returns the source itself when no
// installed translator has it. That is how "&File" shows that nothing is loaded.
QString FileMenuTitle() {
    return QCoreApplication::translate("velox::TMainForm", "&File");
}

struct ChoiceCase {
    const char* name;
    QStringList uiLanguages;
    const char* language;  // "" for the English source texts
    const char* fileMenu;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class LanguageChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoiceTest, FirstTranslatedLanguageUnlessEnglishComesFirst) {
    const ChoiceCase& c = GetParam();
    {
        // The inner scope destroys the object before the last check, which needs it gone.
        const Translations translations(c.uiLanguages);
        EXPECT_EQ(translations.Language(), QString::fromLatin1(c.language));
        EXPECT_EQ(FileMenuTitle(), QString::fromUtf8(c.fileMenu));
    }
    EXPECT_EQ(FileMenuTitle(), QStringLiteral("&File")) << "removed again with the object";
}

// A regional variant falls back to its language: "de-AT" gives "de". With {"it-IT", "fr-FR"}
// Italian is passed over and French is taken; with {"en-GB", "de-DE"} the search ends at English,
// the language of the source texts, so nothing is loaded.
INSTANTIATE_TEST_SUITE_P(
    Lists, LanguageChoiceTest,
    ::testing::Values(ChoiceCase{"German", {"de-DE"}, "de", "&Datei"},
                      ChoiceCase{"AustrianGermanByLanguage", {"de-AT"}, "de", "&Datei"},
                      ChoiceCase{"CanadianFrench", {"fr-CA"}, "fr", "&Fichier"},
                      ChoiceCase{"MexicanSpanish", {"es-MX"}, "es", "Arc&hivo"},
                      ChoiceCase{"UntranslatedThenFrench", {"it-IT", "fr-FR"}, "fr", "&Fichier"},
                      ChoiceCase{"EnglishBeforeGerman", {"en-GB", "de-DE"}, "", "&File"},
                      ChoiceCase{"OnlyUntranslated", {"it-IT", "pt-BR"}, "", "&File"},
                      ChoiceCase{"NoLanguageAtAll", {}, "", "&File"}),
    [](const auto& row) { return std::string(row.param.name); });

// Qt's own texts (standard buttons, file dialogs) come from the system's Qt translations, which
// the build machine installs (tools/install-deps.sh), in the language of ours.
TEST(QtTranslations, LoadedAlongWithOursAndOnlyThen) {
    {
        const Translations german({QStringLiteral("de-DE")});
        EXPECT_TRUE(german.HasQtTranslation());
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Abbrechen"));
    }
    // Made after the German object is gone, so an "Abbrechen" here could not come from it.
    const Translations untranslated({QStringLiteral("it-IT")});
    EXPECT_FALSE(untranslated.HasQtTranslation());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST(SpeedPanelText, EnglishIsTheScenesTextUnchanged) {
    const std::string text = std::string(kSpeedLabel) + "0.6236";
    EXPECT_EQ(SpeedPanelText(text), QString::fromStdString(text));
    // A text that does not begin with the speed label passes through unchanged.
    EXPECT_EQ(SpeedPanelText("not the speed"), QStringLiteral("not the speed"));
}

TEST(SpeedPanelText, TranslatedLabelKeepsTheScenesNumber) {
    const Translations french({QStringLiteral("fr-FR")});
    // The decimal comma comes from the input: the number is carried over as it stands, not
    // formatted again.
    EXPECT_EQ(SpeedPanelText(std::string(kSpeedLabel) + "0,6236"),
              QStringLiteral("Vitesse relative\u00a0: 0,6236"));
}

}  // namespace
}  // namespace velox
