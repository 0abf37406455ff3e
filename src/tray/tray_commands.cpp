/*
 * Carries a status text and a tooltip from a command call to the status-bar item. Both texts are
 * normalised first, then handed on under the status lock, so two calls cannot mix their texts.
 */
#include "tray/tray_commands.h"

#include <mutex>
#include <utility>

#include "core/command_table.h"
#include "paths/text.h"
#include "tray/tray.h"

namespace sevanto::tray {

// For example, "  Ready " gives "Ready", and a text of spaces gives the default.
std::string tray_text_or_default(std::string_view text) {
  // Unicode white space: the front end's texts come in ten languages, and an
  // ideographic space is as blank as an ASCII one.
  const std::string_view trimmed = paths::trim_white_space(text);
  return std::string(trimmed.empty() ? kTrayDefaultText : trimmed);
}

Result<nlohmann::ordered_json> tray_set_status(TrayStatus& status, const std::function<void(std::string)>& set_tooltip,
                                       std::string_view status_line, std::string_view tooltip) {
  std::string line = tray_text_or_default(status_line);
  std::string tip = tray_text_or_default(tooltip);
  std::lock_guard lock(status.mutex);
  // Stored before the setter is tried: without an item there is no setter yet, and Tray::build()
  // shows the stored line later.
  status.line = line;
  if (status.set_status_line) (*status.set_status_line)(line);
  // Tray::set_tooltip takes the item's mutex while the status mutex is held here. Code that needs
  // both must lock them in this order, or two threads can deadlock.
  set_tooltip(std::move(tip));
  return nullptr;
}

void add_tray_commands(CommandTable& table, Tray& tray) {
  table.add({"tray_set_status", CommandMode::kSerial, [&tray](CommandCall& call) -> Result<nlohmann::ordered_json> {
               std::string status_line = call.args.text("statusLine");
               std::string tooltip = call.args.text("tooltip");
               if (call.args.failed()) return call.args.failure();
               return tray_set_status(
                   tray.status(), [&tray](std::string tip) { tray.set_tooltip(std::move(tip)); }, status_line,
                   tooltip);
             }});
}

}  // namespace sevanto::tray
