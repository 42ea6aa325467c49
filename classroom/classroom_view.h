#pragma once

#include <QObject>
#include <QRect>

#include "shown_picture.h"

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

namespace velox {

class SceneView;

// The View menu's entries for a classroom: Zoom 1x to 4x, which resizes the window to show the
// whole scene at that zoom, and Fit, which fits the scene to the window; Light theme; and Full
// screen (F11, left again with F11 or Esc), which zooms to fit until it is left again, at a
// fractional factor where no whole zoom above 1 fits the screen.
class ClassroomView final : public QObject {
    Q_OBJECT

  public:
    // Adds the entries to menu; they act on window and its scene view.
    ClassroomView(QMainWindow& window, SceneView& view, QMenu& menu);

    // 1 to kMaxZoom, or SceneView::kFit.
    void SetZoom(int zoomChoice);
    void SetTheme(Theme theme);
    void SetFullScreen(bool fullScreen);

  private:
    // Resizes a plain window so that it shows the designed scene whole at zoom, as far as the
    // screen allows, as --zoom does.
    void ShowWholeScene(int zoom);
    void ShowZoomChoice();

    QMainWindow& window_;
    SceneView& view_;
    QActionGroup* zoomGroup_ = nullptr;
    QAction* lightTheme_ = nullptr;
    QAction* fullScreen_ = nullptr;
    // The zoom chosen before full screen, and the plain window's place and size, to go back to.
    int windowedZoom_ = 1;
    QRect plainGeometry_;
};

}  // namespace velox
