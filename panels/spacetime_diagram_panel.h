#pragma once

#include "docked_panel.h"
#include <QList>
#include <QTimer>

#include "diagram_input.h"
#include "diagram_painter.h"
#include "spacetime_diagram.h"

class QAction;
class QActionGroup;
class QMainWindow;

namespace velox {

class DiagramCanvas;

// View > Spacetime diagram: the crossing so far as a spacetime diagram in the parked or the
// ship frame, following the frame on screen. It draws only while visible, at most once per
// repaint interval, and builds the geometry again only when its input or frame changed.
class SpacetimeDiagramPanel final : public DockedPanel {
    Q_OBJECT

  public:
    explicit SpacetimeDiagramPanel(QWidget* parent = nullptr);

    // Adds a hidden panel to window's right, floating beside it so that the scene keeps its size
    // (and going when the window closes); its show/hide action has the shortcut F3.
    static SpacetimeDiagramPanel* AddTo(QMainWindow& window);

    DiagramFrame Frame() const { return frame_; }
    void SetFrame(DiagramFrame frame);
    // "Parked frame" and "Ship frame": checkable, one of them checked, for the View menu.
    QList<QAction*> FrameActions() const;
    const DiagramInput& Input() const { return input_; }
    // The geometry for the input last shown, in the chosen frame.
    const SpacetimeDiagram& Diagram();
    // Asks for a file name and saves the diagram shown (or that would be shown); reports failure.
    void SaveAs(QWidget* dialogParent);

  public slots:
    // The frame on screen changed, or the speed or layout did.
    void ShowFrame(const velox::DiagramInput& input);

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class DiagramCanvas;
    void PaintOn(QPainter& painter, const QRectF& area);
    void ScheduleRepaint();

    DiagramCanvas* canvas_ = nullptr;
    QActionGroup* frameGroup_ = nullptr;
    QAction* parkedAction_ = nullptr;
    QAction* shipAction_ = nullptr;
    QTimer repaint_;
    DiagramInput input_;
    DiagramFrame frame_ = DiagramFrame::Parked;
    SpacetimeDiagram diagram_;
    DiagramInput builtInput_;
    DiagramFrame builtFrame_ = DiagramFrame::Parked;
    bool built_ = false;
    bool placed_ = false;
    DiagramPainter painter_;
};

}  // namespace velox
