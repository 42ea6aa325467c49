/*
 * Opens the main, About and ReadMe windows under German, French and Spanish and compares their
 * texts with the WindowCase row of that language. The fixture installs the translations and sets
 * the default locale before a test body runs, because windows take both when they are made.
 * AccessKey and ExpectUniqueAccessKeys check the keyboard letters menu by menu. One test without
 * the fixture goes through English as well and looks for clashes between the menu bar and the
 * panels.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <map>
#include <string>

#include "about_form.h"
#include "app_test_support.h"
#include "application_title.h"
#include "main_form.h"
#include "readme_form.h"
#include "scene.h"
#include "translations.h"

namespace velox {
namespace {

struct WindowCase {
    const char* language;
    const char* menuTitles[3];  // File, View, Help
    const char* aboutPrefix;    // About's title before the program's name
    const char* okButton;
    const char* versionPrefix;
    const char* readmeTitle;
    const char* speed;  // the status bar's speed text at 0.6236 c
    const char* hintStart;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WindowCase; without it a failure would show the row as raw bytes.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.language;
}

// The access key of a menu text: the character after a single '&', lower-cased; 0 if none.
QChar AccessKey(const QString& text) {
    // The loop stops one short of the end, so an '&' that is the last character gives no key and
    // an empty text is never indexed.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

// Every access key of a menu (or the menu bar) is used once only, so that pressing it always
// chooses one command.
void ExpectUniqueAccessKeys(const QList<QAction*>& actions, const std::string& where) {
    QSet<QChar> seen;
    for (const QAction* action : actions) {
        const QChar key = AccessKey(action->text());
        // Texts without a key all give the same null QChar and would otherwise count as repeats of
        // one another.
        if (key.isNull()) continue;
        EXPECT_FALSE(seen.contains(key)) << where << ": '" << QString(key).toStdString()
                                         << "' again in " << action->text().toStdString();
        seen.insert(key);
    }
}

class TranslatedWindowsTest : public ::testing::TestWithParam<WindowCase> {
  protected:
    // Runs after the members are built, so savedLocale_ already holds the earlier default, and
    // before the test body makes its first window.
    void SetUp() override {
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().language)));
    }
    void TearDown() override { QLocale::setDefault(savedLocale_); }

    // A default-constructed QLocale is a copy of the current default, which TearDown puts back so
    // that later tests are not run in this language.
    QLocale savedLocale_;
    Translations translations_{{QString::fromLatin1(GetParam().language)}};
};

TEST_P(TranslatedWindowsTest, MenusSpeakTheLanguageWithUniqueAccessKeys) {
    const WindowCase& c = GetParam();
    ASSERT_EQ(translations_.Language(), QString::fromLatin1(c.language));
    TMainForm form;
    const QList<QAction*> titles = form.menuBar()->actions();
    // Object names, not titles: they stay the same in each language, so a menu can be found before
    // its translated title is compared.
    const char* const menuNames[] = {"File1", "View", "Help"};
    for (int i = 0; i < 3; ++i) {
        const auto* menu = form.findChild<QMenu*>(QString::fromLatin1(menuNames[i]));
        ASSERT_NE(menu, nullptr) << menuNames[i];
        EXPECT_EQ(menu->title(), QString::fromUtf8(c.menuTitles[i]));
    }
    ExpectUniqueAccessKeys(titles, "menu bar");
    for (const QAction* title : titles) {
        ASSERT_NE(title->menu(), nullptr);
        for (const QAction* item : title->menu()->actions()) {
            // A separator has no text to choose, and a disabled item cannot be chosen, so neither
            // needs a key. The uniqueness check below still covers the keys of disabled items,
            // which may be enabled later.
            if (item->isSeparator() || !item->isEnabled()) continue;
            EXPECT_FALSE(AccessKey(item->text()).isNull()) << item->text().toStdString();
        }
        ExpectUniqueAccessKeys(title->menu()->actions(), title->text().toStdString());
    }
}

// Alt with a letter does one thing in the main window: it opens a menu of the menu bar or
// reaches a panel's control (the label's buddy), never both, in every language.
TEST(AccessKeys, MenuBarAndPanelsNeverShareALetter) {
    const QLocale saved;
    for (const char* language : {"en", "de", "fr", "es"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(language)));
        const Translations translations({QString::fromLatin1(language)});
        TMainForm form;
        // Maps each letter to the text that claimed it first. It is made anew for each language,
        // since a letter may well serve different controls in different languages.
        std::map<QChar, QString> owner;
        int panelKeys = 0;
        const auto take = [&](const QString& text, bool panel) {
            const QChar key = AccessKey(text);
            if (key.isNull()) return;
            panelKeys += panel ? 1 : 0;
            // emplace leaves an existing entry alone, so on a clash "at" still points to the first
            // owner and the message can name both texts.
            const auto [at, fresh] = owner.emplace(key, text);
            EXPECT_TRUE(fresh) << language << ": Alt+" << QString(key).toStdString() << " is "
                               << at->second.toStdString() << " and " << text.toStdString();
        };
        for (const QAction* title : form.menuBar()->actions()) take(title->text(), false);
        for (const QDockWidget* panel : form.findChildren<QDockWidget*>()) {
            // A label's letter moves the focus to its buddy; without a buddy it reaches no
            // control, so such labels are passed over.
            for (const QLabel* label : panel->findChildren<QLabel*>())
                if (label->buddy() != nullptr) take(label->text(), true);
            for (const QAbstractButton* button : panel->findChildren<QAbstractButton*>())
                take(button->text(), true);
        }
        // Event A and B, the diagram's frame β field, the frame slider, the v/c and the gamma
        // field.
        EXPECT_EQ(panelKeys, 6) << language;
        // A map counts a key as 0 or 1, so the sum is 2 only if both letters are taken. This holds
        // A and B fixed across the languages.
        EXPECT_EQ(owner.count(QLatin1Char('a')) + owner.count(QLatin1Char('b')), 2u) << language;
    }
    // Restored by hand, as this test has no fixture. A failed EXPECT does not leave the test, so
    // this line is still reached after a clash.
    QLocale::setDefault(saved);
}

TEST_P(TranslatedWindowsTest, StatusBarShowsTranslatedSpeedThatFitsItsPanelThenTheHint) {
    const WindowCase& c = GetParam();
    TMainForm form;
    // Formats with the default locale set by the fixture: 0.6236 becomes "0,6236" in all three
    // languages. The form is then handed the English label with this number and has to translate
    // the label alone, giving "Geschwindigkeit: 0,6236" in German.
    const std::string number = QLocale().toString(0.6236).toStdString();
    form.SetSpeedText(std::string(kSpeedLabel) + number);
    EXPECT_EQ(form.PanelText(0), QString::fromUtf8(c.speed));
    const auto* panel = form.findChild<QLabel*>(QStringLiteral("Panel0"));
    ASSERT_NE(panel, nullptr);
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width());

    auto* timer = form.findChild<QTimer*>(QStringLiteral("Timer"));
    ASSERT_NE(timer, nullptr);
    // The hint appears in panel 1 once this timer has fired, so the event loop has to run; the
    // shorter interval keeps the wait brief.
    timer->setInterval(20);  // rather than wait the three seconds
    EXPECT_TRUE(RunEventLoopUntil(
        [&] { return form.PanelText(1).startsWith(QString::fromUtf8(c.hintStart)); }));
}

TEST_P(TranslatedWindowsTest, AboutAndReadMeWindowsSpeakTheLanguage) {
    const WindowCase& c = GetParam();
    const TAboutForm about(nullptr);
    // The part after the prefix comes from the path of the test program, so it is computed here
    // rather than written into the rows.
    EXPECT_EQ(about.windowTitle(), QString::fromUtf8(c.aboutPrefix) +
                                       ApplicationTitle(QCoreApplication::applicationFilePath()));
    const auto* ok = about.findChild<QPushButton*>(QStringLiteral("OKButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QString::fromUtf8(c.okButton));
    const auto* version = about.findChild<QLabel*>(QStringLiteral("Version"));
    ASSERT_NE(version, nullptr);
    EXPECT_TRUE(version->text().startsWith(QString::fromUtf8(c.versionPrefix)))
        << version->text().toStdString();

    const TReadMeForm readme(nullptr);
    EXPECT_EQ(readme.windowTitle(), QString::fromUtf8(c.readmeTitle));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowsTest,
                         ::testing::Values(WindowCase{"de",
                                                      {"&Datei", "A&nsicht", "&Hilfe"},
                                                      "Über ",
                                                      "OK",
                                                      "Version: ",
                                                      "Liesmich",
                                                      "Geschwindigkeit: 0,6236",
                                                      "Cursortasten (Pos1"},
                                           WindowCase{"fr",
                                                      {"&Fichier", "Affic&hage", "Ai&de"},
                                                      "À propos de ",
                                                      "OK",
                                                      "Version\u00a0: ",
                                                      "Lisez-moi",
                                                      "Vitesse relative\u00a0: 0,6236",
                                                      "Touches de direction (Début"},
                                           WindowCase{"es",
                                                      {"Arc&hivo", "&Ver", "A&yuda"},
                                                      "Acerca de ",
                                                      "Aceptar",
                                                      "Versión: ",
                                                      "Léame",
                                                      "Velocidad relativa: 0,6236",
                                                      "Teclas de cursor (Inicio"}),
                         [](const auto& row) { return std::string(row.param.language); });

}  // namespace
}  // namespace velox
