#pragma once

namespace velox {

// Animation steps per second, as the window's View menu and the command line's --pace set them.
// The parked clocks turn once per 200 frames: at 200 frames per second they turn like a second
// hand, and a ship at 0.6c crosses the designed window in about 15 s, on any machine.
inline constexpr int kDefaultPace = 200;
// Slower and Faster halve and double the pace between these.
inline constexpr int kSlowestPace = 25;
inline constexpr int kFastestPace = 6400;

}  // namespace velox
