/*
 * Checks how the updater recognises an installation it may change, and how it moves one to a new
 * version. Each test builds a small tree in a temporary folder, with a version folder and a
 * "current" link pointing at it. The recognition tests then spoil one condition at a time, such as
 * the link, write access or package ownership, and compare the exact error. The switching tests
 * look at the tree afterwards.
 */
#include "updater/install_layout.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/scoped_environment.h"

namespace sevanto::updater {
namespace {

class InstallLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = folder_.path() / "sevanto";
    std::filesystem::create_directories(root_ / "versions/0.3.61/bin");
    std::ofstream(root_ / "versions/0.3.61/bin/sevanto") << "old";
    // The link target is relative to the folder that holds the link, so it resolves wherever the
    // temporary folder lies.
    std::filesystem::create_directory_symlink("versions/0.3.61", root_ / "current");
  }
  sevanto::testing::TemporaryFolder folder_;
  std::filesystem::path root_;
};

TEST_F(InstallLayoutTest, RecognisesTheUpdatersOwnInstallation) {
  Result<InstallLayout> layout = find_managed_installation(root_ / "versions/0.3.61/bin/sevanto");
  ASSERT_TRUE(layout) << layout.error();
  EXPECT_EQ(layout.value().root, root_);
  EXPECT_EQ(layout.value().launcher(), root_ / "current/bin/sevanto");
}

TEST_F(InstallLayoutTest, RefusesCopiesItDidNotInstall) {
  // Without the link, the third path below is refused, although the same path is accepted in the
  // test above.
  std::filesystem::remove(root_ / "current");
  for (const std::filesystem::path& executable :
       {std::filesystem::path("/usr/bin/sevanto"), folder_.path() / "build/src/sevanto",
        root_ / "versions/0.3.61/bin/sevanto"}) {
    Result<InstallLayout> layout = find_managed_installation(executable);
    ASSERT_FALSE(layout) << executable;
    EXPECT_EQ(layout.error(), "Sevanto at " + executable.string() +
                                  " was not installed by its own updater; update it the way it was installed.");
    EXPECT_EQ(layout.error_kind(), ErrorKind::kPermission);
  }
}

TEST_F(InstallLayoutTest, RefusesAnInstallationItCannotWrite) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write everywhere; see the read-only mount below";
  // Only the root folder loses its write bit; the version folders keep theirs, so the refusal has
  // to come from the root itself.
  std::filesystem::permissions(root_, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  Result<InstallLayout> layout = find_managed_installation(root_ / "versions/0.3.61/bin/sevanto");
  // Write access comes back before any assertion can end the test, because the temporary folder
  // could not be removed without it.
  std::filesystem::permissions(root_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  ASSERT_FALSE(layout);
  EXPECT_EQ(layout.error(), "Sevanto cannot write to " + root_.string() + ": Permission denied.");
}

// Root may write to any folder, but not to a read-only mount: the reason
// holds for every user.
TEST_F(InstallLayoutTest, RefusesAnInstallationOnAReadOnlyMount) {
  const std::string root = root_.string();
  // Binding the folder onto itself gives it a mount of its own, which can then be made read-only
  // without touching the rest of the file system.
  if (std::system(("mount --bind '" + root + "' '" + root + "' 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "a bind mount needs root and a system that allows mounting";
  }
  // The status is only kept here. An assertion at this point would leave the test with the mount
  // still in place, so it is checked after the unmount.
  const int remounted = std::system(("mount -o remount,bind,ro '" + root + "' 2>/dev/null").c_str());
  Result<InstallLayout> layout = find_managed_installation(root_ / "versions/0.3.61/bin/sevanto");
  ASSERT_EQ(std::system(("umount '" + root + "'").c_str()), 0);
  ASSERT_EQ(remounted, 0);
  ASSERT_FALSE(layout);
  EXPECT_EQ(layout.error(), "Sevanto cannot write to " + root + ": Read-only file system.");
  EXPECT_EQ(layout.error_kind(), ErrorKind::kPermission);
}

TEST_F(InstallLayoutTest, RefusesACopyThePackageManagerOwns) {
  const auto lists = folder_.path() / "dpkg-info";
  std::filesystem::create_directories(lists);
  const auto executable = root_ / "versions/0.3.61/bin/sevanto";
  EXPECT_TRUE(find_managed_installation(executable, lists)) << "no list";
  // The listed path begins with the executable's own path, so a search for the path as mere text
  // would match wrongly; the entire line has to be equal.
  std::ofstream(lists / "sevanto.list") << "/.\n/usr\n" << executable.string() << "-helper\n";
  EXPECT_TRUE(find_managed_installation(executable, lists)) << "a list that names another file";
  // Appending leaves the near match in front and puts the real path in the middle of the list, so
  // the search must go on past the first lines.
  std::ofstream(lists / "sevanto.list", std::ios::app) << executable.string() << "\n/usr/share/doc\n";
  Result<InstallLayout> layout = find_managed_installation(executable, lists);
  ASSERT_FALSE(layout);
  EXPECT_EQ(layout.error(), "This copy of Sevanto is managed by your package manager; update it there.");
}

TEST_F(InstallLayoutTest, SwitchesCurrentToTheNewVersionAndKeepsTheOld) {
  const InstallLayout layout{root_};
  // This is the staging folder inside root_, spelled from the temporary folder.
  const auto unpacked = folder_.path() / "sevanto/staging/x/unpacked";
  std::filesystem::create_directories(unpacked / "bin");
  std::ofstream(unpacked / "bin/sevanto") << "new";
  // A leftover of an earlier attempt at the same version is replaced.
  std::filesystem::create_directories(root_ / "versions/0.4.0/stale");

  Result<void> switched = switch_to_version(layout, "0.4.0", unpacked);
  ASSERT_TRUE(switched) << switched.error();
  EXPECT_EQ(std::filesystem::read_symlink(root_ / "current"), "versions/0.4.0");
  // Opening the launcher goes through the "current" link, so reading "new" shows that the link
  // leads to the unpacked files.
  std::ifstream launcher(layout.launcher());
  std::string text;
  launcher >> text;
  EXPECT_EQ(text, "new");
  EXPECT_FALSE(std::filesystem::exists(root_ / "versions/0.4.0/stale"));
  EXPECT_TRUE(std::filesystem::exists(root_ / "versions/0.3.61/bin/sevanto"));
  // No temporary name may be left directly under the root once the switch is done.
  for (const auto& item : std::filesystem::directory_iterator(root_)) {
    EXPECT_FALSE(item.path().filename().string().ends_with(".tmp")) << item.path();
  }
}

// The version switched from stays, to go back to; older ones go.
TEST_F(InstallLayoutTest, KeepsOnlyThePreviousVersionBesideTheNewOne) {
  // Together with 0.3.61 from SetUp, which "current" points at, there are three old versions
  // before the switch.
  for (const char* old : {"0.3.59", "0.3.60"}) std::filesystem::create_directories(root_ / "versions" / old / "bin");
  const auto unpacked = root_ / "staging/x/unpacked";
  std::filesystem::create_directories(unpacked / "bin");
  std::ofstream(unpacked / "bin/sevanto") << "new";
  ASSERT_TRUE(switch_to_version(InstallLayout{root_}, "0.4.0", unpacked));
  std::vector<std::string> versions;
  for (const auto& item : std::filesystem::directory_iterator(root_ / "versions")) {
    versions.push_back(item.path().filename());
  }
  // Directory iteration has no fixed order, so the names are sorted before they are compared.
  std::sort(versions.begin(), versions.end());
  EXPECT_EQ(versions, (std::vector<std::string>{"0.3.61", "0.4.0"}));
  // The test put one entry, x, directly under staging, and exactly one is expected after the
  // switch.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_ / "staging"), {}), 1) << "old folders gone";
}

}  // namespace
}  // namespace sevanto::updater
