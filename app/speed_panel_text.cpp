#include "speed_panel_text.h"

#include <QCoreApplication>

#include "scene.h"

namespace velox {

QString SpeedPanelText(std::string_view sceneText) {
    const auto utf8 = [](std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    if (!sceneText.starts_with(kSpeedLabel)) return utf8(sceneText);
    // The same text as kSpeedLabel, written out so that lupdate finds it.
    //: Status bar, before the ship's speed as a fraction of the speed of light ("0.6").
    return QCoreApplication::translate("velox::Scene", "Relative Velocity: ") +
           utf8(sceneText.substr(kSpeedLabel.size()));
}

}  // namespace velox
