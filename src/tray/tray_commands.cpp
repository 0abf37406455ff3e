#include "tray/tray_commands.h"

#include <mutex>
#include <utility>

#include "app/app_context.h"
#include "app/command_table.h"
#include "tray/tray.h"

namespace sevanto {
namespace {

// Unicode White_Space: the front end's texts come in ten languages, and an
// ideographic space is as blank as an ASCII one.
bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code point starting at `at` and its length in bytes; a malformed
// sequence counts as one non-space byte.
std::pair<char32_t, std::size_t> code_point_at(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) return {0xFFFD, 1};
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return {0xFFFD, 1};
    c = (c << 6) | (next & 0x3F);
  }
  return {c, length};
}

}  // namespace

std::string tray_text_or_default(std::string_view text) {
  // Walk the code points once, remembering where the first and the last
  // non-space ones lie.
  std::size_t first = std::string_view::npos;
  std::size_t end = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto [c, length] = code_point_at(text, at);
    if (!is_white_space(c)) {
      if (first == std::string_view::npos) first = at;
      end = at + length;
    }
    at += length;
  }
  if (first == std::string_view::npos) return std::string(kTrayDefaultText);
  return std::string(text.substr(first, end - first));
}

Result<nlohmann::ordered_json> tray_set_status(TrayStatus& status, const std::function<void(std::string)>& set_tooltip,
                                       std::string_view status_line, std::string_view tooltip) {
  std::string line = tray_text_or_default(status_line);
  std::string tip = tray_text_or_default(tooltip);
  std::lock_guard lock(status.mutex);
  if (status.set_status_line) (*status.set_status_line)(line);
  set_tooltip(std::move(tip));
  return nullptr;
}

void add_tray_commands(CommandTable& table) {
  table.add({"tray_set_status", CommandMode::kSerial, [](CommandCall& call) -> Result<nlohmann::ordered_json> {
               std::string status_line = call.args.text("statusLine");
               std::string tooltip = call.args.text("tooltip");
               if (call.args.failed()) return call.args.failure();
               return tray_set_status(call.app.state.tray, set_tray_tooltip, status_line, tooltip);
             }});
}

}  // namespace sevanto
