/*
 * Makes the build-time configuration the application's settings, with nothing replaced.
 */
#include "updater/updater_settings.h"

namespace sevanto::updater {

UpdaterSettings updater_settings() { return configured_updater_settings(); }

}  // namespace sevanto::updater
