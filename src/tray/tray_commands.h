// The command tray_set_status (synchronous): {statusLine, tooltip} -> null.
// Each text loses its surrounding white space; a blank one becomes
// "Sevanto". The texts reach the item on the main thread, in call order.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/result.h"

namespace sevanto {
class CommandTable;
}  // namespace sevanto

namespace sevanto::tray {

class Tray;
struct TrayStatus;

// `text` without surrounding white space, or kTrayDefaultText when blank.
std::string tray_text_or_default(std::string_view text);

// The body of tray_set_status: sets the status line through `status` (when the
// item exists) and then the tooltip through `set_tooltip`, holding the
// status's lock across both so concurrent calls cannot interleave.
Result<nlohmann::ordered_json> tray_set_status(TrayStatus& status, const std::function<void(std::string)>& set_tooltip,
                                       std::string_view status_line, std::string_view tooltip);

// Adds tray_set_status for `tray`, which must outlive the table.
void add_tray_commands(CommandTable& table, Tray& tray);

}  // namespace sevanto::tray
