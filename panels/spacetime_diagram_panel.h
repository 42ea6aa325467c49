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
#include "own_events.h"
#include "large_diagram_window.h"
#include "spacetime_diagram.h"

class QAction;
class QActionGroup;
class QBoxLayout;
class QComboBox;
class QKeyEvent;
class QLabel;
class QMainWindow;

namespace velox {

class DiagramCanvas;
class FrameBoostControl;
class LargeDiagramWindow;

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
    // View > Large diagram (F4): checkable; the diagram in a window of its own over the screen,
    // its plot beside the event readouts.
    QAction* LargeAction() const { return largeAction_; }
    void SetLarge(bool large);
    bool Large() const { return large_ != nullptr && large_->isVisible(); }
    // View > Calibration hyperbolae: checkable.
    QAction* HyperbolaeAction() const { return hyperbolaeAction_; }
    // Calibration grid: checkable, off at first.
    QAction* CalibrationAction() const { return calibrationAction_; }
    // The chosen events for Copy readings (event_readings.h); empty when none is chosen.
    std::string EventReadings() const;
    // Chooses the event nearest to a point of the canvas (within a few pixels): as A, or as B
    // once A is chosen; a third choice starts again with A. False when no event is near.
    bool ChooseEventAt(QPointF canvasPoint);
    // The canvas, and where its last drawing put things.
    QWidget& Canvas() const;
    const DiagramLayout& Layout() const { return painter_.Layout(); }

    // The diagram's frame as a velocity relative to the parked frame, a fraction of c: 0 and the
    // ship's at the two stops, anything between −0.999 and 0.999 from the frame control.
    double FrameBeta() const;
    bool Boosted() const { return boosted_; }
    FrameBoostControl& BoostControl() const { return *boost_; }
    // The student's events, and the one or two chosen of them ('\0' for none).
    const OwnEvents& Events() const { return own_; }
    std::array<char, 2> ChosenOwnEvents() const { return ownChosen_.Chosen(); }
    // Places an event at a point of the canvas's plot and chooses it; '\0' outside the plot or
    // when all 26 letters are taken.
    char PlaceEventAt(QPointF canvasPoint);
    // An opened setup: the diagram's frame at frameBeta at once (held to the control's range)
    // and events in place of the student's; false, changing nothing, unless OwnEvents::Assign
    // takes them.
    bool ApplySetup(double frameBeta, const std::vector<OwnEvent>& events);
    // Where the keyboard's cursor is on the canvas, once an arrow key showed it.
    bool CursorShown() const { return cursorShown_; }
    QPointF Cursor() const;

  public slots:
    // The frame on screen changed, or the speed or layout did.
    void ShowFrame(const velox::DiagramInput& input);

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class DiagramCanvas;
    void PaintOn(QPainter& painter, const QRectF& area);
    // The canvas's keys: arrows move the cursor, Enter places an event there (Shift+Enter moves
    // the last chosen one there), a letter chooses that event, Delete removes the last chosen,
    // "[" "]" move the frame. False for any other key.
    bool CanvasKey(const QKeyEvent& key);
    bool CanvasPress(QPointF at);
    void CanvasDrag(QPointF at);
    void CanvasRelease() { dragging_ = '\0'; }
    void MoveFrameTo(double beta);
    double ShipBeta() const;
    // Parked x (m) and t (s) in the diagram's frame.
    DiagramPoint ToDiagram(double x, double t) const;
    char OwnEventNear(QPointF at) const;
    void ChooseOwn(char name);
    void ShowOwnReadout();
    void PutCursorAt(QPointF canvasPoint);
    // Shown in the panel or large.
    bool Showing() const { return isVisible() || Large(); }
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
    QAction* calibrationAction_ = nullptr;
    std::array<QComboBox*, 2> eventLists_{};
    QLabel* readout_ = nullptr;
    // What the lists show: the crossing's events, earliest first, for this speed and layout.
    std::vector<NotableEvent> listed_;
    DiagramInput listedInput_;
    FrameBoostControl* boost_ = nullptr;
    bool boosted_ = false;  // drawn at beta_ rather than in frame_
    double beta_ = 0.0;
    OwnEvents own_;
    OwnChoice ownChosen_;
    QLabel* ownReadout_ = nullptr;
    bool cursorShown_ = false;
    // An event of its own, parked (x, c·t): a new layout or frame keeps it on the same event.
    DiagramPoint cursor_;
    char dragging_ = '\0';
    QAction* largeAction_ = nullptr;
    LargeDiagramWindow* large_ = nullptr;
    bool shownBeforeLarge_ = false;
    QBoxLayout* split_ = nullptr;  // the drawing, then (below, or beside when large) side_
    QWidget* side_ = nullptr;            // the events' readouts and lists
};

}  // namespace velox
