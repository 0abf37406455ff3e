/*
 * Answers a null pointer for any shell, opening no socket.
 */
#include "shell/test_control.h"

namespace sevanto::shell {

std::unique_ptr<TestControl> TestControl::maybe_start(WebShell& /*shell*/) { return nullptr; }

}  // namespace sevanto::shell
