#include <gio/gio.h>

#include "links/external_opener.h"

namespace sevanto::links {
namespace {

class DesktopOpener final : public ExternalOpener {
 public:
  // g_app_info_launch_default_for_uri starts the handler and returns; a
  // browser started by xdg-open may otherwise run in the foreground for as
  // long as it lives.
  Result<void> open(const std::string& link) override {
    GError* error = nullptr;
    if (!g_app_info_launch_default_for_uri(link.c_str(), nullptr, &error)) {
      std::string message = error != nullptr ? error->message : "unknown error";
      // No program handles this kind of link or folder: nothing to start.
      const bool no_handler = error != nullptr && (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED) ||
                                                   g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND));
      g_clear_error(&error);
      return fail(no_handler ? ErrorKind::kNotFound : ErrorKind::kOther, message);
    }
    return {};
  }
};

}  // namespace

std::unique_ptr<ExternalOpener> new_desktop_opener() { return std::make_unique<DesktopOpener>(); }

}  // namespace sevanto::links
