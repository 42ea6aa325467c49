#include "classroom_view.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>

#include "scene_view.h"
#include "window_fit.h"

namespace velox {

ClassroomView::ClassroomView(QMainWindow& window, SceneView& view, QMenu& menu)
    : QObject(&window), window_(window), view_(view) {
    setObjectName("ClassroomView");
    menu.addSeparator();
    QMenu* zoom = menu.addMenu(tr("&Zoom"));
    zoom->setObjectName("Zoom");
    zoomGroup_ = new QActionGroup(this);
    for (int factor = 1; factor <= 4; ++factor) {
        //: A zoom factor: each scene pixel shown as N x N pixels.
        QAction* action = zoom->addAction(tr("&%1×").arg(factor));
        action->setObjectName(QStringLiteral("Zoom%1").arg(factor));
        action->setData(factor);
        zoomGroup_->addAction(action)->setCheckable(true);
    }
    QAction* fit = zoom->addAction(tr("&Fit"));
    fit->setObjectName("ZoomFit");
    fit->setData(SceneView::kFit);
    zoomGroup_->addAction(fit)->setCheckable(true);
    connect(zoomGroup_, &QActionGroup::triggered, this, [this](QAction* action) {
        const int choice = action->data().toInt();
        if (choice != SceneView::kFit) ShowWholeScene(choice);
        SetZoom(choice);
    });

    lightTheme_ = menu.addAction(tr("&Light theme"));
    lightTheme_->setObjectName("LightTheme");
    lightTheme_->setCheckable(true);
    connect(lightTheme_, &QAction::toggled, this,
            [this](bool light) { view_.SetTheme(light ? Theme::Light : Theme::Dark); });

    fullScreen_ = menu.addAction(tr("F&ull screen"));
    fullScreen_->setObjectName("FullScreen");
    fullScreen_->setCheckable(true);
    fullScreen_->setShortcut(QKeySequence(Qt::Key_F11));
    connect(fullScreen_, &QAction::toggled, this, &ClassroomView::SetFullScreen);
    ShowZoomChoice();
}

void ClassroomView::SetZoom(int zoomChoice) {
    view_.SetZoom(zoomChoice);
    ShowZoomChoice();
}

void ClassroomView::ShowWholeScene(int zoom) {
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QSize scene(kDesignedSceneWidth * zoom, kDesignedSceneHeight * zoom);
    FitWindowToScreen(window_, window_.size() + scene - view_.size());
}

void ClassroomView::ShowZoomChoice() {
    for (QAction* action : zoomGroup_->actions())
        action->setChecked(action->data().toInt() == view_.ZoomChoice());
}

void ClassroomView::SetTheme(Theme theme) {
    lightTheme_->setChecked(theme == Theme::Light);
}

void ClassroomView::SetFullScreen(bool fullScreen) {
    if (fullScreen_->isChecked() != fullScreen) {
        fullScreen_->setChecked(fullScreen);  // comes back here through toggled
        return;
    }
    if (fullScreen == window_.isFullScreen()) return;
    if (fullScreen) {
        windowedZoom_ = view_.ZoomChoice();
        // A maximised window is brought back by the window system; a plain one by us, exactly.
        plainGeometry_ = window_.isMaximized() ? QRect() : window_.geometry();
        // A projector too small for twice the scene still shows it as large as it can.
        view_.AllowFractionalFit(true);
        SetZoom(SceneView::kFit);
        window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
    } else {
        view_.AllowFractionalFit(false);
        window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
        // Never larger than the screen: a window system still showing the window full screen
        // (Wayland, until it answers) ends a program whose window outgrows that.
        if (plainGeometry_.isValid()) {
            window_.setGeometry(plainGeometry_);
            KeepOnScreen(window_, window_);
        }
        SetZoom(windowedZoom_);
    }
}

}  // namespace velox
