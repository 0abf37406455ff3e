/*
 * Checks how a bare program name is looked up on PATH: relative and empty entries are passed over,
 * and a match has to be an executable file. The fixture plants copies of one script in several
 * folders, each echoing a different text, and makes their parent the working folder, so a wrong
 * lookup would find something. The first test calls find_program directly; the second goes through
 * ProcessRunner, where the echoed text shows which copy ran.
 */
#include "process/program_search.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/scoped_environment.h"
#include "process/process_runner.h"

namespace sevanto::process {
namespace {

using sevanto::testing::ScopedEnvironment;
using sevanto::testing::TemporaryFolder;

constexpr const char* kProgram = "sevanto-test-program";

// A working folder holding the program itself and in "bin/" (where empty and
// relative PATH entries would find it), and absolute folders: "absolute/"
// with the program, "plain/" with a file of its name that is not
// executable, "folder/" with a folder of its name.
class ProgramSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    add_program(root() / kProgram, "working folder");
    add_program(root() / "bin" / kProgram, "relative entry");
    add_program(root() / "absolute" / kProgram, "absolute entry");
    std::filesystem::create_directories(root() / "plain");
    // A file made by a stream gets no execute permission, so this one has the right name and
    // content but cannot be run.
    std::ofstream(root() / "plain" / kProgram) << "#!/bin/sh\necho not executable\n";
    std::filesystem::create_directories(root() / "folder" / kProgram);
    std::filesystem::current_path(root());
  }
  void TearDown() override { std::filesystem::current_path(working_folder_); }

  const std::filesystem::path& root() const { return temporary_.path(); }
  std::string absolute(const char* folder) const { return (root() / folder).string(); }

  static void add_program(const std::filesystem::path& path, const std::string& says) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\necho " << says << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }

  ScopedEnvironment environment_;
  TemporaryFolder temporary_;
  // Read during construction, before SetUp moves into the temporary folder, so TearDown has the
  // original folder to go back to.
  std::filesystem::path working_folder_ = std::filesystem::current_path();
};

TEST_F(ProgramSearchTest, SearchesOnlyAbsoluteEntries) {
  // Order and spelling both matter. In the ninth row the search passes a file that is not
  // executable, a folder and an empty entry before it reaches "absolute". In the last row "bin" is
  // found because it is written as an absolute path, while "bin:.:" finds nothing.
  const struct {
    std::optional<std::string> path;
    std::optional<std::string> found;  // the folder, relative to root(); none: not found
  } cases[] = {
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {":", std::nullopt},
      {".", std::nullopt},
      {"bin:.:", std::nullopt},
      {":" + absolute("absolute"), "absolute"},
      {"bin:" + absolute("absolute"), "absolute"},
      {absolute("absolute") + ":", "absolute"},
      {absolute("plain") + ":" + absolute("folder") + "::" + absolute("absolute"), "absolute"},
      {absolute("plain") + ":" + absolute("folder"), std::nullopt},
      {absolute("bin") + ":" + absolute("absolute"), "bin"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.value_or("(unset)"));
    environment_.set("PATH", c.path);
    const std::optional<std::filesystem::path> found = find_program(kProgram);
    if (!c.found) {
      EXPECT_FALSE(found) << *found;
    } else {
      EXPECT_EQ(found, root() / *c.found / kProgram);
    }
  }
}

TEST_F(ProgramSearchTest, RunAndStartUseTheSearch) {
  const std::unique_ptr<ProcessRunner> runner = new_process_runner();
  environment_.set("PATH", ":bin:.:" + absolute("absolute"));
  Result<ProcessOutcome> outcome = runner->run({kProgram}, {});
  ASSERT_TRUE(outcome.ok()) << outcome.error();
  EXPECT_EQ(outcome->standard_output, "absolute entry\n");

  // The working folder and "bin/" still hold runnable copies, so not finding one shows that the
  // entries were skipped.
  environment_.set("PATH", ":bin:.");
  const std::string missing = std::string("Unable to start ") + kProgram + ": not found on PATH.";
  Result<ProcessOutcome> not_run = runner->run({kProgram}, {});
  ASSERT_FALSE(not_run.ok());
  EXPECT_EQ(not_run.error(), missing);
  EXPECT_EQ(not_run.error_kind(), ErrorKind::kNotFound);
  Result<void> not_started = runner->start_detached({kProgram});
  ASSERT_FALSE(not_started.ok());
  EXPECT_EQ(not_started.error(), missing);
  EXPECT_EQ(not_started.error_kind(), ErrorKind::kNotFound);
}

}  // namespace
}  // namespace sevanto::process
