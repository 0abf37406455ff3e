/*
 * Runs the list, select, import and delete commands on real files in a temporary folder and checks
 * both the answer and what is left on disk. The fixture points the environment at three engine
 * roots and builds one app object from a small catalogue, fake hardware and a record of running
 * downloads. Models are looked for in all the roots, while selections and imports are written to
 * the first. An import tests the file's size, then its digest, and a download of the same model
 * keeps it out.
 */
#include "process/process_runner.h"
#include "quorvel/model_commands.h"

#include <gtest/gtest.h>

#include "quorvel/downloads_in_progress.h"
#include "quorvel/hardware_probes.h"
#include "quorvel/quorvel_app.h"
#include "quorvel_test_support.h"
#include "support/app_fakes.h"
#include "support/scoped_environment.h"

namespace sevanto::quorvel {
namespace {

using json = nlohmann::ordered_json;
using sevanto::testing::read_file;
using sevanto::testing::ScopedEnvironment;
using sevanto::testing::TemporaryFolder;
using testing::kTestModelSize;
using testing::model_bytes;
using testing::write_model_file;
using testing::write_text;

// Shared by the code that expects a file of the right size but the wrong content to be refused.
const char kWrongDigestText[] =
    "The selected file is not the official Tiny model (checksum mismatch). Download it from the app instead, or email "
    "support@sevanto.app.";

// The commands over a three-model test catalogue in temporary engine roots.
class ModelCommandsTest : public ::testing::Test {
 protected:
  // This body runs after the members, app_ included, are built. The commands must therefore read
  // the environment when they are called, and tests that change a variable halfway rely on the
  // same.
  ModelCommandsTest() {
    sevanto::testing::use_private_home(environment_, temporary_.path());
    environment_.set("SEVANTO_QUORVEL_HOME", first_.string());
    environment_.set("SEVANTO_WHISPER_MODEL", std::nullopt);
    environment_.set("SEVANTO_WHISPER_CLI", std::nullopt);
    // This folder is not created, so no engine program of the machine can be found through PATH.
    // That is why a successful import still reports a missing runtime.
    environment_.set("PATH", (temporary_.path() / "no-programs").string());
  }

  // A file with the catalogue's digest for `seed` ('a' tiny, 'b' base, 'c' small).
  std::filesystem::path official_file(const std::string& name, char seed) {
    const std::filesystem::path file = temporary_.path() / "chosen" / name;
    write_text(file, model_bytes(kTestModelSize, seed));
    return file;
  }

  // Sorted, because a directory is listed in no fixed order. With the error code passed in, a
  // missing folder gives an empty list instead of an exception.
  std::vector<std::filesystem::path> files_in(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
  }

  // Declared first and so destroyed last: the paths below lie inside it.
  TemporaryFolder temporary_;
  ScopedEnvironment environment_;
  // The three roots in order of preference: the one named by SEVANTO_QUORVEL_HOME, the one in the
  // user's data folder, and the one in the home folder.
  const std::filesystem::path first_ = temporary_.path() / "first";
  const std::filesystem::path second_ = temporary_.path() / "home/.local/share/Sevanto/quorvel";
  const std::filesystem::path third_ = temporary_.path() / "home/.sevanto/quorvel";
  const ModelCatalogue catalogue_ = testing::test_catalogue();
  testing::FakeSystemProbe system_;
  HardwareProbes hardware_{system_, {.cache_path = [] { return std::optional<std::filesystem::path>(); }}};
  DownloadsInProgress downloads_;
  std::unique_ptr<process::ProcessRunner> runner_ = process::new_process_runner();
  // Must stay the last member, since it is built from the ones above.
  QuorvelApp app_{catalogue_, hardware_, downloads_, *runner_, std::nullopt};
};

TEST_F(ModelCommandsTest, ListsEveryModelWithItsFileAndTheSelection) {
  // The five extra bytes tell the real size of the file, which the list must show, from the plain
  // test size.
  write_model_file(second_ / "whisper.cpp/models/ggml-base.bin", kTestModelSize + 5);
  write_model_file(first_ / "models/ggml-small.bin", 10);  // too small to count
  // The selection is found although it lies in the second root and not in the first.
  write_text(second_ / "selected-model.txt", "small");

  const json listed = quorvel_models(app_);
  ASSERT_EQ(listed.size(), 3u);
  // Tiny has no file in any root, so path and size are null rather than left out.
  EXPECT_EQ(listed[0].dump(),
            R"({"id":"tiny","label":"Tiny","useCase":"Tiny use","speed":"Fast","quality":"Good","sizeLabel":"~64 KB",)"
            R"("notes":"Tiny notes","installed":false,"selected":false,"path":null,"sizeBytes":null})");
  EXPECT_EQ(listed[1]["installed"], true);
  EXPECT_EQ(listed[1]["path"], (second_ / "whisper.cpp/models/ggml-base.bin").string());
  EXPECT_EQ(listed[1]["sizeBytes"], kTestModelSize + 5);
  EXPECT_EQ(listed[1]["selected"], false);
  // The selection names a model whose file is not usable: selected, not installed.
  EXPECT_EQ(listed[2]["selected"], true);
  EXPECT_EQ(listed[2]["installed"], false);

  // Without a selection file, the model a request would use counts as selected.
  std::filesystem::remove(second_ / "selected-model.txt");
  // Base is the one model with a usable file; the 10-byte small model does not qualify.
  EXPECT_EQ(quorvel_models(app_)[1]["selected"], true);
  // A file named by SEVANTO_WHISPER_MODEL selects no catalogue model.
  write_text(temporary_.path() / "custom.bin", "x");
  environment_.set("SEVANTO_WHISPER_MODEL", (temporary_.path() / "custom.bin").string());
  for (const json& model : quorvel_models(app_)) EXPECT_EQ(model["selected"], false) << model["id"];
}

TEST_F(ModelCommandsTest, SelectsOnlyInstalledCatalogueModels) {
  EXPECT_EQ(select_quorvel_model(app_, "huge").error(), "Unsupported Quorvel model: huge");
  EXPECT_EQ(select_quorvel_model(app_, "base").error(), "Model base is not installed yet.");
  // Placed in the last root, to show that a model need not be in the first one to be selected.
  write_model_file(third_ / "models/ggml-base.bin", kTestModelSize);
  write_model_file(third_ / "models/ggml-tiny.bin", kTestModelSize);

  Result<json> status = select_quorvel_model(app_, "base");
  ASSERT_TRUE(status) << status.error();
  // The choice is recorded in the first root even though the model stays in the third.
  EXPECT_EQ(read_file(first_ / "selected-model.txt"), "base");
  EXPECT_EQ((*status)["modelId"], "base");
  EXPECT_EQ((*status)["modelPath"], (third_ / "models/ggml-base.bin").string());
}

TEST_F(ModelCommandsTest, ImportCopiesVerifiesSelectsAndLeavesNoPartialFile) {
  // The name differs from the installed one on purpose: the model id, not the source's name,
  // decides where the copy goes.
  const std::filesystem::path source = official_file("downloaded.bin", 'a');
  Result<json> status = import_quorvel_model(app_, "tiny", source.string());
  ASSERT_TRUE(status) << status.error();
  EXPECT_EQ(read_file(first_ / "models/ggml-tiny.bin"), model_bytes(kTestModelSize, 'a'));
  // The folder holds the finished model and nothing else, so no partial file was left behind.
  EXPECT_EQ(files_in(first_ / "models"), std::vector<std::filesystem::path>{first_ / "models/ggml-tiny.bin"});
  EXPECT_EQ(read_file(first_ / "selected-model.txt"), "tiny");
  EXPECT_EQ((*status)["modelId"], "tiny");
  EXPECT_EQ((*status)["message"], "Local engine runtime is missing.");
  EXPECT_TRUE(std::filesystem::exists(source)) << "the source stays";
  EXPECT_FALSE(downloads_.contains("tiny")) << "the import let go of the model";

  // Importing the installed file itself replaces it with its verified copy.
  ASSERT_TRUE(import_quorvel_model(app_, "tiny", (first_ / "models/ggml-tiny.bin").string()));
  EXPECT_EQ(read_file(first_ / "models/ggml-tiny.bin"), model_bytes(kTestModelSize, 'a'));
}

TEST_F(ModelCommandsTest, ImportRefusesWhatIsNotTheOfficialFile) {
  write_text(first_ / "models/ggml-tiny.bin", model_bytes(kTestModelSize, 'a'));
  write_text(first_ / "models/ggml-tiny.bin.partial", "an interrupted download");
  std::filesystem::create_directories(temporary_.path() / "chosen/folder.bin");
  const struct {
    const char* name;
    std::string source;
    std::string error;
  } cases[] = {
      {"missing", (temporary_.path() / "chosen/none.bin").string(), "Model file does not exist."},
      {"extension in capitals", official_file("tiny.BIN", 'a').string(),
       "Quorvel models must be supported .bin model files."},
      {"no extension", official_file("tiny", 'a').string(), "Quorvel models must be supported .bin model files."},
      {"a folder", (temporary_.path() / "chosen/folder.bin").string(), "Quorvel model path must point to a .bin file."},
      {"another model's file", official_file("base.bin", 'b').string(), kWrongDigestText},
      {"too small",
       [&] {
         const auto file = temporary_.path() / "chosen/short.bin";
         // Four bytes are far below the minimum. The message still says 1 MB twice, because both
         // sizes are under a megabyte and are rounded up.
         write_text(file, "lmgg");
         return file.string();
       }(),
       "Tiny model file looks incomplete. Expected at least 1 MB, got 1 MB."},
  };
  // The base model's file has the same length as tiny's, so the size check lets it through and the
  // digest alone gives it away.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(import_quorvel_model(app_, "tiny", c.source).error(), c.error);
    // Nothing was copied: the installed model and the download's partial file stay.
    EXPECT_EQ(read_file(first_ / "models/ggml-tiny.bin"), model_bytes(kTestModelSize, 'a'));
    // An import that had begun copying would have replaced this file, so its old content shows
    // that the refusal came earlier.
    EXPECT_EQ(read_file(first_ / "models/ggml-tiny.bin.partial"), "an interrupted download");
  }
  EXPECT_EQ(import_quorvel_model(app_, "Tiny", official_file("t.bin", 'a').string()).error(),
            "Unsupported Quorvel model: Tiny");
  // None of the refused imports may change the selection.
  EXPECT_FALSE(std::filesystem::exists(first_ / "selected-model.txt"));
}

TEST_F(ModelCommandsTest, ImportRefusesAFileOfAnotherSizeBeforeReadingIt) {
  write_text(first_ / "models/ggml-tiny.bin", model_bytes(kTestModelSize, 'a'));
  const struct {
    const char* name;
    std::uint64_t size;
  } cases[] = {
      {"16 GiB", std::uint64_t{16} << 30},
      {"one byte more", kTestModelSize + 1},
      {"one byte less", kTestModelSize - 1},
  };
  // Hashing or copying would stop as cancelled: the answer shows the file
  // was refused before either began.
  CancellationSource quitting;
  quitting.cancel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path source = temporary_.path() / "chosen/sized.bin";
    write_model_file(source, c.size);
    Result<json> status = import_quorvel_model(app_, "tiny", source.string(), quitting.token());
    EXPECT_EQ(status.error(),
              "The selected file is not the official Tiny model (size mismatch). Download it from the app instead, or "
              "email support@sevanto.app.");
    // An integrity error and not a cancellation, although the token was cancelled beforehand.
    EXPECT_EQ(status.error_kind(), ErrorKind::kIntegrity);
    EXPECT_EQ(files_in(first_ / "models"), std::vector<std::filesystem::path>{first_ / "models/ggml-tiny.bin"});
  }
}

TEST_F(ModelCommandsTest, ImportWaitsForNoDownloadButRefusesWhileOneRuns) {
  const std::filesystem::path source = official_file("tiny.bin", 'a');
  write_text(first_ / "models/ggml-tiny.bin.partial", "half of a download");
  // Claims the model the way a running download does, until end() gives it back.
  ASSERT_TRUE(downloads_.try_begin("tiny"));
  EXPECT_EQ(import_quorvel_model(app_, "tiny", source.string()).error(), "tiny is already downloading.");
  EXPECT_EQ(read_file(first_ / "models/ggml-tiny.bin.partial"), "half of a download")
      << "the download's file is intact";
  // The claim covers one model id, so base can be imported while tiny is held.
  EXPECT_TRUE(import_quorvel_model(app_, "base", official_file("base.bin", 'b').string())) << "another model imports";

  downloads_.end("tiny");
  ASSERT_TRUE(import_quorvel_model(app_, "tiny", source.string()));
  // Once the claim is released, the leftover of the download no longer blocks the import and is
  // gone when it finishes.
  EXPECT_FALSE(std::filesystem::exists(first_ / "models/ggml-tiny.bin.partial"));
}

TEST_F(ModelCommandsTest, ImportStopsWhenCancelledAndKeepsTheInstalledModel) {
  write_text(first_ / "models/ggml-tiny.bin", model_bytes(kTestModelSize, 'a'));
  CancellationSource quitting;
  quitting.cancel();
  // The source has the right name, size and content, so the cancelled token is the one thing that
  // can stop this import.
  Result<json> status = import_quorvel_model(app_, "tiny", official_file("tiny.bin", 'a').string(), quitting.token());
  EXPECT_EQ(status.error_kind(), ErrorKind::kCancelled);
  // The old model is still there, and no partial copy lies beside it.
  EXPECT_EQ(files_in(first_ / "models"), std::vector<std::filesystem::path>{first_ / "models/ggml-tiny.bin"});
}

TEST_F(ModelCommandsTest, WithoutRootsNothingIsInstalledAndImportSaysWhy) {
  // The three roots derive from these variables. With all of them unset there is no folder to
  // search or to write to.
  environment_.set("SEVANTO_QUORVEL_HOME", std::nullopt);
  environment_.set("HOME", std::nullopt);
  environment_.set("XDG_DATA_HOME", std::nullopt);
  for (const json& model : quorvel_models(app_)) {
    EXPECT_EQ(model["installed"], false);
    EXPECT_EQ(model["selected"], false);
  }
  EXPECT_EQ(select_quorvel_model(app_, "tiny").error(), "Model tiny is not installed yet.");
  EXPECT_EQ(delete_quorvel_model(app_, "tiny").error(), "Model tiny is not installed.");
  // The source is checked before a root is needed: a missing file gets its own message, and a good
  // one reaches the error about the data directory below.
  EXPECT_EQ(import_quorvel_model(app_, "tiny", "/no/such/file.bin").error(), "Model file does not exist.");
  EXPECT_EQ(import_quorvel_model(app_, "tiny", official_file("tiny.bin", 'a').string()).error(),
            "Unable to resolve Quorvel data directory.");
}

TEST_F(ModelCommandsTest, DeleteRemovesTheModelFromEveryRootAndItsSelection) {
  // Covers all three roots and both folder layouts, so a deletion that stopped at the first match
  // would leave files behind.
  const std::vector<std::filesystem::path> files = {
      first_ / "models/ggml-base.bin", first_ / "whisper.cpp/models/ggml-base.bin", second_ / "models/ggml-base.bin",
      third_ / "whisper.cpp/models/ggml-base.bin"};
  for (const auto& file : files) write_model_file(file, kTestModelSize);
  std::filesystem::resize_file(files[2], 3);  // invalid files go too
  write_text(first_ / "models/ggml-base.bin.partial", "partial");
  write_model_file(first_ / "models/ggml-tiny.bin", kTestModelSize);
  write_text(first_ / "selected-model.txt", "tiny");

  EXPECT_EQ(delete_quorvel_model(app_, "huge").error(), "Unsupported Quorvel model: huge");
  Result<json> status = delete_quorvel_model(app_, "base");
  ASSERT_TRUE(status) << status.error();
  for (const auto& file : files) EXPECT_FALSE(std::filesystem::exists(file)) << file;
  EXPECT_TRUE(std::filesystem::exists(first_ / "models/ggml-base.bin.partial")) << "partial files are not touched";
  EXPECT_EQ(read_file(first_ / "selected-model.txt"), "tiny") << "another model's selection stays";
  EXPECT_EQ((*status)["modelId"], "tiny");
  // The partial file is still there but does not count as an installed model, so a second deletion
  // finds nothing.
  EXPECT_EQ(delete_quorvel_model(app_, "base").error(), "Model base is not installed.");

  ASSERT_TRUE(delete_quorvel_model(app_, "tiny"));
  // Deleting the selected model takes the selection file with it; otherwise it would name a model
  // that is gone.
  EXPECT_FALSE(std::filesystem::exists(first_ / "selected-model.txt"));
}

}  // namespace
}  // namespace sevanto::quorvel
