#pragma once

#include <cstdio>

#include "command_line.h"

namespace velox {

// Runs the scene without a window for commandLine.frames steps from the start state and writes
// the picture, animation and readings asked for. Each is opened beside its target before the
// first step and renamed into place once all are complete. Returns the exit status: 0, or 1
// after a message on err when a file could not be written; a file that failed leaves nothing.
int RunFigures(const CommandLine& commandLine, std::FILE* err);

// What main does without a window: help, version, usage errors and figures. Returns the exit
// status.
int RunWithoutWindow(const CommandLine& commandLine);

}  // namespace velox
