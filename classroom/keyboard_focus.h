#pragma once

#include <QList>
#include <QObject>

class QAction;
class QDockWidget;
class QMainWindow;
class QWidget;

namespace velox {

class ReadingsPanel;

// Moves the keyboard focus between the scene and the open panels, as desktop programs do:
// F6 to the next open panel and at last back to the scene, Shift+F6 the other way round, and
// Ctrl+L to the Readings panel's v/c field (opening the panel when it is closed). The keys work
// from the scene and from inside a panel, floating or docked.
class KeyboardFocus final : public QObject {
    Q_OBJECT

  public:
    KeyboardFocus(QMainWindow& window, QWidget& scene, ReadingsPanel& readings);

    QAction* NextAction() const { return next_; }
    QAction* PreviousAction() const { return previous_; }
    QAction* SpeedFieldAction() const { return speedField_; }

    // The scene first, then every open panel in the order the window made them.
    QList<QWidget*> Stops() const;
    // Focus to the stop after (or before) the one holding it now.
    void Cycle(int direction);
    void GoToSpeedField();

  private:
    void FocusStop(QWidget* stop);

    QMainWindow& window_;
    QWidget& scene_;
    ReadingsPanel& readings_;
    QAction* next_ = nullptr;
    QAction* previous_ = nullptr;
    QAction* speedField_ = nullptr;
};

}  // namespace velox
