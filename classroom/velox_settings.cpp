/*
 * Opens a new settings object on each call, owned by the caller; an empty VELOX_SETTINGS counts as
 * unset.
 */
#include "velox_settings.h"

namespace velox {

std::unique_ptr<QSettings> OpenSettings() {
    const QString file = qEnvironmentVariable("VELOX_SETTINGS");
    if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("Velox"), QStringLiteral("Velox"));
}

}  // namespace velox
