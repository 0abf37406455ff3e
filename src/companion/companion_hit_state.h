// The companion window's hit shapes and pointer flags, shared between the
// command that sets the shapes and the hit-test steps on the main thread.
#pragma once

#include <atomic>
#include <mutex>
#include <variant>
#include <vector>

namespace sevanto::companion {

struct HitCircle {
  double cx = 0, cy = 0, r = 0;
};
struct HitRect {
  double x = 0, y = 0, w = 0, h = 0;
};
using HitShape = std::variant<HitCircle, HitRect>;  // companion-window points

struct CompanionHitState {
  std::mutex mutex;
  std::vector<HitShape> shapes;  // guarded by mutex
  std::atomic<bool> solid{false};
  std::atomic<bool> ignoring_mouse{false};
  std::atomic<bool> pointer_inside{false};
};

}  // namespace sevanto::companion
