/*
 * Checks GIF output by arithmetic on the delays and by decoding finished files again. The
 * recording tests build the expected pictures themselves, record the same ones, and hand both to
 * ExpectDecodesTo, which compares every pixel and also the rectangle each picture stores. The
 * recorder is driven directly, through the command line's run and through the encoder thread. A
 * file is decoded only after its recording has been committed or the run has returned.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "figure_run.h"
#include "gif_delays.h"
#include "gif_encoder_thread.h"
#include "gif_frames.h"
#include "gif_recorder.h"
#include "scene_rig.h"
#include "shown_picture_file.h"

namespace velox {
namespace {

using GifPicture = std::vector<std::uint32_t>;

// Delays are whole hundredths, so a picture time such as 2.5 has to come from a mix of delays.
// Rounding each one alike would drift: a constant 3 is already 1.5 hundredths off after three
// pictures.
TEST(GifDelaysTest, TimeShownStaysWithinACentisecondOfTheStepsAfterAnyNumberOfPictures) {
    struct Row {
        int every, pace;
    };
    // Real picture times of 2.5, 3.33.., 4.28.., 2.22.., 2.66.., 4, 2.25, 2 and 40 hundredths.
    for (const Row& row : {Row{5, 200}, Row{1, 30}, Row{3, 70}, Row{1, 45}, Row{2, 75},
                           Row{8, 200}, Row{9, 400}, Row{4, 200}, Row{10, 25}}) {
        GifDelays delays(row.every, row.pace);
        std::int64_t shown = 0;
        for (std::int64_t pictures = 1; pictures <= 20000; ++pictures) {
            const int delay = delays.Next();
            ASSERT_GE(delay, 2);
            shown += delay;
            // |shown - pictures * every * 100 / pace| <= 1, in whole numbers.
            ASSERT_LE(std::llabs(shown * row.pace - pictures * row.every * 100), row.pace)
                << "every " << row.every << " at " << row.pace << ", picture " << pictures;
        }
    }
}

TEST(GifDelaysTest, PicturesFasterThanViewersShowTakeTheLeastDelay) {
    struct Row {
        int every, pace;
    };
    // 0.5, 1.5 and 1.0 hundredths a picture, and unpaced.
    for (const Row& row : {Row{1, 200}, Row{3, 200}, Row{64, 6400}, Row{5, 0}}) {
        GifDelays delays(row.every, row.pace);
        // The animation then plays slower than the steps: 1.5 hundredths a picture are shown as 2.
        // The difference must not build up into a later change of delay.
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(delays.Next(), 2) << row.every << "/" << row.pace;
    }
}

// The smallest rectangle holding every pixel in which two pictures differ (one pixel at the
// origin when none does: a GIF picture is never empty).
testing::GifFrames::Stored Changed(const GifPicture& before, const GifPicture& now, int width) {
    // Left starts beyond the last column and right before the first, so the first differing pixel
    // sets both.
    int left = width, top = -1, right = -1, bottom = -1;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (before[i] == now[i]) continue;
        const int x = static_cast<int>(i) % width;
        const int y = static_cast<int>(i) / width;
        // Pixels are visited row by row, so the first difference fixes the top and the latest one
        // the bottom. A 5-pixel block moving from (1, 1) to (2, 1) differs only in columns 1 and 6
        // of rows 1 to 5, which gives a rectangle 6 wide and 5 high.
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    if (top < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

// Checks that path decodes to exactly pictures (0xRRGGBB) and stores only what changed.
void ExpectDecodesTo(const QString& path, const std::vector<GifPicture>& pictures, int width,
                     const char* what) {
    const testing::GifFrames gif = testing::DecodeGif(QFile::encodeName(path));
    // A fatal assertion leaves only this helper, and the test that called it goes on. The checks
    // on error and count come first because the loop below indexes both lists together.
    ASSERT_EQ(gif.error, "") << what;
    ASSERT_EQ(gif.pictures.size(), pictures.size()) << what;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Counting gives one message for a bad picture instead of one for each pixel. The mask
        // drops the alpha byte, which a GIF does not hold.
        std::size_t wrong = 0;
        for (std::size_t p = 0; p < pictures[i].size(); ++p)
            wrong += gif.pictures[i][p] != (pictures[i][p] & 0xFFFFFFu);
        EXPECT_EQ(wrong, 0u) << what << ", picture " << i;
        // The first picture has nothing to differ from and must store the whole screen.
        const auto expected = i == 0 ? testing::GifFrames::Stored{0, 0, width, gif.height}
                                     : Changed(pictures[i - 1], pictures[i], width);
        const auto& stored = gif.stored[i];
        EXPECT_EQ(std::tie(stored.left, stored.top, stored.width, stored.height),
                  std::tie(expected.left, expected.top, expected.width, expected.height))
            << what << ", picture " << i;
    }
}

TEST(GifRecorderTest, PicturesDecodeExactlyAndStoreOnlyTheRectangleThatChanged) {
    constexpr int kWidth = 40;
    constexpr int kHeight = 30;
    const std::uint32_t themed[] = {0xFF000000u, 0xFFFFFFFFu, 0xFFFFFF00u};
    auto blank = [](std::uint32_t c) { return GifPicture(kWidth * kHeight, c); };
    // Takes the picture by value and returns it, so calls nest to draw several blocks and the
    // original stays as it was.
    auto block = [&](GifPicture p, int x0, int y0, int size, std::uint32_t c) {
        for (int y = y0; y < y0 + size; ++y)
            for (int x = x0; x < x0 + size; ++x) p[y * kWidth + x] = c;
        return p;
    };
    // Greys that step by 7 from pixel to pixel. As 7 and 256 share no factor, any 256 pixels in a
    // row hold all 256 greys, and raising shift by 1 changes every pixel.
    auto colours = [&](int count, int shift) {
        GifPicture p = blank(themed[0]);
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = 0xFF000000u | static_cast<std::uint32_t>((i * 7 + shift) % count) * 0x010101u;
        return p;
    };
    struct Row {
        const char* what;
        std::vector<GifPicture> pictures;
    };
    // Each row aims at another case of colour map or rectangle. In the first, the last picture
    // paints columns 0 to 29 and also removes the small block at columns 30 to 32, so its
    // rectangle is 33 by 30. In the last, the pixel at (9, 8) is black already, but the rectangle
    // still spans the whole 6 by 6 block.
    const Row rows[] = {
        {"a block moving over the theme's colours",
         {block(blank(themed[0]), 1, 1, 5, themed[1]), block(blank(themed[0]), 2, 1, 5, themed[1]),
          block(block(blank(themed[0]), 2, 1, 5, themed[1]), 30, 20, 3, themed[2]),
          block(blank(themed[0]), 0, 0, kHeight, themed[2])}},
        {"a picture the same as the one before", {blank(themed[1]), blank(themed[1])}},
        {"two extra colours, a map of four with no index to spare",
         {blank(themed[0]), block(block(blank(themed[0]), 3, 3, 4, 0xFF123456u), 9, 9, 4, 0xFF654321u),
          block(blank(themed[0]), 3, 3, 4, 0xFF123456u)}},
        {"256 colours, none to spare for transparency",
         {colours(256, 0), colours(256, 1), block(colours(256, 1), 5, 5, 6, 0xFF000000u)}},
    };
    QTemporaryDir dir;
    for (const Row& row : rows) {
        // The rows share one name, so from the second row on the commit replaces an existing file.
        const QString path = dir.filePath("a.gif");
        GifRecorder recorder;
        ASSERT_TRUE(recorder.Open(path, kWidth, kHeight, Theme::Dark)) << row.what;
        for (const GifPicture& picture : row.pictures)
            ASSERT_TRUE(recorder.AddPicture(picture.data(), 3)) << row.what;
        ASSERT_TRUE(recorder.Commit()) << row.what;
        ExpectDecodesTo(path, row.pictures, kWidth, row.what);
    }
}

TEST(GifRecorderTest, PictureOfMoreThan256ColoursFailsAndLeavesNoFile) {
    QTemporaryDir dir;
    GifPicture many(20 * 20);
    // 400 pixels, each a colour of its own.
    for (std::size_t i = 0; i < many.size(); ++i) many[i] = 0xFF000000u | static_cast<std::uint32_t>(i);
    GifRecorder recorder;
    ASSERT_TRUE(recorder.Open(dir.filePath("a.gif"), 20, 20, Theme::Light));
    EXPECT_FALSE(recorder.AddPicture(many.data(), 2));
    EXPECT_TRUE(recorder.Output().Reason().contains("256")) << recorder.Output().Reason().toStdString();
    // The recorder is still alive and was not cancelled, so the failed AddPicture itself must have
    // left the folder empty.
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// The animation written without a window is the scene's pictures of those steps, picture for
// picture, however little of each changed.
TEST(GifRecorderTest, AnimationOfACrossingDecodesToTheScenesPicturesOfThoseSteps) {
    QTemporaryDir dir;
    struct Row {
        int zoom;
        Theme theme;
        const char* what;
    };
    for (const Row& row : {Row{1, Theme::Dark, "zoom 1, dark"}, Row{2, Theme::Light, "zoom 2, light"}}) {
        CommandLine commandLine;
        commandLine.action = CommandLine::Action::WriteFigures;
        commandLine.frames = 240;
        commandLine.every = 4;
        commandLine.zoom = row.zoom;
        commandLine.theme = row.theme;
        commandLine.animationPath = dir.filePath("a.gif");
        ASSERT_EQ(RunFigures(commandLine, stderr), 0);

        testing::SceneRig rig;
        // The rig has to move at the speed the command line's run uses, or the two sets of
        // pictures would part from the first step.
        rig.scene.Velocity = commandLine.speed * rig.scene.LightSpeed;
        ShownPicture shown;
        std::vector<GifPicture> expected;
        for (int step = 1; step <= commandLine.frames; ++step) {
            rig.Steps(1);
            // Steps count from 1, so the first picture comes after step 4 and the last after step
            // 240: 60 in all.
            if (step % commandLine.every != 0) continue;
            shown.Render(rig.canvas, row.theme, row.zoom);
            // Copied out, because the same ShownPicture renders the next one.
            expected.emplace_back(shown.Pixels(), shown.Pixels() + shown.Width() * shown.Height());
        }
        ExpectDecodesTo(commandLine.animationPath, expected, 541 * row.zoom, row.what);
    }
}

// The window's recording: canvases copied to the encoder thread, shown there in the theme and
// zoom, give the same pictures as showing them on the window's thread.
TEST(GifEncoderThreadTest, RecordsTheCanvasesAsShownAndCancelsAtAnyMoment) {
    QTemporaryDir dir;
    for (const int zoom : {1, 2}) {
        testing::SceneRig rig;
        rig.scene.Velocity = 0.8 * rig.scene.LightSpeed;
        GifEncoderThread encoder;
        const QString path = dir.filePath(QStringLiteral("zoom%1.gif").arg(zoom));
        // The size is in scene pixels and the zoom is given apart; the decoded file is 541 * zoom
        // wide.
        ASSERT_TRUE(encoder.Open(path, 541, 279, Theme::Light, zoom));
        std::vector<GifPicture> expected;
        ShownPicture shown;
        for (int step = 1; step <= 120; ++step) {
            rig.Steps(1);
            if (step % 3 != 0) continue;
            // The rig goes on drawing into this canvas while the thread may still be encoding, so
            // a late read of it would show up as wrong pixels.
            ASSERT_TRUE(encoder.Add(rig.canvas, 2));
            shown.Render(rig.canvas, Theme::Light, zoom);
            expected.emplace_back(shown.Pixels(), shown.Pixels() + shown.Width() * shown.Height());
        }
        ASSERT_TRUE(encoder.Commit());
        ExpectDecodesTo(path, expected, 541 * zoom, zoom == 1 ? "zoom 1" : "zoom 2");
    }

    // Neither recording in the block below is committed: one is cancelled, the other just goes out
    // of scope. Both encoders are gone before the folder is listed.
    testing::SceneRig rig;
    {
        GifEncoderThread cancelled;
        ASSERT_TRUE(cancelled.Open(dir.filePath("cancelled.gif"), 541, 279, Theme::Dark, 3));
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(cancelled.Add(rig.canvas, 2));
        cancelled.Cancel();
        GifEncoderThread dropped;  // destroyed with pictures still queued
        ASSERT_TRUE(dropped.Open(dir.filePath("dropped.gif"), 541, 279, Theme::Dark, 3));
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(dropped.Add(rig.canvas, 2));
    }
    // Hidden files are listed too, so a leftover whose name starts with a dot would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"zoom1.gif", "zoom2.gif"}));
}

}  // namespace
}  // namespace velox
