/*
 * Gives the application the configured settings unchanged, with no environment override.
 */
#include "network_diagnostics/check_settings.h"

namespace sevanto::network_diagnostics {

CheckSettings check_settings() { return configured_check_settings(); }

}  // namespace sevanto::network_diagnostics
