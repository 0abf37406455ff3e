/*
 * Checks how the path of the database file follows from environment variables: an absolute
 * XDG_DATA_HOME wins, otherwise HOME with .local/share is used, and with neither there is an
 * error.
 */
#include "storage/database_path.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/scoped_environment.h"

namespace sevanto::storage {
namespace {

// Sets the variables that decide the path for one test and restores them.
class DatabasePathTest : public ::testing::Test {
 protected:
  void set(const std::string& name, const char* value) {
    // A null pointer removes the variable, while "" sets it to an empty value. The tests need both
    // states apart.
    environment_.set(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
  }

  sevanto::testing::ScopedEnvironment environment_;
};

TEST_F(DatabasePathTest, FollowsTheUsersDataFolderNotTheAppDataFolder) {
  const struct {
    const char* xdg_data_home;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/data/share", "/home/ada", "/data/share/Sevanto/local.sqlite3"},
      {nullptr, "/home/ada", "/home/ada/.local/share/Sevanto/local.sqlite3"},
      {"", "/home/ada", "/home/ada/.local/share/Sevanto/local.sqlite3"},
      {"relative/share", "/home/ada", "/home/ada/.local/share/Sevanto/local.sqlite3"},
      {"/data/share", nullptr, "/data/share/Sevanto/local.sqlite3"},
  };
  set("SEVANTO_DATA_DIR", "/elsewhere/sevanto-data");
  // SEVANTO_DATA_DIR stays set for all the cases, so a path that followed it would match no
  // expected value.
  for (const auto& c : cases) {
    set("XDG_DATA_HOME", c.xdg_data_home);
    set("HOME", c.home);
    Result<std::filesystem::path> path = database_path();
    ASSERT_TRUE(path) << c.expected;
    EXPECT_EQ(path->string(), c.expected);
  }
}

TEST_F(DatabasePathTest, NoDataFolderIsAnError) {
  set("XDG_DATA_HOME", nullptr);
  // The cast gives both list elements one type; a bare nullptr beside "" would not let the loop
  // deduce it.
  for (const char* home : {static_cast<const char*>(nullptr), ""}) {
    set("HOME", home);
    Result<std::filesystem::path> path = database_path();
    ASSERT_FALSE(path);
    EXPECT_EQ(path.error(), "Unable to resolve local data directory");
  }
}

}  // namespace
}  // namespace sevanto::storage
