#include "figure_commands.h"

#include <QAction>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <algorithm>
#include <utility>

#include "idle_driver.h"
#include "pixel_canvas.h"
#include "scene.h"
#include "scene_view.h"

namespace velox {

namespace {

// Live recordings show 25 pictures a second: every step at 25 steps a second, every 8th at
// the default 200. Unpaced, the steps per second are unknown; every 32nd is taken.
constexpr int kPicturesPerSecond = 25;
constexpr int kUnpacedEvery = 32;
constexpr int kMostSeconds = 600;

}  // namespace

FigureCommands::FigureCommands(QWidget& window, const Scene& scene, const PixelCanvas& canvas,
                               const IdleDriver& idle, SceneView& view, QMenu& menu)
    : QObject(&window), window_(window), scene_(scene), canvas_(canvas), idle_(idle), view_(view) {
    setObjectName("FigureCommands");
    QAction* first = menu.actions().isEmpty() ? nullptr : menu.actions().first();
    auto* save = new QAction(tr("&Save picture…"), &window);
    save->setObjectName("SavePicture");
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(save, &QAction::triggered, this, &FigureCommands::SavePictureClick);
    auto* record = new QAction(tr("&Record…"), &window);
    record->setObjectName("Record");
    connect(record, &QAction::triggered, this, &FigureCommands::RecordClick);
    menu.insertAction(first, save);
    menu.insertAction(first, record);
    menu.insertSeparator(first);
}

bool FigureCommands::DeferWhileInStep(void (FigureCommands::*handler)()) {
    // As the window's own dialogs: a modal loop entered inside a step would stop the steps.
    if (!idle_.InStep()) return false;
    QMetaObject::invokeMethod(this, handler, Qt::QueuedConnection);
    return true;
}

QString FigureCommands::SavePictureTo(const QString& path) {
    // The canvas on screen: the ship frame's picture while the scene is shown in that frame.
    shown_.Render(view_.ShownCanvas(), view_.ShownTheme(), view_.Zoom());
    return SavePng(shown_.Image(), path);
}

void FigureCommands::SavePictureClick() {
    if (DeferWhileInStep(&FigureCommands::SavePictureClick) || !window_.isVisible()) return;
    // The picture is the one on screen when the command was given, not when the name is.
    shown_.Render(view_.ShownCanvas(), view_.ShownTheme(), view_.Zoom());
    const QImage picture = shown_.Image().copy();
    const QString path = QFileDialog::getSaveFileName(&window_, tr("Save picture"),
                                                      QStringLiteral("velox.png"),
                                                      tr("PNG pictures (*.png)"));
    if (path.isEmpty()) return;
    const QString message = SavePng(picture, path);
    if (!message.isEmpty()) QMessageBox::warning(&window_, tr("Save picture"), message);
}

void FigureCommands::RecordClick() {
    if (DeferWhileInStep(&FigureCommands::RecordClick) || !window_.isVisible() || recording_)
        return;
    bool ok = false;
    const int seconds = QInputDialog::getInt(
        &window_, tr("Record"), tr("Seconds to record (0 for the next crossing of the ship):"), 0,
        0, kMostSeconds, 1, &ok);
    if (!ok) return;
    const QString path = QFileDialog::getSaveFileName(
        &window_, tr("Record"), QStringLiteral("velox.gif"), tr("GIF animations (*.gif)"));
    if (path.isEmpty()) return;
    if (!StartRecording(path, seconds))
        QMessageBox::warning(&window_, tr("Record"), encoder_.Output().WindowMessage());
}

bool FigureCommands::StartRecording(const QString& path, int seconds) {
    CancelRecording();
    const PixelCanvas& canvas = canvas_;
    if (!encoder_.Open(path, canvas.Width(), canvas.Height(), view_.ShownTheme(), view_.Zoom()))
        return false;
    const int pace = idle_.FramesPerSecond();
    every_ = pace > 0 ? std::max(1, pace / kPicturesPerSecond) : kUnpacedEvery;
    delays_ = GifDelays(every_, pace);
    // Unpaced, a second counts as many steps as 25 pictures take.
    stepsWanted_ = seconds * (pace > 0 ? pace : kPicturesPerSecond * every_);
    recordWidth_ = canvas.Width() * view_.Zoom();
    recordHeight_ = canvas.Height() * view_.Zoom();
    waitingForStart_ = seconds == 0;
    stepsTaken_ = 0;
    recording_ = true;

    progress_ = new QProgressDialog(
        waitingForStart_ ? tr("Waiting for the ship to start its crossing…") : tr("Recording…"),
        tr("Cancel"), 0, stepsWanted_, &window_);
    progress_->setObjectName("RecordProgress");
    progress_->setAttribute(Qt::WA_DeleteOnClose);
    // The window keeps its keys and menus while the animation runs on.
    progress_->setWindowModality(Qt::NonModal);
    progress_->setMinimumDuration(0);
    progress_->setValue(0);
    connect(progress_, &QProgressDialog::canceled, this, &FigureCommands::CancelRecording);
    return true;
}

void FigureCommands::OnStep() {
    if (!recording_) return;
    const PixelCanvas& canvas = canvas_;
    if (canvas.Width() * view_.Zoom() != recordWidth_ ||
        canvas.Height() * view_.Zoom() != recordHeight_) {
        // A GIF keeps one size: a resize or zoom ends the recording with what it has.
        FinishRecording();
        return;
    }
    const bool shipStarted = scene_.FrameCount == 0;
    if (waitingForStart_) {
        if (!shipStarted) return;
        waitingForStart_ = false;
        if (progress_) progress_->setLabelText(tr("Recording the crossing…"));
    } else if (stepsWanted_ == 0 && shipStarted && stepsTaken_ > 0) {
        FinishRecording();  // the crossing is over
        return;
    }
    ++stepsTaken_;
    if (stepsTaken_ % every_ == 0) {
        if (!encoder_.Add(canvas, delays_.Next())) {
            const QString message = encoder_.Output().WindowMessage();
            CancelRecording();
            ReportLater(message);
            return;
        }
    }
    if (progress_ && stepsWanted_ > 0) progress_->setValue(std::min(stepsTaken_, stepsWanted_));
    if (stepsWanted_ > 0 && stepsTaken_ >= stepsWanted_) FinishRecording();
}

void FigureCommands::FinishRecording() {
    recording_ = false;
    CloseProgress();
    if (encoder_.Pictures() == 0) {
        encoder_.Cancel();
        return;
    }
    if (!encoder_.Commit()) ReportLater(encoder_.Output().WindowMessage());
}

void FigureCommands::CloseProgress() {
    if (!progress_) return;
    // Closing a progress window counts as its Cancel button otherwise.
    progress_->disconnect(this);
    progress_->close();
}

void FigureCommands::ReportLater(const QString& message) {
    pendingMessage_ = message;
    ShowPendingMessage();
}

void FigureCommands::ShowPendingMessage() {
    if (DeferWhileInStep(&FigureCommands::ShowPendingMessage) || pendingMessage_.isEmpty()) return;
    const QString message = std::exchange(pendingMessage_, QString());
    QMessageBox::warning(&window_, tr("Record"), message);
}

void FigureCommands::CancelRecording() {
    recording_ = false;
    encoder_.Cancel();
    CloseProgress();
}

}  // namespace velox
