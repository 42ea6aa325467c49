#pragma once

#include "command_line.h"

namespace velox {

class TMainForm;

// Starts form the way the command line asks (speed, pace, pause, zoom, theme, full screen,
// readings panel); call before showing it.
void ApplyWindowOptions(TMainForm& form, const CommandLine& commandLine);

}  // namespace velox
