#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <string>

#include "frame_readings.h"
#include "scene.h"
#include "timeline.h"

class QAction;
class QMainWindow;

namespace velox {

class ReadingsPanel;

// Freeze, step, scrub, exact speed and the Readings panel, for the main window: the window
// hands over its keys first and reports every frame it shows; everything else happens here.
class FrameControls final : public QObject {
    Q_OBJECT

  public:
    // What the controls need of the window they serve.
    struct Window {
        std::function<bool()> isPaused;
        std::function<void(bool)> setPaused;
        // True while the scene is in the middle of drawing a frame (its event pumps dispatch
        // handlers from there): it must not be stepped, nor its frame read, now.
        std::function<bool()> inStep;
        // Shows what was drawn (and so reports the frame shown).
        std::function<void()> present;
    };

    // Docks a hidden Readings panel on window.
    FrameControls(Scene& scene, Timeline& timeline, Window window, QMainWindow* mainWindow);

    ReadingsPanel* Panel() const { return panel_; }
    // View > Readings (F2): shows and hides the panel.
    QAction* PanelAction() const;
    // Edit > Copy readings (Ctrl+C).
    QAction* CopyAction() const { return copyAction_; }
    // Runs act now, or once no animation step is on the stack (where the scene must not be
    // stepped, nor its frame read).
    void OutsideStep(std::function<void()> act);
    // Sets v/c as a speed typed into the panel does, once no animation step is running.
    void RequestSpeed(double ratio);

    // P, "." and "," (frame_keys.h); false for every other key, which stays the scene's.
    bool HandleKey(int qtKey, Qt::KeyboardModifiers modifiers);
    // Call after every frame shown and every change of pause: the panel follows.
    void FrameShown();
    // Lines Copy readings appends after the readings (the diagram's chosen events), in the
    // readings' form "name\tvalue\tunit\n".
    void SetMoreReadings(std::function<std::string()> more) { moreReadings_ = std::move(more); }
    // The frame whose measurements the panel and Copy readings give; shown at once.
    void SetSceneFrame(SceneFrame frame);
    // With the seen view on, Copy readings adds what an eye at the left parked clock sees.
    void SetSeenView(bool on) { seenView_ = on; }
    bool SeenView() const { return seenView_; }

  protected:
    // A floating panel is a window of its own: it goes when the main window goes.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void PauseAndStep(int frames);
    void Step(int frames);
    void Scrub(int frame);
    void ApplySpeed(double ratio);
    void CopyReadings();
    void Refresh();

    Scene& scene_;
    Timeline& timeline_;
    Window window_;
    QMainWindow* mainWindow_;
    ReadingsPanel* panel_ = nullptr;
    QAction* copyAction_ = nullptr;
    std::function<std::string()> moreReadings_;
    SceneFrame sceneFrame_ = SceneFrame::Parked;
    bool seenView_ = false;
    QElapsedTimer sinceRefresh_;
};

}  // namespace velox
