/*
 * Checks the six paths reported for the user's data, as a struct and as JSON. Each test sets the
 * environment variables behind those paths and compares the result with paths built from a private
 * home. Two variables move separate parts of the answer: one the data folder, the other the
 * engine's folders. The remaining tests cover bytes that are not UTF-8 and an environment without
 * a home.
 */
#include "data_folder/data_locations.h"

#include <gtest/gtest.h>

#include "support/scoped_environment.h"

namespace sevanto::data_folder {
namespace {

using testing::ScopedEnvironment;
using testing::TemporaryFolder;

class DataLocationsTest : public ::testing::Test {
 protected:
  DataLocationsTest() { testing::use_private_home(environment_, temporary_.path()); }

  TemporaryFolder temporary_;
  ScopedEnvironment environment_;
  // Members are initialised in the order they are declared, so temporary_ must stay above home_,
  // and home_ above data_home_.
  const std::string home_ = (temporary_.path() / "home").string();
  const std::string data_home_ = home_ + "/.local/share";
};

TEST_F(DataLocationsTest, AnswersTheSixPathsInOrder) {
  // Moves dataDir only; the history database and the engine folders are still expected under the
  // default data home.
  environment_.set("SEVANTO_DATA_DIR", "/srv/sevanto data");
  Result<DataLocations> locations = data_locations();
  ASSERT_TRUE(locations) << locations.error();
  // An ordered_json keeps its keys in insertion order, so comparing the dumped texts checks the
  // order as well as the values.
  EXPECT_EQ(to_json(*locations).dump(),
            nlohmann::ordered_json({
                                       {"dataDir", "/srv/sevanto data"},
                                       {"historyDb", data_home_ + "/Sevanto/local.sqlite3"},
                                       {"modelsRoot", data_home_ + "/Sevanto/quorvel/models"},
                                       {"workDir", data_home_ + "/Sevanto/quorvel/work"},
                                       {"cacheDir", data_home_ + "/com.sevanto.desktop"},
                                       {"webViewDir", data_home_ + "/com.sevanto.desktop/webview"},
                                   })
                .dump());
  EXPECT_FALSE(std::filesystem::exists(home_)) << "reporting creates nothing";
}

TEST_F(DataLocationsTest, EnginePathsFollowTheEngineHome) {
  // Replaces the whole "Sevanto/quorvel" part: models and work then sit directly below this
  // folder, and the data folder does not move.
  environment_.set("SEVANTO_QUORVEL_HOME", "/opt/quorvel");
  Result<DataLocations> locations = data_locations();
  ASSERT_TRUE(locations) << locations.error();
  EXPECT_EQ(locations->data_dir, data_home_ + "/Sevanto");
  EXPECT_EQ(locations->models_root, "/opt/quorvel/models");
  EXPECT_EQ(locations->work_dir, "/opt/quorvel/work");
}

TEST_F(DataLocationsTest, PathsThatAreNotUtf8AreAnsweredWithReplacementCharacters) {
  environment_.set("XDG_DATA_HOME", "/data/\xff");
  Result<DataLocations> locations = data_locations();
  ASSERT_TRUE(locations) << locations.error();
  EXPECT_EQ(locations->data_dir, "/data/\uFFFD/Sevanto");
  EXPECT_EQ(locations->history_db, "/data/\uFFFD/Sevanto/local.sqlite3");
  EXPECT_EQ(locations->cache_dir, "/data/\uFFFD/com.sevanto.desktop");
}

TEST_F(DataLocationsTest, TheCacheFolderErrorComesFirst) {
  environment_.set("SEVANTO_DATA_DIR", "/srv/sevanto");
  environment_.set("XDG_DATA_HOME", std::nullopt);
  environment_.set("HOME", std::nullopt);
  Result<DataLocations> locations = data_locations();
  ASSERT_FALSE(locations);
  // This text differs from "Unable to resolve local data directory.", the data folder's own error,
  // so it shows which lookup was reported.
  EXPECT_EQ(locations.error(), "unknown path");
}

}  // namespace
}  // namespace sevanto::data_folder
