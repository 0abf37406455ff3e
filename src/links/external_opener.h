// Handing a link or a folder to the desktop's default handler (browser, mail
// program, file manager).
#pragma once

#include <memory>
#include <string>

#include "base/result.h"

namespace sevanto::links {

// Thread-safe.
class ExternalOpener {
 public:
  virtual ~ExternalOpener() = default;
  // Starts the handler for `link` and returns without waiting for it. Fails
  // with the system's error text, of kind kNotFound when no program on this
  // desktop handles such a link.
  virtual Result<void> open(const std::string& link) = 0;
};

// The desktop's own opener. run() owns it.
std::unique_ptr<ExternalOpener> new_desktop_opener();

}  // namespace sevanto::links
