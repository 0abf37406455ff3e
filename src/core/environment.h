// Settings read from environment variables (test hooks, overrides). Safe
// from any thread as long as nothing changes the environment meanwhile.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace sevanto {

// The variable's text; none when it is unset or empty.
std::optional<std::string> environment_text(const char* name);

// The variable as a whole decimal number (digits only, no sign); none when
// it is unset, empty, not such a number or out of range.
std::optional<unsigned long long> environment_number(const char* name);

// The variable as a positive whole number of milliseconds; none otherwise.
std::optional<std::chrono::milliseconds> environment_milliseconds(const char* name);

}  // namespace sevanto
