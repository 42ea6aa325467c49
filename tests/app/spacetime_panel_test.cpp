#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <cmath>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "app_test_support.h"
#include "diagram_file.h"
#include "event_interval.h"
#include "event_readings.h"
#include "spacetime_diagram_panel.h"

namespace velox {
namespace {

class SpacetimePanelTest : public MainFormTest {
  protected:
    SpacetimeDiagramPanel& Panel() { return *form_.findChild<SpacetimeDiagramPanel*>(); }
    QWidget& Canvas() { return *form_.findChild<QWidget*>("SpacetimeDiagramCanvas"); }
    QAction& Action(const char* name) { return *form_.findChild<QAction*>(name); }
    QImage Picture() { return Canvas().grab().toImage(); }
    // Pauses, opens the panel and shows the crossing up to frames at the window's speed.
    DiagramInput OpenPausedAt(int frames) {
        Action("Pause").trigger();
        Panel().show();
        EXPECT_TRUE(RunEventLoopUntil([&] { return Panel().isVisible(); }));
        // The docked panel widens the window, whose new layout shows the paused frame once more.
        RunEventLoopFor(200);
        DiagramInput input = DiagramInputFromScene(form_.scene());
        input.FrameCount = frames;
        Panel().ShowFrame(input);
        return input;
    }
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

// Chosen from the lists by keyboard or by a click on the canvas, an event shows its
// coordinates in both frames; two show the interval; Copy readings appends them.
TEST_F(SpacetimePanelTest, EventsChosenByListOrClickAreReadAndCopied) {
    SpacetimeDiagramPanel& panel = Panel();
    const DiagramInput input = OpenPausedAt(1200);
    auto* listA = panel.findChild<QComboBox*>("EventA");
    auto* listB = panel.findChild<QComboBox*>("EventB");
    auto* readout = panel.findChild<QLabel*>("EventReadout");
    ASSERT_TRUE(listA && listB && readout);
    const std::vector<NotableEvent> events = panel.Diagram().events;
    ASSERT_TRUE(RunEventLoopUntil([&] { return listA->count() == 1 + static_cast<int>(events.size()); }));
    EXPECT_EQ(panel.EventReadings(), "");

    listA->setFocus();
    QTest::keyClick(listA, Qt::Key_Down);
    QTest::keyClick(listA, Qt::Key_Down);
    const NotableEvent& a = events[1];
    const EventCoordinates ca = CoordinatesOf(a.x, a.t, input.Velocity, input.LightSpeed);
    const QLocale here;
    EXPECT_TRUE(readout->text().contains(here.toString(ca.t * 1e9, 'f', 3)))
        << readout->text().toStdString();
    EXPECT_TRUE(readout->text().contains(here.toString(ca.tPrime * 1e9, 'f', 3)));
    EXPECT_EQ(panel.EventReadings(), EventReadingsText(&ca, nullptr, input.LightSpeed));

    // A click on its mark chooses the same event again, among neighbours a few pixels away.
    panel.Canvas().repaint();
    const DiagramPoint markA = MapEvent(a.x, a.t, input.Velocity, input.LightSpeed, panel.Frame());
    const QPointF onMark(panel.Layout().map.ToX(markA.x), panel.Layout().map.ToY(markA.ct));
    listA->setCurrentIndex(0);
    ASSERT_TRUE(panel.ChooseEventAt(onMark));
    EXPECT_EQ(listA->currentIndex(), 2);

    // A click near the last event's mark chooses it as B.
    panel.Canvas().repaint();
    const NotableEvent& b = events.back();
    const DiagramMap& map = panel.Layout().map;
    const DiagramPoint at = MapEvent(b.x, b.t, input.Velocity, input.LightSpeed, panel.Frame());
    ASSERT_TRUE(panel.ChooseEventAt(QPointF(map.ToX(at.x) + 2, map.ToY(at.ct) - 2)));
    EXPECT_EQ(listB->currentIndex(), static_cast<int>(events.size()));
    const EventCoordinates cb = CoordinatesOf(b.x, b.t, input.Velocity, input.LightSpeed);
    EXPECT_EQ(panel.EventReadings(), EventReadingsText(&ca, &cb, input.LightSpeed));
    EXPECT_TRUE(readout->text().contains(QStringLiteral("\u0394t\u2032")));
    // Far from every event, a click chooses nothing.
    EXPECT_FALSE(panel.ChooseEventAt(QPointF(-50, -50)));

    Action("CopyReadings").trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("frame\t")));
    EXPECT_TRUE(copied.endsWith(QString::fromStdString(panel.EventReadings())));
}

// The readout names the interval's kind, shows a lightlike pair's interval as exactly 0 in both
// frames (no "−0.000"), and says when the ship frame puts the two events in another order.
TEST_F(SpacetimePanelTest, TheIntervalIsNamedZeroWhenLightlikeAndAFlippedOrderIsSaid) {
    SpacetimeDiagramPanel& panel = Panel();
    const DiagramInput input = OpenPausedAt(3000);  // at 0.6c
    auto* listA = panel.findChild<QComboBox*>("EventA");
    auto* listB = panel.findChild<QComboBox*>("EventB");
    auto* readout = panel.findChild<QLabel*>("EventReadout");
    ASSERT_TRUE(listA && listB && readout);
    const std::vector<NotableEvent> events = panel.Diagram().events;
    ASSERT_TRUE(RunEventLoopUntil(
        [&] { return listA->count() == 1 + static_cast<int>(events.size()); }));
    auto coordinates = [&](std::size_t i) {
        return CoordinatesOf(events[i].x, events[i].t, input.Velocity, input.LightSpeed);
    };
    // A pulse's leaving and arrival whose coordinates alone give a nonzero interval, and a
    // spacelike pair in another order on the ship.
    int lightlike[2] = {-1, -1};
    int flipped[2] = {-1, -1};
    for (std::size_t i = 0; i < events.size(); ++i)
        for (std::size_t k = i + 1; k < events.size(); ++k) {
            const EventInterval interval = IntervalOf(coordinates(i), coordinates(k), input.LightSpeed);
            const EventSeparation raw = SeparationOf(coordinates(i), coordinates(k), input.LightSpeed);
            if (interval.kind == IntervalKind::Lightlike && raw.intervalPrime != 0.0 && lightlike[0] < 0)
                lightlike[0] = static_cast<int>(i), lightlike[1] = static_cast<int>(k);
            if (interval.OrderDiffers() && interval.parkedOrder == TimeOrder::BLater &&
                flipped[0] < 0)
                flipped[0] = static_cast<int>(i), flipped[1] = static_cast<int>(k);
        }
    ASSERT_GE(lightlike[0], 0);
    ASSERT_GE(flipped[0], 0);

    listA->setCurrentIndex(lightlike[0] + 1);
    listB->setCurrentIndex(lightlike[1] + 1);
    QString text = readout->text();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "(c\u00b7\u0394t)\u00b2 \u2212 \u0394x\u00b2 = 0 m\u00b2 in both frames (ship frame: 0 m\u00b2): "
        "lightlike")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("-0.000")) || text.contains(QStringLiteral("\u22120")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("unlike the parked frame")));

    listA->setCurrentIndex(flipped[0] + 1);
    listB->setCurrentIndex(flipped[1] + 1);
    text = readout->text();
    EXPECT_TRUE(text.contains(QStringLiteral("): spacelike"))) << text.toStdString();
    // B is later in the parked frame; on the ship it is first (or at once with A).
    const QString ship = text.section(QLatin1Char('\n'), 5, 5);
    EXPECT_TRUE(ship.startsWith(QStringLiteral("\u0394t\u2032 = ")) &&
                (ship.endsWith(QStringLiteral(" (B first, unlike the parked frame)")) ||
                 ship.endsWith(QStringLiteral(" (A and B at once, unlike the parked frame)"))))
        << text.toStdString();
    EXPECT_TRUE(text.section(QLatin1Char('\n'), 4, 4).startsWith(QStringLiteral("\u0394t = ")));
}

TEST_F(SpacetimePanelTest, TextScaleEnlargesTheDiagramsText) {
    SpacetimeDiagramPanel& panel = Panel();
    Action("Pause").trigger();
    panel.show();
    ASSERT_TRUE(RunEventLoopUntil([&] { return panel.isVisible(); }));
    const QImage normal = Picture();
    const double legendTop = panel.Layout().legend.top;
    auto* readout = panel.findChild<QLabel*>("EventReadout");
    const int readoutLine = readout->fontMetrics().height();
    panel.SetTextScale(1.5);
    const QImage larger = Picture();
    EXPECT_NE(larger, normal);
    EXPECT_LT(panel.Layout().legend.top, legendTop);  // taller legend rows
    EXPECT_GT(readout->fontMetrics().height(), readoutLine);  // the readout follows
    for (const double refused : {0.0, -1.0, std::nan("")}) panel.SetTextScale(refused);
    EXPECT_DOUBLE_EQ(panel.TextScale(), 1.5);
}

}  // namespace
}  // namespace velox
