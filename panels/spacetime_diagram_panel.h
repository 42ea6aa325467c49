#pragma once

#include "docked_panel.h"
#include <QFont>
#include <QList>
#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <string>
#include <vector>

#include "diagram_input.h"
#include "diagram_painter.h"
#include "spacetime_diagram.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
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
    // Scales all the diagram's text and labels; 1 is the designed size.
    void SetTextScale(double factor);
    double TextScale() const { return textScale_; }
    // View > Calibration hyperbolae: checkable.
    QAction* HyperbolaeAction() const { return hyperbolaeAction_; }
    // The chosen events for Copy readings (event_readings.h); empty when none is chosen.
    std::string EventReadings() const;
    // Chooses the event nearest to a point of the canvas (within a few pixels): as A, or as B
    // once A is chosen; a third choice starts again with A. False when no event is near.
    bool ChooseEventAt(QPointF canvasPoint);
    // The canvas, and where its last drawing put things.
    QWidget& Canvas() const;
    const DiagramLayout& Layout() const { return painter_.Layout(); }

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
    // What the canvas shows, for a screen reader: the frame of reference, the speed, the lag.
    void Describe();
    void Repaint();
    // Brings the event lists up to the diagram's events, keeping the choices.
    void SyncEvents();
    void ShowChoices();
    const EventCoordinates* Chosen(int which, EventCoordinates& storage) const;
    DiagramLook Look(DiagramFit fit) const;

    DiagramCanvas* canvas_ = nullptr;
    QActionGroup* frameGroup_ = nullptr;
    QAction* parkedAction_ = nullptr;
    QAction* shipAction_ = nullptr;
    QTimer repaint_;
    QElapsedTimer sinceRepaint_;
    DiagramInput input_;
    DiagramFrame frame_ = DiagramFrame::Parked;
    SpacetimeDiagram diagram_;
    bool placed_ = false;
    DiagramPainter painter_;
    double textScale_ = 1.0;
    QFont baseFont_;  // the panel's widgets' font at text scale 1
    QAction* hyperbolaeAction_ = nullptr;
    std::array<QComboBox*, 2> eventLists_{};
    QLabel* readout_ = nullptr;
    // What the lists show: the crossing's events, earliest first, for this speed and layout.
    std::vector<NotableEvent> listed_;
    DiagramInput listedInput_;
};

}  // namespace velox
