#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include "diagram_file.h"
#include "diagram_painter.h"
#include "main_form.h"
#include "readings_panel.h"
#include "translations.h"

namespace velox {
namespace {

// The panels' texts come from toolkit-free code (reading names, refusals, diagram labels) and
// are translated only where they are shown; the names machines read stay English.
class TranslatedPanelsTest : public ::testing::Test {
  protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("de"))); }
    void TearDown() override { QLocale::setDefault(savedLocale_); }

    QLocale savedLocale_;
    Translations translations_{{QStringLiteral("de")}};
};

TEST_F(TranslatedPanelsTest, ReadingNamesAndSpeedRefusalsSpeakTheLanguage) {
    ASSERT_EQ(translations_.Language(), QStringLiteral("de"));
    TMainForm form;  // after the locale is set: a widget takes the default locale when made
    auto* panel = form.findChild<ReadingsPanel*>(QStringLiteral("ReadingsPanel"));
    ASSERT_NE(panel, nullptr);
    // The speed's row is named by its symbol, v, in every language; the parked clocks' by words.
    auto* parked = panel->findChild<QLabel*>(QStringLiteral("parked_clock"));
    ASSERT_NE(parked, nullptr);
    EXPECT_EQ(parked->accessibleName(), QStringLiteral("t, ruhende Uhren"));
    QStringList names;
    for (const QLabel* label : panel->findChildren<QLabel*>()) names << label->text();
    EXPECT_TRUE(names.contains(QStringLiteral("t, ruhende Uhren:")))
        << names.join('|').toStdString();

    auto* ratio = panel->findChild<QLineEdit*>(QStringLiteral("SpeedRatioField"));
    auto* message = panel->findChild<QLabel*>(QStringLiteral("SpeedMessage"));
    ASSERT_TRUE(ratio && message);
    const struct {
        const char* typed;
        const char* says;
    } refused[] = {
        {" abc ", "„abc“ ist keine Zahl."},
        {"", "Geben Sie einen Wert für v/c ein."},
        {"1,5", "v/c muss zwischen 0,01 und 0,999 liegen."},
    };
    for (const auto& row : refused) {
        ratio->setText(QString::fromUtf8(row.typed));
        QTest::keyClick(ratio, Qt::Key_Return);
        EXPECT_EQ(message->text(), QString::fromUtf8(row.says)) << row.typed;
    }
}

TEST_F(TranslatedPanelsTest, DiagramLabelsAreTranslatedOnScreenAndInTheSvgButItsClassesAreNot) {
    TMainForm form;
    DiagramInput input = DiagramInputFromScene(form.scene());
    input.FrameCount = 1000;
    SpacetimeDiagram diagram;
    BuildDiagram(input, DiagramFrame::Ship, diagram);
    QStringList shown;
    for (const DiagramLabel& label : diagram.labels) {
        shown << DiagramLabelText(label);
        if (label.argument.empty()) continue;
        // In the locale's format, as the Readings panel shows it: "200,138".
        const QString number = QLocale().toString(label.number, 'f', 3);
        EXPECT_TRUE(number.contains(QLatin1Char(',')));
        EXPECT_EQ(label.text, "lag " + label.argument + " ns");  // English kept beside
        EXPECT_EQ(shown.last(), QStringLiteral("Rückstand ") + number + QStringLiteral(" ns"));
    }
    for (const char* text : {"jetzt, System des Schiffs", "jetzt, Ruhesystem", "hinten", "vorn",
                             "Bezugssystem des Schiffs", "x\u2032 (m)"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("diagramm.svg"));
    ASSERT_EQ(SaveDiagram(path, input, DiagramFrame::Ship), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(svg.contains(QStringLiteral(">Bezugssystem des Schiffs</text>")));
    EXPECT_TRUE(svg.contains(QStringLiteral(">jetzt, System des Schiffs</text>")));
    EXPECT_TRUE(svg.contains(QStringLiteral(">Achsen x\u2032, c\u00b7t\u2032</text>")));  // legend
    EXPECT_FALSE(svg.contains(QStringLiteral(">now, ship frame</text>")));
    EXPECT_TRUE(svg.contains(QStringLiteral("class=\"now ship\"")));
    // The picture's title and description, which a screen reader or an editor shows, too.
    EXPECT_TRUE(svg.contains(
        QStringLiteral("<title>Velox-Raumzeitdiagramm, Bezugssystem des Schiffs</title>")));
    EXPECT_TRUE(svg.contains(QStringLiteral("<desc>x und c\u00b7t in Metern; sp\u00e4ter ist oben.")));
    EXPECT_FALSE(svg.contains(QStringLiteral("spacetime diagram")));
}

}  // namespace
}  // namespace velox
