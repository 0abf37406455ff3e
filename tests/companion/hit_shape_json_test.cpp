/*
 * Feeds parsed JSON to hit_shapes_from_json and checks both outcomes of its Result: a vector of
 * HitShape variants in list order, or one error text. The good list is unpacked with std::get,
 * which throws if an element became the other shape. The bad lists pin the exact messages, which
 * name an element by its zero-based position.
 */
#include "companion/hit_shape_json.h"

#include <gtest/gtest.h>

namespace sevanto::companion {
namespace {

using json = nlohmann::ordered_json;

TEST(HitShapeJsonTest, ReadsCirclesAndRects) {
  Result<std::vector<HitShape>> shapes = hit_shapes_from_json(json::parse(R"([
      {"kind": "circle", "cx": 150, "cy": 52.5, "r": 40, "label": "character"},
      {"kind": "rect", "x": -3, "y": 0, "w": 120.25, "h": 30}])"));
  ASSERT_TRUE(shapes.ok()) << shapes.error();
  ASSERT_EQ(shapes->size(), 2u);
  const auto& circle = std::get<HitCircle>((*shapes)[0]);
  EXPECT_EQ((std::vector<double>{circle.cx, circle.cy, circle.r}), (std::vector<double>{150, 52.5, 40}));
  const auto& rect = std::get<HitRect>((*shapes)[1]);
  EXPECT_EQ((std::vector<double>{rect.x, rect.y, rect.w, rect.h}), (std::vector<double>{-3, 0, 120.25, 30}));
  // An empty list is valid input, not an error.
  EXPECT_TRUE(hit_shapes_from_json(json::array()).ok());
}

// A good shape does not save the list: in the second case shape 0 is a complete circle, yet the
// result is the error for shape 1. Kinds are case-sensitive, and a string, a boolean or null does
// not count as a number.
TEST(HitShapeJsonTest, OneBadElementRefusesTheList) {
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"kind": "circle"})", "expected a list of shapes"},
      {R"([{"kind": "circle", "cx": 1, "cy": 2, "r": 3}, {"kind": "star"}])", R"(shape 1 has the unknown kind "star")"},
      {R"([{"kind": "Circle", "cx": 1, "cy": 2, "r": 3}])", R"(shape 0 has the unknown kind "Circle")"},
      {R"([{"cx": 1, "cy": 2, "r": 3}])", "shape 0 has no kind"},
      {R"([{"kind": 7}])", "shape 0 has no kind"},
      {R"([[1, 2, 3]])", "shape 0 has no kind"},
      {R"([{"kind": "circle", "cx": 1, "cy": 2}])", R"(shape 0 lacks the number "r")"},
      {R"([{"kind": "rect", "x": 0, "y": 0, "w": 1, "h": null}])", R"(shape 0 lacks the number "h")"},
      {R"([{"kind": "rect", "x": "0", "y": 0, "w": 1, "h": 1}])", R"(shape 0 lacks the number "x")"},
      {R"([{"kind": "rect", "x": true, "y": 0, "w": 1, "h": 1}])", R"(shape 0 lacks the number "x")"},
  };
  for (const auto& c : cases) {
    Result<std::vector<HitShape>> shapes = hit_shapes_from_json(json::parse(c.json));
    ASSERT_FALSE(shapes.ok()) << c.json;
    EXPECT_EQ(shapes.error(), c.error) << c.json;
  }
}

}  // namespace
}  // namespace sevanto::companion
