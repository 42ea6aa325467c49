#include "spacetime_diagram_panel.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "diagram_file.h"
#include "event_readings.h"
#include "event_readout.h"
#include "frame_boost.h"
#include "frame_boost_control.h"
#include "frame_choice_button.h"
#include "own_event_readout.h"
#include "own_events_painter.h"
#include "panel_scroll_area.h"
#include "qt_wording.h"
#include "running_refresh.h"

namespace velox {

namespace {

// How much later than the interval the timer repaints, when no present came to do it: about a
// refresh.
constexpr int kRefreshMs = 17;
constexpr QSize kCanvasHint{360, 400};
constexpr QSize kCanvasMinimum{160, 140};
constexpr int kReadoutLines = 7;
// A click this close to an event (pixels) chooses it.
constexpr double kPickDistance = 8.0;
// The keyboard's cursor moves this many pixels per arrow key, with Shift one.
constexpr double kCursorStep = 8.0;

}  // namespace

class DiagramCanvas final : public QWidget {
  public:
    explicit DiagramCanvas(SpacetimeDiagramPanel& panel) : QWidget(&panel), panel_(panel) {
        setObjectName("SpacetimeDiagramCanvas");
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(kCanvasMinimum);
        // Reachable with Tab, so that a screen reader reads out what the drawing shows.
        setFocusPolicy(Qt::TabFocus);
        setAccessibleName(SpacetimeDiagramPanel::tr("Spacetime diagram"));
    }
    QSize sizeHint() const override { return kCanvasHint; }

  protected:
    void paintEvent(QPaintEvent*) override {
        {
            QPainter painter(this);
            panel_.PaintOn(painter, QRectF(rect()));
        }
        if (hasFocus()) DrawFocusOutline(*this, rect());
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) panel_.CanvasPress(event->position());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons().testFlag(Qt::LeftButton)) panel_.CanvasDrag(event->position());
    }
    void mouseReleaseEvent(QMouseEvent*) override { panel_.CanvasRelease(); }
    void keyPressEvent(QKeyEvent* event) override {
        if (!panel_.CanvasKey(*event)) QWidget::keyPressEvent(event);
    }

  private:
    SpacetimeDiagramPanel& panel_;
};

SpacetimeDiagramPanel::SpacetimeDiagramPanel(QWidget* parent)
    : DockedPanel(tr("Spacetime diagram"), parent) {
    setObjectName("SpacetimeDiagram");
    toggleViewAction()->setText(tr("Spacetime &diagram"));
    toggleViewAction()->setShortcut(QKeySequence(Qt::Key_F3));
    toggleViewAction()->setObjectName("SpacetimeDiagramToggle");

    frameGroup_ = new QActionGroup(this);
    parkedAction_ = new QAction(tr("Par&ked frame"), frameGroup_);
    parkedAction_->setObjectName("ParkedFrame");
    shipAction_ = new QAction(tr("S&hip frame"), frameGroup_);
    shipAction_->setObjectName("ShipFrame");
    for (QAction* action : {parkedAction_, shipAction_}) action->setCheckable(true);
    parkedAction_->setChecked(true);
    connect(frameGroup_, &QActionGroup::triggered, this, [this](QAction* chosen) {
        SetFrame(chosen == shipAction_ ? DiagramFrame::Ship : DiagramFrame::Parked);
    });

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* switchRow = new QHBoxLayout;
    switchRow->setContentsMargins(4, 2, 4, 2);
    for (QAction* action : {parkedAction_, shipAction_})
        switchRow->addWidget(new FrameChoiceButton(action, body));
    hyperbolaeAction_ = new QAction(tr("Calibration &hyperbolae"), this);
    hyperbolaeAction_->setObjectName("CalibrationHyperbolae");
    hyperbolaeAction_->setCheckable(true);
    connect(hyperbolaeAction_, &QAction::toggled, this, [this] { canvas_->update(); });
    auto* hyperbolaeButton = new QToolButton(body);
    hyperbolaeButton->setDefaultAction(hyperbolaeAction_);
    hyperbolaeButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    //: Draws the other frame's lines of constant time and position, ticks on its axes and the
    //: hyperbolae of equal proper time, labelled with their value.
    calibrationAction_ = new QAction(tr("Calibration &grid"), this);
    calibrationAction_->setObjectName("CalibrationGrid");
    calibrationAction_->setCheckable(true);
    connect(calibrationAction_, &QAction::toggled, this, [this] { canvas_->update(); });
    auto* calibrationButton = new QToolButton(body);
    calibrationButton->setDefaultAction(calibrationAction_);
    calibrationButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    switchRow->addStretch(1);
    column->addLayout(switchRow);
    // A row of its own, so that the panel stays narrow enough for a small screen.
    auto* hyperbolaeRow = new QHBoxLayout;
    hyperbolaeRow->setContentsMargins(4, 0, 4, 2);
    hyperbolaeRow->addWidget(hyperbolaeButton);
    hyperbolaeRow->addStretch(1);
    column->addLayout(hyperbolaeRow);
    // Under the hyperbolae, in a row of its own too: beside them the panel would grow wider.
    auto* calibrationRow = new QHBoxLayout;
    calibrationRow->setContentsMargins(4, 0, 4, 2);
    calibrationRow->addWidget(calibrationButton);
    calibrationRow->addStretch(1);
    column->addLayout(calibrationRow);
    boost_ = new FrameBoostControl(body);
    boost_->SetShipBeta(ShipBeta());
    connect(boost_, &FrameBoostControl::Moved, this, &SpacetimeDiagramPanel::MoveFrameTo);
    column->addWidget(boost_);
    canvas_ = new DiagramCanvas(*this);
    split_ = new QBoxLayout(QBoxLayout::TopToBottom);
    split_->setSpacing(0);
    split_->addWidget(canvas_, 1);
    column->addLayout(split_, 1);
    side_ = new QWidget(body);
    auto* sideColumn = new QVBoxLayout(side_);
    sideColumn->setContentsMargins(0, 0, 0, 0);
    sideColumn->setSpacing(0);
    split_->addWidget(side_);
    // The student's own events read right under the drawing, before the crossing's.
    ownReadout_ = new QLabel(side_);
    ownReadout_->setObjectName("OwnEventReadout");
    ownReadout_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ownReadout_->setFocusPolicy(Qt::StrongFocus);
    ownReadout_->setContentsMargins(4, 2, 4, 4);
    ownReadout_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ownReadout_->setWordWrap(true);
    ownReadout_->hide();  // until the first event of the student's own
    sideColumn->addWidget(ownReadout_);

    // The events: chosen from lists (by keyboard) or by a click on the canvas.
    auto* choices = new QFormLayout;
    choices->setContentsMargins(4, 2, 4, 2);
    const char* names[] = {"EventA", "EventB"};
    for (std::size_t i = 0; i < eventLists_.size(); ++i) {
        auto* list = new QComboBox(side_);
        list->setObjectName(QLatin1String(names[i]));
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(8);
        list->addItem(ToQString(NoEventText(QtWording())));
        eventLists_[i] = list;
        connect(list, &QComboBox::currentIndexChanged, this, [this] { ShowChoices(); });
    }
    choices->addRow(tr("Event &A:"), eventLists_[0]);
    choices->addRow(tr("Event &B:"), eventLists_[1]);
    sideColumn->addLayout(choices);
    readout_ = new QLabel(side_);
    readout_->setObjectName("EventReadout");
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Next after Event B with Tab (a selectable label takes the focus only from a click), so that
    // the keyboard and a screen reader reach what the choices give.
    readout_->setFocusPolicy(Qt::StrongFocus);
    readout_->setContentsMargins(4, 2, 4, 4);
    // As tall as the longest readout (two events, the differences and the interval), so that
    // choosing an event never resizes the diagram under the pointer.
    readout_->setMinimumHeight(kReadoutLines * readout_->fontMetrics().lineSpacing() + 6);
    readout_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    readout_->setWordWrap(true);  // a narrow panel wraps its lines rather than widening
    sideColumn->addWidget(readout_);
    sideColumn->addStretch(1);
    auto* scroll = new PanelScrollArea(this);
    scroll->setWidget(body);
    setWidget(scroll);
    baseFont_ = body->font();
    ShowChoices();
    Describe();

    largeAction_ = new QAction(tr("Large d&iagram"), this);
    largeAction_->setObjectName("LargeDiagram");
    largeAction_->setCheckable(true);
    largeAction_->setShortcut(QKeySequence(Qt::Key_F4));
    connect(largeAction_, &QAction::toggled, this, &SpacetimeDiagramPanel::SetLarge);

    repaint_.setSingleShot(true);
    connect(&repaint_, &QTimer::timeout, this, &SpacetimeDiagramPanel::Repaint);
}

void SpacetimeDiagramPanel::Repaint() {
    repaint_.stop();
    sinceRepaint_.start();
    SyncEvents();
    canvas_->update();
}

void SpacetimeDiagramPanel::SyncEvents() {
    const std::vector<NotableEvent>& events = Diagram().events;
    DiagramInput same = input_;
    same.FrameCount = listedInput_.FrameCount;
    // Later frames only add events after those listed, as long as the speed and layout stay.
    const bool extends =
        same == listedInput_ && events.size() >= listed_.size() &&
        (listed_.empty() || (events[listed_.size() - 1].t == listed_.back().t &&
                             events[listed_.size() - 1].kind == listed_.back().kind));
    listedInput_ = input_;
    if (extends && events.size() == listed_.size()) return;
    std::array<NotableEvent, 2> kept{};
    std::array<bool, 2> had{};
    for (std::size_t i = 0; i < eventLists_.size(); ++i) {
        const int index = eventLists_[i]->currentIndex();
        had[i] = index > 0;
        if (had[i]) kept[i] = listed_[static_cast<std::size_t>(index - 1)];
    }
    const std::size_t from = extends ? listed_.size() : 0;
    const QtWording words;
    QStringList names;
    for (std::size_t i = from; i < events.size(); ++i)
        names << ToQString(EventChoiceText(events[i], words));
    for (QComboBox* list : eventLists_) {
        const QSignalBlocker quiet(list);
        if (!extends) {
            list->clear();
            list->addItem(ToQString(NoEventText(words)));
        }
        list->addItems(names);
    }
    listed_ = events;
    if (extends) return;
    // A new speed moves every event; a choice stays only where its event still is.
    for (std::size_t i = 0; i < eventLists_.size(); ++i) {
        const int index = had[i] ? ListedIndexOf(listed_, kept[i]) : 0;
        const QSignalBlocker quiet(eventLists_[i]);
        eventLists_[i]->setCurrentIndex(index);
    }
    ShowChoices();
}

const EventCoordinates* SpacetimeDiagramPanel::Chosen(int which, EventCoordinates& storage) const {
    const int index = eventLists_[static_cast<std::size_t>(which)]->currentIndex();
    if (index <= 0 || static_cast<std::size_t>(index) > listed_.size()) return nullptr;
    const NotableEvent& e = listed_[static_cast<std::size_t>(index - 1)];
    const SpacetimeDiagram& d = diagram_;
    storage = CoordinatesOf(e.x, e.t, d.velocity, d.lightSpeed);
    return &storage;
}

void SpacetimeDiagramPanel::ShowChoices() {
    EventCoordinates a;
    EventCoordinates b;
    const EventCoordinates* first = Chosen(0, a);
    const EventCoordinates* second = Chosen(1, b);
    const double c = diagram_.lightSpeed > 0 ? diagram_.lightSpeed : 299792458.0;
    readout_->setText(ToQString(EventReadoutText(first, second, c, QtWording())));
    canvas_->update();
}

std::string SpacetimeDiagramPanel::EventReadings() const {
    EventCoordinates a;
    EventCoordinates b;
    const EventCoordinates* first = Chosen(0, a);
    const double c = diagram_.lightSpeed > 0 ? diagram_.lightSpeed : input_.LightSpeed;
    return EventReadingsText(first, first != nullptr ? Chosen(1, b) : nullptr, diagram_.lightSpeed) +
           OwnEventReadingsText(own_, ownChosen_.Chosen(), FrameBeta(), ShipBeta(), c);
}

bool SpacetimeDiagramPanel::ChooseEventAt(QPointF at) {
    SyncEvents();
    const DiagramMap& m = painter_.Layout().map;
    Diagram();
    int nearest = -1;
    double best = kPickDistance;
    for (std::size_t i = 0; i < listed_.size(); ++i) {
        const DiagramPoint p = ToDiagram(listed_[i].x, listed_[i].t);
        const double distance = std::hypot(m.ToX(p.x) - at.x(), m.ToY(p.ct) - at.y());
        if (distance <= best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    if (nearest < 0) return false;
    const bool second = eventLists_[0]->currentIndex() > 0 && eventLists_[1]->currentIndex() == 0;
    if (!second) {
        const QSignalBlocker quiet(eventLists_[1]);
        eventLists_[1]->setCurrentIndex(0);
    }
    eventLists_[second ? 1 : 0]->setCurrentIndex(nearest + 1);
    ShowChoices();
    return true;
}

QWidget& SpacetimeDiagramPanel::Canvas() const {
    return *canvas_;
}

double SpacetimeDiagramPanel::ShipBeta() const {
    return ClampFrameBeta(input_.Velocity / input_.LightSpeed);
}

double SpacetimeDiagramPanel::FrameBeta() const {
    if (boosted_) return beta_;
    return frame_ == DiagramFrame::Ship ? ShipBeta() : 0.0;
}

DiagramPoint SpacetimeDiagramPanel::ToDiagram(double x, double t) const {
    if (boosted_) {
        const double c = diagram_.lightSpeed > 0 ? diagram_.lightSpeed : input_.LightSpeed;
        return velox::Boosted({x, c * t}, beta_);
    }
    return MapEvent(x, t, diagram_.velocity, diagram_.lightSpeed, frame_);
}

void SpacetimeDiagramPanel::MoveFrameTo(double beta) {
    // At a stop the diagram is that frame's own, exactly as chosen from the View menu.
    const bool parked = beta == 0.0;
    const bool ship = !parked && beta == ShipBeta();
    boosted_ = !parked && !ship;
    beta_ = beta;
    if (!boosted_) {
        frame_ = ship ? DiagramFrame::Ship : DiagramFrame::Parked;
        (ship ? shipAction_ : parkedAction_)->setChecked(true);
    }
    Describe();
    ShowOwnReadout();
    ShowChoices();
}

bool SpacetimeDiagramPanel::ApplySetup(double frameBeta, const std::vector<OwnEvent>& events) {
    if (!own_.Assign(events)) return false;
    ownChosen_ = OwnChoice();
    const double beta = ClampFrameBeta(frameBeta);
    boost_->JumpTo(beta);
    MoveFrameTo(beta);
    ShowOwnReadout();
    return true;
}

char SpacetimeDiagramPanel::PlaceEventAt(QPointF at) {
    const LabelBox& plot = painter_.Layout().plot;
    if (at.x() < plot.left || at.x() > plot.left + plot.width || at.y() < plot.top ||
        at.y() > plot.top + plot.height)
        return '\0';
    const DiagramMap& m = painter_.Layout().map;
    const char name = own_.Add({m.FromX(at.x()), m.FromY(at.y())}, FrameBeta());
    if (name != '\0') ChooseOwn(name);
    return name;
}

char SpacetimeDiagramPanel::OwnEventNear(QPointF at) const {
    char nearest = '\0';
    double best = kPickDistance;
    for (const OwnEvent& e : own_.All()) {
        const QPointF p = OwnEventAt(e, painter_.Layout().map, FrameBeta());
        const double distance = std::hypot(p.x() - at.x(), p.y() - at.y());
        if (distance <= best) {
            best = distance;
            nearest = e.name;
        }
    }
    return nearest;
}

void SpacetimeDiagramPanel::ChooseOwn(char name) {
    ownChosen_.Choose(name);
    ShowOwnReadout();
}

void SpacetimeDiagramPanel::ShowOwnReadout() {
    ownChosen_.Keep(own_);
    const std::array<char, 2>& chosen = ownChosen_.Chosen();
    if (own_.All().empty()) {
        ownReadout_->hide();
    } else {
        const double c = diagram_.lightSpeed > 0 ? diagram_.lightSpeed : input_.LightSpeed;
        ownReadout_->setText(ToQString(OwnEventReadoutText(own_.Find(chosen[0]),
                                                           own_.Find(chosen[1]), FrameBeta(),
                                                           ShipBeta(), c, QtWording())));
        ownReadout_->show();
    }
    canvas_->update();
}

bool SpacetimeDiagramPanel::CanvasPress(QPointF at) {
    const char own = OwnEventNear(at);
    if (own != '\0') {
        ChooseOwn(own);
        dragging_ = own;
        return true;
    }
    if (ChooseEventAt(at)) return true;
    dragging_ = PlaceEventAt(at);
    return dragging_ != '\0';
}

void SpacetimeDiagramPanel::CanvasDrag(QPointF at) {
    if (dragging_ == '\0') return;
    const DiagramMap& m = painter_.Layout().map;
    if (own_.Move(dragging_, {m.FromX(at.x()), m.FromY(at.y())}, FrameBeta())) ShowOwnReadout();
}

bool SpacetimeDiagramPanel::CanvasKey(const QKeyEvent& key) {
    if (boost_->HandleKey(key)) return true;
    const LabelBox& plot = painter_.Layout().plot;
    const bool shift = key.modifiers().testFlag(Qt::ShiftModifier);
    const double step = shift ? 1.0 : kCursorStep;
    QPointF move;
    switch (key.key()) {
        case Qt::Key_Left: move = {-step, 0}; break;
        case Qt::Key_Right: move = {step, 0}; break;
        case Qt::Key_Up: move = {0, -step}; break;
        case Qt::Key_Down: move = {0, step}; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            if (!cursorShown_) PutCursorAt({plot.left + plot.width / 2, plot.top + plot.height / 2});
            const char last = ownChosen_.Last();
            if (shift && last != '\0') {
                own_.Move(last, cursor_, 0.0);
                ShowOwnReadout();
            } else if (const char placed = own_.Add(cursor_, 0.0); placed != '\0') {
                ChooseOwn(placed);
            }
            return true;
        }
        case Qt::Key_Delete:
        case Qt::Key_Backspace: {
            const char last = ownChosen_.Last();
            if (last == '\0') return false;
            own_.Remove(last);
            ShowOwnReadout();
            return true;
        }
        default: {
            const int letter = key.key();
            const bool plain = (key.modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
            if (plain && letter >= Qt::Key_A && letter <= Qt::Key_Z &&
                own_.Find(static_cast<char>('A' + (letter - Qt::Key_A))) != nullptr) {
                ChooseOwn(static_cast<char>('A' + (letter - Qt::Key_A)));
                return true;
            }
            return false;
        }
    }
    const QPointF now = cursorShown_ ? Cursor() + move
                                     : QPointF(plot.left + plot.width / 2, plot.top + plot.height / 2);
    PutCursorAt({std::clamp(now.x(), plot.left, plot.left + plot.width),
                 std::clamp(now.y(), plot.top, plot.top + plot.height)});
    canvas_->update();
    return true;
}

QPointF SpacetimeDiagramPanel::Cursor() const {
    const DiagramPoint p = velox::Boosted(cursor_, FrameBeta());
    const DiagramMap& m = painter_.Layout().map;
    return {m.ToX(p.x), m.ToY(p.ct)};
}

void SpacetimeDiagramPanel::PutCursorAt(QPointF at) {
    const DiagramMap& m = painter_.Layout().map;
    cursor_ = velox::Boosted({m.FromX(at.x()), m.FromY(at.y())}, -FrameBeta());
    cursorShown_ = true;
}

void SpacetimeDiagramPanel::SetTextScale(double factor) {
    if (!(factor > 0) || !std::isfinite(factor)) return;
    textScale_ = factor;
    // The panel's own widgets (the event lists and the readout) follow the diagram's text.
    QFont font = baseFont_;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
    widget()->setFont(font);
    readout_->setMinimumHeight(kReadoutLines * readout_->fontMetrics().lineSpacing() + 6);
    canvas_->update();
}

void SpacetimeDiagramPanel::SetLarge(bool large) {
    if (large == Large()) return;
    if (large) {
        if (large_ == nullptr) {
            large_ = new LargeDiagramWindow(parentWidget() != nullptr ? parentWidget() : this);
            connect(large_, &LargeDiagramWindow::CloseRequested, this,
                    [this] { largeAction_->setChecked(false); });
        }
        shownBeforeLarge_ = isVisible();
        QWidget* body = widget();
        // Beside the drawing, the readouts keep a column of their own.
        split_->setDirection(QBoxLayout::LeftToRight);
        side_->setFixedWidth(side_->fontMetrics().averageCharWidth() * 36);
        large_->Hold(body, parentWidget() != nullptr ? *parentWidget() : *this);
        hide();
        SyncEvents();
        canvas_->setFocus(Qt::OtherFocusReason);
    } else {
        split_->setDirection(QBoxLayout::TopToBottom);
        side_->setMinimumWidth(0);
        side_->setMaximumWidth(QWIDGETSIZE_MAX);
        QWidget* body = large_->findChild<PanelScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        large_->hide();
        if (body != nullptr) setWidget(body);
        if (shownBeforeLarge_) show();
    }
    if (largeAction_->isChecked() != large) largeAction_->setChecked(large);
    canvas_->update();
}

SpacetimeDiagramPanel* SpacetimeDiagramPanel::AddTo(QMainWindow& window) {
    auto* panel = new SpacetimeDiagramPanel(&window);
    window.addDockWidget(Qt::RightDockWidgetArea, panel);
    panel->setFloating(true);
    panel->hide();
    window.installEventFilter(panel);
    return panel;
}

bool SpacetimeDiagramPanel::eventFilter(QObject* watched, QEvent* event) {
    // A floating panel is a window of its own and would outlive its owner's closing; a
    // minimised owner (a spontaneous hide) keeps it.
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous() &&
        isFloating())
        hide();
    return QDockWidget::eventFilter(watched, event);
}

void SpacetimeDiagramPanel::SetFrame(DiagramFrame frame) {
    frame_ = frame;
    boosted_ = false;
    boost_->JumpTo(frame == DiagramFrame::Ship ? ShipBeta() : 0.0);
    (frame == DiagramFrame::Ship ? shipAction_ : parkedAction_)->setChecked(true);
    Describe();
    if (!own_.All().empty()) ShowOwnReadout();
    if (Showing()) canvas_->update();
}

QList<QAction*> SpacetimeDiagramPanel::FrameActions() const {
    return {parkedAction_, shipAction_};
}

const SpacetimeDiagram& SpacetimeDiagramPanel::Diagram() {
    // Unchanged for the input it was built from; extended for a later frame of its crossing.
    if (boosted_)
        BuildBoostedDiagram(input_, beta_, diagram_);
    else
        BuildDiagram(input_, frame_, diagram_);
    return diagram_;
}

void SpacetimeDiagramPanel::ShowFrame(const DiagramInput& input) {
    if (input == input_) return;
    // The description names the speed and the lag, not the moment: a new frame of the same
    // crossing leaves it as it is.
    const bool sameSpeed = input.Velocity == input_.Velocity &&
                           input.LightSpeed == input_.LightSpeed &&
                           input.ClockSpacing == input_.ClockSpacing;
    input_ = input;
    if (!sameSpeed) {
        boost_->SetShipBeta(ShipBeta());
        // At the ship's stop the frame stays the ship's at its new speed.
        if (!boosted_ && frame_ == DiagramFrame::Ship) boost_->JumpTo(ShipBeta());
        Describe();
        if (!own_.All().empty()) ShowOwnReadout();
    }
    if (Showing()) ScheduleRepaint();
}

void SpacetimeDiagramPanel::Describe() {
    // Neither time nor frame number: the description changes only with what it says, not at
    // every step of the animation.
    const QLocale here = locale();
    const double ratio = input_.Velocity / input_.LightSpeed;
    const double lagNs =
        input_.Velocity * input_.ClockSpacing / (input_.LightSpeed * input_.LightSpeed) * 1e9;
    //: The frame of the diagram's description when it is neither the parked nor the ship frame;
    //: %1 is its velocity as a fraction of c ("0.300").
    const QString frame = boosted_ ? tr("a frame moving at %1 c").arg(here.toString(beta_, 'f', 3))
                          : frame_ == DiagramFrame::Ship ? tr("the ship frame")
                                                         : tr("the parked frame");
    //: The spacetime diagram's description for a screen reader. %1 is "the parked frame" or
    //: "the ship frame", %2 the speed as a fraction of c ("0.6"), %3 the lag in ns ("200.138").
    const QString description =
        tr("The crossing so far in %1: position x across, time c\xC2\xB7t upward, the worldlines "
           "of the parked clocks and of the ship's clocks passing at %2 c. The front moving "
           "clock lags the rear one by %3 ns.")
            .arg(frame, here.toString(ratio, 'g', 4), here.toString(lagNs, 'f', 3));
    if (canvas_->accessibleDescription() != description)
        canvas_->setAccessibleDescription(description);
}

void SpacetimeDiagramPanel::ScheduleRepaint() {
    // Told of a frame as it is presented, the panel repaints at once when its last repaint is
    // old enough: then the readings panel, on the same interval, is painted and handed to the
    // window system with it. Otherwise a later present brings it, or the timer when none comes
    // (a step while paused), a refresh after the interval is over.
    const qint64 since = sinceRepaint_.isValid() ? sinceRepaint_.elapsed() : kRunningRefreshMs;
    if (since >= kRunningRefreshMs) {
        Repaint();
        return;
    }
    if (!repaint_.isActive())
        repaint_.start(static_cast<int>(kRunningRefreshMs - since) + kRefreshMs);
}

void SpacetimeDiagramPanel::PaintOn(QPainter& painter, const QRectF& area) {
    painter_.Paint(painter, area, Diagram(), Look(DiagramFit::PresentReadable));
    if (own_.All().empty() && !cursorShown_) return;
    OwnEventsLook own;
    own.events = &own_;
    own.frameBeta = FrameBeta();
    own.chosen = ownChosen_.Chosen();
    own.cursorShown = cursorShown_;
    own.cursor = Cursor();
    PaintOwnEvents(painter, painter_.Layout(), own);
}

DiagramLook SpacetimeDiagramPanel::Look(DiagramFit fit) const {
    DiagramLook look;
    look.fit = fit;
    look.textScale = textScale_;
    look.large = Large();
    look.hyperbolae = hyperbolaeAction_->isChecked();
    look.calibration = calibrationAction_->isChecked();
    for (int i = 0; i < 2; ++i) {
        const int index = eventLists_[static_cast<std::size_t>(i)]->currentIndex();
        if (index <= 0 || static_cast<std::size_t>(index) > listed_.size()) continue;
        const NotableEvent& e = listed_[static_cast<std::size_t>(index - 1)];
        look.marks[static_cast<std::size_t>(look.markCount++)] = ToDiagram(e.x, e.t);
    }
    return look;
}

void SpacetimeDiagramPanel::showEvent(QShowEvent* event) {
    QDockWidget::showEvent(event);
    // Hidden, the panel followed the frames without listing their events.
    SyncEvents();
    // A floating panel first appears beside the window rather than over the scene.
    if (!placed_ && isFloating() && parentWidget() != nullptr) {
        const QRect owner = parentWidget()->window()->frameGeometry();
        move(owner.topRight() + QPoint(8, 0));
        placed_ = true;
    }
}

void SpacetimeDiagramPanel::SaveAs(QWidget* dialogParent) {
    QString chosenFilter;
    const QString svgFilter = tr("SVG drawing (*.svg)");
    QString path = QFileDialog::getSaveFileName(
        dialogParent, tr("Save diagram"),
        //: The file name first offered.
        tr("spacetime.svg"), svgFilter + ";;" + tr("PNG image (*.png)"), &chosenFilter);
    if (path.isEmpty()) return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("svg") && suffix != QLatin1String("png"))
        path += chosenFilter == svgFilter ? QStringLiteral(".svg") : QStringLiteral(".png");
    const QString error = SaveDiagram(path, input_, frame_, Look(DiagramFit::Whole));
    if (!error.isEmpty()) QMessageBox::warning(dialogParent, tr("Save diagram"), error);
}

}  // namespace velox
