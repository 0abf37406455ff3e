/*
 * Decides whether the pointer is on the hit shapes and inside the window, and reports only what
 * differs from the previous step. The shared flags serve as the memory between steps.
 */
#include "companion/hit_test.h"

#include <mutex>

namespace sevanto::companion {
namespace {

// Written so that every comparison with a NaN is false and fails the test.
bool circle_contains(const HitCircle& circle, HitPoint p) {
  const double dx = p.x - circle.cx;
  const double dy = p.y - circle.cy;
  // Comparing squares avoids a root: with r = 40, a point 40 below the centre gives 1600 >= 1600
  // and hits.
  return circle.r * circle.r >= dx * dx + dy * dy;
}

bool rect_contains(const HitRect& rect, HitPoint p) {
  return rect.x <= p.x && p.x <= rect.x + rect.w && rect.y <= p.y && p.y <= rect.y + rect.h;
}

}  // namespace

bool shape_contains(const HitShape& shape, HitPoint point) {
  if (const auto* circle = std::get_if<HitCircle>(&shape)) return circle_contains(*circle, point);
  return rect_contains(std::get<HitRect>(shape), point);
}

bool accepts(CompanionHitState& state, HitPoint point) {
  if (state.solid.load()) return true;
  std::lock_guard lock(state.mutex);
  if (state.shapes.empty()) return true;
  for (const HitShape& shape : state.shapes) {
    if (shape_contains(shape, point)) return true;
  }
  return false;
}

void set_hit_shapes(CompanionHitState& state, std::vector<HitShape> shapes, bool solid) {
  {
    std::lock_guard lock(state.mutex);
    state.shapes = std::move(shapes);
  }
  state.solid.store(solid);
}

HitTestChanges hit_test_step(CompanionHitState& state, const PointerOverWindow& reading) {
  // A scale of zero or less counts as 1, which keeps the division valid; at scale 2, pixel 300
  // becomes point 150.
  const double scale = reading.scale > 0 ? reading.scale : 1;
  const HitPoint point{reading.x / scale, reading.y / scale};
  HitTestChanges changes;
  const bool ignore = !accepts(state, point);
  // The exchange stores the new value and returns the old one, so an unchanged answer leaves the
  // field empty.
  if (state.ignoring_mouse.exchange(ignore) != ignore) changes.ignore_mouse = ignore;
  // The far edges are excluded: at width 300, x = 299.5 is inside and 300 is not.
  const bool inside = 0 <= point.x && point.x < reading.width && 0 <= point.y && point.y < reading.height;
  if (state.pointer_inside.exchange(inside) != inside) changes.pointer_inside = inside;
  return changes;
}

}  // namespace sevanto::companion
