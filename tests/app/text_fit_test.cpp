#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "app_test_support.h"
#include "elapsed_times.h"
#include "elided_label.h"
#include "key_list.h"
#include "keys_form.h"
#include "readings.h"
#include "readings_panel.h"
#include "spacetime_diagram_panel.h"
#include "translations.h"

// Run once per screen (see CMakeLists.txt): in the window states a lecture hall uses, in English
// and in German (the longest texts), no text of the Readings panel is cut at its edge, and
// Help > Keys cuts no description short.
namespace velox {
namespace {

enum class WindowState { Maximised, FullScreen };

struct FitCase {
    WindowState state;
    const char* language;
};

// Sets the program's language (texts and number format) for as long as it lives.
class Language {
  public:
    explicit Language(const char* name)
        : translations_(std::make_unique<Translations>(QStringList{QString::fromLatin1(name)})) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~Language() { QLocale::setDefault(saved_); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
    QString Name() const { return translations_->Language(); }

  private:
    QLocale saved_;
    std::unique_ptr<Translations> translations_;
};

// Where label's text is cut, if anywhere: wider than the label (unless it wraps, then taller),
// or reaching past the panel's visible width.
QString CutOf(const QLabel& label, const QWidget& viewport) {
    const QRect inside = label.contentsRect();
    const QFontMetrics metrics(label.font());
    // An access key's "&" is drawn as an underline, not as a letter.
    QString text = label.text();
    if (label.buddy() != nullptr) text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    const QRect needed =
        label.wordWrap()
            ? metrics.boundingRect(QRect(0, 0, inside.width(), 100000), Qt::TextWordWrap, text)
            : QRect(0, 0, metrics.horizontalAdvance(text), metrics.height());
    const QRect shown(label.mapTo(&viewport, inside.topLeft()), inside.size());
    QString cut;
    if (needed.width() > inside.width() || needed.height() > inside.height())
        cut += QStringLiteral("needs %1x%2 in %3x%4; ")
                   .arg(needed.width()).arg(needed.height())
                   .arg(inside.width()).arg(inside.height());
    if (shown.left() < 0 || shown.right() > viewport.width() - 1)
        cut += QStringLiteral("spans x %1..%2 of %3; ")
                   .arg(shown.left()).arg(shown.right()).arg(viewport.width());
    return cut;
}

class ReadingsFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(ReadingsFitTest, EveryReadingShowsItsWholeTextInsideThePanel) {
    const FitCase c = GetParam();
    const Language language(c.language);
    TMainForm form;  // after the language: a widget takes its texts and locale when made
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    if (c.state == WindowState::Maximised) form.showMaximized();
    if (c.state == WindowState::FullScreen) form.findChild<QAction*>("FullScreen")->trigger();
    RunEventLoopFor(50);
    form.findChild<QAction*>("Pause")->trigger();
    form.findChild<QAction*>("Readings")->trigger();
    form.findChild<SpacetimeDiagramPanel*>()->toggleViewAction()->trigger();
    RunEventLoopFor(150);
    auto* panel = form.findChild<ReadingsPanel*>();
    ASSERT_TRUE(panel != nullptr && panel->isVisible());
    const QWidget& viewport = *panel->findChild<QScrollArea*>()->viewport();

    // The frame on screen, then the longest values a crossing has (negative clocks at its
    // start, five-digit times at its end, the fastest speed).
    Readings longest;
    longest.frame = 32759;
    longest.velocity = 0.999 * 299792458.0;
    longest.v_over_c = 0.999;
    longest.gamma = 22.36627;
    longest.parked_clock = longest.rear_clock = longest.front_clock = -32760.125;
    longest.lag = -4470.123;
    longest.lag_closed_form = 4470.123;
    longest.ship_length = 199.99;
    longest.rear_face_width = longest.front_face_width = 1024;
    const ElapsedTimes longestElapsed{-32760.125, -32760.125, -0.04471};
    for (const bool extreme : {false, true}) {
        if (extreme) panel->ShowReadings(longest, longestElapsed, 1, 32759, true);
        RunEventLoopFor(20);
        int checked = 0;
        for (const QLabel* label : panel->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            ++checked;
            EXPECT_EQ(CutOf(*label, viewport).toStdString(), "")
                << label->objectName().toStdString() << " \"" << label->text().toStdString()
                << "\", panel " << panel->width() << " px wide, window " << form.width();
        }
        EXPECT_GE(checked, 26);  // thirteen names and their values, and the slider's name
    }
    // The status bar's message beside them.
    const auto* hint = form.findChild<ElidedLabel*>("Panel1");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->ShownText().toStdString(), hint->text().toStdString());
    EXPECT_EQ(language.Name(), QString::fromLatin1(c.language) == "en" ? QString() : "de");
    form.close();
}

INSTANTIATE_TEST_SUITE_P(
    LectureHall, ReadingsFitTest,
    ::testing::Values(FitCase{WindowState::Maximised, "en"}, FitCase{WindowState::Maximised, "de"},
                      FitCase{WindowState::FullScreen, "en"},
                      FitCase{WindowState::FullScreen, "de"}),
    [](const ::testing::TestParamInfo<FitCase>& param) {
        return std::string(param.param.state == WindowState::Maximised ? "Maximised"
                                                                       : "FullScreen") +
               param.param.language;
    });

// Help > Keys: every cell of both tables shows its whole text, wrapped where the column is too
// narrow for one line, in every language the program speaks.
TEST(KeysFit, NoCellOfHelpKeysIsCutInAnyLanguage) {
    for (const char* name : {"en", "de", "fr", "es"}) {
        SCOPED_TRACE(name);
        const Language language(name);
        TMainForm form;
        KeysForm keys(*form.menuBar(), &form);
        keys.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&keys));
        RunEventLoopFor(50);
        EXPECT_TRUE(keys.screen()->availableGeometry().contains(keys.frameGeometry()));
        int cells = 0;
        for (const char* tableName : {"KeyTable", "MenuTable"}) {
            auto* table = keys.findChild<QTreeWidget*>(tableName);
            ASSERT_NE(table, nullptr);
            // Shown, as the user sees it: each tab in turn.
            keys.findChild<QTabWidget*>()->setCurrentWidget(table);
            RunEventLoopFor(20);
            const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin,
                                                               nullptr, table) + 1);
            const QFontMetrics metrics(table->font());
            for (int row = 0; row < table->topLevelItemCount(); ++row) {
                QTreeWidgetItem* item = table->topLevelItem(row);
                for (int column = 0; column < table->columnCount(); ++column) {
                    const QString text = item->text(column);
                    if (text.isEmpty()) continue;
                    ++cells;
                    const QRect cell = table->visualItemRect(item);
                    const int width = table->columnWidth(column) - margin;
                    const QRect needed =
                        table->wordWrap()
                            ? metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap,
                                                   text)
                            : QRect(0, 0, metrics.horizontalAdvance(text), metrics.height());
                    EXPECT_TRUE(needed.width() <= width && needed.height() <= cell.height())
                        << tableName << " \"" << text.toStdString() << "\" needs "
                        << needed.width() << "x" << needed.height() << " in " << width << "x"
                        << cell.height();
                }
            }
        }
        // Both columns of every key's row, and more for the menu commands.
        EXPECT_GT(cells, 2 * static_cast<int>(KeyRows().size()));
        keys.close();
        form.close();
    }
}

}  // namespace
}  // namespace velox
