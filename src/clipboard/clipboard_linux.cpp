#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "clipboard/clipboard.h"
#include "clipboard/image_decode.h"
#include "core/main_thread.h"

namespace sevanto::clipboard {
namespace {

// The hint KDE's and other clipboard managers read to leave an entry out of
// their history.
constexpr char kSecretHintTarget[] = "x-kde-passwordManagerHint";
constexpr char kSecretHintValue[] = "secret";
enum TargetInfo : guint { kTextTarget = 0, kSecretHint = 1 };

// One answer of the clipboard's owner, handed from the main thread (where
// GTK delivers it) to the command thread that waits for it with a limit. An
// answer that comes after the waiter gave up is dropped.
template <class T>
struct PendingAnswer {
  std::mutex mutex;
  std::condition_variable arrived;
  bool done = false;
  std::optional<T> value;

  void deliver(std::optional<T> answer) {
    {
      std::lock_guard lock(mutex);
      done = true;
      value = std::move(answer);
    }
    arrived.notify_all();
  }
};

// Starts a request on the main thread with `start(pending)`, whose GTK
// callback must call pending->deliver() once, and waits up to `limit` for the
// answer. GTK's own waits block for 30 s when the owner never answers; the
// main loop keeps running meanwhile, which also answers requests for content
// we own ourselves.
template <class T>
std::optional<T> ask_owner(std::chrono::milliseconds limit,
                           std::function<void(std::shared_ptr<PendingAnswer<T>>)> start) {
  auto pending = std::make_shared<PendingAnswer<T>>();
  post_to_main_thread([pending, start = std::move(start)] { start(pending); });
  std::unique_lock lock(pending->mutex);
  if (!pending->arrived.wait_for(lock, limit, [&] { return pending->done; })) return std::nullopt;
  return std::move(pending->value);
}

// Holds a shared answer across a GTK callback's user data.
template <class T>
gpointer hold(std::shared_ptr<PendingAnswer<T>> pending) {
  return new std::shared_ptr<PendingAnswer<T>>(std::move(pending));
}
template <class T>
std::shared_ptr<PendingAnswer<T>> release(gpointer data) {
  auto* held = static_cast<std::shared_ptr<PendingAnswer<T>>*>(data);
  std::shared_ptr<PendingAnswer<T>> pending = std::move(*held);
  delete held;
  return pending;
}

struct Contents {
  std::string bytes;
  GdkAtom type = GDK_NONE;
};

// Raw bytes of one target, or nothing when the owner refuses it or does not
// answer within `limit`.
std::optional<Contents> request_contents(GtkClipboard* clipboard, GdkAtom target, std::chrono::milliseconds limit) {
  return ask_owner<Contents>(limit, [clipboard, target](std::shared_ptr<PendingAnswer<Contents>> pending) {
    gtk_clipboard_request_contents(
        clipboard, target,
        [](GtkClipboard*, GtkSelectionData* data, gpointer user) {
          std::optional<Contents> answer;
          if (data != nullptr && gtk_selection_data_get_length(data) >= 0) {
            answer.emplace(Contents{std::string(reinterpret_cast<const char*>(gtk_selection_data_get_data(data)),
                                                static_cast<std::size_t>(gtk_selection_data_get_length(data))),
                                    gtk_selection_data_get_data_type(data)});
          }
          release<Contents>(user)->deliver(std::move(answer));
        },
        hold(std::move(pending)));
  });
}

void provide(GtkClipboard*, GtkSelectionData* data, guint info, gpointer owner) {
  const std::string& text = *static_cast<std::string*>(owner);
  if (info == kSecretHint) {
    gtk_selection_data_set(data, gtk_selection_data_get_target(data), 8,
                           reinterpret_cast<const guchar*>(kSecretHintValue), sizeof kSecretHintValue - 1);
  } else {
    gtk_selection_data_set_text(data, text.data(), static_cast<gint>(text.size()));
  }
}

void clear_text(GtkClipboard*, gpointer owner) { delete static_cast<std::string*>(owner); }

// Reads and writes the CLIPBOARD selection from the calling thread. Every
// GTK call is made on the main thread; reads are GTK requests whose answers
// the calling thread waits for, each up to the owner's time limit. Decoding
// and hashing stay on the calling thread, so a large image does not freeze
// the windows.
class GtkClipboardSession final : public ClipboardSession {
 public:
  GtkClipboardSession(GtkClipboard* clipboard, std::chrono::milliseconds owner_limit)
      : clipboard_(clipboard), owner_limit_(owner_limit) {}

  bool reading_is_denied() override { return false; }

  std::optional<std::vector<std::string>> file_paths() override {
    if (!offers(gdk_atom_intern_static_string("text/uri-list"))) return std::nullopt;
    using Paths = std::vector<std::string>;
    return ask_owner<Paths>(owner_limit_, [clipboard = clipboard_](std::shared_ptr<PendingAnswer<Paths>> pending) {
      gtk_clipboard_request_uris(
          clipboard,
          [](GtkClipboard*, gchar** uris, gpointer user) {
            std::optional<Paths> paths;
            if (uris != nullptr) {
              paths.emplace();
              for (gchar** uri = uris; *uri != nullptr; ++uri) {
                // Only file URLs count; others (web links) are skipped.
                if (gchar* path = g_filename_from_uri(*uri, nullptr, nullptr)) {
                  paths->emplace_back(path);
                  g_free(path);
                }
              }
            }
            release<Paths>(user)->deliver(std::move(paths));
          },
          hold(std::move(pending)));
    });
  }

  std::optional<std::string> text() override {
    // UTF8_STRING is read raw: gtk_clipboard_wait_for_text turns an empty
    // text into no text at all, and an empty text is still a text.
    const GdkAtom utf8 = gdk_atom_intern_static_string("UTF8_STRING");
    if (offers(utf8)) {
      std::optional<Contents> contents = request_contents(clipboard_, utf8, owner_limit_);
      if (!contents || contents->type != utf8) return std::nullopt;
      return std::move(contents->bytes);
    }
    // Older owners offer only STRING or COMPOUND_TEXT; GTK converts them.
    bool has_text = false;
    call_on_main_thread(
        [&] { has_text = gtk_targets_include_text(targets_.data(), static_cast<gint>(targets_.size())); });
    if (!has_text) return std::nullopt;
    return ask_owner<std::string>(owner_limit_,
                                  [clipboard = clipboard_](std::shared_ptr<PendingAnswer<std::string>> pending) {
                                    gtk_clipboard_request_text(
                                        clipboard,
                                        [](GtkClipboard*, const gchar* text, gpointer user) {
                                          std::optional<std::string> answer;
                                          if (text != nullptr) answer.emplace(text);
                                          release<std::string>(user)->deliver(std::move(answer));
                                        },
                                        hold(std::move(pending)));
                                  });
  }

  std::optional<Image> image() override {
    for (std::string_view type : decodable_image_types()) {
      const GdkAtom atom = gdk_atom_intern(std::string(type).c_str(), FALSE);
      if (!offers(atom)) continue;
      std::optional<Contents> encoded = request_contents(clipboard_, atom, owner_limit_);
      if (!encoded) return std::nullopt;
      DecodedImage decoded = decode_image(
          {reinterpret_cast<const std::uint8_t*>(encoded->bytes.data()), encoded->bytes.size()}, type, kMaxImageBytes);
      if (decoded.outcome != DecodedImage::Outcome::kDecoded) return std::nullopt;
      return std::move(decoded.image);
    }
    return std::nullopt;
  }

  Result<void> write_transcript(std::string_view text) override {
    bool set = false;
    const bool ran = call_on_main_thread([&] {
      GtkTargetList* list = gtk_target_list_new(nullptr, 0);
      gtk_target_list_add_text_targets(list, kTextTarget);
      gtk_target_list_add(list, gdk_atom_intern_static_string(kSecretHintTarget), 0, kSecretHint);
      gint count = 0;
      GtkTargetEntry* targets = gtk_target_table_new_from_list(list, &count);
      gtk_target_list_unref(list);
      // Owned by the clipboard from here on: freed by clear_text when another
      // owner (or our next write) takes the clipboard over.
      auto* owned = new std::string(text);
      set = gtk_clipboard_set_with_data(clipboard_, targets, static_cast<guint>(count), provide, clear_text, owned);
      gtk_target_table_free(targets, count);
      if (!set) delete owned;
    });
    if (!ran) return fail(std::string(kClipboardUnsupportedText));
    if (!set) {
      return fail("Unknown error while interacting with the clipboard: gtk_clipboard_set_with_data returned false");
    }
    return {};
  }

 private:
  // Whether the clipboard's owner offers `target`. The offered types are
  // read once per session; no owner, or one that does not answer in time,
  // offers nothing.
  bool offers(GdkAtom target) {
    if (!targets_read_) {
      targets_read_ = true;
      using Targets = std::vector<GdkAtom>;
      std::optional<Targets> targets =
          ask_owner<Targets>(owner_limit_, [clipboard = clipboard_](std::shared_ptr<PendingAnswer<Targets>> pending) {
            gtk_clipboard_request_targets(
                clipboard,
                [](GtkClipboard*, GdkAtom* atoms, gint count, gpointer user) {
                  std::optional<Targets> answer;
                  if (atoms != nullptr) answer.emplace(atoms, atoms + count);
                  release<Targets>(user)->deliver(std::move(answer));
                },
                hold(std::move(pending)));
          });
      if (targets) targets_ = std::move(*targets);
    }
    return std::find(targets_.begin(), targets_.end(), target) != targets_.end();
  }

  GtkClipboard* clipboard_;
  std::chrono::milliseconds owner_limit_;
  bool targets_read_ = false;
  std::vector<GdkAtom> targets_;
};

class GtkSystemClipboard final : public Clipboard {
 public:
  explicit GtkSystemClipboard(std::chrono::milliseconds owner_limit) : owner_limit_(owner_limit) {}

  Result<void> with_open(const std::function<void(ClipboardSession&)>& work) override {
    GtkClipboard* clipboard = nullptr;
    call_on_main_thread([&] {
      if (GdkDisplay* display = gdk_display_get_default()) {
        clipboard = gtk_clipboard_get_for_display(display, GDK_SELECTION_CLIPBOARD);
      }
    });
    if (clipboard == nullptr) return fail(std::string(kClipboardUnsupportedText));
    GtkClipboardSession session(clipboard, owner_limit_);
    work(session);
    return {};
  }

 private:
  std::chrono::milliseconds owner_limit_;
};

}  // namespace

std::unique_ptr<Clipboard> new_system_clipboard(std::chrono::milliseconds owner_limit) {
  return std::make_unique<GtkSystemClipboard>(owner_limit);
}


}  // namespace sevanto::clipboard
