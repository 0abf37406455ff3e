// Test builds only: a control socket through which end-to-end tests and
// benchmarks drive the real application (run a script in a window's page,
// read window state). Enabled by SEVANTO_TEST_HOOKS at build time and the
// SEVANTO_TEST_CONTROL variable (a Unix socket path) at run time; release
// builds compile a stub that never starts.
#pragma once

#include <memory>

namespace sevanto::shell {

class WebShell;

class TestControl {
 public:
  virtual ~TestControl() = default;
  // Starts listening when this is a test build and the variable is set.
  static std::unique_ptr<TestControl> maybe_start(WebShell& shell);
};

}  // namespace sevanto::shell
