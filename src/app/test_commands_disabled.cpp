/*
 * Defines the registration with an empty body, so the table gains no command.
 */
#include "app/test_commands.h"

namespace sevanto {

void add_test_hook_commands(CommandTable&, AsyncRuntime&) {}

}  // namespace sevanto
