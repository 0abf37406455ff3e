// Pointer hit-testing of the companion window: which points fall on the hit
// shapes, and what one hit-test step changes. Portable and free of window
// calls; the platform step reads the pointer and applies the changes.
//
// Thread-safety: the functions lock `CompanionHitState::mutex` for the shape
// list and swap its atomic flags, so a change is acted on exactly once.
#pragma once

#include <optional>
#include <vector>

#include "companion/companion_hit_state.h"

namespace sevanto::companion {

// A point in companion-window points: origin at the top-left corner, y down.
struct HitPoint {
  double x = 0;
  double y = 0;
};

// Whether `point` falls on `shape`. A circle's rim and all four edges of a
// rectangle count; a NaN anywhere fails the test; a negative radius acts as
// its absolute value, a negative width or height contains no point.
bool shape_contains(const HitShape& shape, HitPoint point);

// Whether the window takes the mouse at `point`: always while solid or
// without shapes, otherwise when the first shape containing it exists.
bool accepts(CompanionHitState& state, HitPoint point);

// Replaces the shapes and the solid flag.
void set_hit_shapes(CompanionHitState& state, std::vector<HitShape> shapes, bool solid);

// One reading of the pointer against the companion window, as the X server
// reports it: the pointer relative to the window's top-left corner in device
// pixels, the window's size in points and the device pixels per point.
struct PointerOverWindow {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  int scale = 1;
};

// What a hit-test step must do; an empty field means "no change".
struct HitTestChanges {
  std::optional<bool> ignore_mouse;    // set the window's pass-through to this
  std::optional<bool> pointer_inside;  // emit "companion-pointer" with this
};

// One step for a visible window: updates `ignoring_mouse` and
// `pointer_inside` and answers the changes to act on. Inside means
// 0 <= x < width and 0 <= y < height in points (a NaN is outside).
HitTestChanges hit_test_step(CompanionHitState& state, const PointerOverWindow& reading);

}  // namespace sevanto::companion
