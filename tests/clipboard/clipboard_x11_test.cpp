// The real GTK clipboard under an X server, filled by other X clients
// (xclip, and the paste target program acting as a file manager). Needs a
// display: run under scripts/lib/with-test-services.
#include <gtest/gtest.h>
// After gtest, which has a type of the name Xlib defines as a macro (None).
#include <X11/Xlib.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "clipboard/clipboard.h"
#include "clipboard/text_insertion.h"
#include "test_images.h"

namespace sevanto::clipboard {
namespace {

using test_support::encode_image;

// Runs `work` on a second thread while this (the main) thread runs the GTK
// main loop, the way commands run beside the application's loop.
template <class Work>
auto off_main_thread(Work work) {
  std::optional<decltype(work())> result;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    result.emplace(work());
    done = true;
    g_main_context_wakeup(nullptr);
  });
  while (!done) g_main_context_iteration(nullptr, TRUE);
  worker.join();
  return std::move(*result);
}

// Standard output of a short command, run from any thread.
std::string output_of(std::vector<std::string> argv) {
  std::vector<char*> args;
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  gchar* out = nullptr;
  g_spawn_sync(nullptr, args.data(), nullptr,
               static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDERR_TO_DEV_NULL), nullptr, nullptr, &out,
               nullptr, nullptr, nullptr);
  std::string text = out != nullptr ? out : "";
  g_free(out);
  return text;
}

// Another X client owning the CLIPBOARD selection for the life of the object.
class ClipboardOwner {
 public:
  // xclip offering `data` as `type`.
  static std::unique_ptr<ClipboardOwner> xclip(const std::string& data, const std::string& type) {
    return std::unique_ptr<ClipboardOwner>(
        new ClipboardOwner({"xclip", "-quiet", "-selection", "clipboard", "-t", type, "-i"}, data));
  }
  // A hung program: owns the clipboard and never answers a request.
  static std::unique_ptr<ClipboardOwner> silent() {
    return std::unique_ptr<ClipboardOwner>(new ClipboardOwner({SEVANTO_PASTE_TARGET, "--silent-owner"}, ""));
  }
  // A file manager's copy: text/uri-list plus the paths as text.
  static std::unique_ptr<ClipboardOwner> files(const std::vector<std::string>& uris) {
    std::vector<std::string> argv = {SEVANTO_PASTE_TARGET, "--offer-files"};
    argv.insert(argv.end(), uris.begin(), uris.end());
    return std::unique_ptr<ClipboardOwner>(new ClipboardOwner(argv, ""));
  }

  ~ClipboardOwner() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    wait_for_owner([&](Window owner) { return owner != owner_; });
  }

  // The selection's owner, seen over a connection of our own.
  static Window current_owner() {
    Display* display = XOpenDisplay(nullptr);
    const Window owner = XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False));
    XCloseDisplay(display);
    return owner;
  }

 private:
  ClipboardOwner(std::vector<std::string> argv, const std::string& data) {
    const Window before = current_owner();
    std::vector<char*> args;
    for (std::string& arg : argv) args.push_back(arg.data());
    args.push_back(nullptr);
    gint input = -1;
    GError* error = nullptr;
    if (!g_spawn_async_with_pipes(nullptr, args.data(), nullptr,
                                  static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD |
                                                           G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL),
                                  nullptr, nullptr, &pid_, &input, nullptr, nullptr, &error)) {
      ADD_FAILURE() << "cannot start " << argv[0] << ": " << error->message;
      g_clear_error(&error);
      return;
    }
    for (std::size_t done = 0; done < data.size();) {
      const ssize_t n = write(input, data.data() + done, data.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    close(input);
    owner_ = wait_for_owner([&](Window owner) { return owner != None && owner != before; });
  }

  template <class Predicate>
  static Window wait_for_owner(Predicate ready) {
    for (int i = 0; i < 500; ++i) {
      const Window owner = current_owner();
      if (ready(owner)) return owner;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "the clipboard owner did not change";
    return None;
  }

  GPid pid_ = 0;
  Window owner_ = None;
};

class X11ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no X display";
  }

  ClipboardMarker marker() {
    Result<ClipboardMarker> marker = off_main_thread([this] { return clipboard_marker(*clipboard_); });
    EXPECT_TRUE(marker.ok());
    return marker.ok() ? *marker : ClipboardMarker{};
  }

  std::unique_ptr<Clipboard> clipboard_ = new_system_clipboard();
};

TEST_F(X11ClipboardTest, MarkerKindsFromOtherClients) {
  const std::vector<std::uint8_t> two_pixels = {255, 0, 0, 255, 0, 0, 255, 128};
  const std::vector<std::uint8_t> png = encode_image(two_pixels, 2, 1, true, "png");
  const struct {
    const char* what;
    std::function<std::unique_ptr<ClipboardOwner>()> owner;
    ClipboardMarker marker;
  } cases[] = {
      {"text abc", [] { return ClipboardOwner::xclip("abc", "UTF8_STRING"); }, {"text", "2b632b3c51fe3c6b"}},
      {"empty text", [] { return ClipboardOwner::xclip("", "UTF8_STRING"); }, {"text", "c67c6c53d6115ff0"}},
      {"Latin-1 STRING read as UTF-8",
       [] { return ClipboardOwner::xclip("caf\xE9", "STRING"); },
       {"text", "9f53d1c1186d63f5"}},
      {"file URIs",
       [] { return ClipboardOwner::xclip("file:///etc/hostname\r\nfile:///tmp/a%20b.txt\r\n", "text/uri-list"); },
       {"files", "f7a917bde27ba757"}},
      {"a file manager's copy (files and text): files",
       [] {
         return ClipboardOwner::files({"file:///etc/hostname", "file:///tmp/a%20b.txt"});
       },
       {"files", "f7a917bde27ba757"}},
      {"only web links: no content",
       [] { return ClipboardOwner::xclip("https://sevanto.app/\r\n", "text/uri-list"); },
       {"empty", "0"}},
      {"PNG image",
       [&] { return ClipboardOwner::xclip(std::string(png.begin(), png.end()), "image/png"); },
       {"image", "e268412aa45343ba"}},
      {"unknown type", [] { return ClipboardOwner::xclip("x", "application/x-sevanto-test"); }, {"empty", "0"}},
      {"no owner", [] { return nullptr; }, {"empty", "0"}},
  };
  for (const auto& c : cases) {
    std::unique_ptr<ClipboardOwner> owner = c.owner();
    EXPECT_EQ(marker(), c.marker) << c.what;
  }
}

// 8192 × 4096 × 4 is exactly the limit; one more column is over it.
// GTK's own wait for an owner is 30 s; a hung owner must not hold the command
// queue that long.
TEST_F(X11ClipboardTest, AnOwnerThatNeverAnswersIsGivenUpAfterTheLimit) {
  auto owner = ClipboardOwner::silent();
  std::unique_ptr<Clipboard> clipboard = new_system_clipboard(std::chrono::milliseconds(300));
  const auto started = std::chrono::steady_clock::now();
  Result<ClipboardMarker> marker = off_main_thread([&] { return clipboard_marker(*clipboard); });
  const auto took = std::chrono::steady_clock::now() - started;
  ASSERT_TRUE(marker.ok()) << marker.error();
  EXPECT_EQ(marker->kind, "empty");
  EXPECT_LT(took, std::chrono::seconds(3));
  // The next read answers as soon as a real owner is back.
  owner.reset();
  auto text = ClipboardOwner::xclip("after", "UTF8_STRING");
  EXPECT_EQ(off_main_thread([&] { return clipboard_marker(*clipboard); })->kind, "text");
}

TEST_F(X11ClipboardTest, ImagesUpToTheLimitAreHashed) {
  const struct {
    int width;
    const char* kind;
  } cases[] = {{8192, "image"}, {8193, "empty"}};
  for (const auto& c : cases) {
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.width) * 4096 * 4, 0x7F);
    const std::vector<std::uint8_t> png = encode_image(pixels, c.width, 4096, true, "png");
    auto owner = ClipboardOwner::xclip(std::string(png.begin(), png.end()), "image/png");
    EXPECT_EQ(marker().kind, c.kind) << c.width << " × 4096";
  }
}

TEST_F(X11ClipboardTest, CopiedTextIsOfferedWithTheSecretHint) {
  const std::string text = "h\xC3\xA9llo \"q\" $HOME\nzwei";
  auto other = ClipboardOwner::xclip("before", "UTF8_STRING");
  const auto seen = off_main_thread([&] {
    Result<CopyResult> copied = copy_text(*clipboard_, text);
    EXPECT_TRUE(copied.ok());
    // Read back by another client while we own the clipboard, then by us.
    return std::make_tuple(output_of({"xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"}),
                           output_of({"xclip", "-selection", "clipboard", "-o"}),
                           output_of({"xclip", "-selection", "clipboard", "-t", "x-kde-passwordManagerHint", "-o"}),
                           clipboard_marker(*clipboard_));
  });
  const auto& [targets, content, hint, marker] = seen;
  EXPECT_NE(targets.find("UTF8_STRING\n"), std::string::npos) << targets;
  EXPECT_NE(targets.find("x-kde-passwordManagerHint\n"), std::string::npos) << targets;
  EXPECT_EQ(content, text);
  EXPECT_EQ(hint, "secret");
  ASSERT_TRUE(marker.ok());
  EXPECT_EQ(*marker, (ClipboardMarker{"text", "fd7b7233509da8d0"}));
}

}  // namespace
}  // namespace sevanto::clipboard
