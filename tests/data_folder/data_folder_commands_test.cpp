/*
 * Checks how the data folder is found, how it is opened for the user, and how files in it are
 * written. The folder comes from environment variables, so each test sets them through a
 * ScopedEnvironment and keeps its files in a TemporaryFolder. Opening goes to a RecordingOpener,
 * which notes the URIs it receives and can be told to fail. The write tests call the atomic writer
 * directly and look for wrong contents, wrong modes and leftover files, also with several threads
 * at work.
 */
#include "data_folder/data_folder_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <thread>
#include <vector>

#include "links/external_links.h"
#include "paths/data_folder.h"
#include "paths/small_files.h"
#include "support/scoped_environment.h"
#include "support/app_fakes.h"

namespace sevanto::data_folder {
namespace {

using sevanto::testing::RecordingOpener;
using sevanto::testing::read_file;

using testing::ScopedEnvironment;
using testing::TemporaryFolder;

// Directory order is unspecified, so the result suits comparison only where one name is expected,
// as in the callers here.
std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

TEST(DataFolderTest, ResolvesFromTheVariableOrTheUserDataFolder) {
  const struct {
    const char* name;
    std::optional<std::string> sevanto_data_dir;
    std::optional<std::string> xdg_data_home;
    std::optional<std::string> home;
    std::string expected;  // a path, or the error text
  } cases[] = {
      {"unset", std::nullopt, "/xdg/data", "/home/u", "/xdg/data/Sevanto"},
      {"set", "/srv/sevanto", "/xdg/data", "/home/u", "/srv/sevanto"},
      {"set, trailing space kept", "/srv/sevanto ", "/xdg/data", "/home/u", "/srv/sevanto "},
      {"set, relative", "data/here", "/xdg/data", "/home/u", "data/here"},
      {"set, without a home", "/srv/sevanto", std::nullopt, std::nullopt, "/srv/sevanto"},
      {"empty", "", "/xdg/data", "/home/u", "/xdg/data/Sevanto"},
      {"blank", " \t\n ", "/xdg/data", "/home/u", "/xdg/data/Sevanto"},
      {"blank, Unicode spaces", "\u00a0\u3000", "/xdg/data", "/home/u", "/xdg/data/Sevanto"},
      {"not UTF-8", "/srv/\xff\xfe", "/xdg/data", "/home/u", "/xdg/data/Sevanto"},
      {"default from home", std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/Sevanto"},
      {"relative XDG_DATA_HOME ignored", std::nullopt, "rel/data", "/home/u", "/home/u/.local/share/Sevanto"},
      {"no home", std::nullopt, std::nullopt, std::nullopt, "Unable to resolve local data directory."},
      {"blank, no home", "  ", std::nullopt, std::nullopt, "Unable to resolve local data directory."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnvironment environment;
    // All three variables are set in every case, with nullopt for an absent one, so the values of
    // the surrounding shell cannot change the result.
    environment.set("SEVANTO_DATA_DIR", c.sevanto_data_dir);
    environment.set("XDG_DATA_HOME", c.xdg_data_home);
    environment.set("HOME", c.home);
    Result<std::filesystem::path> folder = paths::sevanto_data_dir();
    // One column holds either outcome: the path as raw text on success, the error text otherwise.
    EXPECT_EQ(folder ? folder->native() : folder.error(), c.expected);
  }
}

class OpenDataFolderTest : public ::testing::Test {
 protected:
  // The members are built before this body runs. They are destroyed in reverse order, so the
  // environment goes before the folder its variables point into.
  OpenDataFolderTest() { testing::use_private_home(environment_, temporary_.path()); }

  TemporaryFolder temporary_;
  ScopedEnvironment environment_;
  RecordingOpener opener_;
};

TEST_F(OpenDataFolderTest, CreatesTheFolderOpensItAndAnswersItsPath) {
  // Two levels are missing, so both must be created. The space shows the difference between the
  // answer, which keeps the plain path, and the URI, which has "%20".
  const std::filesystem::path folder = temporary_.path() / "not yet/there";
  environment_.set("SEVANTO_DATA_DIR", folder.string());
  Result<std::string> answer = open_data_folder(opener_);
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ(*answer, folder.string());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // The temporary path is inserted unescaped, so this comparison relies on it holding no character
  // that a URI must encode.
  EXPECT_EQ(opener_.opened, std::vector<std::string>{"file://" + temporary_.path().string() + "/not%20yet/there"});
}

TEST_F(OpenDataFolderTest, AnswersAPathThatIsNotUtf8WithReplacementCharacters) {
  // The byte 0xFF never occurs in UTF-8. It goes into XDG_DATA_HOME because a SEVANTO_DATA_DIR
  // that is not UTF-8 is ignored in favour of the default folder.
  environment_.set("XDG_DATA_HOME", (temporary_.path() / "d\xff").string());
  Result<std::string> answer = open_data_folder(opener_);
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ(*answer, temporary_.path().string() + "/d\uFFFD/Sevanto");
  // The URI keeps the real byte as %FF, so it still leads to the existing folder, while the answer
  // with U+FFFD is only fit for display.
  EXPECT_EQ(opener_.opened, std::vector<std::string>{"file://" + temporary_.path().string() + "/d%FF/Sevanto"});
}

TEST_F(OpenDataFolderTest, FailuresNameWhatWentWrong) {
  // A file where the folder should be.
  std::ofstream(temporary_.path() / "taken") << "x";
  environment_.set("SEVANTO_DATA_DIR", (temporary_.path() / "taken/Sevanto").string());
  Result<std::string> answer = open_data_folder(opener_);
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "Unable to prepare the data folder: Not a directory");
  // The folder is prepared first; when that fails, the opener is not called.
  EXPECT_TRUE(opener_.opened.empty());

  environment_.set("SEVANTO_DATA_DIR", (temporary_.path() / "fine").string());
  // From here on the folder can be created, so the failure comes from the opener and its text is
  // appended to the message.
  opener_.failure = "Failed to execute child process";
  answer = open_data_folder(opener_);
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "Unable to open the data folder: Failed to execute child process");
  // No file manager at all: the user is told where the path is shown.
  opener_.failure = "No application is registered as handling this file";
  // With this kind the opener's own text is dropped for a fixed hint; the case before shows that
  // another kind keeps it.
  opener_.failure_kind = ErrorKind::kNotFound;
  answer = open_data_folder(opener_);
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "Unable to open the data folder automatically. Its path is shown under Settings \u203a Privacy.");
  opener_.failure_kind = ErrorKind::kOther;
  EXPECT_TRUE(std::filesystem::is_directory(temporary_.path() / "fine")) << "the created folder stays";

  // Without any of the three variables no path can be found, and that error is answered without a
  // prefix.
  environment_.set("SEVANTO_DATA_DIR", std::nullopt);
  environment_.set("XDG_DATA_HOME", std::nullopt);
  environment_.set("HOME", std::nullopt);
  answer = open_data_folder(opener_);
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "Unable to resolve local data directory.");
}

TEST(AtomicWriteTest, WritesTheWholeFileWithItsModeAndLeavesNoTemporaryFile) {
  TemporaryFolder temporary;
  const std::filesystem::path target = temporary.path() / "a/b/state.json";
  // The parents a/b do not exist yet, so the first write has to create them; the second has to
  // replace an existing file.
  ASSERT_TRUE(paths::write_file_atomically(target, "first", 0600));
  ASSERT_TRUE(paths::write_file_atomically(target, "second", 0600));
  EXPECT_EQ(read_file(target), "second");
  struct stat metadata {};
  ASSERT_EQ(::stat(target.c_str(), &metadata), 0);
  // The mask keeps the nine permission bits and drops the file type that st_mode also carries.
  EXPECT_EQ(metadata.st_mode & 0777, 0600u);
  EXPECT_EQ(names_in(target.parent_path()), std::vector<std::string>{"state.json"});
}

TEST(AtomicWriteTest, AFailedRenameLeavesTheTargetAndNoTemporaryFile) {
  TemporaryFolder temporary;
  const std::filesystem::path target = temporary.path() / "state.json";
  // A file cannot be renamed over a folder, so the write fails at its last step, when the
  // temporary file already exists and has to be cleaned up.
  std::filesystem::create_directories(target / "inside");
  Result<void> written = paths::write_file_atomically(target, "bytes");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error(), "Unable to write state.json: Is a directory.");
  EXPECT_EQ(names_in(temporary.path()), std::vector<std::string>{"state.json"});
}

// Two writers of one file (a transcription fallback and a calibration, say)
// must never leave a mixture behind.
TEST(AtomicWriteTest, ConcurrentWritersNeverTearTheFile) {
  TemporaryFolder temporary;
  const std::filesystem::path target = temporary.path() / "profile.json";
  // Each content repeats one letter and the lengths differ, so a mixture, a cut-off copy or a
  // leftover tail equals neither of them.
  const std::string contents[] = {std::string(256 * 1024, 'a'), std::string(128 * 1024, 'b')};
  // The file must exist before the reader starts, because a failed read also counts as torn.
  ASSERT_TRUE(paths::write_file_atomically(target, contents[0]));
  std::atomic<bool> writing{true};
  std::vector<std::thread> writers;
  for (const std::string& content : contents) {
    writers.emplace_back([&target, &content] {
      for (int i = 0; i < 100; ++i) ASSERT_TRUE(paths::write_file_atomically(target, content));
    });
  }
  // A plain int is enough: only the reader thread changes it, and it is read here after join.
  int torn = 0;
  std::thread reader([&] {
    while (writing) {
      Result<std::string> seen = paths::read_whole_file(target);
      if (!seen || (*seen != contents[0] && *seen != contents[1])) ++torn;
    }
  });
  // The writers are joined before the flag is lowered, so the reader keeps checking until the last
  // write is done.
  for (std::thread& writer : writers) writer.join();
  writing = false;
  reader.join();
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(names_in(temporary.path()), std::vector<std::string>{"profile.json"});
}

}  // namespace
}  // namespace sevanto::data_folder
