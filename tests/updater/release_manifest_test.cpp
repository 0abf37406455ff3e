/*
 * Checks the text readers the updater relies on: parsing and ordering of versions, the JSON
 * release manifest, and publication times. The inputs are literals, so neither files nor a server
 * are involved, and refusals are compared by their full message. The manifest tests expect
 * linux-x86_64 to be the platform whose entry is read.
 */
#include "updater/release_manifest.h"

#include <gtest/gtest.h>

#include "updater/semantic_version.h"

namespace sevanto::updater {
namespace {

TEST(SemanticVersionTest, OrdersByPrecedence) {
  // Each version is greater than the one before it.
  const char* ascending[] = {"0.3.9",         "0.3.61",      "0.4.0-alpha", "0.4.0-alpha.1", "0.4.0-alpha.beta",
                             "0.4.0-beta.2",  "0.4.0-beta.11", "0.4.0-rc.1", "0.4.0",        "1.0.0"};
  // Compares neighbours both ways round, so a comparison that is right in one direction only is
  // caught. Ordering by plain text would fail on 0.3.9 before 0.3.61 and on beta.2 before beta.11,
  // as the numbers count as numbers; a pre-release comes before its release.
  for (std::size_t i = 1; i < std::size(ascending); ++i) {
    auto lower = parse_semantic_version(ascending[i - 1]);
    auto higher = parse_semantic_version(ascending[i]);
    ASSERT_TRUE(lower && higher) << ascending[i];
    EXPECT_LT(compare_versions(lower.value(), higher.value()), 0) << ascending[i - 1] << " < " << ascending[i];
    EXPECT_GT(compare_versions(higher.value(), lower.value()), 0) << ascending[i] << " > " << ascending[i - 1];
  }
  // Build metadata after "+" has no part in the order, so the two compare as equal.
  EXPECT_EQ(compare_versions(parse_semantic_version("0.3.61+build.7").value(), parse_semantic_version("0.3.61").value()),
            0);
}

TEST(SemanticVersionTest, RefusesWhatIsNotASemanticVersion) {
  // Besides wrong counts of parts, leading zeros are refused, in the pre-release too ("1.2.3-01").
  // The texts with slashes matter because an installed version is also the name of a folder under
  // versions/.
  for (const char* text : {"", "0.3", "0.3.61.1", "v0.4.0", "01.2.3", "1.2.x", "1.2.3-", "1.2.3-01", "1.2.3+",
                           "../../x", "1.2.3-a/b"}) {
    Result<SemanticVersion> parsed = parse_semantic_version(text);
    ASSERT_FALSE(parsed) << text;
    EXPECT_EQ(parsed.error(), std::string(text) + " is not a semantic version.");
  }
}

TEST(ReleaseManifestTest, ReadsThisPlatformsEntryOrTheTopLevelArchive) {
  // The entry of the other platform comes first, so taking the first entry instead of the matching
  // one would show.
  auto platform = parse_release_manifest(R"({"version":"0.4.0","notes":"Fixes","pub_date":"2026-01-02T03:04:05Z",
      "platforms":{"darwin-x86_64":{"url":"https://d/mac","signature":"m"},
                   "linux-x86_64":{"url":"https://d/linux.tar.gz","signature":"s"}}})");
  ASSERT_TRUE(platform) << platform.error();
  EXPECT_EQ(platform.value().version, "0.4.0");
  EXPECT_EQ(platform.value().notes, "Fixes");
  EXPECT_EQ(platform.value().pub_date, "2026-01-02T03:04:05Z");
  EXPECT_EQ(platform.value().archive_url, "https://d/linux.tar.gz");
  EXPECT_EQ(platform.value().signature, "s");

  // The platform's entry has an address but no signature, so it does not count and the archive at
  // the top level is used. Absent notes and pub_date are read as empty texts, not as errors.
  auto top = parse_release_manifest(R"({"version":"0.4.0","url":"https://d/any.tar.gz","signature":"t",
      "platforms":{"linux-x86_64":{"url":"https://d/no-signature"}}})");
  ASSERT_TRUE(top) << top.error();
  EXPECT_EQ(top.value().archive_url, "https://d/any.tar.gz");
  EXPECT_EQ(top.value().notes, "");
  EXPECT_EQ(top.value().pub_date, "");
}

TEST(ReleaseManifestTest, RefusesManifestsWithoutVersionOrArchive) {
  struct Case {
    const char* body;
    const char* error;
  };
  // The last case has an empty signature, which counts as none; with no archive at the top level
  // to fall back on, the manifest is refused.
  const Case cases[] = {
      {"[]", "the manifest is not a JSON object."},
      {"{not json", "the manifest is not a JSON object."},
      {R"({"platforms":{}})", "the manifest has no version."},
      {R"({"version":"0.4.0","platforms":{"darwin-x86_64":{"url":"https://d/m","signature":"s"}}})",
       "the manifest has no archive for linux-x86_64."},
      {R"({"version":"0.4.0","platforms":{"linux-x86_64":{"url":"https://d/m","signature":""}}})",
       "the manifest has no archive for linux-x86_64."},
  };
  for (const Case& c : cases) {
    auto parsed = parse_release_manifest(c.body);
    ASSERT_FALSE(parsed) << c.body;
    EXPECT_EQ(parsed.error(), c.error) << c.body;
  }
  // The brackets are balanced, so this is well-formed JSON nested 100,000 levels deep. It must end
  // in an ordinary refusal rather than exhaust the stack of a reader that recurses.
  const std::string deep = R"({"version":"0.4.0","url":"https://d/m","signature":"s","notes":)" +
                           std::string(100'000, '[') + std::string(100'000, ']') + "}";
  EXPECT_EQ(parse_release_manifest(deep).error(), "the manifest is not a JSON object.");
}

TEST(ReleaseManifestTest, KeepsOnlyRfc3339PublicationTimes) {
  // Fractions of a second and a numeric offset are allowed.
  EXPECT_TRUE(is_rfc3339_date_time("2026-01-02T03:04:05.123+01:00"));
  // RFC 3339 also allows lower-case "t" and "z", and second 60 for a leap second.
  EXPECT_TRUE(is_rfc3339_date_time("2026-12-31t23:59:60z"));
  // These fail for a missing time, a space in place of the "T", month 13, a missing offset, and
  // text that is no date.
  for (const char* text : {"2026-01-02", "2026-01-02 03:04:05Z", "2026-13-02T03:04:05Z", "2026-01-02T03:04:05",
                           "yesterday"}) {
    EXPECT_FALSE(is_rfc3339_date_time(text)) << text;
  }
}

}  // namespace
}  // namespace sevanto::updater
