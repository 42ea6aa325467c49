#pragma once

#include <QWidget>

namespace velox {

// An outline over the scene's edge while the keyboard brought the focus to it (F6, Shift+F6,
// Tab): the scene holds the focus from the start, where no outline is wanted, and its canvas
// never shows it (the outline lies over the scene as a widget of its own, so pictures saved
// from the canvas and the scene's pixels stay as they were).
class SceneFocusFrame final : public QWidget {
  public:
    explicit SceneFocusFrame(QWidget& scene);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QWidget& scene_;
};

}  // namespace velox
