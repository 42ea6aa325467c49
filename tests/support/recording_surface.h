#pragma once

#include <vector>

#include "drawing_surface.h"

namespace velox::testing {

// A surface that draws nothing and keeps a log of the calls it gets, for tests that check what
// the scene asks to be drawn, in which order and in which colour.
class RecordingSurface final : public DrawingSurface {
  public:
    enum class Op { kFillRect, kEllipse, kLine, kPixel };
    struct Call {
        Op op;
        TRect rect;   // the rectangle, or the line from (Left, Top) to (Right, Bottom)
        Color color;  // fill colour for rectangles, pen colour for ellipses and lines
    };

    void SetPenColor(Color color) override { pen_ = color; }
    void SetFillColor(Color color) override { fill_ = color; }
    void FillRect(const TRect& r) override { calls.push_back({Op::kFillRect, r, fill_}); }
    void Ellipse(const TRect& r) override { calls.push_back({Op::kEllipse, r, pen_}); }
    void MoveTo(int x, int y) override { at_ = {x, y}; }
    void LineTo(int x, int y) override {
        calls.push_back({Op::kLine, {at_.x, at_.y, x, y}, pen_});
        at_ = {x, y};
    }
    void SetPixel(int x, int y, Color color) override {
        calls.push_back({Op::kPixel, {x, y, x + 1, y + 1}, color});
    }
    void SetClip(const TRect&) override {}
    void ClearClip() override {}

    std::vector<Call> Of(Op op) const {
        std::vector<Call> found;
        for (const Call& call : calls)
            if (call.op == op) found.push_back(call);
        return found;
    }

    std::vector<Call> calls;

  private:
    Color pen_ = 0;
    Color fill_ = 0;
    Point at_;
};

}  // namespace velox::testing
