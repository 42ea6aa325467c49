#include "ship_frame_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "allocation_counter.h"
#include "scene_rig.h"

namespace velox {
namespace {

constexpr double kC = 299792458.0;

struct Picture {
    explicit Picture(double beta) {
        rig.scene.SetSpeed(beta * kC);
        layout = ShipFrameLayoutOf(rig.scene);
        picture.LayOut(layout);
    }
    std::vector<std::uint32_t> Pixels() const {
        return {canvas.Pixels(), canvas.Pixels() + canvas.Width() * canvas.Height()};
    }
    testing::SceneRig rig;
    ShipFrameLayout layout;
    PixelCanvas canvas{541, 279};
    ShipFramePicture picture{canvas};
};

bool Inside(const TRect& r, int x, int y) {
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

// Drawing frame after frame paints over everything that moved: the picture is the same as the
// last frame drawn alone on a cleared scene, and no frame allocates.
TEST(ShipFramePicture, EachFrameLeavesNothingOfTheFramesBefore) {
    for (const double beta : {0.01, 0.6, 0.999}) {
        SCOPED_TRACE(beta);
        Picture running(beta);
        const double v = running.rig.scene.Velocity;
        running.picture.Draw(0, v, kC);
        const long before = testing::AllocationCount();
        for (int frame = 1; frame <= 1500; ++frame) running.picture.Draw(frame, v, kC);
        EXPECT_EQ(testing::AllocationCount(), before);

        Picture alone(beta);
        alone.picture.Draw(1500, v, kC);
        EXPECT_EQ(running.Pixels(), alone.Pixels());
        EXPECT_EQ(running.picture.Drawn(), alone.picture.Drawn());
    }
}

// What is drawn is what the crossing says: white faces with their hands, the stars of the
// parked frame where they have moved to, yellow dashes where the pulses are.
TEST(ShipFramePicture, StarsAndPulsesAreDrawnWhereTheParkedFrameCarriesThem) {
    for (const double beta : {0.01, 0.6, 0.999}) {
        SCOPED_TRACE(beta);
        Picture p(beta);
        const double v = p.rig.scene.Velocity;
        const int frame = 900;
        p.picture.Draw(frame, v, kC);
        const ShipFrameCrossing crossing = p.picture.Crossing(v, kC);
        const double t = crossing.ShipTimeOfFrame(frame);
        const ShipFrameDrawn& drawn = p.picture.Drawn();

        // The parked view's window (cell 0) is in view at every speed at this moment.
        int starsSeen = 0;
        for (int i = 0; i < kStarsPerCell; ++i) {
            const ParkedStar star = StarOf(0, i, p.layout.width, p.layout.height);
            const int x = static_cast<int>(std::floor(crossing.ParkedPointX(star.parkedX, t)));
            if (x < 0 || x >= p.layout.width || star.y == p.layout.trackY) continue;
            bool covered = false;
            for (const DrawnClock* c :
                 {&drawn.shipRear, &drawn.shipFront, &drawn.parkedLeft, &drawn.parkedRight})
                covered = covered || Inside(c->face, x, star.y);
            if (covered) continue;
            EXPECT_EQ(p.canvas.PixelAt(x, star.y), kWhite) << "star " << i;
            ++starsSeen;
        }
        EXPECT_GT(starsSeen, 10);

        const int latest = LatestPulse(crossing, t);
        for (const int direction : {1, -1}) {
            const int x = static_cast<int>(std::floor(PulseX(crossing, latest, direction, t)));
            if (x >= 0 && x < p.layout.width) {
                EXPECT_EQ(p.canvas.PixelAt(x, p.layout.trackY), kYellow) << direction;
            }
        }
        for (const DrawnClock* c :
             {&drawn.shipRear, &drawn.shipFront, &drawn.parkedLeft, &drawn.parkedRight}) {
            if (c->centerX < 0 || c->centerX >= p.layout.width) continue;
            EXPECT_EQ(p.canvas.PixelAt(c->centerX, c->face.Top), kWhite);
            EXPECT_EQ(p.canvas.PixelAt(c->centerX, (c->face.Top + c->face.Bottom) / 2), kWhite)
                << "the hand starts at the centre";
        }
    }
}

}  // namespace
}  // namespace velox
