/*
 * Tests the ReadMe window against the lines that ReadMeLines returns: its text, design, scrolling,
 * rewrapping, editing and closing. Each test builds its own form on the fixture's Owner, and the
 * memo and the status bar are reached by their Qt object names. The tests about scrolling wait
 * until the window is exposed, because the scroll range depends on the laid-out text.
 */
#include "readme_form.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QWidget>

#include "readme_text.h"
#include "widget_test.h"

namespace velox {
namespace {

using ReadMeFormTest = WidgetTest;

// Ends each line with a break, the last one too, as the form's Text does.
QString ExpectedText() {
    QString text;
    for (const QString& line : ReadMeLines()) text += line + QLatin1Char('\n');
    return text;
}

TEST_F(ReadMeFormTest, HoldsTheFiftyFourLinesEachEndedByALineBreak) {
    TReadMeForm form(Owner());
    const QString text = form.Text();
    EXPECT_EQ(text, ExpectedText());
    EXPECT_EQ(text.count(QLatin1Char('\n')), 54);
    EXPECT_FALSE(text.endsWith(QStringLiteral("\n\n")));
    // A final break in the document would open an empty 55th block, so 54 blocks mean that Text
    // adds the last break itself.
    EXPECT_EQ(form.findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->document()->blockCount(),
              54);
}

TEST_F(ReadMeFormTest, DesignOfTheWindow) {
    TReadMeForm form(Owner());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ReadMe"));
    EXPECT_EQ(form.size(), QSize(591, 382));
    EXPECT_EQ(form.parentWidget(), Owner());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    const auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Qt gives -1 here for a font sized in points, so this also fixes the unit.
    EXPECT_EQ(memo->font().pixelSize(), 13);
    EXPECT_EQ(form.font().pixelSize(), 11);

    const auto* statusBar = form.findChild<QStatusBar*>(QStringLiteral("StatusBar"));
    ASSERT_NE(statusBar, nullptr);
    EXPECT_TRUE(statusBar->isSizeGripEnabled());
    EXPECT_TRUE(statusBar->currentMessage().isEmpty());
}

TEST_F(ReadMeFormTest, OpensAtItsFirstLine) {
    TReadMeForm form(Owner());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo"));
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
    EXPECT_EQ(memo->textCursor().position(), 0);
    // Without something to scroll, a scroll value of 0 would prove nothing about where the form
    // opens.
    EXPECT_GT(memo->verticalScrollBar()->maximum(), 0) << "the text should need scrolling";
    EXPECT_TRUE(memo->verticalScrollBar()->isVisible());
}

TEST_F(ReadMeFormTest, NarrowingRewrapsAndNeverShowsAHorizontalScrollBar) {
    TReadMeForm form(Owner());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo"));
    const auto* statusBar = form.findChild<QStatusBar*>(QStringLiteral("StatusBar"));
    int previousLines = 0;
    for (int width : {591, 300, 120, 40, 0}) {
        form.resize(width, 382);
        // Lets the resize reach the layout before the geometry is read.
        QCoreApplication::processEvents();
        EXPECT_FALSE(memo->horizontalScrollBar()->isVisible()) << "width " << width;
        EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0) << "width " << width;
        // QRect's bottom is the last row inside, so at a form height of 382 it is 381.
        EXPECT_EQ(statusBar->geometry().bottom(), form.height() - 1) << "width " << width;
        EXPECT_TRUE(statusBar->currentMessage().isEmpty());
        // Below 120 the line count is left uncompared; the other checks still run.
        if (width >= 120) {
            // The vertical range is in lines; narrower means more wrapped lines.
            const int lines = memo->verticalScrollBar()->maximum();
            EXPECT_GT(lines, previousLines) << "width " << width;
            previousLines = lines;
        }
    }
    EXPECT_EQ(form.Text(), ExpectedText());
}

TEST_F(ReadMeFormTest, ASecondOpeningShowsTheOriginalTextAfterEdits) {
    {
        TReadMeForm first(Owner());
        first.show();
        auto* memo = first.findChild<QPlainTextEdit*>(QStringLiteral("Memo"));
        // With everything selected, the first typed key replaces the whole text.
        memo->selectAll();
        QTest::keyClicks(memo, QStringLiteral("edited"));
        ASSERT_EQ(first.Text(), QStringLiteral("edited\n"));
    }
    TReadMeForm second(Owner());
    EXPECT_EQ(second.Text(), ExpectedText());
}

TEST_F(ReadMeFormTest, EscapeDoesNotCloseItButTheCloseBoxDoes) {
    TReadMeForm form(Owner());
    bool visibleAfterEscape = false;
    const bool closed = ExecAndAct(form, [&] {
        // Escape goes both to the window and straight to the memo, as either could handle it.
        QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
        QTest::keyClick(form.findChild<QPlainTextEdit*>(QStringLiteral("Memo")), Qt::Key_Escape);
        QCoreApplication::processEvents();
        // Taken before close(), which hides the form.
        visibleAfterEscape = form.isVisible();
        form.close();
    });
    EXPECT_TRUE(visibleAfterEscape);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.Text(), ExpectedText());
}

}  // namespace
}  // namespace velox
