#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <functional>

class QDockWidget;
class QMainWindow;
class QWidget;

namespace velox {

class DockedPanel;
class SceneView;

// Places the main window's panels so that they never cover each other, the scene or the edge
// of the screen, on X11 and under Wayland alike (where a window cannot choose its position):
// docked at the window's right by default, sharing that area one above the other. A panel
// that opens in a plain window grows the window by what it needs to be shown whole, as far as
// the window's screen allows (moving it back onto the screen), and gives that back when it
// closes, so the scene keeps its size: a window grown taller for the panels shows the scene at
// its height and background below it (SceneView::KeepSceneHeight), so the crossing, or a
// paused moment, goes on. Maximised or in full screen the panels share the window with it. In
// full screen a floating panel is docked inside, and floats again afterwards. A panel the
// user floats is kept on the window's screen. Where the user put the panels is remembered
// (velox_settings.h); every panel starts hidden all the same.
//
// When a panel's text changes size (View > Larger text), the window grows or shrinks with it.
// Esc in a panel returns the keyboard to the scene and ends nothing.
class PanelDocking final : public QObject {
    Q_OBJECT

  public:
    PanelDocking(QMainWindow& window, SceneView& scene, const QList<DockedPanel*>& panels);

    // Writes the placement if the user changed it since the window opened.
    void Save();
    // A panel made after the window opened (hidden), placed like the others from then on; where
    // the user last put it is not restored.
    void Add(DockedPanel* panel);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Docks panel and follows its opening, closing and moving.
    void Track(DockedPanel* panel);
    void Restore();
    void Opened(QDockWidget& panel);
    void Closed(QDockWidget& panel);
    // A plain window grows or shrinks with a docked panel whose text changed size.
    void Refit(QDockWidget& panel);
    // Grows a plain window by extra (or shrinks it for a negative extra), within its screen.
    // then runs once the window has its new size. The scene holds its size meanwhile, or only
    // its width where holdHeight is false.
    QSize Grow(QSize extra, std::function<void()> then, bool holdHeight = true);
    // The window has its new size (or will not get it): then runs, the scene may resize again.
    void Settle();
    void FullScreenChanged(bool fullScreen);
    // Gives the plain window back after full screen what panels closed there had added, and
    // adds what panels opened there need.
    void CatchUpAfterFullScreen();
    bool Plain() const;
    // The scene follows the window's height again once what the panels added to it has been
    // given back.
    void ReleaseSceneHeight();

    QMainWindow& window_;
    SceneView& scene_;
    QList<DockedPanel*> panels_;
    QHash<QDockWidget*, QSize> grown_;      // what a panel's opening added to the window
    QSize owedBack_{0, 0};                  // added by panels that were closed in full screen
    QHash<QDockWidget*, int> plainWidths_;  // docked panels' widths before full screen
    QList<QDockWidget*> floatedBeforeFullScreen_;
    QList<QDockWidget*> openedInFullScreen_;
    bool arranging_ = false;  // placement changes now are ours, not the user's
    bool changed_ = false;
    bool fullScreen_ = false;
    bool holding_ = false;  // the scene's size is held while the window grows
    std::function<void()> afterResize_;
    QTimer longestHold_;
};

}  // namespace velox
