/*
 * Runs one sample record through a reader that accepts JSON objects and arrays, and compares the
 * outcome with a fixed text. note_from_json makes one read call for each field and hands the
 * nested value to inner_from_json, which works the same way on a smaller record. Neither looks at
 * errors between reads: the reader keeps the first problem, and it is returned at the end. A table
 * of JSON texts then pins both the values read and the exact wording of each problem.
 */
#include "core/record_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sevanto {
namespace {

using json = nlohmann::ordered_json;

struct Note {
  std::string id;
  std::int64_t count = 0;
  std::optional<std::string> label;
  std::vector<std::string> tags;
  std::optional<std::string> inner;  // the nested record's one field
};

Result<std::string> inner_from_json(const json& value) {
  RecordReader read(value, 1, "an inner record");
  std::string name;
  read.text("name", name);
  // Checked once after the last read; name is returned only when no problem was kept. The caller
  // puts "invalid `inner`: " in front of this text.
  if (read.error()) return fail(*read.error());
  return name;
}

// A record read by every field kind the reader has, in this order.
Result<Note> note_from_json(const json& value) {
  // The 5 must match the number of reads below, since an array of any other length is refused: six
  // values give "invalid length 6, expected a note with 5 values". The phrase "a note" is reused
  // in "expected a note object".
  RecordReader read(value, 5, "a note");
  Note note;
  // The order of these calls is also the order of values in an array, and it decides which problem
  // is reported. With a missing id and a text as count, the answer is about id.
  read.text("id", note.id);
  read.integer("count", note.count);
  read.optional_text("label", note.label);
  read.text_list("tags", note.tags);
  read.optional_record<std::string>("inner", note.inner, inner_from_json);
  if (read.error()) return fail(*read.error());
  return note;
}

std::string summary(const Note& n) {
  // An absent optional shows as "-" and every tag ends with a comma, so no label, no tags and no
  // inner record give "a/7/-//-".
  std::string text = n.id + "/" + std::to_string(n.count) + "/" + n.label.value_or("-") + "/";
  for (const std::string& tag : n.tags) text += tag + ",";
  return text + "/" + n.inner.value_or("-");
}

TEST(RecordReaderTest, ReadsObjectsAndArraysAndNamesTheFirstProblem) {
  const struct {
    std::string_view name;
    const char* record;
    std::string answer;  // the read record's summary, or the problem
  } cases[] = {
      {"object", R"({"id":"a","count":-3,"label":"L","tags":["x","y"],"inner":{"name":"n"}})", "a/-3/L/x,y,/n"},
      {"object in another order", R"({"tags":[],"count":7,"id":"a"})", "a/7/-//-"},
      {"null optionals", R"({"id":"a","count":1,"label":null,"tags":[],"inner":null})", "a/1/-//-"},
      {"unknown keys are ignored", R"({"id":"a","count":1,"tags":[],"extra":{"x":1}})", "a/1/-//-"},
      {"array", R"(["a",9223372036854775807,null,["x"],["n"]])", "a/9223372036854775807/-/x,/n"},
      // An array must hold exactly the record's values: nothing left out, nothing after them.
      {"array with a trailing value", R"(["a",1,null,[],null,"extra"])",
       "invalid length 6, expected a note with 5 values"},
      {"array too short", R"(["a",1,null,[]])", "invalid length 4, expected a note with 5 values"},
      {"empty array", "[]", "invalid length 0, expected a note with 5 values"},
      {"text", R"("a")", "invalid type: expected a note object"},
      {"null", "null", "invalid type: expected a note object"},
      {"missing field", R"({"count":1,"tags":[]})", "missing field `id`"},
      {"text of the wrong type", R"({"id":1,"count":1,"tags":[]})", "invalid type for `id`: expected a text"},
      {"fraction", R"({"id":"a","count":2.5,"tags":[]})",
       "invalid type for `count`: expected a whole number within the signed 64-bit range"},
      {"whole float", R"({"id":"a","count":2.0,"tags":[]})",
       "invalid type for `count`: expected a whole number within the signed 64-bit range"},
      {"past 64 bits", R"({"id":"a","count":9223372036854775808,"tags":[]})",
       "invalid type for `count`: expected a whole number within the signed 64-bit range"},
      {"number as text", R"({"id":"a","count":"1","tags":[]})",
       "invalid type for `count`: expected a whole number within the signed 64-bit range"},
      {"optional text of the wrong type", R"({"id":"a","count":1,"label":false,"tags":[]})",
       "invalid type for `label`: expected a text or null"},
      {"list with a number", R"({"id":"a","count":1,"tags":["x",2]})",
       "invalid type for `tags`: expected a list of texts"},
      {"nested problem", R"({"id":"a","count":1,"tags":[],"inner":{"name":3}})",
       "invalid `inner`: invalid type for `name`: expected a text"},
      {"nested array too long", R"(["a",1,null,[],["n","m"]])",
       "invalid `inner`: invalid length 2, expected an inner record with 1 values"},
      // Only the first problem counts; later fields are not looked at.
      {"first problem kept", R"({"count":"x","label":1,"tags":7})", "missing field `id`"},
      {"first problem of an array", R"([1,"x",2,3,4])", "invalid type for `id`: expected a text"},
  };
  for (const auto& c : cases) {
    const Result<Note> note = note_from_json(json::parse(c.record));
    // A case's answer serves both outcomes, so a record that is wrongly accepted or refused shows
    // up as a text mismatch.
    EXPECT_EQ(note ? summary(*note) : note.error(), c.answer) << c.name;
  }
}

}  // namespace
}  // namespace sevanto
