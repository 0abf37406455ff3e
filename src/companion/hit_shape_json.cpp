/*
 * Turns a JSON list into typed hit shapes, stopping at the first element that does not fit. The
 * list reader passes each element with its index to the shape reader, which picks the fields by
 * kind. The index travels along only so that an error can name the element, counted from 0.
 */
#include "companion/hit_shape_json.h"

#include <initializer_list>
#include <string>

namespace sevanto::companion {
namespace {

using json = nlohmann::ordered_json;

// Pairs a key with the place its number goes; `out` points into the caller's local shape, which
// must outlive the read.
struct NumberField {
  const char* key;
  double* out;
};

// Reads the numbers of element `index` into their fields, in order.
Result<void> read_numbers(const json& element, std::size_t index, std::initializer_list<NumberField> fields) {
  // The first unusable key in list order is the one reported: element 0 with only "kind" and "cx"
  // fails with "cy". Earlier fields are already written by then, so callers drop the shape on
  // failure.
  for (const NumberField& field : fields) {
    auto it = element.find(field.key);
    if (it == element.end() || !it->is_number()) {
      return fail("shape " + std::to_string(index) + " lacks the number \"" + field.key + "\"");
    }
    *field.out = it->get<double>();
  }
  return {};
}

Result<HitShape> shape_from_json(const json& element, std::size_t index) {
  auto kind = element.is_object() ? element.find("kind") : element.end();
  // The object test comes first so that `kind` is dereferenced only when it was really found.
  if (!element.is_object() || kind == element.end() || !kind->is_string()) {
    return fail("shape " + std::to_string(index) + " has no kind");
  }
  const std::string& name = kind->get_ref<const std::string&>();
  if (name == "circle") {
    HitCircle circle;
    if (Result<void> read = read_numbers(element, index, {{"cx", &circle.cx}, {"cy", &circle.cy}, {"r", &circle.r}});
        !read) {
      return read.failure();
    }
    return HitShape{circle};
  }
  if (name == "rect") {
    HitRect rect;
    if (Result<void> read =
            read_numbers(element, index, {{"x", &rect.x}, {"y", &rect.y}, {"w", &rect.w}, {"h", &rect.h}});
        !read) {
      return read.failure();
    }
    return HitShape{rect};
  }
  // Going through JSON puts the name in quotes and escapes special characters inside it.
  return fail("shape " + std::to_string(index) + " has the unknown kind " + json(name).dump());
}

}  // namespace

Result<std::vector<HitShape>> hit_shapes_from_json(const json& value) {
  if (!value.is_array()) return fail("expected a list of shapes");
  std::vector<HitShape> shapes;
  shapes.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    Result<HitShape> shape = shape_from_json(value[i], i);
    if (!shape) return shape.failure();
    shapes.push_back(std::move(shape).value());
  }
  return shapes;
}

}  // namespace sevanto::companion
