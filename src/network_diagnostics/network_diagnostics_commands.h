// Registers network_diagnostics_check (asynchronous, no arguments): runs the
// connection check and answers its report (run_connection_check).
#pragma once

#include "network_diagnostics/check_settings.h"

namespace sevanto {
class CommandTable;
}
namespace sevanto::http {
class HttpClient;
}

namespace sevanto::network_diagnostics {

// `client` must outlive the table.
void add_network_diagnostics_commands(CommandTable& table, http::HttpClient& client, CheckSettings settings);

}  // namespace sevanto::network_diagnostics
