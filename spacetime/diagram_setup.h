#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "own_events.h"

namespace velox {

// What a student set up on the spacetime diagram, kept in a small JSON file (docs/diagram-setup.md)
// so that the same picture can be opened again, on the desktop, the page or the command line.
struct DiagramSetup {
    double frameBeta = 0.0;  // the diagram's frame, a fraction of c (ClampFrameBeta's range)
    double speed = 0.6;      // the ship's v/c
    int frame = 0;           // frames since the ship started
    std::vector<OwnEvent> events;  // by name, parked (x, c·t) in metres
};

inline constexpr int kDiagramSetupVersion = 1;
// A setup of 26 events is about 2 KiB; a larger file is refused before it is parsed, so that a
// wrong file chosen by mistake costs nothing.
inline constexpr std::size_t kMaxDiagramSetupBytes = 64 * 1024;
// The scene's own limits: v/c from 0.01 to 0.999, the frame counter up to 32759 before it wraps.
inline constexpr double kSetupLeastSpeed = 0.01;
inline constexpr double kSetupMostSpeed = 0.999;
inline constexpr int kSetupLastFrame = 32759;
// Events farther than this from the origin (a light-second is 3·10⁸ m) are off any diagram the
// program draws and only a typing slip.
inline constexpr double kSetupMostMetres = 1e12;

struct DiagramSetupResult {
    bool ok = false;
    DiagramSetup setup;  // meaningful only when ok
    // When not ok: one problem, the first in the file, with its line (0 for the file as a whole)
    // and field path ("events[2].ct_m"; empty for the file as a whole).
    int line = 0;
    std::string field;
    std::string message;
};

// A file of `bytes` bytes refused before it is read (larger than kMaxDiagramSetupBytes), else ok
// with nothing in it: for a reader that gets the size first (a file chosen in a browser).
DiagramSetupResult CheckDiagramSetupSize(std::uintmax_t bytes);

// Reads a setup from the text of a setup file.
DiagramSetupResult ParseDiagramSetup(std::string_view text);

// Reads the setup file at path; a file larger than kMaxDiagramSetupBytes is not read.
DiagramSetupResult ReadDiagramSetupFile(const std::string& path);

// The setup as the text of a setup file, numbers written so that they read back bit for bit.
std::string DiagramSetupText(const DiagramSetup& setup);

// "where:line: field: message", or "where: message" for the file as a whole.
std::string DiagramSetupErrorText(std::string_view where, const DiagramSetupResult& result);

}  // namespace velox
