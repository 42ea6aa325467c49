#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "app_test_support.h"
#include "diagram_file.h"
#include "spacetime_diagram_panel.h"

namespace velox {
namespace {

class SpacetimePanelTest : public MainFormTest {
  protected:
    SpacetimeDiagramPanel& Panel() { return *form_.findChild<SpacetimeDiagramPanel*>(); }
    QWidget& Canvas() { return *form_.findChild<QWidget*>("SpacetimeDiagramCanvas"); }
    QAction& Action(const char* name) { return *form_.findChild<QAction*>(name); }
    QImage Picture() { return Canvas().grab().toImage(); }
};

TEST_F(SpacetimePanelTest, OpensWithF3AndFollowsTheFrameOnScreen) {
    SpacetimeDiagramPanel& panel = Panel();
    EXPECT_FALSE(panel.isVisible());
    QTest::keyClick(form_.windowHandle(), Qt::Key_F3);
    ASSERT_TRUE(RunEventLoopUntil([&] { return panel.isVisible(); }));

    const int firstFrame = panel.Input().FrameCount;
    const double firstTop = panel.Diagram().bounds.maxCt;
    ASSERT_TRUE(RunEventLoopUntil([&] { return panel.Input().FrameCount > firstFrame + 20; }));
    EXPECT_EQ(panel.Input(), DiagramInputFromScene(form_.scene()));
    EXPECT_GT(panel.Diagram().bounds.maxCt, firstTop + 20 * 0.29);

    QTest::keyClick(form_.windowHandle(), Qt::Key_F3);
    EXPECT_TRUE(RunEventLoopUntil([&] { return !panel.isVisible(); }));
}

TEST_F(SpacetimePanelTest, SwitchingTheFrameRedrawsTheCrossing) {
    SpacetimeDiagramPanel& panel = Panel();
    Action("Pause").trigger();
    panel.show();
    ASSERT_TRUE(RunEventLoopUntil([&] { return panel.isVisible(); }));
    const QImage parked = Picture();

    Action("ShipFrame").trigger();
    EXPECT_EQ(panel.Frame(), DiagramFrame::Ship);
    EXPECT_EQ(panel.Diagram().frame, DiagramFrame::Ship);
    const QImage ship = Picture();
    EXPECT_NE(ship, parked);

    Action("ParkedFrame").trigger();
    EXPECT_TRUE(Action("ParkedFrame").isChecked());
    EXPECT_FALSE(Action("ShipFrame").isChecked());
    EXPECT_EQ(Picture(), parked);
    // Left open: closing the window takes it along.
}

QSet<QString> SvgClassTokens(const QByteArray& svg, QString& error) {
    QSet<QString> tokens;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const QString cls = xml.attributes().value(QStringLiteral("class")).toString();
            tokens.insert(cls);  // whole attribute, as "worldline rear-clock"
            for (const QString& token : cls.split(' ', Qt::SkipEmptyParts)) tokens.insert(token);
        }
    }
    if (xml.hasError()) error = xml.errorString();
    return tokens;
}

TEST_F(SpacetimePanelTest, SavesSvgAndPngAndRefusesWhatItCannotWrite) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DiagramInput input = DiagramInputFromScene(form_.scene());
    input.FrameCount = 1000;  // a crossing long enough for ticks and pulses

    const QString svgPath = dir.filePath("crossing.SVG");
    ASSERT_EQ(SaveDiagram(svgPath, input, DiagramFrame::Ship), QString());
    QFile svgFile(svgPath);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    QString error;
    const QSet<QString> tokens = SvgClassTokens(svgFile.readAll(), error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    for (const char* cls : {"worldline parked-left", "worldline parked-right",
                            "worldline rear-clock", "worldline front-clock", "ship", "light",
                            "tick", "now parked", "now ship", "axis", "label"})
        EXPECT_TRUE(tokens.contains(QString::fromLatin1(cls))) << cls;

    const QString pngPath = dir.filePath("crossing.png");
    ASSERT_EQ(SaveDiagram(pngPath, input, DiagramFrame::Parked), QString());
    const QImage png(pngPath);
    EXPECT_EQ(png.size(), kDiagramImageSize);
    EXPECT_FALSE(png.allGray());  // the coloured worldlines and light are there

    const struct {
        QString path;
        const char* says;
    } refused[] = {
        {dir.filePath("crossing.pdf"), ".svg or .png"},
        {dir.filePath("no/such/folder/crossing.svg"), "Cannot write"},
        {dir.path(), ".svg or .png"},
    };
    for (const auto& row : refused) {
        const QString message = SaveDiagram(row.path, input, DiagramFrame::Parked);
        EXPECT_TRUE(message.contains(QString::fromLatin1(row.says))) << message.toStdString();
    }
    // Nothing but the two saved files: no partial file, no file left beside a target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"crossing.SVG", "crossing.png"}));
}

}  // namespace
}  // namespace velox
