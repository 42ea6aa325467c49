#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

#include "diagram_input.h"
#include "diagram_setup.h"
#include "frame_readings.h"
#include "pace_limits.h"
#include "shown_picture.h"

namespace velox {

// What the command line asks for. Every value is checked: a value out of its range is a usage
// error, never clamped.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(velox::CommandLine)

  public:
    enum class Action {
        ShowWindow,    // the window, with the options below
        WriteFigures,  // no window: run Frames steps and write the files asked for
        PrintHelp,     // Text on stdout, status 0
        PrintVersion,  // Text on stdout, status 0
        UsageError,    // Text (one line) on stderr, status 2
        CheckLesson,   // check the lesson lesson: its problems on stderr, status 0 or 1
    };
    Action action = Action::ShowWindow;
    QString text;

    double speed = 0.6;  // v/c
    bool speedGiven = false;
    int pace = kDefaultPace;  // steps per second; 0 for as fast as possible
    bool paceGiven = false;
    bool paused = false;
    int zoom = 1;
    bool zoomGiven = false;
    bool fullScreen = false;
    Theme theme = Theme::Dark;
    bool showReadings = false;  // the readings panel shown at start
    // The frame the scene is drawn in and measured by: in the window, the picture, the
    // animation and the readings.
    SceneFrame sceneFrame = SceneFrame::Parked;
    // --seen: the readings add what an eye at the left parked clock sees.
    bool seen = false;

    int frames = 0;
    int every = 4;  // at the default pace, 4 steps make the 2/100 s a GIF can show
    int width = kDesignedSceneWidth;
    int height = kDesignedSceneHeight;
    QString picturePath;    // PNG
    QString animationPath;  // GIF
    QString readingsPath;   // CSV
    QString diagramPath;    // the spacetime diagram: SVG or PNG by the name's ending
    DiagramFrame diagramFrame = DiagramFrame::Parked;
    bool diagramTransparent = false;  // --diagram-background none
    bool diagramBlank = false;        // --diagram-blank: the worksheet without the numbers
    bool diagramGrid = false;         // --diagram-grid: the other frame's calibration grid
    // --diagram-setup: the saved diagram's frame and events; its speed and frame number are
    // speed and frames above.
    std::optional<DiagramSetup> diagramSetup;

    QString lesson;  // a built-in lesson's name or a lesson file: run (ShowWindow) or checked
};

// Usage status of a command line that could not be understood, as GNU programs use it.
inline constexpr int kUsageStatus = 2;

// Reads the arguments that follow the program name.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace velox
