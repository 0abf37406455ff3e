/*
 * Checks the steps that decide where a download is saved: reducing the suggested name to a plain
 * file name, choosing the folder, and reserving a free path in it. The tests work on real
 * temporary folders, because the results depend on existing files, links and permissions. Failures
 * are expected as a Result whose message names the place concerned.
 */
#include "shell/download_destination.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/scoped_environment.h"

namespace sevanto::shell {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, which differs from the texts expected
// below.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DownloadDestinationTest, KeepsOnlyTheLastPathComponentAndNoDotNames) {
  // Slash and backslash both separate components, and only the part after the last one counts. If
  // that part is empty or made of dots alone, "download" replaces it, while a leading dot as in
  // ".bashrc" is kept.
  const struct {
    std::string_view suggested;
    std::string_view name;
  } cases[] = {
      {"sevanto-history-2025-03-01.md", "sevanto-history-2025-03-01.md"},
      {"../../.bashrc", ".bashrc"},
      {"/etc/passwd", "passwd"},
      {"a\\b\\evil.md", "evil.md"},
      {"dir/", "download"},
      {"", "download"},
      {".", "download"},
      {"..", "download"},
      {"x/...", "download"},
      {"Zoë 日本.md", "Zoë 日本.md"},
  };
  for (const auto& c : cases) EXPECT_EQ(safe_download_name(c.suggested), c.name) << c.suggested;
}

TEST(DownloadDestinationTest, UsesTheDownloadFolderCreatingItOrElseHome) {
  testing::TemporaryFolder temp;
  const std::string home = (temp.path() / "home").string();
  // The test creates neither home nor Downloads, so the missing parents must be made along with
  // the last folder.
  const fs::path downloads = temp.path() / "home/Downloads/nested";

  Result<std::string> chosen = download_folder(downloads.string(), home);
  ASSERT_TRUE(chosen) << chosen.failure().message;
  EXPECT_EQ(chosen.value(), downloads.string());
  EXPECT_TRUE(fs::is_directory(downloads));

  // An unset folder and an empty one both lead to home.
  EXPECT_EQ(download_folder(std::nullopt, home).value(), home);
  EXPECT_EQ(download_folder(std::string(), home).value(), home);

  // A file where the folder should be: a clear failure, nothing touched.
  std::ofstream(temp.path() / "blocker") << "keep";
  Result<std::string> blocked = download_folder((temp.path() / "blocker/sub").string(), home);
  ASSERT_FALSE(blocked);
  EXPECT_NE(blocked.failure().message.find("blocker"), std::string::npos) << blocked.failure().message;
  EXPECT_EQ(read_file(temp.path() / "blocker"), "keep");
}

TEST(DownloadDestinationTest, NeverOverwritesAndNumbersTheCopies) {
  testing::TemporaryFolder temp;
  const std::string folder = temp.path().string();
  std::ofstream(temp.path() / "notes.md") << "first export";

  // Nothing is written between these calls, yet the second gets (3): reserving a path already
  // creates the file, which keeps the next caller off it.
  EXPECT_EQ(reserve_download_path(folder, "notes.md").value(), (temp.path() / "notes (2).md").string());
  EXPECT_EQ(reserve_download_path(folder, "notes.md").value(), (temp.path() / "notes (3).md").string());
  EXPECT_EQ(read_file(temp.path() / "notes.md"), "first export");
  EXPECT_TRUE(fs::exists(temp.path() / "notes (2).md"));

  EXPECT_EQ(reserve_download_path(folder, ".bashrc").value(), (temp.path() / ".bashrc").string());
  // The dot that opens a name does not start an extension, so the number goes at the very end.
  EXPECT_EQ(reserve_download_path(folder, ".bashrc").value(), (temp.path() / ".bashrc (2)").string());
  EXPECT_EQ(reserve_download_path(folder, "archive.tar.gz").value(), (temp.path() / "archive.tar.gz").string());
  // Only the last extension is split off, so the number lands before .gz and not before .tar.
  EXPECT_EQ(reserve_download_path(folder, "archive.tar.gz").value(), (temp.path() / "archive.tar (2).gz").string());
}

TEST(DownloadDestinationTest, ADanglingLinkUnderTheNameIsNotFollowed) {
  testing::TemporaryFolder temp;
  // The link's target does not exist, so a check that follows links, as fs::exists does, would
  // call the name free, and opening it for writing could create elsewhere.md.
  fs::create_symlink(temp.path() / "elsewhere.md", temp.path() / "notes.md");
  EXPECT_EQ(reserve_download_path(temp.path().string(), "notes.md").value(), (temp.path() / "notes (2).md").string());
  EXPECT_FALSE(fs::exists(temp.path() / "elsewhere.md"));
}

TEST(DownloadDestinationTest, AnUnwritableFolderFailsWithItsReason) {
  // Root is not bound by the permission bits, so the expected failure would not occur.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  testing::TemporaryFolder temp;
  fs::permissions(temp.path(), fs::perms::owner_read | fs::perms::owner_exec);
  Result<std::string> path = reserve_download_path(temp.path().string(), "notes.md");
  // Restored before the assertions, since a failing ASSERT_FALSE leaves the test at once and would
  // skip this line, leaving the folder read-only.
  fs::permissions(temp.path(), fs::perms::owner_all);
  ASSERT_FALSE(path);
  EXPECT_EQ(path.failure().message,
            "Unable to save notes.md in " + temp.path().string() + ": Permission denied.");
  EXPECT_EQ(path.error_kind(), ErrorKind::kPermission);
}

}  // namespace
}  // namespace sevanto::shell
