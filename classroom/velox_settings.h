#pragma once

#include <QSettings>
#include <memory>

namespace velox {

// The user's settings (panel placement, text size): the file named by the environment variable
// VELOX_SETTINGS when it is set, so that tests never read or write the user's own; otherwise
// the usual per-user place for organisation "Velox", application "Velox".
std::unique_ptr<QSettings> OpenSettings();

}  // namespace velox
