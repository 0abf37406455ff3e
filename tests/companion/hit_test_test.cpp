/*
 * Checks the hit test from the inside out: whether one shape contains a point, whether a window's
 * state accepts it, and what a whole step makes of a pointer reading. CompanionHitState carries
 * the shapes and two flags, pointer_inside and ignoring_mouse, from one step to the next. A step
 * updates the flags and returns only those that changed, so its result depends on the steps before
 * it.
 */
#include "companion/hit_test.h"

#include <gtest/gtest.h>

#include <limits>

namespace sevanto::companion {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Shapes include their borders. The rim point (90, 52) lies exactly 40 from the centre (50, 52)
// and is in; (89, 13) is 39 off on both axes, and 1521 + 1521 is more than 1600, so it is out. The
// rect reaches x = 110 and y = 50 inclusive. A negative width leaves no x that fits, so even the
// rect's own corner is out, and a NaN fails every case it appears in.
TEST(HitShapeTest, ContainsRimsAndEdges) {
  const HitShape circle = HitCircle{50, 52, 40};
  const HitShape rect = HitRect{10, 20, 100, 30};
  const struct {
    const char* what;
    HitShape shape;
    HitPoint point;
    bool contained;
  } cases[] = {
      {"circle centre", circle, {50, 52}, true},
      {"circle rim, right", circle, {90, 52}, true},
      {"circle rim, top", circle, {50, 12}, true},
      {"just past the rim", circle, {90.000001, 52}, false},
      {"circle bounding-box corner", circle, {89, 13}, false},
      {"negative radius acts as its size", HitCircle{50, 52, -40}, {90, 52}, true},
      {"zero radius holds its centre", HitCircle{5, 5, 0}, {5, 5}, true},
      {"NaN centre", HitCircle{kNaN, 52, 40}, {50, 52}, false},
      {"NaN point in circle", circle, {kNaN, 52}, false},
      {"rect inside", rect, {60, 35}, true},
      {"rect top-left corner", rect, {10, 20}, true},
      {"rect right edge", rect, {110, 35}, true},
      {"rect bottom edge", rect, {60, 50}, true},
      {"rect bottom-right corner", rect, {110, 50}, true},
      {"left of rect", rect, {9.999, 35}, false},
      {"below rect", rect, {60, 50.001}, false},
      {"negative width", HitRect{10, 20, -100, 30}, {5, 30}, false},
      {"negative width, its own corner", HitRect{10, 20, -100, 30}, {10, 20}, false},
      {"negative height", HitRect{10, 20, 100, -30}, {60, 10}, false},
      {"NaN width", HitRect{10, 20, kNaN, 30}, {10, 20}, false},
      {"NaN point in rect", rect, {60, kNaN}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(shape_contains(c.shape, c.point), c.contained) << c.what;
}

TEST(AcceptsTest, SolidOrShapelessWindowsTakeEveryPoint) {
  CompanionHitState state;
  EXPECT_TRUE(accepts(state, {1000, -5})) << "no shapes";
  // Each call replaces the shapes and the solid flag together; nothing is kept from the call
  // before.
  set_hit_shapes(state, {HitCircle{50, 52, 40}, HitRect{200, 0, 100, 30}}, false);
  EXPECT_TRUE(accepts(state, {50, 52}));
  EXPECT_TRUE(accepts(state, {250, 10})) << "the second shape";
  EXPECT_FALSE(accepts(state, {150, 52}));
  // The point is 100 away from the centre of a circle of radius 40, so only the solid flag lets it
  // in.
  set_hit_shapes(state, {HitCircle{50, 52, 40}}, true);
  EXPECT_TRUE(accepts(state, {150, 52})) << "solid";
  set_hit_shapes(state, {}, false);
  EXPECT_TRUE(accepts(state, {150, 52})) << "empty again";
}

// Unlike shapes, the window leaves out its right and bottom edges: x = 0 is inside, x = 300 is
// not. The scale divides the pointer position only: at scale 2, 599 becomes 299.5 and is inside,
// 600 becomes 300 and is outside, and 181 becomes 90.5, half a point past the circle's rim.
// Outside the window the mouse is ignored as well.
TEST(HitTestStepTest, WindowEdgesAndScale) {
  // The window is 300 x 104 points; the circle lies at its left.
  const struct {
    const char* what;
    PointerOverWindow reading;
    bool inside;
    bool ignore;
  } cases[] = {
      {"on the circle", {50, 52, 300, 104, 1}, true, false},
      {"in the window off the shapes", {250, 52, 300, 104, 1}, true, true},
      {"left edge", {0, 52, 300, 104, 1}, true, true},
      {"top edge", {50, 0, 300, 104, 1}, true, true},
      {"last column", {299.5, 52, 300, 104, 1}, true, true},
      {"right edge is outside", {300, 52, 300, 104, 1}, false, true},
      {"bottom edge is outside", {50, 104, 300, 104, 1}, false, true},
      {"left of the window", {-1, 52, 300, 104, 1}, false, true},
      {"above the window", {50, -0.5, 300, 104, 1}, false, true},
      {"NaN", {kNaN, 52, 300, 104, 1}, false, true},
      // HiDPI: the pointer comes in device pixels, shapes and size in points.
      {"scale 2, on the circle", {100, 104, 300, 104, 2}, true, false},
      {"scale 2, last device column", {599, 104, 300, 104, 2}, true, true},
      {"scale 2, right edge", {600, 104, 300, 104, 2}, false, true},
      {"scale 2, bottom edge", {100, 208, 300, 104, 2}, false, true},
      {"scale 2, circle rim", {180, 104, 300, 104, 2}, true, false},
      {"scale 2, past the rim", {181, 104, 300, 104, 2}, true, true},
  };
  for (const auto& c : cases) {
    // A fresh state for each case keeps the flags of one reading out of the next.
    CompanionHitState state;
    set_hit_shapes(state, {HitCircle{50, 52, 40}}, false);
    hit_test_step(state, c.reading);
    EXPECT_EQ(state.pointer_inside.load(), c.inside) << c.what;
    EXPECT_EQ(state.ignoring_mouse.load(), c.ignore) << c.what;
  }
}

TEST(HitTestStepTest, ReportsOnlyChanges) {
  CompanionHitState state;
  set_hit_shapes(state, {HitCircle{50, 52, 40}}, false);
  // The steps share one state, so their order matters: each expectation below builds on the flags
  // the previous step left.
  auto step = [&](double x, double y) { return hit_test_step(state, {x, y, 300, 104, 1}); };

  HitTestChanges outside = step(500, 500);  // a new window takes the mouse: now it must not
  EXPECT_EQ(outside.ignore_mouse, true);
  EXPECT_EQ(outside.pointer_inside, std::nullopt) << "never inside: no event";
  HitTestChanges still_outside = step(600, 500);
  EXPECT_EQ(still_outside.ignore_mouse, std::nullopt);
  EXPECT_EQ(still_outside.pointer_inside, std::nullopt);

  // Both flags flip here: the point is in the window and also on the circle.
  HitTestChanges enter = step(50, 52);
  EXPECT_EQ(enter.ignore_mouse, false);
  EXPECT_EQ(enter.pointer_inside, true);
  HitTestChanges off_shape = step(250, 52);
  EXPECT_EQ(off_shape.ignore_mouse, true);
  EXPECT_EQ(off_shape.pointer_inside, std::nullopt) << "moving within sends nothing";
  // x = 301 is past the 300 wide window, so the pointer has left. The mouse was already ignored
  // since the step off the circle, so that flag is not reported again.
  HitTestChanges leave = step(301, 52);
  EXPECT_EQ(leave.ignore_mouse, std::nullopt);
  EXPECT_EQ(leave.pointer_inside, false);
}

}  // namespace
}  // namespace sevanto::companion
