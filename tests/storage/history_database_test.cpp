/*
 * Runs the history functions against real SQLite files in temporary folders. Entries go in through
 * save_session and come back through list_sessions, while a second, raw connection looks at what
 * the functions don't report: row ids, column contents, free pages and the schema version.
 * Start-up comes first, because the other operations expect the tables that init_database creates.
 * The later tests cover saving, listing, deleting, damaged values and pruning, and most rely on
 * entries with a higher number being newer.
 */
#include "storage/history_database.h"

#include <gtest/gtest.h>

#include <limits>

#include "storage_test_support.h"
#include "support/scoped_environment.h"

namespace sevanto::storage {
namespace {

using namespace std::chrono;
using testing::created_at;
using testing::make_session;
using testing::RawDatabase;
using sevanto::testing::TemporaryFolder;

// Gives each test its own initialised database in a fresh folder. The folders "share" and
// "Sevanto" don't exist beforehand, so SetUp also depends on init_database creating them.
class HistoryDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(init_database(file_)); }

  // Saves entries numbered from first to first + count - 1, where a higher number means a later
  // creation time. A failed assertion leaves only this helper, not the calling test.
  void save_all(int count, int first = 0) {
    for (int i = first; i < first + count; ++i) {
      ASSERT_TRUE(save_session(file_, make_session("session_" + std::to_string(i), created_at(i))));
    }
  }

  std::vector<std::string> listed_ids() {
    Result<std::vector<LocalSession>> sessions = list_sessions(file_);
    // ASSERT_TRUE returns without a value and so can't be used in a function that returns a
    // vector. The test is marked as failed here and goes on with an empty list.
    EXPECT_TRUE(sessions) << sessions.error();
    std::vector<std::string> ids;
    if (sessions) {
      for (const LocalSession& s : *sessions) ids.push_back(s.id);
    }
    return ids;
  }

  TemporaryFolder folder_;
  // Must stay declared after folder_, because members are initialised in declaration order and
  // this path is built from the folder.
  std::filesystem::path file_ = folder_.path() / "share" / "Sevanto" / "local.sqlite3";
};

TEST(HistoryInitTest, FirstStartCreatesTheFolderTheTablesAndCompactsOnce) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "a" / "b" / "Sevanto" / "local.sqlite3";
  ::testing::internal::CaptureStderr();
  Result<void> first = init_database(file);
  // A failed compaction is reported on stderr without failing the call, so the silence is checked
  // separately from the result.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ASSERT_TRUE(first) << first.error();

  RawDatabase raw(file);
  // Ordering by rowid lists the tables in the order they were created. SQLite adds sqlite_sequence
  // itself once a table uses AUTOINCREMENT.
  EXPECT_EQ(raw.query("select group_concat(name, ',') from (select name from sqlite_schema where type = 'table' "
                      "order by rowid)"),
            "sessions,settings,dictionary_terms,snippets,usage_events,sqlite_sequence");
  EXPECT_EQ(raw.query("select group_concat(name, ',') from pragma_table_info('sessions')"),
            "id,title,mode,language,privacy_mode,provider,created_at,duration_seconds,word_count,raw_text,text,"
            "summary_json");
  EXPECT_EQ(raw.number("pragma user_version"), 1);

  // A second start keeps the free pages left by deletes: no second vacuum.
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(save_session(file, make_session(std::to_string(i), created_at(i), std::string(2000, 'x'))));
  }
  // A count of 0 removes all 50 entries, and the pages they filled stay in the file as free pages.
  ASSERT_TRUE(prune_sessions(file, std::nullopt, 0, system_clock::now()));
  const long long free_pages = raw.number("pragma freelist_count");
  EXPECT_GT(free_pages, 0);
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(init_database(file));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  // A vacuum would bring the number of free pages to 0, so an unchanged number shows that none
  // ran.
  EXPECT_EQ(raw.number("pragma freelist_count"), free_pages);
}

TEST(HistoryInitTest, AddsRawTextToAnOlderTableAndCompactsIt) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "local.sqlite3";
  {
    // The inner scope closes this connection before init_database opens the file to alter and
    // compact it.
    RawDatabase raw(file);
    raw.exec(
        "create table sessions (id text primary key, title text not null, mode text not null, language text not "
        "null, privacy_mode text not null, provider text not null, created_at text not null, duration_seconds "
        "integer not null, word_count integer not null, text text not null, summary_json text);"
        "insert into sessions values ('old', 'Message', 'message', 'en', 'local-only', 'local-whisper', "
        "'2024-01-01T00:00:00.000Z', 3, 1, 'Old text.', null);");
    // Stores 40 blobs of 3000 bytes and drops their table, which leaves free pages. Without them
    // the later check for 0 free pages would pass even if nothing had been compacted.
    raw.exec("create table filler (x); insert into filler with recursive n(i) as (select 1 union all select i + 1 "
             "from n where i < 40) select zeroblob(3000) from n; drop table filler;");
    ASSERT_GT(raw.number("pragma freelist_count"), 0);
  }
  ASSERT_TRUE(init_database(file));

  Result<std::vector<LocalSession>> sessions = list_sessions(file);
  ASSERT_TRUE(sessions) << sessions.error();
  ASSERT_EQ(sessions->size(), 1u);
  EXPECT_EQ(sessions->front().text, "Old text.");
  // The existing row gets NULL in the new column, which reads as no raw text rather than an empty
  // one.
  EXPECT_EQ(sessions->front().raw_text, std::nullopt);
  RawDatabase raw(file);
  EXPECT_EQ(raw.number("pragma freelist_count"), 0);
  EXPECT_EQ(raw.number("pragma user_version"), 1);
}

TEST_F(HistoryDatabaseTest, SavedEntriesListUnchanged) {
  LocalSession full = make_session("session_full", created_at(2), "Final text.");
  full.raw_text = "final text";
  full.summary = LegacySummary{"A summary", {"ship it"}, {"write tests", "review"}, {}};
  // A negative duration and the largest 64-bit count must come back as they are: saving neither
  // checks nor clamps the numbers.
  full.duration_seconds = -5;
  full.word_count = std::numeric_limits<std::int64_t>::max();
  const LocalSession bare = make_session("session_bare", created_at(1));
  ASSERT_TRUE(save_session(file_, bare));
  ASSERT_TRUE(save_session(file_, full));

  Result<std::vector<LocalSession>> sessions = list_sessions(file_);
  ASSERT_TRUE(sessions) << sessions.error();
  // The bare entry was saved first but is older, so it comes second.
  EXPECT_EQ(*sessions, (std::vector<LocalSession>{full, bare}));
  RawDatabase raw(file_);
  EXPECT_EQ(raw.query("select summary_json from sessions where id = 'session_full'"),
            R"({"summary":"A summary","decisions":["ship it"],"actionItems":["write tests","review"],)"
            R"("questions":[]})");
  // quote() writes a real NULL as the word NULL and an empty text as two quote marks, which tells
  // the two apart. Joining the plain columns would give NULL as soon as one of them is NULL.
  EXPECT_EQ(raw.query("select quote(raw_text) || quote(summary_json) from sessions where id = 'session_bare'"),
            "NULLNULL");
}

TEST_F(HistoryDatabaseTest, SavingAnIdAgainUpdatesThatRowInPlace) {
  save_all(3);
  RawDatabase raw(file_);
  // The row id shows whether the row was updated or replaced. The three entries hold row ids 1 to
  // 3; deleting and inserting session_1 again would move it from 2 to 4.
  const std::string rowid = raw.query("select rowid from sessions where id = 'session_1'");

  LocalSession second = make_session("session_1", created_at(99), "Second version.");
  second.raw_text = "second";
  second.language = "fr";
  ASSERT_TRUE(save_session(file_, second));

  EXPECT_EQ(raw.number("select count(*) from sessions"), 3);
  EXPECT_EQ(raw.query("select rowid from sessions where id = 'session_1'"), rowid);
  Result<std::vector<LocalSession>> sessions = list_sessions(file_);
  ASSERT_TRUE(sessions);
  // The new creation time makes this the newest entry, so finding it in front also shows that
  // created_at was updated.
  EXPECT_EQ(sessions->front(), second);
}

TEST_F(HistoryDatabaseTest, TextsTravelByteForByte) {
  const std::string texts[] = {
      "O'Brien said \"hi\"",
      "'); drop table sessions; --",
      "%_ * ? [a-z] \\ ; -- /* */ ?1 :name @p $x",
      "Grüße, Zoë! 日本語のテキスト 한국어 👋🏽 e\u0301",
      "line one\nline two\r\n\ttabbed",
      "",
      std::string(100'000, 'w'),
  };
  int n = 0;
  for (const std::string& text : texts) {
    // The same text serves as id and as every other text field, so each listed row can be checked
    // against its own id, in whatever order the rows arrive.
    LocalSession s = make_session(text, created_at(n++), text);
    s.title = s.mode = s.language = s.privacy_mode = s.provider = text;
    s.raw_text = text;
    s.summary = LegacySummary{text, {text}, {text}, {text}};
    ASSERT_TRUE(save_session(file_, s));
  }
  Result<std::vector<LocalSession>> sessions = list_sessions(file_);
  ASSERT_TRUE(sessions) << sessions.error();
  ASSERT_EQ(sessions->size(), std::size(texts));
  for (const LocalSession& s : *sessions) {
    for (const std::string* value : {&s.title, &s.mode, &s.language, &s.privacy_mode, &s.provider, &s.text}) {
      EXPECT_EQ(*value, s.id);
    }
    // For the empty text this demands a present but empty value; NULL in its place would fail.
    EXPECT_EQ(s.raw_text, s.id);
    EXPECT_EQ(s.summary, (LegacySummary{s.id, {s.id}, {s.id}, {s.id}}));
  }

  // Deleting by an id full of metacharacters removes exactly that entry.
  ASSERT_TRUE(delete_session(file_, texts[2]));
  ASSERT_TRUE(delete_session(file_, texts[1]));
  RawDatabase raw(file_);
  // Seven texts were saved and two deleted, so five rows must remain. An id treated as a pattern
  // or as SQL would remove a different number.
  EXPECT_EQ(raw.number("select count(*) from sessions"), static_cast<long long>(std::size(texts)) - 2);
  EXPECT_EQ(raw.number("select count(*) from sqlite_schema where name = 'sessions'"), 1);
}

TEST_F(HistoryDatabaseTest, ListAnswersTheHundredNewestNewestFirst) {
  // Saved out of order, so the answer's order comes from the query.
  for (int i : {3, 149, 0, 77}) {
    ASSERT_TRUE(save_session(file_, make_session("session_" + std::to_string(i), created_at(i))));
  }
  for (int i = 0; i < 150; ++i) {
    if (i != 3 && i != 149 && i != 0 && i != 77) {
      ASSERT_TRUE(save_session(file_, make_session("session_" + std::to_string(i), created_at(i))));
    }
  }
  std::vector<std::string> expected;
  // From 149 down to 50 is exactly 100 ids; the 50 oldest of the 150 stored entries are left out.
  for (int i = 149; i >= 50; --i) expected.push_back("session_" + std::to_string(i));
  EXPECT_EQ(listed_ids(), expected);
}

TEST_F(HistoryDatabaseTest, DeleteAndClear) {
  save_all(3);
  // Deleting an id that isn't stored succeeds and changes nothing.
  ASSERT_TRUE(delete_session(file_, "no such id"));
  EXPECT_EQ(listed_ids().size(), 3u);
  ASSERT_TRUE(delete_session(file_, "session_1"));
  EXPECT_EQ(listed_ids(), (std::vector<std::string>{"session_2", "session_0"}));

  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(save_session(file_, make_session("big_" + std::to_string(i), created_at(i), std::string(3000, 'y'))));
  }
  // Measured while the file holds 40 texts of 3000 characters, at least 120,000 bytes, so that the
  // later comparison shows the file itself shrinking.
  const auto full_size = std::filesystem::file_size(file_);
  ASSERT_TRUE(clear_sessions(file_));
  EXPECT_TRUE(listed_ids().empty());
  RawDatabase raw(file_);
  // Clearing also compacts the file, whereas pruning leaves its free pages in place.
  EXPECT_EQ(raw.number("pragma freelist_count"), 0);
  EXPECT_LT(std::filesystem::file_size(file_), full_size / 2);
  ASSERT_TRUE(clear_sessions(file_));  // an empty table is no error
}

TEST_F(HistoryDatabaseTest, StoredSummaryThatCannotBeReadIsLeftOut) {
  save_all(1);
  RawDatabase raw(file_);
  // The three texts are no JSON at all, an object without "questions", and a whole object followed
  // by more text. Each loses only the summary; the entry itself is still listed.
  for (const char* stored : {"'not json'", R"('{"summary":"s","decisions":[],"actionItems":[]}')",
                             R"('{"summary":"s","decisions":[],"actionItems":[],"questions":[]} trailing')"}) {
    raw.exec(std::string("update sessions set summary_json = ") + stored);
    Result<std::vector<LocalSession>> sessions = list_sessions(file_);
    ASSERT_TRUE(sessions) << sessions.error();
    ASSERT_EQ(sessions->size(), 1u);
    EXPECT_EQ(sessions->front().summary, std::nullopt) << stored;
    EXPECT_EQ(sessions->front().id, "session_0");
  }
  // Reading doesn't repair or erase the stored text: the last one still begins with the 12
  // characters checked here.
  EXPECT_EQ(raw.query("select summary_json from sessions").substr(0, 12), R"({"summary":")");
}

TEST_F(HistoryDatabaseTest, ARowOfTheWrongTypeFailsTheWholeList) {
  save_all(2);
  const struct {
    const char* assignment;
    const char* error;
  } cases[] = {
      {"title = x'00ff'", "The history column title holds a blob, not a text."},
      {"duration_seconds = 'three'", "The history column duration_seconds holds a text, not an integer."},
      {"word_count = 2.5", "The history column word_count holds a real number, not an integer."},
      {"raw_text = x'01'", "The history column raw_text holds a blob, not a text."},
      {"summary_json = x'7b7d'", "The history column summary_json holds a blob, not a text."},
      {"text = cast(x'c328' as text)", "The history column text holds a text that is not valid UTF-8."},
  };
  // SQLite keeps a value that doesn't fit the column's declared type, so these updates succeed and
  // only reading can notice them. In the last case the byte c3 announces a two-byte character, but
  // 28 can't continue one.
  for (const auto& c : cases) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "local.sqlite3";
    ASSERT_TRUE(init_database(file));
    ASSERT_TRUE(save_session(file, make_session("good", created_at(1))));
    ASSERT_TRUE(save_session(file, make_session("bad", created_at(0))));
    // The temporary connection closes at the end of this statement, before the list is read.
    RawDatabase(file).exec(std::string("update sessions set ") + c.assignment + " where id = 'bad'");
    Result<std::vector<LocalSession>> sessions = list_sessions(file);
    // The good entry is newer and readable, yet no partial list is returned.
    ASSERT_FALSE(sessions) << c.assignment;
    EXPECT_EQ(sessions.error(), c.error);
  }
}

// One pruning run with its input and expected result. The age step comes first and the count step
// works on what is left: with 110 stored and 4 old, age removes 4 of them, the limit of 100
// removes 6 of the remaining 106, and 10 are reported.
struct PruneCase {
  const char* name;
  int stored;                // entries, one second apart
  int old;                   // of which this many are older than the age limit
  // Without a value there is no age step. The largest value has no cutoff that can be written, so
  // it skips the step too.
  std::optional<std::uint32_t> max_age_days;
  std::uint32_t max_count;
  // The sum over both steps, not the count step alone.
  std::uint64_t deleted;
};

TEST_F(HistoryDatabaseTest, PruneByAgeThenByCount) {
  const sys_time<milliseconds> now = sys_days{year{2025} / June / 1} + hours{12};
  const PruneCase cases[] = {
      {"keep-100 on 120", 120, 0, std::nullopt, 100, 20},
      {"keep-100 on exactly 100", 100, 0, std::nullopt, 100, 0},
      {"keep-100 on 101", 101, 0, std::nullopt, 100, 1},
      {"30-days on 10 with 4 old", 10, 4, 30, 100, 4},
      {"30-days on 110 with 4 old", 110, 4, 30, 100, 10},
      {"count 0 removes all", 7, 0, std::nullopt, 0, 7},
      {"largest count keeps all", 7, 0, std::nullopt, std::numeric_limits<std::uint32_t>::max(), 0},
      {"largest age skips the age step", 105, 105, std::numeric_limits<std::uint32_t>::max(), 100, 5},
  };
  for (const PruneCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(clear_sessions(file_));
    // The newest entries first; `old` of them lie 31 days and more back.
    for (int i = 0; i < c.stored; ++i) {
      // The last `old` indexes get 31 extra days. With 110 stored and 4 old, these are 106 to 109,
      // so s0 is the newest and age falls steadily with the index.
      const sys_time<milliseconds> when = now - minutes{1} - seconds{i} - (i >= c.stored - c.old ? days{31} : days{0});
      ASSERT_TRUE(save_session(file_, make_session("s" + std::to_string(i), *created_at_text(when))));
    }
    Result<PruneResult> pruned = prune_sessions(file_, c.max_age_days, c.max_count, now);
    ASSERT_TRUE(pruned) << pruned.error();
    EXPECT_EQ(pruned->deleted, c.deleted);
    // What remains is always the newest.
    const std::vector<std::string> ids = listed_ids();
    const auto remaining = static_cast<std::size_t>(c.stored) - static_cast<std::size_t>(c.deleted);
    // Counted directly in the table, because the list stops at 100 entries and would hide any left
    // over beyond that.
    ASSERT_EQ(RawDatabase(file_).number("select count(*) from sessions"), static_cast<long long>(remaining));
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], "s" + std::to_string(i));
  }
}

TEST_F(HistoryDatabaseTest, AgeLimitRemovesOnlyWhatLiesBeforeTheCutoff) {
  const sys_time<milliseconds> now = sys_days{year{2025} / March / 31} + milliseconds{123};
  // The cutoff keeps the milliseconds of now: it lies on March 1 at 00:00:00.123. The three
  // entries sit one millisecond before it, on it and one after it.
  const sys_time<milliseconds> cutoff = now - days{30};
  ASSERT_TRUE(save_session(file_, make_session("before", *created_at_text(cutoff - milliseconds{1}))));
  ASSERT_TRUE(save_session(file_, make_session("at", *created_at_text(cutoff))));
  ASSERT_TRUE(save_session(file_, make_session("after", *created_at_text(cutoff + milliseconds{1}))));
  // The sub-millisecond part of now is dropped, not rounded up.
  Result<PruneResult> pruned = prune_sessions(file_, 30, 100, now + microseconds{999});
  ASSERT_TRUE(pruned);
  // Only "before" goes. An entry exactly on the cutoff stays, since the comparison is strict.
  EXPECT_EQ(pruned->deleted, 1u);
  EXPECT_EQ(listed_ids(), (std::vector<std::string>{"after", "at"}));

  // A limit of 0 days removes what was created before the current millisecond.
  ASSERT_TRUE(save_session(file_, make_session("now", *created_at_text(now))));
  pruned = prune_sessions(file_, 0, 100, now + microseconds{999});
  ASSERT_TRUE(pruned);
  // The cutoff is now itself, so "at" and "after", both about 30 days old, are removed, while
  // "now" lies on the cutoff and stays.
  EXPECT_EQ(pruned->deleted, 2u);
  EXPECT_EQ(listed_ids(), (std::vector<std::string>{"now"}));
}

}  // namespace
}  // namespace sevanto::storage
