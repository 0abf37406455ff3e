#include "core/debug_lines.h"

#include <iostream>
#include <mutex>
#include <string>

#include "core/environment.h"

namespace sevanto {

bool debug_lines_enabled() {
  static const bool enabled = environment_text("SEVANTO_DEBUG").has_value();
  return enabled;
}

void debug_line(std::string_view line) {
  if (!debug_lines_enabled()) return;
  // One write per line, so lines from two threads never interleave.
  std::cerr << (std::string(line) + "\n") << std::flush;
}

}  // namespace sevanto
