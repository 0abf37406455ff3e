// Test builds only: commands that end-to-end tests use to exercise the
// dispatcher itself. Release builds add nothing.
#pragma once

namespace sevanto {

class AsyncRuntime;
class CommandTable;

// In test builds: "test_hook_sleep" {ms} (async) answers "slept" after `ms`
// milliseconds on a timer, holding no thread meanwhile, or its cancellation
// text when Sevanto quits first.
void add_test_hook_commands(CommandTable& table, AsyncRuntime& runtime);

}  // namespace sevanto
