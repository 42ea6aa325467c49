#include "timeline.h"

#include <algorithm>

namespace velox {
namespace {

// The frame a step from frame draws, as Scene::AnimateStep counts.
int NextFrame(int frame) {
    return (frame >= Scene::kFrameWrap - 1 || frame < 0) ? 0 : frame + 1;
}

}  // namespace

Timeline::Timeline(Scene& scene, PixelCanvas& canvas)
    : scene_(scene), canvas_(canvas), drawings_(static_cast<std::size_t>(Scene::kFrameWrap)) {
    // Room for the white pixels of a designed window (the parked faces' outlines, the stars and
    // those put back) several times over.
    pixels_.reserve(4096);
    StartAt(NextFrame(scene_.FrameCount));
}

void Timeline::Run() {
    Sync();
    Record(&Scene::AnimateStep);
}

int Timeline::StepForward(int frames) {
    Sync();
    if (frames <= 0) return scene_.FrameCount;
    // Recorded frames first: only the last of them needs drawing.
    const int recorded = std::min(frames, latest_ - scene_.FrameCount);
    if (recorded > 0) {
        Show(scene_.FrameCount + recorded);
        frames -= recorded;
    }
    for (; frames > 0; --frames) Record(&Scene::AdvanceFrame);
    return scene_.FrameCount;
}

int Timeline::StepBack(int frames) {
    Sync();
    const int current = scene_.FrameCount;
    if (frames > 0 && current > first_) Show(std::max(first_, current - frames));
    return scene_.FrameCount;
}

int Timeline::ShowFrame(int frame) {
    Sync();
    if (latest_ < first_) return scene_.FrameCount;
    frame = std::clamp(frame, first_, latest_);
    if (frame != scene_.FrameCount) Show(frame);
    return scene_.FrameCount;
}

void Timeline::Sync() {
    const int current = scene_.FrameCount;
    if (scene_.SceneWidth != width_ || scene_.SceneHeight != height_ || canvas_.Width() < width_ ||
        canvas_.Height() < height_ || current < first_ - 1 || current > latest_) {
        StartAt(NextFrame(current));
        return;
    }
    if (scene_.LayoutCount != layouts_) {
        if (current < first_) {
            StartAt(NextFrame(current));
            return;
        }
        TakeLayout();
    }
    if (current < first_) return;
    // A new speed redraws the frame on screen at it (paused) or draws the next frames at it
    // (running): the frames recorded after this one are no longer what comes next.
    FrameDrawing& now = At(current);
    if (scene_.Shown.Frame == current && !(scene_.Shown == now)) {
        now = scene_.Shown;
        latest_ = current;
        // Pixels the frame's first drawing wiped count as white again: look at all of them.
        ForgetFrom(After(current));
        FollowPixels(current, Look::Everywhere);
    } else if (scene_.Velocity != now.FrontVelocity) {
        latest_ = current;
        ForgetFrom(Before(current + 1));
    }
}

void Timeline::TakeLayout() {
    layouts_ = scene_.LayoutCount;
    const int current = scene_.FrameCount;
    latest_ = current;
    // Drawn again over the new stars, the frame on screen shows them: shown again, it must too.
    const bool drawnOver = scene_.ShownLayout == scene_.LayoutCount;
    const int moment = drawnOver ? Before(current) : After(current);
    if (drawnOver) At(current) = scene_.Shown;
    ForgetFrom(drawnOver ? Before(current) : Before(current + 1));
    // A layout is rare and draws everywhere: every pixel is looked at. Those followed and still
    // white are marked on a map first, so that a pixel white now is followed once.
    const int width = std::min(width_, canvas_.Width());
    const int height = std::min(height_, canvas_.Height());
    std::vector<bool> followed(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const auto index = [width](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    };
    for (WhitePixel& pixel : pixels_) {
        if (pixel.Until != kStillWhite) continue;
        if (IsWhite(pixel.x, pixel.y))
            followed[index(pixel.x, pixel.y)] = true;
        else
            pixel.Until = moment;
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (IsWhite(x, y) && !followed[index(x, y)])
                pixels_.push_back({x, y, moment, kStillWhite});
    canvas_.ForgetWritten();
}

void Timeline::StartAt(int firstFrame) {
    first_ = firstFrame;
    latest_ = firstFrame - 1;
    width_ = scene_.SceneWidth;
    height_ = scene_.SceneHeight;
    layouts_ = scene_.LayoutCount;
    // Every white pixel can be wiped by something that moves; a scene is mostly black, with a
    // hundred stars and two parked faces, so there are few.
    pixels_.clear();
    const int width = std::min(width_, canvas_.Width());
    const int height = std::min(height_, canvas_.Height());
    rowStarts_.resize(static_cast<std::size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        rowStarts_[static_cast<std::size_t>(y)] = pixels_.size();
        for (int x = 0; x < width; ++x)
            if (IsWhite(x, y)) pixels_.push_back({x, y, After(firstFrame - 1), kStillWhite});
    }
    rowStarts_.back() = pixels_.size();
    pixels_.reserve(pixels_.size() + static_cast<std::size_t>(std::max(0, scene_.BandStarQuota)) +
                    2 * static_cast<std::size_t>(scene_.UpperHalfHeight) + 16);
    canvas_.ForgetWritten();
}

void Timeline::Record(void (Scene::*step)()) {
    const int widthBefore = scene_.SceneWidth;
    const int heightBefore = scene_.SceneHeight;
    const int layoutsBefore = scene_.LayoutCount;
    const int drawn = NextFrame(scene_.FrameCount);
    // The counter wraps: the frames before it lie in the past of another count.
    if (drawn == 0) StartAt(0);
    // A frame past the latest has nothing to forget: no pixel turned white or was wiped after it.
    if (drawn <= latest_) ForgetFrom(Before(drawn));
    (scene_.*step)();
    // A new size during the step (its events are dispatched inside it), or a layout between its
    // two clocks, left a frame drawn partly for the old layout; the ship starting a new crossing
    // left the first state of it.
    const bool relaid = scene_.LayoutCount != layoutsBefore;
    if (scene_.SceneWidth != widthBefore || scene_.SceneHeight != heightBefore ||
        (relaid && scene_.ShownLayout != scene_.LayoutCount) || scene_.FrameCount != drawn) {
        StartAt(NextFrame(scene_.FrameCount));
        return;
    }
    At(drawn) = scene_.Shown;
    latest_ = drawn;
    // A layout before the frame was drawn: the frame lies over the new stars.
    if (relaid)
        TakeLayout();
    else
        FollowPixels(drawn, Look::WhereDrawn);
}

void Timeline::ForgetFrom(int moment) {
    while (!pixels_.empty() && pixels_.back().From >= moment) pixels_.pop_back();
    for (WhitePixel& pixel : pixels_)
        if (pixel.Until >= moment && pixel.Until != kStillWhite) pixel.Until = kStillWhite;
}

void Timeline::FollowPixels(int frame, Look look) {
    const auto follow = [&](WhitePixel& pixel) {
        if (pixel.Until == kStillWhite && !IsWhite(pixel.x, pixel.y)) pixel.Until = After(frame);
    };
    // The pixels found white when the history started lie row by row. After a step only those on
    // rows drawn on, within the columns drawn, are read back: only a pixel drawn over since the
    // last look can have stopped being white. Forgetting never reaches them, as they turned white
    // before the first frame; the bound only keeps a mistake there from reading past the end.
    std::size_t later = std::min(rowStarts_.back(), pixels_.size());
    if (look == Look::Everywhere) {
        later = 0;
    } else {
        const PixelCanvas::Rows rows = canvas_.WrittenRows();
        const int bottom = std::min(rows.end, static_cast<int>(rowStarts_.size()) - 1);
        for (int y = std::max(rows.begin, 0); y < bottom; ++y) {
            const PixelCanvas::Columns columns = canvas_.WrittenColumns(y);
            const auto row = static_cast<std::size_t>(y);
            for (std::size_t i = rowStarts_[row]; i < std::min(rowStarts_[row + 1], later); ++i) {
                WhitePixel& pixel = pixels_[i];
                if (pixel.x >= columns.end) break;
                if (pixel.x >= columns.begin) follow(pixel);
            }
        }
    }
    // Those that turned white later (the stars put back), wherever they lie.
    for (std::size_t i = later; i < pixels_.size(); ++i) {
        WhitePixel& pixel = pixels_[i];
        if (look == Look::Everywhere || canvas_.MayHaveWritten(pixel.x, pixel.y)) follow(pixel);
    }
    canvas_.ForgetWritten();
    // Stars put back behind the ship go into the column left of the rear face it erased.
    const FrameDrawing& drawing = At(frame);
    if (scene_.BandStarsPlaced == drawing.BandStarsPlacedBefore) return;
    const TRect& old = drawing.RearBefore.Face;
    const int x = old.Left - 1;
    if (x < 0 || x >= std::min(width_, canvas_.Width())) return;
    const int bottom = std::min({old.Top + 2 * scene_.UpperHalfHeight, height_, canvas_.Height()});
    for (int y = std::max(old.Top, 0); y < bottom; ++y) {
        if (!IsWhite(x, y)) continue;
        const bool followed = std::any_of(pixels_.begin(), pixels_.end(), [&](const WhitePixel& p) {
            return p.x == x && p.y == y && p.Until == kStillWhite;
        });
        if (!followed) pixels_.push_back({x, y, After(frame), kStillWhite});
    }
}

void Timeline::SetPixelsAt(int moment) {
    const auto white = [moment](const WhitePixel& p) {
        return p.From <= moment && moment < p.Until;
    };
    // Black first, then white: a pixel followed twice (wiped, then a star put back on it) ends
    // white if either says so.
    for (const WhitePixel& p : pixels_)
        if (!white(p) && IsWhite(p.x, p.y)) canvas_.SetPixel(p.x, p.y, scene_.BackgroundColor);
    for (const WhitePixel& p : pixels_)
        if (white(p) && !IsWhite(p.x, p.y)) canvas_.SetPixel(p.x, p.y, kWhite);
}

void Timeline::Show(int frame) {
    scene_.EraseMovingParts();
    SetPixelsAt(Before(frame));
    scene_.DrawAgain(At(frame));
}

}  // namespace velox
