#pragma once

#include <QString>
#include <string_view>

namespace velox {

// The scene's speed text ("Relative Velocity: 0.6") as the status bar shows it: the label in
// the user's language, the number as the scene wrote it. Untranslated, the text is unchanged.
QString SpeedPanelText(std::string_view sceneText);

}  // namespace velox
