/*
 * Runs whole installations: a signed archive is offered by a loopback server, fetched with the
 * real HTTP client, verified, unpacked, its program started, and the current link switched in a
 * temporary folder. SetUp prepares version 0.3.61 and a good offer of 0.4.0; a test then spoils
 * the offer or the settings, calls install(), which waits for the answer, and inspects the disk.
 * The server's handlers run on other threads, so what they serve is shared under mutex_ and the
 * counters are atomic. The installer is built on first use, so settings are changed before that or
 * the installer is reset.
 */
#include "updater/update_installer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>

#include "archive_writer.h"
#include "core/async_runtime.h"
#include "http/curl_http_client.h"
#include "http/loopback_servers.h"
#include "process/process_runner.h"
#include "signing.h"
#include "support/scoped_environment.h"

namespace sevanto::updater {
namespace {

using testing::ArchiveEntry;
const std::string kArchiveName = "sevanto-0.4.0-linux-x86_64.tar.gz";
// The start of a shell script; a version and a closing quote complete it, so that with 0.4.0 it
// prints "Sevanto 0.4.0".
const std::string kProgramStart = "#!/bin/sh\necho \"Sevanto ";

// A managed installation of 0.3.61 in a temporary folder, and a loopback
// server offering 0.4.0 with a real signed archive.
class UpdateInstallerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(sodium_init(), 0);
    make_installation(folder_.path() / "sevanto");
    key_ = testing::make_signing_key(folder_.path(), "release");
    ASSERT_FALSE(key_.public_key_base64.empty());
    // Needs the key made above, as it signs the archive.
    offer_release();

    server_.server().Get("/latest.json", [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      response.set_content(manifest_, "application/json");
    });
    server_.server().Get("/" + kArchiveName, [this](const httplib::Request&, httplib::Response& response) {
      // Counted before the delay, so a download that is still waiting is already seen as a
      // request.
      ++archive_requests_;
      // Sleeps before taking the lock; otherwise a slow download would also hold up the manifest
      // handler and a test that changes the offer.
      std::this_thread::sleep_for(archive_delay_);
      std::lock_guard lock(mutex_);
      response.set_content(archive_bytes_, "application/octet-stream");
    });
    settings_.manifest_url = server_.url("/latest.json");
    settings_.public_key = key_.public_key_base64;
    settings_.current_version = "0.3.61";
    settings_.allow_loopback_http = true;
  }

  // Also makes root the one that the lookup and the checks use, so a test can call it again to
  // move the installation elsewhere.
  void make_installation(const std::filesystem::path& root) {
    root_ = root;
    std::filesystem::create_directories(root_ / "versions/0.3.61/bin");
    std::ofstream(root_ / "versions/0.3.61/bin/sevanto") << "old";
    // The link is relative to the root, and expect_unchanged compares that very text.
    std::filesystem::create_directory_symlink("versions/0.3.61", root_ / "current");
  }

  // A program that answers `version` to --version, as Sevanto does.
  static ArchiveEntry program(const std::string& version, mode_t perm = 0755) {
    return {.name = "bin/sevanto", .content = kProgramStart + version + "\"\n", .perm = perm};
  }
  // The archive states its version here, apart from what its program answers; the tests set the
  // two independently.
  static ArchiveEntry version_file(const std::string& version) {
    return {.name = "share/sevanto/version", .content = version + "\n"};
  }

  void offer_release() { offer({program("0.4.0"), version_file("0.4.0"), {.name = "share/sevanto/x.txt", .content = "x"}}); }

  // Signs an archive of `entries` and offers it, unchanged, as 0.4.0.
  void offer(const std::vector<ArchiveEntry>& entries, const testing::SigningKey* signer = nullptr) {
    const auto archive = folder_.path() / kArchiveName;
    ASSERT_TRUE(testing::write_archive(archive, entries));
    // Signs with the fixture's own key unless another signer is given, which is how an offer gets
    // a signature that the configured key does not match.
    const std::string signature = testing::sign_file(signer != nullptr ? *signer : key_, archive, false);
    ASSERT_FALSE(signature.empty());
    set_manifest(server_.url("/" + kArchiveName), signature);
    // Taken only after set_manifest has returned: that method locks the same mutex, which a thread
    // cannot lock twice.
    std::lock_guard lock(mutex_);
    archive_bytes_ = testing::read_bytes(archive);
  }

  void set_manifest(const std::string& url, const std::string& signature) {
    std::lock_guard lock(mutex_);
    // The manifest says 0.4.0 whatever the archive holds, so a test can offer content that does
    // not fit the promise.
    manifest_ = nlohmann::json{{"version", "0.4.0"},
                               {"platforms", {{"linux-x86_64", {{"url", url}, {"signature", signature}}}}}}
                    .dump();
    // Kept so that a test can offer the same signature under another address.
    signature_ = signature;
  }

  // Later calls return the same object, so installations started one after another share its guard
  // against running twice.
  UpdateInstaller& installer() {
    if (!installer_) {
      installer_ = std::make_unique<UpdateInstaller>(InstallerParts{
          .client = *client_,
          .runtime = runtime_,
          .runner = *runner_,
          .settings = settings_,
          .find_installation = [this] { return find_managed_installation(root_ / "versions/0.3.61/bin/sevanto"); },
          .mark_next_start_as_manual = [this] { ++marks_; },
      });
    }
    return *installer_;
  }

  Result<std::filesystem::path> install() {
    // The callback refers to this local promise, which lives until get() has its answer. Tests
    // that need two installations at once call installer().install themselves, since this method
    // blocks.
    std::promise<Result<std::filesystem::path>> result;
    installer().install({}, [&](Result<std::filesystem::path> done) { result.set_value(std::move(done)); });
    return result.get_future().get();
  }

  // The installation is as it was: current names 0.3.61, no other version,
  // nothing left in staging.
  void expect_unchanged() {
    EXPECT_EQ(std::filesystem::read_symlink(root_ / "current"), "versions/0.3.61");
    EXPECT_FALSE(std::filesystem::exists(root_ / "versions/0.4.0"));
    // The staging folder may stay behind, but only empty.
    if (std::filesystem::exists(root_ / "staging")) {
      EXPECT_TRUE(std::filesystem::is_empty(root_ / "staging"));
    }
    std::vector<std::string> top;
    // The order of a directory listing is not specified, hence the sorting before the comparison.
    // Any further name in the root, such as a stray file, fails it.
    for (const auto& item : std::filesystem::directory_iterator(root_)) top.push_back(item.path().filename());
    std::sort(top.begin(), top.end());
    EXPECT_TRUE(top == (std::vector<std::string>{"current", "versions"}) ||
                top == (std::vector<std::string>{"current", "staging", "versions"}));
    // The listing covers the root itself; this looks one level above it.
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "escaped.txt"));
  }

  sevanto::testing::TemporaryFolder folder_;
  std::filesystem::path root_;
  testing::SigningKey key_;
  sevanto::testing::LoopbackHttpServer server_;
  AsyncRuntime runtime_;
  std::unique_ptr<http::HttpClient> client_ = http::new_curl_http_client();
  std::unique_ptr<process::ProcessRunner> runner_ = process::new_process_runner();
  UpdaterSettings settings_;
  // Declared after the runtime, the client and the runner it is built from, so it is destroyed
  // before them.
  std::unique_ptr<UpdateInstaller> installer_;
  std::mutex mutex_;
  std::string manifest_;
  std::string signature_;
  std::string archive_bytes_;
  std::atomic<int> archive_requests_{0};
  // Read by the archive handler without the lock, so tests set it before the download it is meant
  // to slow down.
  std::chrono::milliseconds archive_delay_{0};
  std::atomic<int> marks_{0};
};

TEST_F(UpdateInstallerTest, InstallsAVerifiedReleaseAndSwitchesCurrent) {
  Result<std::filesystem::path> installed = install();
  ASSERT_TRUE(installed) << installed.error();
  // The returned path goes through current and not through versions/0.4.0.
  EXPECT_EQ(installed.value(), root_ / "current/bin/sevanto");
  EXPECT_EQ(std::filesystem::read_symlink(root_ / "current"), "versions/0.4.0");
  EXPECT_EQ(testing::read_bytes(root_ / "current/bin/sevanto"), kProgramStart + "0.4.0\"\n");
  // The previous version stays on disk untouched.
  EXPECT_EQ(testing::read_bytes(root_ / "versions/0.3.61/bin/sevanto"), "old");
  EXPECT_EQ(marks_.load(), 1);
  EXPECT_TRUE(std::filesystem::is_empty(root_ / "staging"));
}

TEST_F(UpdateInstallerTest, RefusesUnsafeOrUnverifiedArchivesAndChangesNothing) {
  const testing::SigningKey other = testing::make_signing_key(folder_.path(), "other");
  struct Case {
    std::string label;
    std::function<void()> arrange;
    std::string error;
  };
  // The version file is judged before the program runs: with 0.3.60 in both, the error speaks of
  // the archive's version, while a program answering 0.3.9 beside a version file of 0.4.0 gets as
  // far as being started. An offer signed with the right key passes the signature check, so its
  // refusal comes from a later one.
  const std::vector<Case> cases = {
      {"a flipped byte",
       [&] {
         // Changes the served bytes after signing; manifest and signature stay those of the good
         // archive.
         std::lock_guard lock(mutex_);
         archive_bytes_[archive_bytes_.size() / 2] ^= 0x01;
       },
       "Install failed: the signature of " + kArchiveName + " does not match it."},
      {"another key", [&] { offer({program("0.4.0"), version_file("0.4.0")}, &other); },
       "Install failed: " + kArchiveName + " was signed with another key."},
      {"a ../ entry, signed",
       [&] { offer({program("0.4.0"), version_file("0.4.0"), {.name = "../../escaped.txt", .content = "x"}}); },
       "Install failed: the update archive holds an unsafe entry: ../../escaped.txt."},
      {"a link leaving the folder, signed",
       [&] {
         // Properly signed, so only the check of the entries can refuse it: a good signature does
         // not excuse a link that leads out.
         offer({program("0.4.0"), version_file("0.4.0"),
                {.name = "share/out", .type = AE_IFLNK, .link = "../../../../escaped.txt"}});
       },
       "Install failed: the update archive holds an unsafe entry: share/out."},
      {"a chain of links that each read as inside, signed",
       [&] {
         // l1 is the unpacked folder itself, so "l1/.." is the folder above it although it reads
         // as the folder; share/escape would reach escaped.txt there through u1.
         offer({program("0.4.0"), version_file("0.4.0"), {.name = "l1", .type = AE_IFLNK, .link = "."},
                {.name = "u1", .type = AE_IFLNK, .link = "l1/.."},
                {.name = "share/escape", .type = AE_IFLNK, .link = "../u1/escaped.txt"}});
       },
       "Install failed: the update archive holds an unsafe entry: share/escape."},
      {"no program", [&] { offer({version_file("0.4.0"), {.name = "share/sevanto/x.txt", .content = "x"}}); },
       "Install failed: the update archive holds no bin/sevanto."},
      {"a program that is not executable", [&] { offer({program("0.4.0", 0644), version_file("0.4.0")}); },
       "Install failed: the update archive's bin/sevanto is not an executable program."},
      {"a program that answers another version", [&] { offer({program("0.3.9"), version_file("0.4.0")}); },
       "Install failed: the new version's bin/sevanto does not start and answer \"Sevanto 0.4.0\"."},
      {"a program that does not run",
       [&] { offer({{.name = "bin/sevanto", .content = "\x7f" "ELF broken", .perm = 0755}, version_file("0.4.0")}); },
       "Install failed: the new version's bin/sevanto does not start and answer \"Sevanto 0.4.0\"."},
      {"an older signed release offered as 0.4.0", [&] { offer({program("0.3.60"), version_file("0.3.60")}); },
       "Install failed: the update archive holds version 0.3.60, not 0.4.0."},
      {"an archive that does not say its version", [&] { offer({program("0.4.0")}); },
       "Install failed: the update archive does not say which version it holds."},
      {"plain http", [&] { set_manifest("http://example.invalid/" + kArchiveName, signature_); },
       "Install failed: the update archive's address is not https: http://example.invalid/" + kArchiveName + "."},
  };
  for (const Case& c : cases) {
    // Puts back a good offer first, as some cases change only the bytes or the address and leave
    // the rest in place.
    offer_release();
    c.arrange();
    // The same installer serves all the cases, so each refusal must also release the guard;
    // otherwise the next case would be told that an update is already being installed.
    Result<std::filesystem::path> installed = install();
    ASSERT_FALSE(installed) << c.label;
    EXPECT_EQ(installed.error(), c.error) << c.label;
    expect_unchanged();
  }
}

TEST_F(UpdateInstallerTest, RefusesAnArchiveLargerThanTheCap) {
  // Set before install() builds the installer, which takes the settings at that moment.
  settings_.max_archive_bytes = 100;
  Result<std::filesystem::path> installed = install();
  ASSERT_FALSE(installed);
  EXPECT_EQ(installed.error(), "Install failed: the update archive is larger than 100 bytes.");
  expect_unchanged();
}

TEST_F(UpdateInstallerTest, RefusesACopyItDoesNotManageBeforeDownloadingOrMarking) {
  // Without the current link the folder no longer counts as a managed installation, though the
  // program is still there.
  std::filesystem::remove(root_ / "current");
  Result<std::filesystem::path> installed = install();
  ASSERT_FALSE(installed);
  EXPECT_EQ(installed.error(), "Install failed: Sevanto at " + (root_ / "versions/0.3.61/bin/sevanto").string() +
                                   " was not installed by its own updater; update it the way it was installed.");
  // Both counters must be zero: the copy is judged before the archive is asked for and before the
  // next start is marked.
  EXPECT_EQ(archive_requests_.load(), 0);
  EXPECT_EQ(marks_.load(), 0);
}

TEST_F(UpdateInstallerTest, WithoutANewerReleaseNothingIsMarkedOrFetched) {
  {
    std::lock_guard lock(mutex_);
    // Offers the version already installed, so there is nothing newer.
    manifest_ = R"({"version":"0.3.61","url":"https://d/a","signature":"s"})";
  }
  Result<std::filesystem::path> installed = install();
  ASSERT_FALSE(installed);
  // No "Install failed:" in front: having nothing to install is told apart from an installation
  // that went wrong.
  EXPECT_EQ(installed.error(), "No update is currently available.");
  settings_.manifest_url = server_.url("/missing.json");
  // The installer was built with the earlier address; dropping it makes the next install() build
  // one with the changed settings. No route exists for the new address, hence the 404.
  installer_.reset();
  installed = install();
  ASSERT_FALSE(installed);
  EXPECT_EQ(installed.error(), "Update check failed: GET " + server_.url("/missing.json") +
                                   ": the server answered with status 404.");
  EXPECT_EQ(marks_.load(), 0);
  EXPECT_EQ(archive_requests_.load(), 0);
}

// A disk that fills while the archive is unpacked: libarchive reports the
// failed write as a warning, which must fail the installation.
TEST_F(UpdateInstallerTest, RefusesAnUpdateThatDoesNotFitOnTheDisk) {
  const auto small_disk = folder_.path() / "small-disk";
  std::filesystem::create_directories(small_disk);
  // A real small file system is needed to get a real "no space" error. Where it cannot be mounted,
  // the test is skipped rather than failed.
  if (std::system(("mount -t tmpfs -o size=512k tmpfs '" + small_disk.string() + "' 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root and a system that allows mounting)";
  }
  // Unmounts on every way out of the test, a failed ASSERT included, and before the fixture
  // removes the temporary folder, which could not be deleted with a file system still mounted in
  // it.
  struct Unmount {
    std::filesystem::path at;
    ~Unmount() { (void)std::system(("umount '" + at.string() + "'").c_str()); }
  } unmount{small_disk};
  // Moves the installation to the 512 KiB disk, while the archive is still built in the ordinary
  // folder. big.bin unpacks to 2,097,152 bytes, four times the size of the disk.
  make_installation(small_disk / "sevanto");
  // Zeros pack small: the archive fits, its content does not.
  offer({program("0.4.0"), version_file("0.4.0"), {.name = "share/sevanto/big.bin", .content = std::string(2 << 20, '\0')}});
  Result<std::filesystem::path> installed = install();
  ASSERT_FALSE(installed);
  EXPECT_EQ(installed.error(), "Install failed: Unable to write share/sevanto/big.bin: Write failed: No space left on device.");
  EXPECT_EQ(installed.error_kind(), ErrorKind::kDisk);
  // The half-written files must be gone from staging, so that a failed update does not keep the
  // disk full.
  expect_unchanged();
  EXPECT_EQ(testing::read_bytes(root_ / "current/bin/sevanto"), "old");
}

TEST_F(UpdateInstallerTest, TheRestartMarkerIsNotWrittenOnTheNetworkThread) {
  std::thread::id network_thread;
  std::promise<std::thread::id> marked_on;
  // Built by hand, so that the marker can record its thread; installer() finds it set and returns
  // this one. The marker may run only once, as a second set_value on the promise would throw.
  installer_ = std::make_unique<UpdateInstaller>(InstallerParts{
      .client = *client_,
      .runtime = runtime_,
      .runner = *runner_,
      .settings = settings_,
      .find_installation = [this] { return find_managed_installation(root_ / "versions/0.3.61/bin/sevanto"); },
      .mark_next_start_as_manual = [&] { marked_on.set_value(std::this_thread::get_id()); },
  });
  std::promise<std::thread::id> checked_on;
  // A plain request through the same client, made only to learn which thread its callbacks run on.
  // Its content does not matter, and the comparison below relies on the client using that thread
  // for the installation's requests too.
  client_->start({.url = settings_.manifest_url, .allow_loopback_http = true},
                 {.on_head = [](const http::ResponseHead&) { return true; },
                  .on_body = [](std::string_view) { return true; },
                  .on_done = [&](std::optional<http::TransferError>) { checked_on.set_value(std::this_thread::get_id()); }},
                 {});
  network_thread = checked_on.get_future().get();
  ASSERT_TRUE(install());
  EXPECT_NE(marked_on.get_future().get(), network_thread);
}

TEST_F(UpdateInstallerTest, OneInstallationAtATime) {
  // Keeps the first installation busy with its download for 300 ms, long enough for the second
  // call to find it running.
  archive_delay_ = std::chrono::milliseconds(300);
  std::promise<Result<std::filesystem::path>> first;
  // Started without waiting, unlike install(), so that the two overlap.
  installer().install({}, [&](Result<std::filesystem::path> done) { first.set_value(std::move(done)); });
  Result<std::filesystem::path> second = install();
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error(), "Install failed: an update is already being installed.");
  // The refused call must not disturb the running one. Waiting here also keeps the promise alive
  // until its callback has run.
  Result<std::filesystem::path> first_result = first.get_future().get();
  EXPECT_TRUE(first_result) << first_result.error();
}

// An installation that has answered must not release the guard a second
// time once it is gone, or the one started after it runs unguarded.
TEST_F(UpdateInstallerTest, AFinishedInstallationLeavesTheNextOnesGuardAlone) {
  {
    std::lock_guard lock(mutex_);
    manifest_ = R"({"version":"0.3.61","url":"https://d/a","signature":"s"})";
  }
  // Slows only the second installation; the first finds no newer version and ends without a
  // download.
  archive_delay_ = std::chrono::milliseconds(1500);
  std::promise<Result<std::filesystem::path>> second;
  std::promise<void> first_answered;
  installer().install({}, [&](Result<std::filesystem::path> first) {
    EXPECT_EQ(first.error(), "No update is currently available.");
    // Runs inside the first installation's callback: the offer is made good and a second
    // installation is started at once. That works only if the guard is already released when the
    // callback is called.
    offer_release();
    installer().install({}, [&](Result<std::filesystem::path> done) { second.set_value(std::move(done)); });
    first_answered.set_value();
  });
  first_answered.get_future().wait();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the first installation is gone by now
  // The second is still in its download of 1500 ms, so the third must be refused. Had the end of
  // the first released the guard once more, the third would be let in beside the second.
  Result<std::filesystem::path> third = install();
  ASSERT_FALSE(third);
  EXPECT_EQ(third.error(), "Install failed: an update is already being installed.");
  // The second must still succeed, and the wait keeps its promise alive until the callback has set
  // it.
  Result<std::filesystem::path> second_result = second.get_future().get();
  EXPECT_TRUE(second_result) << second_result.error();
}

}  // namespace
}  // namespace sevanto::updater
