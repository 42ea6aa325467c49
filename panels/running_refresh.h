#pragma once

namespace velox {

// While the animation runs, the panels follow it at most this often: numbers changing hundreds
// of times a second can be read by nobody, and the diagram, drawn whole at every repaint (its
// scale follows the crossing), would cost more than all the scene's steps between two repaints.
// One interval for both, so that they are painted and handed to the window system together.
// Paused, stepped or scrubbed, they follow every change.
inline constexpr int kRunningRefreshMs = 200;

}  // namespace velox
