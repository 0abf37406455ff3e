/*
 * Checks the conversion between history entries and JSON in both directions, and the separate
 * reading of a summary stored as text. The tests start from one complete entry and change a single
 * key at a time, so each result can be traced to that change. Reading an entry is strict about
 * missing keys and types and names the first problem, while a stored summary that can't be read
 * just yields nothing.
 */
#include "storage/local_session.h"

#include <gtest/gtest.h>

#include <limits>

namespace sevanto::storage {
namespace {

using json = nlohmann::ordered_json;

// A complete entry with all twelve keys plus an unknown one. The tests parse it anew each time, so
// changes to one copy don't reach another.
constexpr const char* kEntry = R"({
  "id": "session_m5x_ab12cd34", "title": "Message 10:15", "mode": "message", "language": "en",
  "privacyMode": "local-only", "provider": "local-whisper", "createdAt": "2025-03-01T10:15:00.000Z",
  "durationSeconds": 4, "wordCount": 7, "rawText": "um hello", "text": "Hello.",
  "summary": {"summary": "s", "decisions": ["d"], "actionItems": [], "questions": ["q1", "q2"]},
  "unknownKey": [1, 2]
})";

// Replaces the value if the key exists and appends it otherwise. A value of null keeps the key
// present, which differs from entry_without.
json entry_with(const std::string& key, const json& value) {
  json entry = json::parse(kEntry);
  entry[key] = value;
  return entry;
}

json entry_without(const std::string& key) {
  json entry = json::parse(kEntry);
  entry.erase(key);
  return entry;
}

TEST(LocalSessionTest, ReadsEveryKeyAndIgnoresUnknownOnes) {
  Result<LocalSession> s = local_session_from_json(json::parse(kEntry));
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ(s->id, "session_m5x_ab12cd34");
  EXPECT_EQ(s->privacy_mode, "local-only");
  EXPECT_EQ(s->created_at, "2025-03-01T10:15:00.000Z");
  EXPECT_EQ(s->duration_seconds, 4);
  EXPECT_EQ(s->word_count, 7);
  EXPECT_EQ(s->raw_text, "um hello");
  EXPECT_EQ(s->text, "Hello.");
  EXPECT_EQ(s->summary, (LegacySummary{"s", {"d"}, {}, {"q1", "q2"}}));
}

TEST(LocalSessionTest, WritesAllTwelveKeysInOrderWithNullsForNone) {
  // The unknown key of the input must not reappear in the output, which the exact comparison below
  // makes sure of.
  LocalSession s = *local_session_from_json(json::parse(kEntry));
  EXPECT_EQ(to_json(s).dump(),
            R"({"id":"session_m5x_ab12cd34","title":"Message 10:15","mode":"message","language":"en",)"
            R"("privacyMode":"local-only","provider":"local-whisper","createdAt":"2025-03-01T10:15:00.000Z",)"
            R"("durationSeconds":4,"wordCount":7,"rawText":"um hello","text":"Hello.",)"
            R"("summary":{"summary":"s","decisions":["d"],"actionItems":[],"questions":["q1","q2"]}})");
  s.raw_text.reset();
  s.summary.reset();
  const nlohmann::ordered_json out = to_json(s);
  EXPECT_TRUE(out.at("rawText").is_null());
  EXPECT_TRUE(out.at("summary").is_null());
  // Empty optional fields are written as null instead of being dropped, so the number of keys
  // stays at twelve.
  EXPECT_EQ(out.size(), 12u);
}

TEST(LocalSessionTest, OptionalKeysMayBeAbsentOrNull) {
  // An absent key and an explicit null must both read as no value.
  for (const json& entry : {entry_without("rawText"), entry_with("rawText", nullptr)}) {
    Result<LocalSession> s = local_session_from_json(entry);
    ASSERT_TRUE(s) << s.error();
    EXPECT_EQ(s->raw_text, std::nullopt);
  }
  for (const json& entry : {entry_without("summary"), entry_with("summary", nullptr)}) {
    Result<LocalSession> s = local_session_from_json(entry);
    ASSERT_TRUE(s) << s.error();
    EXPECT_EQ(s->summary, std::nullopt);
  }
}

TEST(LocalSessionTest, ValuesAreNotJudgedBeyondTheirType) {
  // Empty texts, even for the id and creation time, and both ends of the 64-bit range are
  // accepted. Whether a value makes sense isn't checked here.
  json entry = json::parse(kEntry);
  for (const char* key : {"id", "title", "mode", "language", "privacyMode", "provider", "createdAt", "text"}) {
    entry[key] = "";
  }
  entry["durationSeconds"] = std::numeric_limits<std::int64_t>::min();
  entry["wordCount"] = std::numeric_limits<std::int64_t>::max();
  Result<LocalSession> s = local_session_from_json(entry);
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ(s->created_at, "");
  EXPECT_EQ(s->duration_seconds, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(s->word_count, std::numeric_limits<std::int64_t>::max());
}

TEST(LocalSessionTest, RefusesTheFirstProblemInKeyOrder) {
  // Two keys are missing, and the error must name `title`, which comes before `provider` in key
  // order.
  json two_missing = entry_without("title");
  two_missing.erase("provider");
  const struct {
    json entry;
    const char* error;
  } cases[] = {
      {entry_without("id"), "missing field `id`"},
      {two_missing, "missing field `title`"},
      {entry_without("text"), "missing field `text`"},
      {entry_with("title", nullptr), "invalid type for `title`: expected a text"},
      {entry_with("mode", 1), "invalid type for `mode`: expected a text"},
      {entry_with("durationSeconds", 2.5),
       "invalid type for `durationSeconds`: expected a whole number within the signed 64-bit range"},
      {entry_with("durationSeconds", 2.0),
       "invalid type for `durationSeconds`: expected a whole number within the signed 64-bit range"},
      {entry_with("durationSeconds", "3"),
       "invalid type for `durationSeconds`: expected a whole number within the signed 64-bit range"},
      {entry_with("wordCount", json::parse("9223372036854775808")),
       "invalid type for `wordCount`: expected a whole number within the signed 64-bit range"},
      {entry_with("wordCount", json::parse("1e30")),
       "invalid type for `wordCount`: expected a whole number within the signed 64-bit range"},
      {entry_with("rawText", false), "invalid type for `rawText`: expected a text or null"},
      {entry_with("summary", json::parse(R"({"summary":"s","decisions":[],"actionItems":[]})")),
       "invalid `summary`: missing field `questions`"},
      {entry_with("summary", json::parse(R"({"summary":"s","decisions":[1],"actionItems":[],"questions":[]})")),
       "invalid `summary`: invalid type for `decisions`: expected a list of texts"},
      {json("entry"), "invalid type: expected a history entry object"},
      {json::array({"id", "title"}), "invalid length 2, expected a history entry with 12 values"},
  };
  // Numbers are judged by their JSON form: 2.0 is refused although its value is whole, because it
  // parses as a floating-point number. 9223372036854775808 is a whole number but one above the
  // signed 64-bit maximum. Problems inside the summary carry the prefix "invalid `summary`", so
  // the message tells which level failed.
  for (const auto& c : cases) {
    Result<LocalSession> s = local_session_from_json(c.entry);
    ASSERT_FALSE(s) << c.entry.dump();
    EXPECT_EQ(s.error(), c.error) << c.entry.dump();
  }
}

TEST(LocalSessionTest, ReadsTheArrayFormInKeyOrder) {
  // An array has no key names, so position alone decides: the two nulls stand in tenth and twelfth
  // place, for the raw text and the summary. An array of another length is refused, as the test
  // before this one shows.
  const json array = json::parse(R"(["id1", "t", "message", "de", "nimbrel", "nimbrel",
                                     "2025-03-01T10:15:00.000Z", 5, 6, null, "Hallo.", null])");
  Result<LocalSession> s = local_session_from_json(array);
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ(s->language, "de");
  EXPECT_EQ(s->provider, "nimbrel");
  EXPECT_EQ(s->word_count, 6);
  EXPECT_EQ(s->raw_text, std::nullopt);
  EXPECT_EQ(s->text, "Hallo.");
}

TEST(LocalSessionTest, StoredSummaryReadsOnlyWhenWhole) {
  const LegacySummary expected{"s", {"a"}, {"b"}, {"c"}};
  EXPECT_EQ(to_json(expected).dump(), R"({"summary":"s","decisions":["a"],"actionItems":["b"],"questions":["c"]})");
  // Writing and reading back must give an equal summary, since the text written by to_json is the
  // form read here.
  EXPECT_EQ(parse_stored_summary(to_json(expected).dump()), expected);
  // Blank space around the object is allowed; other characters after it are not.
  EXPECT_EQ(parse_stored_summary(" \n" + to_json(expected).dump() + " \n"), expected);
  for (const char* text : {
           "not json",
           "",
           R"({"summary":"s","decisions":[],"actionItems":[]})",
           R"({"summary":1,"decisions":[],"actionItems":[],"questions":[]})",
           R"({"summary":"s","decisions":[],"actionItems":[],"questions":[]} x)",
           R"({"summary":"s","decisions":[],"actionItems":[],"questions":[]}{})",
           "null",
       }) {
    // Every failure gives the same nullopt without a reason: broken JSON, empty text, a missing
    // key, a wrong type, trailing content, or a null in place of the object.
    EXPECT_EQ(parse_stored_summary(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace sevanto::storage
