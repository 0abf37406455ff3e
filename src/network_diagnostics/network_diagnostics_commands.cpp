/*
 * Registers the command that starts a connection check and passes its result on to the reply.
 */
#include "network_diagnostics/network_diagnostics_commands.h"

#include "core/command_table.h"
#include "network_diagnostics/connection_check.h"

namespace sevanto::network_diagnostics {

void add_network_diagnostics_commands(CommandTable& table, http::HttpClient& client, CheckSettings settings) {
  // The settings are copied into the handler, so each call uses those given at registration; the
  // client is only referenced.
  table.add_async("network_diagnostics_check", [&client, settings](CommandCall&, CommandReply reply) {
    run_connection_check(client, settings, reply.cancellation(),
                         [reply](Result<nlohmann::ordered_json> report) { reply.answer(std::move(report)); });
  });
}

}  // namespace sevanto::network_diagnostics
