#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "app_test_support.h"
#include "command_line.h"
#include "readings.h"
#include "seen_readings.h"
#include "window_options.h"

namespace velox {
namespace {

QString CopiedReadings(TMainForm& form) {
    form.findChild<QAction*>("CopyReadings")->trigger();
    return QGuiApplication::clipboard()->text();
}

// --seen: Copy readings adds what an eye at the left parked clock sees of the frame on screen,
// in the window's layout; without it, nothing of the kind.
TEST(SeenReadingsCopyTest, SeenAddsWhatTheEyeSeesToCopyReadings) {
    for (const bool seen : {false, true}) {
        SCOPED_TRACE(seen);
        TMainForm form;
        QStringList arguments{"--speed", "0.8", "--paused"};
        if (seen) arguments << "--seen";
        ApplyWindowOptions(form, ParseCommandLine(arguments));
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        RunEventLoopFor(30);
        const Scene& scene = form.scene();
        const Readings r = ReadingsOf(scene);
        const QString copied = CopiedReadings(form);
        if (seen) {
            EXPECT_EQ(copied.toStdString(),
                      ReadingsAsText(WithSeenReadings(r, scene, DefaultEyePlace(scene))));
            EXPECT_TRUE(copied.contains(QStringLiteral("\nseen_parked_right_clock_x\t")));
        } else {
            EXPECT_EQ(copied.toStdString(), ReadingsAsText(r));
            EXPECT_FALSE(copied.contains(QStringLiteral("seen_")));
        }
    }
}

}  // namespace
}  // namespace velox
