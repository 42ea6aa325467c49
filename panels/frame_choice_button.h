#pragma once

#include <QToolButton>

class QAction;

namespace velox {

// One choice of the diagram's frame of reference (parked or ship), following its action from the
// View menu. Of the two exactly one is chosen, so a screen reader is told it is a radio button,
// not a check box; with the keyboard focus it is outlined, checked or not (a checked tool button
// hides the style's own focus mark).
class FrameChoiceButton final : public QToolButton {
    Q_OBJECT

  public:
    FrameChoiceButton(QAction* choice, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Draws the keyboard focus as an outline just inside rect, in the palette's highlight colour.
void DrawFocusOutline(QWidget& widget, const QRect& rect);

}  // namespace velox
