/*
 * Checks how model files are located, validated and chosen across three engine data roots. The
 * fixture points the environment at a temporary folder, so the roots come out as first_, second_
 * and third_, and the tests plant sparse model files, selection files, pipes and links below them.
 * The lookups build on that root order, and the last fixture test joins lookup, selection and the
 * environment variable into one choice. A separate test without the fixture covers the functions
 * that work on file names alone.
 */
#include "quorvel/model_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "quorvel/engine_roots.h"
#include "quorvel/model_selection.h"
#include "quorvel_test_support.h"
#include "support/app_fakes.h"
#include "support/scoped_environment.h"

namespace sevanto::quorvel {
namespace {

using sevanto::testing::ScopedEnvironment;
using sevanto::testing::TemporaryFolder;
using testing::write_model_file;
using testing::write_text;
using Paths = std::vector<std::filesystem::path>;

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

// Three engine data roots in a temporary folder: $SEVANTO_QUORVEL_HOME, the
// data folder's and the home folder's.
class ModelFilesTest : public ::testing::Test {
 protected:
  // The roots are derived from environment variables, so these have to be set before a test calls
  // into the engine. SEVANTO_WHISPER_MODEL is unset because a value inherited from the shell would
  // outrank the files a test installs.
  ModelFilesTest() {
    sevanto::testing::use_private_home(environment_, temporary_.path());
    environment_.set("SEVANTO_QUORVEL_HOME", first_.string());
    environment_.set("SEVANTO_WHISPER_MODEL", std::nullopt);
  }

  // A valid file of `id` (standard catalogue) at `path`.
  void install(const std::filesystem::path& path, const std::string& id) {
    // Writes the smallest size that still passes validation, with the default magic. The id must
    // be in the standard catalogue, since its spec is dereferenced.
    write_model_file(path, minimum_model_size(*catalogue_.model_spec(id)));
  }

  TemporaryFolder temporary_;
  ScopedEnvironment environment_;
  const ModelCatalogue& catalogue_ = ModelCatalogue::standard();
  const std::filesystem::path first_ = temporary_.path() / "first";
  const std::filesystem::path second_ = temporary_.path() / "home/.local/share/Sevanto/quorvel";
  const std::filesystem::path third_ = temporary_.path() / "home/.sevanto/quorvel";
};

TEST_F(ModelFilesTest, SearchesEveryRootsModelsThenWhisperFolder) {
  ASSERT_EQ(quorvel_roots(), (Paths{first_, second_, third_}));
  const Paths everywhere = {
      first_ / "models/ggml-base.bin",  first_ / "whisper.cpp/models/ggml-base.bin",
      second_ / "models/ggml-base.bin", second_ / "whisper.cpp/models/ggml-base.bin",
      third_ / "models/ggml-base.bin",  third_ / "whisper.cpp/models/ggml-base.bin",
  };
  for (const std::filesystem::path& file : everywhere) {
    SCOPED_TRACE(file);
    install(file, "base");
    EXPECT_EQ(raw_model_paths_for_id("base"), Paths{file});
    EXPECT_EQ(model_paths_for_id(catalogue_, "base"), Paths{file});
    std::filesystem::remove(file);
  }
  // In search order, whatever lies there; only the valid ones count as models.
  for (const std::filesystem::path& file : everywhere) install(file, "base");
  // Entry 1 shrinks to 10 bytes and entry 2 becomes a folder; the file has to go first, as a
  // folder cannot be made over it. The raw list still names all six paths, while the checked list
  // keeps 0, 3, 4 and 5.
  std::filesystem::resize_file(everywhere[1], 10);
  std::filesystem::remove(everywhere[2]);
  std::filesystem::create_directories(everywhere[2]);
  EXPECT_EQ(raw_model_paths_for_id("base"), everywhere);
  EXPECT_EQ(model_paths_for_id(catalogue_, "base"),
            (Paths{everywhere[0], everywhere[3], everywhere[4], everywhere[5]}));
  EXPECT_EQ(model_paths_for_id(catalogue_, "other"), Paths{});
}

TEST_F(ModelFilesTest, ValidityNeedsTheMagicAndThreeFifthsOfTheNominalSize) {
  const std::filesystem::path file = first_ / "models/ggml-small.bin";
  const std::uint64_t nominal = 469 * kMiB;
  // The nominal 469 MiB are 491782144 bytes, and three fifths, cut to a whole byte, are 295069286.
  // The texts round sizes up to whole MiB: 281.4 becomes 282 both for that minimum and for one
  // byte less, and 59 % (276.7) becomes 277.
  const struct {
    const char* name;
    std::uint64_t size;
    std::string magic;
    std::string error;  // empty: valid
  } cases[] = {
      {"60 %", nominal * 3 / 5, "lmgg", ""},
      {"whole", nominal, "lmgg", ""},
      {"one byte short of 60 %", nominal * 3 / 5 - 1, "lmgg",
       "Small model file looks incomplete. Expected at least 282 MB, got 282 MB."},
      {"59 %", nominal * 59 / 100, "lmgg", "Small model file looks incomplete. Expected at least 282 MB, got 277 MB."},
      {"magic in the other byte order", nominal, "ggml",
       file.string() + " is not a recognized Sevanto local model file."},
      {"no magic", nominal, std::string(4, '\0'), file.string() + " is not a recognized Sevanto local model file."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_model_file(file, c.size, c.magic);
    Result<void> valid = validate_model_file(catalogue_, "small", file);
    EXPECT_EQ(valid ? "" : valid.error(), c.error);
  }

  // The last case left a file with zero bytes for a magic, so a good one is written again; the
  // link check below depends on it. Ids are compared exactly, which makes the label Small an
  // unknown model.
  write_model_file(file, nominal);
  EXPECT_EQ(validate_model_file(catalogue_, "Small", file).error(), "Unsupported Quorvel model: Small");
  EXPECT_EQ(validate_model_file(catalogue_, "small", first_ / "models/none.bin").error(),
            "Unable to inspect downloaded model: No such file or directory.");
  EXPECT_EQ(validate_model_file(catalogue_, "small", first_).error(), "Quorvel model path must point to a .bin file.");
  // The name ends in .bin, so it is the kind of file that gets refused. A plain open for reading
  // would wait for a writer that never comes.
  const std::filesystem::path pipe = first_ / "models/pipe.bin";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(validate_model_file(catalogue_, "small", pipe).error(), "Quorvel model path must point to a .bin file.");
  const std::filesystem::path link = first_ / "models/link.bin";
  std::filesystem::create_symlink(file, link);
  EXPECT_TRUE(validate_model_file(catalogue_, "small", link)) << "links are followed";
}

TEST_F(ModelFilesTest, TheFirstRootWithACatalogueIdGivesTheSelection) {
  // Each root is judged by itself: white space around the text is trimmed, and content that is not
  // exactly one catalogue id passes the question on to the next root. With "huge", no file and
  // "large-v3", the third root answers.
  const struct {
    const char* name;
    std::optional<std::string> first, second, third;
    std::optional<std::string> selected;
  } cases[] = {
      {"none", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"bare id", "small", std::nullopt, std::nullopt, "small"},
      {"id between white space", " \n small \r\n\t", std::nullopt, std::nullopt, "small"},
      {"first root wins", "base", "small", std::nullopt, "base"},
      {"a label is no id", "Small", "tiny", std::nullopt, "tiny"},
      {"unknown id", "huge", std::nullopt, "large-v3", "large-v3"},
      {"not UTF-8", "sma\xffll", "base", std::nullopt, "base"},
      {"two ids", "small base", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::pair<std::filesystem::path, std::optional<std::string>> files[] = {
        {first_, c.first}, {second_, c.second}, {third_, c.third}};
    // Removing the file first keeps a root without content from answering with the text of the
    // case before; a missing file is no error to remove.
    for (const auto& [root, content] : files) {
      std::filesystem::remove(root / "selected-model.txt");
      if (content) write_text(root / "selected-model.txt", *content);
    }
    EXPECT_EQ(selected_model_id(catalogue_), c.selected);
  }
}

TEST_F(ModelFilesTest, ASelectionFileThatIsNoRegularFileIsPassedOverAtOnce) {
  std::filesystem::create_directories(first_);
  ASSERT_EQ(::mkfifo((first_ / "selected-model.txt").c_str(), 0600), 0);
  std::filesystem::create_directories(second_);
  // /dev/zero never reaches an end, so reading the link's target whole would not finish, and the
  // pipe in the first root would wait for a writer. Both are skipped and the third root answers.
  std::filesystem::create_symlink("/dev/zero", second_ / "selected-model.txt");
  write_text(third_ / "selected-model.txt", "tiny");
  EXPECT_EQ(selected_model_id(catalogue_), "tiny");
}

TEST_F(ModelFilesTest, WritingTheSelectionReplacesTheFirstRootsFile) {
  write_text(first_ / "selected-model.txt", "large-v3-turbo-q5_0\n");
  ASSERT_TRUE(write_selected_model(catalogue_, "base"));
  EXPECT_EQ(sevanto::testing::read_file(first_ / "selected-model.txt"), "base");

  std::filesystem::remove_all(first_);
  ASSERT_TRUE(write_selected_model(catalogue_, "tiny"));
  EXPECT_EQ(sevanto::testing::read_file(first_ / "selected-model.txt"), "tiny") << "folders are created";
  EXPECT_EQ(write_selected_model(catalogue_, "Tiny").error(), "Unsupported Quorvel model: Tiny");

  std::filesystem::remove(first_ / "selected-model.txt");
  ASSERT_EQ(::mkfifo((first_ / "selected-model.txt").c_str(), 0600), 0);
  EXPECT_FALSE(write_selected_model(catalogue_, "tiny")) << "a pipe without a reader fails instead of blocking";

  environment_.set("SEVANTO_QUORVEL_HOME", std::nullopt);
  environment_.set("HOME", std::nullopt);
  environment_.set("XDG_DATA_HOME", std::nullopt);
  EXPECT_EQ(write_selected_model(catalogue_, "tiny").error(), "Unable to resolve Quorvel data directory.");
  EXPECT_EQ(selection_path().error(), "Unable to resolve Quorvel data directory.");
}

TEST_F(ModelFilesTest, ModelChoiceFollowsVariableSelectionThenCatalogueOrder) {
  EXPECT_EQ(resolve_model_path(catalogue_), std::nullopt);

  install(third_ / "models/ggml-small.bin", "small");
  install(second_ / "whisper.cpp/models/ggml-base.bin", "base");
  EXPECT_EQ(resolve_model_path(catalogue_), second_ / "whisper.cpp/models/ggml-base.bin") << "catalogue order";

  write_text(first_ / "selected-model.txt", "small");
  EXPECT_EQ(resolve_model_path(catalogue_), third_ / "models/ggml-small.bin") << "the selection";

  write_text(first_ / "selected-model.txt", "large-v3");
  EXPECT_EQ(resolve_model_path(catalogue_), second_ / "whisper.cpp/models/ggml-base.bin")
      << "a selection without a file falls through";

  const std::filesystem::path custom = temporary_.path() / "my-model.bin";
  write_text(custom, "not a model at all");
  environment_.set("SEVANTO_WHISPER_MODEL", custom.string());
  EXPECT_EQ(resolve_model_path(catalogue_), custom) << "used unvalidated";
  // A variable naming a missing file is ignored. The selection still says large-v3, which is not
  // installed, so the choice goes on to the installed base model.
  environment_.set("SEVANTO_WHISPER_MODEL", (temporary_.path() / "missing.bin").string());
  EXPECT_EQ(resolve_model_path(catalogue_), second_ / "whisper.cpp/models/ggml-base.bin");
}

TEST(ModelFileNamesTest, StemsExtensionsAndIds) {
  // An empty extension and no extension differ: "model." has an empty one, "model" has none, and a
  // name that only starts with a dot keeps it in the stem. A path without a final name, such as
  // "/" or "/m/..", gives nothing for all three.
  const struct {
    const char* path;
    std::optional<std::string> name, stem, extension;
  } cases[] = {
      {"/m/ggml-small.bin", "ggml-small.bin", "ggml-small", "bin"},
      {"/m/custom.model.BIN", "custom.model.BIN", "custom.model", "BIN"},
      {"/m/.bin", ".bin", ".bin", std::nullopt},
      {"/m/model.", "model.", "model", ""},
      {"/m/model", "model", "model", std::nullopt},
      {"/m/folder.bin/", "folder.bin", "folder", "bin"},
      {"/", std::nullopt, std::nullopt, std::nullopt},
      {"/m/..", std::nullopt, std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(file_name_of(c.path), c.name);
    EXPECT_EQ(file_stem_of(c.path), c.stem);
    EXPECT_EQ(file_extension_of(c.path), c.extension);
  }
  // Only the whole prefix "ggml-" is cut off, so "ggml" stays as it is and "ggml-" leaves an empty
  // id. A byte that is not UTF-8 turns into U+FFFD, whose three bytes are ef bf bd.
  EXPECT_EQ(model_id_from_file_stem("ggml-small"), "small");
  EXPECT_EQ(model_id_from_file_stem("ggml-"), "");
  EXPECT_EQ(model_id_from_file_stem("ggml"), "ggml");
  EXPECT_EQ(model_id_from_file_stem("my-model"), "my-model");
  EXPECT_EQ(model_id_from_file_stem("ggml-\xff"), "\xef\xbf\xbd");
  EXPECT_EQ(model_file_name("large-v3"), "ggml-large-v3.bin");
}

}  // namespace
}  // namespace sevanto::quorvel
