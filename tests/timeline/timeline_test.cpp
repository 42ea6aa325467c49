#include "timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "readings.h"
#include "scene_rig.h"
#include "virtual_keys.h"

namespace velox::testing {
namespace {

constexpr double kC = 299792458.0;

// What a frame looks like and what it reads, stars aside: the pixels that were white right
// after the layout (the stars and the parked faces) are left out, and no star is put back.
struct Frame {
    std::vector<std::uint32_t> pixels;
    std::string readings;
    std::string speedText;
    friend bool operator==(const Frame&, const Frame&) = default;
};

class TimelineTest : public ::testing::Test {
  protected:
    TimelineTest() {
        rig.scene.BandStarQuota = 0;
        const PixelCanvas& canvas = rig.canvas;
        const std::uint32_t* pixels = canvas.Pixels();
        starMask.assign(pixels, pixels + canvas.Width() * canvas.Height());
    }

    Frame Shot() const {
        Frame f;
        const std::uint32_t* pixels = rig.canvas.Pixels();
        f.pixels.assign(pixels, pixels + starMask.size());
        for (std::size_t i = 0; i < starMask.size(); ++i)
            if (starMask[i] != starMask[0]) f.pixels[i] = starMask[0];
        f.readings = ReadingsAsText(ReadingsOf(rig.scene));
        f.speedText = rig.host.speedText;
        return f;
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) timeline.Run();
    }

    SceneRig rig;
    Timeline timeline{rig.scene, rig.canvas};
    std::vector<std::uint32_t> starMask;  // the picture right after the layout
};

struct StepCase {
    const char* name;
    int runTo;     // frames run first
    int steps;     // then so many forward and as many back
    int keyAfter;  // a speed key pressed after so many of the forward steps, -1 for none
};

class StepForwardAndBack : public TimelineTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepForwardAndBack, GivesBackTheSamePictureAndReadings) {
    const StepCase c = GetParam();
    Run(c.runTo);
    const Frame start = Shot();
    for (int i = 0; i < c.steps; ++i) {
        if (i == c.keyAfter) rig.scene.FormKeyDown(kKeyPageUp);
        timeline.StepForward(1);
    }
    const Frame ahead = Shot();
    EXPECT_EQ(timeline.StepBack(c.steps), c.runTo);
    EXPECT_TRUE(Shot() == start);
    // Forward again replays the recorded frames, speed change included.
    EXPECT_EQ(timeline.StepForward(c.steps), c.runTo + c.steps);
    EXPECT_TRUE(Shot() == ahead);
}

INSTANTIATE_TEST_SUITE_P(Cases, StepForwardAndBack,
                         ::testing::Values(StepCase{"OneFrame", 40, 1, -1},
                                           StepCase{"Hundred", 300, 100, -1},
                                           // The pulse offsets wrap at the 201st addition.
                                           StepCase{"AcrossThePulseWrap", 150, 120, -1},
                                           StepCase{"AcrossASpeedChange", 500, 60, 25},
                                           StepCase{"BackToTheFirstFrame", 1, 400, -1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TimelineTest, ScrubbingToAFrameShowsItAsRunningToItDid) {
    rig.scene.SetSpeed(0.8 * kC);
    std::vector<Frame> shots;
    const std::vector<int> marks = {1, 233, 700, 1200};
    for (int frame = 1; frame <= 1200; ++frame) {
        timeline.Run();
        if (frame == 640) rig.scene.FormKeyDown(kKeyDown);
        for (int mark : marks)
            if (frame == mark) shots.push_back(Shot());
    }
    ASSERT_EQ(timeline.Latest(), 1200);
    for (int index : {2, 0, 3, 1, 2}) {
        EXPECT_EQ(timeline.ShowFrame(marks[index]), marks[index]);
        EXPECT_TRUE(Shot() == shots[index]) << "frame " << marks[index];
    }
    // Out of range clamps to the crossing's ends.
    EXPECT_EQ(timeline.ShowFrame(-5), 1);
    EXPECT_EQ(timeline.ShowFrame(99999), 1200);
    EXPECT_TRUE(Shot() == shots[3]);
}

TEST_F(TimelineTest, SteppingPastTheLatestFrameDrawsWhatRunningDraws) {
    SceneRig other;
    other.scene.BandStarQuota = 0;
    for (int i = 0; i < 350; ++i) other.scene.AnimateStep();
    Run(200);
    const int pumps = rig.host.pumps;
    EXPECT_EQ(timeline.StepForward(150), 350);
    EXPECT_EQ(rig.host.pumps, pumps) << "a step asked for by a handler dispatches no events";
    EXPECT_EQ(timeline.Latest(), 350);
    EXPECT_EQ(
        std::vector<std::uint32_t>(rig.canvas.Pixels(), rig.canvas.Pixels() + starMask.size()),
        std::vector<std::uint32_t>(other.canvas.Pixels(), other.canvas.Pixels() + starMask.size()));
    EXPECT_EQ(ReadingsAsText(ReadingsOf(rig.scene)), ReadingsAsText(ReadingsOf(other.scene)));
}

TEST_F(TimelineTest, ANewSpeedOnAPausedFrameDropsTheFramesAfterIt) {
    Run(50);
    EXPECT_EQ(timeline.StepBack(20), 30);
    rig.scene.FormKeyDown(kKeyHome);
    rig.scene.RedrawFrame();
    timeline.Sync();
    EXPECT_EQ(timeline.Latest(), 30);
    EXPECT_EQ(timeline.StepForward(1), 31);
    EXPECT_EQ(rig.scene.Velocity, 0.999 * kC);
    // Back to the changed frame: it is shown at the speed it was last drawn at.
    EXPECT_EQ(timeline.StepBack(1), 30);
    EXPECT_EQ(rig.scene.Velocity, 0.999 * kC);
    EXPECT_EQ(timeline.StepBack(100), 1);
    EXPECT_EQ(rig.scene.Velocity, 0.6 * kC);
    EXPECT_EQ(rig.host.speedText, "Relative Velocity: 0.6");
}

TEST_F(TimelineTest, ANewCrossingStartsTheHistoryAfresh) {
    rig.scene.FormKeyDown(kKeyHome);
    int guard = 0;
    do {
        timeline.Run();
    } while (rig.scene.FrameCount != 0 && ++guard < 5000);
    ASSERT_EQ(rig.scene.FrameCount, 0) << "the ship should have left the window";
    EXPECT_EQ(timeline.First(), 1);
    EXPECT_LT(timeline.Latest(), timeline.First());
    EXPECT_EQ(timeline.StepBack(1), 0);
    EXPECT_EQ(timeline.ShowFrame(1), 0);
    Run(3);
    EXPECT_EQ(timeline.StepBack(100), 1);
}

TEST_F(TimelineTest, ANewWindowSizeStartsTheHistoryAfresh) {
    Run(20);
    rig.Resize(600, 320);
    EXPECT_EQ(timeline.StepBack(5), 20);
    Run(10);
    EXPECT_EQ(timeline.First(), 21);
    EXPECT_EQ(timeline.StepBack(100), 21);
}

// --- Frames shown again are the frames first drawn, stars and all ---

// A hash of the whole picture, the readings and the speed text: one number per frame for
// everything it shows.
std::size_t ShownHash(const SceneRig& rig) {
    const auto count = static_cast<std::size_t>(rig.canvas.Width() * rig.canvas.Height());
    const std::string_view pixels(reinterpret_cast<const char*>(rig.canvas.Pixels()),
                                  sizeof(std::uint32_t) * count);
    const std::hash<std::string_view> hash;
    return hash(pixels) ^
           (hash(ReadingsAsText(ReadingsOf(rig.scene)) + rig.host.speedText) * 1099511628211ULL);
}

// Steps back one frame at a time to the first, redrawing each as a paused window does after a
// key or a repaint, then forward again, then scrubs: every frame must be as first drawn.
// Returns how many frames differed.
int FramesShownDifferently(SceneRig& rig, Timeline& timeline,
                           const std::vector<std::size_t>& firstDrawn) {
    int differ = 0;
    const auto check = [&](int frame) {
        differ += rig.scene.FrameCount != frame ||
                  ShownHash(rig) != firstDrawn[static_cast<std::size_t>(frame)];
    };
    const int latest = timeline.Latest();
    for (int frame = latest - 1; frame >= timeline.First(); --frame) {
        timeline.StepBack(1);
        check(frame);
        rig.scene.RedrawFrame();
        check(frame);
    }
    for (int frame = timeline.First() + 1; frame <= latest; ++frame) {
        timeline.StepForward(1);
        check(frame);
    }
    for (int frame = latest; frame >= timeline.First(); frame -= 997) {
        timeline.ShowFrame(frame);
        check(frame);
    }
    return differ;
}

struct CrossingCase {
    const char* name;
    double ratio;
    int width;  // of the scene; narrow for the slowest speed, so that it crosses before the wrap
    int jump;   // frames a step takes: 1 as running does, 100 as the step key with Shift does
    // A repaint of damage after this frame (it scatters new stars into the damage), -1 for
    // none; paused, the frame is drawn again over it at once.
    int repairAfter;
    TRect damage;
    bool paused;
};

// What the window does on a repaint of damage.
void Repair(SceneRig& rig, const CrossingCase& c) {
    rig.scene.FormResize(rig.canvas.Width(), rig.canvas.Height(), c.damage);
    if (c.paused) rig.scene.RedrawFrame();
}

class WholeCrossing : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(WholeCrossing, EveryFrameShownAgainIsTheFrameFirstDrawn) {
    const CrossingCase c = GetParam();
    // Every frame of a crossing drawn from scratch, without a timeline: the frame first drawn,
    // or, for the frame a paused repaint drew again, that drawing.
    std::vector<std::size_t> fresh(1, 0);
    {
        SceneRig plain(c.width);
        plain.scene.SetSpeed(c.ratio * kC);
        do {
            if (static_cast<int>(fresh.size()) - 1 == c.repairAfter) {
                Repair(plain, c);
                if (c.paused) fresh.back() = ShownHash(plain);
            }
            plain.scene.AnimateStep();
            fresh.push_back(ShownHash(plain));
        } while (plain.scene.FrameCount != 0 && fresh.size() <= Scene::kFrameWrap);
        ASSERT_EQ(plain.scene.FrameCount, 0) << "the ship must leave before the counter wraps";
    }
    // The last step drew the crossing's last frame and started the next crossing.
    fresh.pop_back();
    const int last = static_cast<int>(fresh.size()) - 1;

    SceneRig rig(c.width);
    rig.scene.SetSpeed(c.ratio * kC);
    Timeline timeline{rig.scene, rig.canvas};
    int mismatched = 0;
    while (rig.scene.FrameCount < last) {
        const int frame = rig.scene.FrameCount;
        if (c.jump == 1) {
            timeline.Run();
        } else {
            const int until = frame < c.repairAfter ? c.repairAfter : last;
            timeline.StepForward(std::min(c.jump, until - frame));
        }
        const auto check = [&] {
            mismatched += ShownHash(rig) != fresh[static_cast<std::size_t>(rig.scene.FrameCount)];
        };
        // Running, the frame was shown before the repaint; paused, as drawn again after it.
        if (rig.scene.FrameCount != c.repairAfter) {
            check();
        } else if (c.paused) {
            Repair(rig, c);
            check();
        } else {
            check();
            Repair(rig, c);
        }
    }
    EXPECT_EQ(mismatched, 0) << "frames first drawn unlike a drawing from scratch";
    ASSERT_EQ(timeline.First(), 1);
    ASSERT_EQ(timeline.Latest(), last);
    EXPECT_GT(rig.scene.BandStarsPlaced, 0) << "stars were put back behind the ship";
    EXPECT_EQ(FramesShownDifferently(rig, timeline, fresh), 0);
    // Back in jumps, as the step key with Shift takes them.
    int differ = 0;
    while (rig.scene.FrameCount > timeline.First()) {
        const int frame = timeline.StepBack(100);
        differ += ShownHash(rig) != fresh[static_cast<std::size_t>(frame)];
    }
    EXPECT_EQ(differ, 0);
}

constexpr TRect kWholeScene{0, 0, 541, 279};
// The left parked clock and the band the moving faces sweep, on their left.
constexpr TRect kLowerLeft{0, 60, 300, 279};

INSTANTIATE_TEST_SUITE_P(
    Speeds, WholeCrossing,
    ::testing::Values(
        CrossingCase{"Slowest", 0.01, 80, 1, -1, {}, false},
        CrossingCase{"Default", 0.6, 541, 1, -1, {}, false},
        CrossingCase{"Fastest", 0.999, 541, 1, -1, {}, false},
        // The window's first repaint comes once it is shown, after a few frames.
        CrossingCase{"DefaultInJumpsRepairedRunning", 0.6, 541, 100, 3, kWholeScene, false},
        CrossingCase{"DefaultRepairedRunning", 0.6, 541, 1, 150, kLowerLeft, false},
        CrossingCase{"DefaultInJumpsRepairedPaused", 0.6, 541, 100, 150, kLowerLeft, true},
        CrossingCase{"FastestInJumpsRepairedPaused", 0.999, 541, 100, 40, kWholeScene, true}),
    [](const auto& param) { return std::string(param.param.name); });

// A speed key handled by the scene's own event pump between the two moving clocks of a frame:
// the rear clock was drawn at the old speed and erased by the key, the front one drawn at the
// new speed. Shown again, the frame is the same; its readings are all at the new speed.
TEST(SpeedChangeInsideAFrame, IsShownAgainAsDrawnAndReadsAtOneSpeed) {
    for (const int key : {kKeyPageUp, kKeyHome, kKeyEnd}) {
        SceneRig rig;
        Timeline timeline{rig.scene, rig.canvas};
        constexpr int kChangedFrame = 100;
        // The third pump of a step comes between its two clocks.
        rig.host.onPump = [&](int pump) {
            if (pump == 3 * kChangedFrame) rig.scene.FormKeyDown(key);
        };
        std::vector<std::size_t> firstDrawn(1, 0);
        for (int frame = 1; frame <= 160; ++frame) {
            timeline.Run();
            firstDrawn.push_back(ShownHash(rig));
            if (frame != kChangedFrame) continue;
            const FrameDrawing& drawn = rig.scene.Shown;
            ASSERT_NE(drawn.RearVelocity, drawn.FrontVelocity) << key;
            EXPECT_TRUE(drawn.RearErased);
            const Readings r = ReadingsOf(rig.scene);
            EXPECT_EQ(r.velocity, drawn.FrontVelocity);
            EXPECT_NEAR(r.lag, r.lag_closed_form, 1e-6) << "key " << key;
            EXPECT_EQ(r.front_clock, rig.scene.MovingRight.ShipT * 1e9);
        }
        rig.host.onPump = nullptr;
        ASSERT_EQ(timeline.Latest(), 160) << "the key must not have dropped frames after it";
        EXPECT_EQ(FramesShownDifferently(rig, timeline, firstDrawn), 0) << "key " << key;
    }
}

// A paused frame given a new speed is drawn again at it and recorded so: shown again, it is the
// same, and so are the frames drawn after it at that speed.
TEST(SpeedChangeWhilePaused, TheFrameRedrawnAtTheNewSpeedIsShownAgainAsRedrawn) {
    SceneRig rig;
    Timeline timeline{rig.scene, rig.canvas};
    for (int i = 0; i < 400; ++i) timeline.Run();
    timeline.StepBack(150);
    rig.scene.FormKeyDown(kKeyPageUp);
    rig.scene.RedrawFrame();
    std::vector<std::size_t> firstDrawn(251, 0);
    firstDrawn.back() = ShownHash(rig);
    timeline.Sync();
    EXPECT_EQ(timeline.Latest(), 250);
    for (int i = 0; i < 300; ++i) {
        timeline.Run();
        firstDrawn.push_back(ShownHash(rig));
    }
    for (int frame = 250; frame >= 1; frame -= 50) {
        ASSERT_EQ(timeline.ShowFrame(frame), frame);
        if (frame == 250) {
            EXPECT_EQ(ShownHash(rig), firstDrawn[250]);
        }
    }
    // Frames 1 to 249 were drawn before: compare all of the later ones.
    firstDrawn.erase(firstDrawn.begin() + 1, firstDrawn.begin() + 250);
    for (int frame = 250; frame <= 550; ++frame) {
        timeline.ShowFrame(frame);
        EXPECT_EQ(ShownHash(rig), firstDrawn[static_cast<std::size_t>(frame - 249)]) << frame;
    }
}

}  // namespace
}  // namespace velox::testing
