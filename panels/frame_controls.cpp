#include "frame_controls.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <utility>

#include "elapsed_times.h"
#include "frame_keys.h"
#include "readings.h"
#include "readings_panel.h"
#include "seen_readings.h"
#include "running_refresh.h"

namespace velox {

FrameControls::FrameControls(Scene& scene, Timeline& timeline, Window window,
                             QMainWindow* mainWindow)
    : QObject(mainWindow),
      scene_(scene),
      timeline_(timeline),
      window_(std::move(window)),
      mainWindow_(mainWindow) {
    panel_ = new ReadingsPanel(mainWindow);
    // Where it goes is the window's choice (its docking); here it only starts hidden.
    mainWindow->addDockWidget(Qt::RightDockWidgetArea, panel_);
    panel_->hide();
    mainWindow->installEventFilter(this);
    connect(panel_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) Refresh();
    });
    connect(panel_, &ReadingsPanel::ScrubRequested, this,
            [this](int frame) { OutsideStep([this, frame] { Scrub(frame); }); });
    connect(panel_, &ReadingsPanel::StepRequested, this, &FrameControls::PauseAndStep);
    connect(panel_, &ReadingsPanel::SpeedRequested, this,
            [this](double ratio) { RequestSpeed(ratio); });

    QAction* show = panel_->toggleViewAction();
    show->setText(tr("&Readings"));
    show->setObjectName("Readings");
    show->setShortcut(QKeySequence(Qt::Key_F2));

    copyAction_ = new QAction(tr("&Copy readings"), this);
    copyAction_->setObjectName("CopyReadings");
    copyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(copyAction_, &QAction::triggered, this,
            [this] { OutsideStep([this] { CopyReadings(); }); });
}

QAction* FrameControls::PanelAction() const {
    return panel_->toggleViewAction();
}

void FrameControls::RequestSpeed(double ratio) {
    OutsideStep([this, ratio] { ApplySpeed(ratio); });
}

bool FrameControls::eventFilter(QObject* watched, QEvent* event) {
    // Minimising hides the window too, but spontaneously, and the panel may stay for it.
    if (watched == mainWindow_ && event->type() == QEvent::Hide && !event->spontaneous())
        panel_->hide();
    return QObject::eventFilter(watched, event);
}

bool FrameControls::HandleKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    const FrameKey key = FrameKeyOf(qtKey, modifiers);
    if (key.togglePause) window_.setPaused(!window_.isPaused());
    if (key.step != 0) PauseAndStep(key.step);
    return key.Used();
}

void FrameControls::PauseAndStep(int frames) {
    // Pausing at once holds the picture; the step waits for the running one to finish.
    window_.setPaused(true);
    OutsideStep([this, frames] { Step(frames); });
}

void FrameControls::FrameShown() {
    if (!panel_->isVisible()) return;
    if (!window_.isPaused() && sinceRefresh_.isValid() &&
        sinceRefresh_.elapsed() < kRunningRefreshMs)
        return;
    Refresh();
}

void FrameControls::OutsideStep(std::function<void()> act) {
    if (!window_.inStep()) {
        act();
        return;
    }
    // Posted again until the step is over, as the window defers its modal windows.
    QMetaObject::invokeMethod(
        this, [this, act = std::move(act)]() mutable { OutsideStep(std::move(act)); },
        Qt::QueuedConnection);
}

void FrameControls::Step(int frames) {
    if (frames > 0)
        timeline_.StepForward(frames);
    else
        timeline_.StepBack(-frames);
    window_.present();
}

void FrameControls::Scrub(int frame) {
    window_.setPaused(true);
    timeline_.ShowFrame(frame);
    window_.present();
}

void FrameControls::ApplySpeed(double ratio) {
    // What a speed key does, in the same order as the window does it for a key.
    scene_.SetSpeed(ratio * scene_.LightSpeed);
    if (window_.isPaused()) scene_.RedrawFrame();
    window_.present();
}

void FrameControls::CopyReadings() {
    // The eye stands where the left parked clock stands in the layout of the moment.
    const Readings r = ReadingsIn(scene_, sceneFrame_);
    std::string text =
        ReadingsAsText(seenView_ ? WithSeenReadings(r, scene_, DefaultEyePlace(scene_)) : r);
    if (moreReadings_) text += moreReadings_();
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void FrameControls::SetSceneFrame(SceneFrame frame) {
    sceneFrame_ = frame;
    Refresh();
}

void FrameControls::Refresh() {
    // Half a frame is no reading; the step reports its whole frame when it is done.
    if (window_.inStep()) return;
    sinceRefresh_.start();
    timeline_.Sync();
    const Readings r = ReadingsIn(scene_, sceneFrame_);
    panel_->ShowReadings(r, ElapsedTimesIn(scene_, sceneFrame_, r), timeline_.First(), timeline_.Latest(),
                         window_.isPaused());
}

}  // namespace velox
