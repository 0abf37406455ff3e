/*
 * Writes small archives, extracts them and checks both the answer and the disk. The target lies
 * two levels below a temporary folder, so that whatever climbs out of it still lands where
 * written_outside can find it. Refusals must name the offending entry, and the tests that go
 * through several cases delete the stage folder before each one, so that no case sees the
 * leftovers of another.
 */
#include "updater/safe_extract.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <fstream>

#include "archive_writer.h"
#include "support/scoped_environment.h"

namespace sevanto::updater {
namespace {

using testing::ArchiveEntry;

class SafeExtractTest : public ::testing::Test {
 protected:
  // The archive is extracted into <folder>/stage/target, so an escape to
  // "..", "../.." or an absolute path under the folder would be seen.
  Result<void> extract(const std::vector<ArchiveEntry>& entries) {
    const auto archive = folder_.path() / "update.tar.gz";
    // EXPECT rather than ASSERT, because ASSERT returns without a value and would not compile in a
    // function that returns a Result.
    EXPECT_TRUE(testing::write_archive(archive, entries));
    // The fixture makes neither stage nor target; the extraction has to create them.
    return extract_archive_safely(archive, target());
  }
  std::filesystem::path target() const { return folder_.path() / "stage" / "target"; }
  // Everything under the folder outside the target, but the archive.
  std::vector<std::string> written_outside() const {
    std::vector<std::string> found;
    // The iterator does not follow links to folders, so a link that leads out is not walked
    // through.
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder_.path())) {
      const auto relative = item.path().lexically_relative(folder_.path()).string();
      // The parent folder "stage" is expected, but a file beside the target is not:
      // "../escaped.txt" would land as stage/escaped.txt and be reported.
      if (relative == "update.tar.gz" || relative == "stage" || relative.starts_with("stage/target")) continue;
      found.push_back(relative);
    }
    return found;
  }

  sevanto::testing::TemporaryFolder folder_;
};

TEST_F(SafeExtractTest, ExtractsFilesFoldersAndInnerLinksWithTheirModes) {
  // Only bin/ has an entry of its own; the share folders must be made from the paths of the files
  // in them.
  Result<void> extracted = extract({
      {.name = "bin/", .type = AE_IFDIR, .perm = 0755},
      {.name = "bin/sevanto", .content = "program", .perm = 04755},
      {.name = "share/sevanto/readme.txt", .content = "hello"},
      {.name = "share/sevanto/same.txt", .type = AE_IFLNK, .link = "readme.txt"},
      {.name = "share/up.txt", .type = AE_IFLNK, .link = "../bin/sevanto"},
  });
  ASSERT_TRUE(extracted) << extracted.error();
  struct stat program {};
  ASSERT_EQ(::stat((target() / "bin/sevanto").c_str(), &program), 0);
  EXPECT_EQ(program.st_mode & 07777, 0755u) << "set-user-id dropped, the rest kept";
  EXPECT_EQ(std::filesystem::read_symlink(target() / "share/sevanto/same.txt"), "readme.txt");
  // Opened through the link: ../bin/sevanto, seen from share, is the program inside the target, so
  // its content must come back.
  std::ifstream readme(target() / "share/up.txt");
  std::string text;
  readme >> text;
  EXPECT_EQ(text, "program");
  EXPECT_TRUE(written_outside().empty());
}

TEST_F(SafeExtractTest, RefusesEntriesThatWouldLandOutsideTheTarget) {
  // An absolute path that still lies in the temporary folder, so a file written there would be
  // found.
  const std::string outside = (folder_.path() / "absolute.txt").string();
  // Both "bin/../../escaped.txt" and the link from bin to "../../escaped" go up twice from
  // target/bin and so end in stage, one level too high.
  const std::vector<std::pair<std::string, ArchiveEntry>> cases = {
      {"../escaped.txt", {.name = "../escaped.txt", .content = "x"}},
      {"bin/../../escaped.txt", {.name = "bin/../../escaped.txt", .content = "x"}},
      {"absolute path", {.name = outside, .content = "x"}},
      {"link leaving the target", {.name = "bin/out", .type = AE_IFLNK, .link = "../../escaped"}},
      {"absolute link", {.name = "passwd", .type = AE_IFLNK, .link = "/etc/passwd"}},
      {"hard link", {.name = "hard", .type = AE_IFREG, .link = "/etc/passwd", .hard_link = true}},
      {"device", {.name = "null", .type = AE_IFCHR}},
      {"fifo", {.name = "pipe", .type = AE_IFIFO}},
  };
  for (const auto& [label, entry] : cases) {
    std::filesystem::remove_all(folder_.path() / "stage");
    // A harmless entry comes first, so the refusal has to come from the second one and not from an
    // archive with nothing good in it.
    Result<void> extracted = extract({{.name = "bin/sevanto", .content = "program"}, entry});
    ASSERT_FALSE(extracted) << label;
    EXPECT_EQ(extracted.error(), "the update archive holds an unsafe entry: " + entry.name + ".") << label;
    EXPECT_EQ(extracted.error_kind(), ErrorKind::kIntegrity) << label;
    EXPECT_EQ(written_outside(), std::vector<std::string>()) << label;
  }
}

// A link to "." passes the check of its own target; a second link written
// through it would resolve one level higher than it reads.
TEST_F(SafeExtractTest, RefusesWritingThroughALinkOfTheArchive) {
  // "here/up" reads as a link from here/ back to the target. As here is the target itself, the
  // link would be made there, and its ".." would mean stage; the third entry would then land in
  // stage/escaped.txt. The refusal already names the second entry.
  Result<void> extracted = extract({
      {.name = "here", .type = AE_IFLNK, .link = "."},
      {.name = "here/up", .type = AE_IFLNK, .link = ".."},
      {.name = "here/up/escaped.txt", .content = "x"},
  });
  ASSERT_FALSE(extracted);
  EXPECT_EQ(extracted.error(), "the update archive holds an unsafe entry: here/up.");
  EXPECT_TRUE(written_outside().empty());
}

// Links judged by where they resolve: each link of a chain reads as staying
// inside, yet the chain climbs out, whatever its depth and whichever order
// the archive lists them in.
TEST_F(SafeExtractTest, RefusesChainsOfLinksThatResolveOutside) {
  // With depth 2, d1 and d2 both resolve to the target, so "d2/.." is stage although it reads as
  // the target. share/out then leads through up to stage/escaped.txt.
  auto chain = [](int depth) {
    // d1 -> ".", d2 -> "d1/.", ..., up -> "d<depth>/..", out -> "../up/escaped.txt"
    std::vector<ArchiveEntry> links = {{.name = "d1", .type = AE_IFLNK, .link = "."}};
    for (int i = 2; i <= depth; ++i) {
      links.push_back({.name = "d" + std::to_string(i), .type = AE_IFLNK, .link = "d" + std::to_string(i - 1) + "/."});
    }
    links.push_back({.name = "up", .type = AE_IFLNK, .link = "d" + std::to_string(depth) + "/.."});
    links.push_back({.name = "share/out", .type = AE_IFLNK, .link = "../up/escaped.txt"});
    return links;
  };
  struct Case {
    std::string label;
    std::vector<ArchiveEntry> entries;
    std::string refused;
  };
  std::vector<ArchiveEntry> reversed = chain(15);
  std::reverse(reversed.begin(), reversed.end());
  // The chains are refused under the same name in either order, so the report does not depend on
  // how the archive lists its entries. In the last case "b/.." looks harmless while b does not
  // exist; a leads out only once b has become a link to ".".
  const std::vector<Case> cases = {
      {"one link deep", chain(1), "share/out"},
      {"fifteen links deep", chain(15), "share/out"},
      {"listed last to first", reversed, "share/out"},
      {"a link made to . only later", {{.name = "a", .type = AE_IFLNK, .link = "b/.."}, {.name = "b", .type = AE_IFLNK, .link = "."}},
       "a"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder_.path() / "stage");
    Result<void> extracted = extract(c.entries);
    ASSERT_FALSE(extracted) << c.label;
    EXPECT_EQ(extracted.error(), "the update archive holds an unsafe entry: " + c.refused + ".") << c.label;
    EXPECT_EQ(written_outside(), std::vector<std::string>()) << c.label;
  }
  std::filesystem::remove_all(folder_.path() / "stage");
  // d2 resolves to share, which the archive lists only later, and share/back goes through d2 to
  // share/x. All of it stays in the target, so links through links are not refused as such.
  Result<void> inside = extract({{.name = "d1", .type = AE_IFLNK, .link = "."},
                                 {.name = "d2", .type = AE_IFLNK, .link = "d1/d1/share"},
                                 {.name = "share/x", .content = "x"},
                                 {.name = "share/back", .type = AE_IFLNK, .link = "../d2/x"}});
  EXPECT_TRUE(inside) << "a chain that stays inside: " << inside.error();
}

TEST_F(SafeExtractTest, ReportsAnArchiveThatIsNotOne) {
  const auto archive = folder_.path() / "update.tar.gz";
  std::ofstream(archive) << "this is not a tar archive";
  Result<void> extracted = extract_archive_safely(archive, target());
  ASSERT_FALSE(extracted);
  // Only the start of the message is fixed here; the reason after it may vary.
  EXPECT_TRUE(extracted.error().starts_with("Unable to ")) << extracted.error();
  EXPECT_TRUE(written_outside().empty());
}

}  // namespace
}  // namespace sevanto::updater
