#include "main_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "about_form.h"
#include "app_icon.h"
#include "classroom_view.h"
#include "diagram_setup_commands.h"
#include "clock_readings.h"
#include "elided_label.h"
#include "figure_commands.h"
#include "frame_controls.h"
#include "frame_presenter.h"
#include "idle_driver.h"
#include "keyboard_focus.h"
#include "keys_form.h"
#include "lesson_commands.h"
#include "pace_limits.h"
#include "panel_docking.h"
#include "readings_panel.h"
#include "readme_form.h"
#include "scene_focus_frame.h"
#include "scene_view.h"
#include "show_the_lag.h"
#include "spacetime_diagram_panel.h"
#include "speed_panel_text.h"
#include "text_scale.h"
#include "virtual_key_map.h"

namespace velox {

namespace {

constexpr int kSceneWidth = 541;
constexpr int kSceneHeight = 279;
constexpr int kHintDelayMs = 3000;
// The scene grows with the window up to this many pixels each way (256 MB of canvas); a larger
// window shows black beyond it.
constexpr int kMaxSceneSide = 8192;

std::string UserDecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

}  // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), scene_(drawing_, *this, UserDecimalSeparator()) {
    setWindowTitle(QStringLiteral("Velox"));
    setWindowIcon(AppIcon());
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setStyleHint(QFont::SansSerif);
    small.setPixelSize(11);
    setFont(small);

    view_ = new SceneView(canvas_, this);
    setCentralWidget(view_);
    new SceneFocusFrame(*view_);
    view_->setFocus();
    connect(view_, &SceneView::Resized, this, &TMainForm::FormResize);
    connect(view_, &SceneView::PresentWanted, this, [this] { PresentDrawing(true); });

    diagram_ = SpacetimeDiagramPanel::AddTo(*this);
    connect(this, &TMainForm::FrameShown, diagram_,
            [this] { diagram_->ShowFrame(DiagramInputFromScene(scene_)); });
    CreateActions();
    CreateViewActions();
    CreateFrameControls();
    frameControls_->SetMoreReadings([this] { return diagram_->EventReadings(); });
    CreateMenus();
    CreateStatusBar();
    CreateRoomAids();
    CreateTimer();
    FormCreate();

    // A size hint alone is not enough: Qt caps a first size at two thirds of the screen width.
    resize(kSceneWidth, kSceneHeight + menuBar()->sizeHint().height() + kStatusBarHeight);
}

void TMainForm::CreateFrameControls() {
    FrameControls::Window window;
    window.isPaused = [this] { return idle_->IsPaused(); };
    window.setPaused = [this](bool paused) { pauseAction_->setChecked(paused); };
    window.inStep = [this] { return inAnimateStep_; };
    window.present = [this] { PresentDrawing(); };
    frameControls_ = new FrameControls(scene_, timeline_, std::move(window), this);
    connect(this, &TMainForm::FrameShown, frameControls_, &FrameControls::FrameShown);
    new KeyboardFocus(*this, *view_, *frameControls_->Panel());
}

void TMainForm::CreateRoomAids() {
    auto* docking =
        new PanelDocking(*this, *view_, QList<DockedPanel*>{frameControls_->Panel(), diagram_});
    viewMenu_->addSeparator();
    auto* clocks = clockReadings_ = new ClockReadings(scene_, *view_, *viewMenu_, *statusBar());
    connect(this, &TMainForm::FrameShown, clocks, &ClockReadings::FrameShown);
    new ShowTheLag(*viewMenu_, *clocks->Action(),
                   [this](double ratio) { frameControls_->RequestSpeed(ratio); });
    auto* textScale = new TextScale(*this, *viewMenu_);
    connect(textScale, &TextScale::Changed, diagram_, &SpacetimeDiagramPanel::SetTextScale);
    diagram_->SetTextScale(textScale->Scale());

    LessonCommands::Window window;
    window.setPaused = [this](bool paused) { pauseAction_->setChecked(paused); };
    window.present = [this] { PresentDrawing(); };
    lessons_ = new LessonCommands(
        *this, scene_, timeline_, std::move(window), *frameControls_, *diagram_, *clocks->Action(),
        *docking, *menuBar()->findChild<QMenu*>(QStringLiteral("File1")), *viewMenu_,
        *menuBar()->findChild<QMenu*>(QStringLiteral("Help")));
    connect(this, &TMainForm::Stepped, lessons_, &LessonCommands::OnStep);

    // File > Open diagram setup and Save diagram setup, before the separator above Exit.
    QMenu& file = *menuBar()->findChild<QMenu*>(QStringLiteral("File1"));
    const QList<QAction*> entries = file.actions();
    DiagramSetupCommands::Window setupHooks;
    setupHooks.setPaused = [this](bool paused) { pauseAction_->setChecked(paused); };
    setupHooks.present = [this] { PresentDrawing(); };
    new DiagramSetupCommands(*this, scene_, timeline_, std::move(setupHooks), *frameControls_,
                             *diagram_, file,
                             entries.size() >= 2 ? entries[entries.size() - 2] : nullptr);
}

void TMainForm::CreateTimer() {
    timer_ = new QTimer(this);
    timer_->setObjectName("Timer");
    timer_->setInterval(kHintDelayMs);
    connect(timer_, &QTimer::timeout, this, &TMainForm::TimerTimer);
    timer_->start();
}

void TMainForm::FormCreate() {
    // Steps start once the window is shown, so the first layout always comes before them.
    idle_ = new IdleDriver([this] { AppIdle(); }, this);
    presenter_ = new FramePresenter(
        *view_, drawing_, *idle_, [this] { return inAnimateStep_; }, this);
    connect(presenter_, &FramePresenter::Presented, this, &TMainForm::FrameShown);
    presenter_->SetBeforePresent([this] {
        if (sceneFrame_ == SceneFrame::Ship) DrawShipFrame();
    });
    // File > Save picture and Record, at the top of the File menu.
    auto* figures = new FigureCommands(*this, scene_, canvas_, *idle_, *view_,
                                       *menuBar()->findChild<QMenu*>(QStringLiteral("File1")));
    connect(this, &TMainForm::Stepped, figures, &FigureCommands::OnStep);
    SetPace(kDefaultPace);
}

void TMainForm::SetPace(int framesPerSecond) {
    if (framesPerSecond != FramePacer::kAsFastAsPossible)
        framesPerSecond = std::clamp(framesPerSecond, kSlowestPace, kFastestPace);
    idle_->SetFramesPerSecond(framesPerSecond);
    ShowPace();
}

void TMainForm::SetPaused(bool paused) {
    idle_->SetPaused(paused);
    ShowPace();
    emit FrameShown();
}

void TMainForm::ShowPace() {
    const int pace = idle_->FramesPerSecond();
    const bool unpaced = pace == FramePacer::kAsFastAsPossible;
    QString text = unpaced ? tr("As fast as possible") : tr("%1 frames per second").arg(pace);
    if (idle_->IsPaused()) text += tr(" (paused)");
    paceAction_->setText(text);
    fastestAction_->setChecked(unpaced);
    slowerAction_->setEnabled(unpaced || pace > kSlowestPace);
    fasterAction_->setEnabled(!unpaced && pace < kFastestPace);
}

void TMainForm::RedrawIfPaused() {
    // Inside a step the frame is not whole yet: the step draws it.
    if (!idle_->IsPaused() || idle_->InStep()) return;
    // A paused start shows the crossing's first frame, recorded like every frame after it, so
    // that stepping back can reach it again.
    if (!scene_.Shown.Valid)
        timeline_.StepForward(1);
    else
        scene_.RedrawFrame();
}

const PixelCanvas& TMainForm::shownCanvas() const {
    return view_->ShownCanvas();
}

void TMainForm::SetSceneFrame(SceneFrame frame) {
    if (frame == sceneFrame_) return;
    sceneFrame_ = frame;
    shipFrameAction_->setChecked(frame == SceneFrame::Ship);
    if (frame == SceneFrame::Ship) {
        shipCanvas_.Resize(canvas_.Width(), canvas_.Height());
        shipPicture_.LayOut(ShipFrameLayoutOf(scene_));
        view_->ShowCanvas(shipCanvas_);
    } else {
        view_->ShowCanvas(canvas_);
        shipCanvas_.Resize(0, 0);
    }
    // The diagram is drawn in the same frame; its own choice can still change it.
    diagram_->SetFrame(frame == SceneFrame::Ship ? DiagramFrame::Ship : DiagramFrame::Parked);
    frameControls_->SetSceneFrame(frame);
    clockReadings_->SetSceneFrame(frame);
    PresentDrawing(true);
}

void TMainForm::DrawShipFrame() {
    if (!scene_.Shown.Valid) return;
    const double velocity = scene_.Shown.FrontVelocity;
    const ShipFrameDrawn& drawn = shipPicture_.Drawn();
    if (drawn.valid && drawn.frame == scene_.Shown.Frame && drawn.velocity == velocity) return;
    shipPicture_.Draw(scene_.Shown.Frame, velocity, scene_.LightSpeed);
    view_->Collect(shipDrawing_);
}

QString TMainForm::PanelText(int panel) const {
    return panel == 0 ? speedPanel_->text() : hintPanel_->text();
}

void TMainForm::PumpEvents() {
    QCoreApplication::processEvents();
}

void TMainForm::SetSpeedText(std::string_view text) {
    const QString shown = SpeedPanelText(text);
    if (shown == speedPanel_->text()) return;  // every repaint writes it again
    speedPanel_->setText(shown);
    const QString ratio = shown.section(QLatin1Char(' '), -1);
    //: The status bar's speed for a screen reader; %1 is the speed as a fraction of c ("0.6").
    speedPanel_->setAccessibleName(tr("Relative velocity %1 c").arg(ratio));
    view_->setAccessibleDescription(
        tr("Two parked clocks below; above them the two clocks of a ship passing at %1 of the "
           "speed of light")
            .arg(ratio));
}

void TMainForm::RequestClose() {
    close();
}

void TMainForm::AppIdle() {
    // Skipped only when a close came during a step that then failed: the close is due now.
    if (!closeAfterStep_) {
        const auto stepOver = qScopeGuard([this] { inAnimateStep_ = false; });
        inAnimateStep_ = true;
        timeline_.Run();
    }
    emit Stepped();
    if (closeAfterStep_) close();
}

void TMainForm::FormResize(int width, int height) {
    canvas_.Resize(std::min(width, kMaxSceneSide), std::min(height, kMaxSceneSide));
    view_->CanvasResized();
    scene_.FormResize(canvas_.Width(), canvas_.Height());
    if (sceneFrame_ == SceneFrame::Ship) {
        shipCanvas_.Resize(canvas_.Width(), canvas_.Height());
        shipPicture_.LayOut(ShipFrameLayoutOf(scene_));
        view_->CanvasResized();
    }
    view_->SceneLaidOut();
    RedrawIfPaused();
    PresentDrawing(true);
}

void TMainForm::RepairDamage(const QRegion& windowRegion) {
    const QRect damage =
        view_->ToScene(windowRegion.boundingRect().translated(-view_->mapTo(this, QPoint(0, 0))));
    if (damage.isEmpty()) return;
    scene_.FormResize(canvas_.Width(), canvas_.Height(),
                      TRect{damage.left(), damage.top(), damage.right() + 1, damage.bottom() + 1});
    view_->SceneLaidOut();
    RedrawIfPaused();
    PresentDrawing(true);
}

void TMainForm::PresentDrawing(bool atOnce) {
    atOnce ? presenter_->PresentAtOnce() : presenter_->Present();
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    // In full screen, Esc is the way out of it, as everywhere else; it ends Velox only in a window.
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        classroom_->SetFullScreen(false);
        event->accept();
        return;
    }
    if (frameControls_->HandleKey(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    scene_.FormKeyDown(VirtualKeyFromQt(event->key(), event->modifiers()));
    RedrawIfPaused();
    PresentDrawing();
    event->accept();
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!watchingWindow_ && windowHandle() != nullptr) {
        // Damage done by the window system arrives only as an Expose of the top-level window;
        // our own repaints never produce one.
        windowHandle()->installEventFilter(this);
        watchingWindow_ = true;
    }
    idle_->Start();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (inAnimateStep_) {
        // The step that dispatched this finishes first; AppIdle closes the window after it.
        closeAfterStep_ = true;
        event->ignore();
        return;
    }
    closeAfterStep_ = false;
    idle_->Stop();
    event->accept();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        // Deprecated but still filled in, and the only way to learn what was damaged.
        const QRegion damaged = static_cast<QExposeEvent*>(event)->region();
        QT_WARNING_POP
        RepairDamage(damaged);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::ExitClick() {
    close();
}

bool TMainForm::DeferWhileInStep(void (TMainForm::*handler)()) {
    // A modal loop entered from inside a step would hold the idle timer still until it ends,
    // and further steps would run nested inside the suspended one. So the window opens only
    // once no step is on the stack; the idle timer then keeps stepping inside its loop.
    if (!idle_->InStep()) return false;
    QMetaObject::invokeMethod(this, handler, Qt::QueuedConnection);
    return true;
}

void TMainForm::ReadmeClick() {
    if (DeferWhileInStep(&TMainForm::ReadmeClick) || !isVisible()) return;
    TReadMeForm form(this);
    form.exec();
}

void TMainForm::KeysClick() {
    if (DeferWhileInStep(&TMainForm::KeysClick) || !isVisible()) return;
    KeysForm form(*menuBar(), this);
    form.exec();
}

bool TMainForm::focusNextPrevChild(bool next) {
    // In the scene, Tab and Shift+Tab are keys like any other, not focus moves; in a panel
    // docked in the window they move between its controls.
    const QWidget* focus = focusWidget();
    return focus != nullptr && focus != view_ && QMainWindow::focusNextPrevChild(next);
}

void TMainForm::AboutClick() {
    if (DeferWhileInStep(&TMainForm::AboutClick) || !isVisible()) return;
    TAboutForm form(this);
    form.exec();
}

void TMainForm::SaveDiagramClick() {
    if (DeferWhileInStep(&TMainForm::SaveDiagramClick) || !isVisible()) return;
    diagram_->SaveAs(this);
}

void TMainForm::TimerTimer() {
    timer_->stop();
    hintPanel_->SetText(
        tr("Use the cursor keys (Home, PgUp, etc.) to change the Relative Velocity."));
}

}  // namespace velox
