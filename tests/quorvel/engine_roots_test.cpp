/*
 * Checks which folders are listed as engine roots and where the application keeps its data, both
 * derived from environment variables. quorvel_roots lists the folder named by
 * SEVANTO_QUORVEL_HOME, then one in the user data folder, then one in the home folder, leaving out
 * repeats. The model and work folders hang on the first of these, so they fail when the list is
 * empty, as cache_dir does when it finds no user data folder.
 */
#include "quorvel/engine_roots.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/scoped_environment.h"
#include "quorvel/cache_dir.h"

namespace sevanto::quorvel {
namespace {

using sevanto::testing::ScopedEnvironment;
using Paths = std::vector<std::filesystem::path>;

TEST(EngineRootsTest, ListsTheRootsInOrderWithoutRepeats) {
  // Repeats are found by spelling, with doubled slashes, "." and a closing slash ignored, and the
  // first spelling is kept. A set but empty variable still counts as a root, while an unset one
  // gives none.
  const struct {
    const char* name;
    std::optional<std::string> quorvel_home;
    std::optional<std::string> xdg_data_home;
    std::optional<std::string> home;
    Paths roots;
  } cases[] = {
      {"defaults", std::nullopt, std::nullopt, "/home/u",
       {"/home/u/.local/share/Sevanto/quorvel", "/home/u/.sevanto/quorvel"}},
      {"variable first", "/opt/q", "/xdg", "/home/u", {"/opt/q", "/xdg/Sevanto/quorvel", "/home/u/.sevanto/quorvel"}},
      {"empty variable is the working folder", "", "/xdg", "/home/u",
       {"", "/xdg/Sevanto/quorvel", "/home/u/.sevanto/quorvel"}},
      {"variable not UTF-8", "/opt/\xff", "/xdg", "/home/u", {"/xdg/Sevanto/quorvel", "/home/u/.sevanto/quorvel"}},
      {"same root written differently", "/xdg//Sevanto/./quorvel/", "/xdg", "/home/u",
       {"/xdg//Sevanto/./quorvel/", "/home/u/.sevanto/quorvel"}},
      {"letter case differs", "/XDG/Sevanto/quorvel", "/xdg", "/home/u",
       {"/XDG/Sevanto/quorvel", "/xdg/Sevanto/quorvel", "/home/u/.sevanto/quorvel"}},
      {"'..' is not resolved", "/xdg/Sevanto/x/../quorvel", "/xdg", "/home/u",
       {"/xdg/Sevanto/x/../quorvel", "/xdg/Sevanto/quorvel", "/home/u/.sevanto/quorvel"}},
      {"no home", std::nullopt, "/xdg", std::nullopt, {"/xdg/Sevanto/quorvel"}},
      {"nothing at all", std::nullopt, std::nullopt, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnvironment environment;
    environment.set("SEVANTO_QUORVEL_HOME", c.quorvel_home);
    environment.set("XDG_DATA_HOME", c.xdg_data_home);
    environment.set("HOME", c.home);
    // Set so that any use of this variable would show up as a wrong root.
    environment.set("SEVANTO_DATA_DIR", "/never/used");
    EXPECT_EQ(quorvel_roots(), c.roots);
  }
}

TEST(EngineRootsTest, ModelsAndWorkLieInTheFirstRoot) {
  ScopedEnvironment environment;
  environment.set("SEVANTO_QUORVEL_HOME", "/opt/q");
  EXPECT_EQ(quorvel_models_dir().value(), "/opt/q/models");
  EXPECT_EQ(quorvel_work_dir().value(), "/opt/q/work");
  // An empty root joined with "models" is the relative path "models".
  environment.set("SEVANTO_QUORVEL_HOME", "");
  EXPECT_EQ(quorvel_models_dir().value(), "models");

  // Each of the three variables can supply a root, so all must be unset before the list is empty.
  environment.set("SEVANTO_QUORVEL_HOME", std::nullopt);
  environment.set("XDG_DATA_HOME", std::nullopt);
  environment.set("HOME", std::nullopt);
  EXPECT_EQ(quorvel_models_dir().error(), "Unable to resolve Quorvel data directory.");
  EXPECT_EQ(quorvel_work_dir().error(), "Unable to resolve Quorvel data directory.");
}

TEST(CacheDirTest, IsTheApplicationsFolderInTheUserDataFolder) {
  ScopedEnvironment environment;
  environment.set("HOME", "/home/u");
  environment.set("XDG_DATA_HOME", std::nullopt);
  environment.set("SEVANTO_DATA_DIR", "/never/used");
  EXPECT_EQ(cache_dir().value(), "/home/u/.local/share/com.sevanto.desktop");
  // XDG_DATA_HOME comes before HOME, which is still set here.
  environment.set("XDG_DATA_HOME", "/xdg");
  EXPECT_EQ(cache_dir().value(), "/xdg/com.sevanto.desktop");
  environment.set("XDG_DATA_HOME", std::nullopt);
  environment.set("HOME", std::nullopt);
  EXPECT_EQ(cache_dir().error(), "unknown path");
}

}  // namespace
}  // namespace sevanto::quorvel
