/*
 * Checks what a screen reader is told about the main window and its dialogs, by asking Qt's
 * accessibility interfaces instead of reading widget properties. Two free helpers fetch a text or
 * a role and turn a missing interface into an empty string or NoRole, so the tests fail on an
 * expectation instead of a null pointer. One test compares a table of widgets with expected names
 * and roles, one walks the widgets that Tab can reach, and one follows the diagram's description
 * through a change of frame and then of speed.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QSizeGrip>
#include <QTest>
#include <string>

#include "about_form.h"
#include "app_test_support.h"
#include "keys_form.h"
#include "readings_panel.h"
#include "readme_form.h"
#include "spacetime_diagram_panel.h"

namespace velox {
namespace {

QString AccessibleText(QObject* object, QAccessible::Text text) {
    // Qt keeps ownership of the returned interface, so it is not deleted here.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face != nullptr ? face->text(text) : QString();
}

QAccessible::Role AccessibleRole(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face != nullptr ? face->role() : QAccessible::NoRole;
}

// Every widget of window that the keyboard reaches (Tab) or a screen reader points at has a
// name a screen reader can speak.
void ExpectEveryReachableWidgetNamed(QWidget& window, const std::string& where) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show if window did, so dialogs that were never
        // opened are still checked, while widgets inside a hidden panel are skipped. The mask lets
        // StrongFocus through, since it includes the TabFocus bit, but not ClickFocus.
        if (!widget->isVisibleTo(&window) || !(widget->focusPolicy() & Qt::TabFocus)) continue;
        EXPECT_FALSE(AccessibleText(widget, QAccessible::Name).trimmed().isEmpty())
            << where << ": " << widget->metaObject()->className() << " "
            << widget->objectName().toStdString();
    }
}

class AccessibleNamesTest : public MainFormTest {
  protected:
    // Null when no descendant has that object name, so callers assert before using the result.
    QWidget* Find(const char* name) { return form_.findChild<QWidget*>(name); }
};

TEST_F(AccessibleNamesTest, TheWindowsPartsCarryNamesRolesAndNumbers) {
    auto* about = new TAboutForm(&form_);
    auto* readme = new TReadMeForm(&form_);
    const struct {
        const char* what;
        QWidget* widget;
        QAccessible::Role role;  // NoRole: any
        const char* name;        // the name, or a part of it after '~'
    } rows[] = {
        {"scene", Find("SceneView"), QAccessible::NoRole, "Relativity scene"},
        {"status speed", Find("Panel0"), QAccessible::NoRole, "~0.6"},
        {"size grip", form_.findChild<QSizeGrip*>(), QAccessible::NoRole, "Resize the window"},
        {"frame slider", Find("FrameSlider"), QAccessible::Slider, "Frame of this crossing"},
        {"v/c field", Find("SpeedRatioField"), QAccessible::EditableText, "Set v/c"},
        {"gamma field", Find("GammaField"), QAccessible::EditableText, "Set gamma"},
        {"diagram canvas", Find("SpacetimeDiagramCanvas"), QAccessible::NoRole,
         "Spacetime diagram"},
        {"About's icon", about->findChild<QLabel*>("ProgramIcon"), QAccessible::Graphic,
         "Velox icon"},
        {"About's link", about->findChild<QLabel*>("URLLabel"), QAccessible::Link, "~://"},
        {"ReadMe's text", readme->findChild<QWidget*>("Memo"), QAccessible::NoRole, "ReadMe text"},
    };
    for (const auto& row : rows) {
        // ASSERT leaves the test at once, before the null widget could be used below.
        ASSERT_NE(row.widget, nullptr) << row.what;
        const QString name = AccessibleText(row.widget, QAccessible::Name);
        const QString want = QString::fromUtf8(row.name);
        // "~0.6" passes for a name with "0.6" anywhere in it; without the tilde the whole name
        // must match.
        if (want.startsWith(QLatin1Char('~'))) {
            EXPECT_TRUE(name.contains(want.mid(1))) << row.what << ": " << name.toStdString();
        } else {
            EXPECT_EQ(name.toStdString(), want.toStdString()) << row.what;
        }
        if (row.role != QAccessible::NoRole) {
            EXPECT_EQ(AccessibleRole(row.widget), row.role) << row.what;
        }
    }
    // Only after the loop, because rows holds pointers to labels inside both dialogs.
    delete about;
    delete readme;
}

TEST_F(AccessibleNamesTest, NothingTheKeyboardReachesIsUnnamed) {
    // Both panels must be showing, or the walk would pass over their widgets.
    form_.findChild<ReadingsPanel*>("ReadingsPanel")->show();
    form_.findChild<SpacetimeDiagramPanel*>("SpacetimeDiagram")->show();
    RunEventLoopFor(20);
    ExpectEveryReachableWidgetNamed(form_, "main window");
    TAboutForm about(&form_);
    ExpectEveryReachableWidgetNamed(about, "About");
    TReadMeForm readme(&form_);
    ExpectEveryReachableWidgetNamed(readme, "ReadMe");
    KeysForm keys(*form_.menuBar(), &form_);
    ExpectEveryReachableWidgetNamed(keys, "Keys and panels");
}

TEST_F(AccessibleNamesTest, DiagramDescriptionFollowsTheFrameOfReferenceAndTheSpeed) {
    auto& diagram = *form_.findChild<SpacetimeDiagramPanel*>("SpacetimeDiagram");
    QWidget* canvas = Find("SpacetimeDiagramCanvas");
    ASSERT_NE(canvas, nullptr);
    RunEventLoopFor(20);
    const QString parked = AccessibleText(canvas, QAccessible::Description);
    EXPECT_TRUE(parked.contains(QLatin1String("parked frame"))) << parked.toStdString();
    // The lag v·L/c² of 100 m at 0.6 c.
    EXPECT_TRUE(parked.contains(QLatin1String("200.138 ns"))) << parked.toStdString();

    diagram.SetFrame(DiagramFrame::Ship);
    // Read with no event loop run in between, so the description has to be up to date as soon as
    // SetFrame returns.
    const QString ship = AccessibleText(canvas, QAccessible::Description);
    EXPECT_TRUE(ship.contains(QLatin1String("ship frame"))) << ship.toStdString();

    // The key goes to the native window, not to a chosen widget, and the event loop then runs
    // before the description is read again.
    QTest::keyClick(form_.windowHandle(), Qt::Key_Home);  // 0.999 c
    RunEventLoopFor(20);
    const QString fast = AccessibleText(canvas, QAccessible::Description);
    EXPECT_TRUE(fast.contains(QLatin1String("0.999"))) << fast.toStdString();
    // The same lag formula at the new speed: 0.999 × 100 m / c = 333.231 ns, with the diagram
    // still in the ship frame.
    EXPECT_TRUE(fast.contains(QLatin1String("333.231 ns"))) << fast.toStdString();
}

}  // namespace
}  // namespace velox
