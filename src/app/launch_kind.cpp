/*
 * Scans from index 1 for an exact match, so "--autostart=1" still counts as a manual launch.
 */
#include "app/launch_kind.h"

#include <string_view>

namespace sevanto {

LaunchKind launch_kind_from_arguments(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--autostart") return LaunchKind::kLogin;
  }
  return LaunchKind::kManual;
}

}  // namespace sevanto
