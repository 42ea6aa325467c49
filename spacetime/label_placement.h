#pragma once

#include <string_view>
#include <vector>

namespace velox {

// A text box on the drawing, in the drawer's units (pixels on screen, SVG units in a file),
// y growing downwards.
struct LabelBox {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;

    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    bool Overlaps(const LabelBox& other) const;
    bool Inside(const LabelBox& area) const;
    // Whether the segment from (x1, y1) to (x2, y2) runs through the box.
    bool Crosses(double x1, double y1, double x2, double y2) const;
};

// Where a label went: its box, and whether it stands away from its anchor, joined to it by a
// leader line from the anchor to the box's nearest corner (LeaderEnd).
struct PlacedLabel {
    LabelBox box;
    bool placed = false;  // false: no room anywhere near; the label is left out
    bool leader = false;
    double anchorX = 0.0;
    double anchorY = 0.0;
    double leaderX = 0.0;  // the leader line's end on the box
    double leaderY = 0.0;
};

// Places labels one after the other so that no two overlap and none leaves the area: for each,
// the candidate positions around its anchor in order (beside it, above, below), the first free
// one; where none is free, the nearest free spot on rings farther out, with a leader line;
// where none of those is free either, the label is left out. Lines given to Avoid are kept
// clear where a free candidate allows. Keeps its storage from one drawing to the next.
class LabelPlacer {
  public:
    // Forgets every label and line; labels must then stay inside area.
    void Reset(const LabelBox& area, double gap);
    // A box nothing may overlap (a legend, the axis names placed by the caller).
    void Block(const LabelBox& box);
    // A segment labels should not cross.
    void Avoid(double x1, double y1, double x2, double y2);
    // The first free place for a width x height label at the anchor; the box is taken.
    PlacedLabel Place(double anchorX, double anchorY, double width, double height,
                      bool preferLeft = false);
    // Places only at the given box (ticks' numbers): taken when free, else left out.
    bool PlaceExactly(const LabelBox& box);

    const std::vector<LabelBox>& Taken() const { return taken_; }

  private:
    bool Free(const LabelBox& box, bool clearOfLines) const;

    struct Segment {
        double x1, y1, x2, y2;
    };
    LabelBox area_;
    double gap_ = 2.0;
    std::vector<LabelBox> taken_;
    std::vector<Segment> avoid_;
};

// The width of text in DejaVu Sans at a size of 1 (an em), estimated without a font: the SVG
// writer has no toolkit to measure with. Per character: digits and most lower-case letters
// 0.64 em, narrow ones (i j l f t r . , : ; ' ′ space) 0.36 em, wide ones (m w M W) 0.95 em,
// other capitals 0.74 em, anything else (accented letters included) 0.68 em; the sum gets a
// tenth more, so that the estimate errs on the wide side and boxes never underlap.
double EstimatedTextWidth(std::string_view utf8);

}  // namespace velox
