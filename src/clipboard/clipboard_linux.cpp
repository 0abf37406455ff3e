#include <gtk/gtk.h>

#include <algorithm>
#include <memory>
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

// Raw bytes of one target, or nothing when the owner refuses it.
std::optional<std::string> wait_for_bytes(GtkClipboard* clipboard, GdkAtom target, GdkAtom* type = nullptr) {
  GtkSelectionData* data = gtk_clipboard_wait_for_contents(clipboard, target);
  if (data == nullptr) return std::nullopt;
  std::optional<std::string> bytes;
  if (gtk_selection_data_get_length(data) >= 0) {
    bytes.emplace(reinterpret_cast<const char*>(gtk_selection_data_get_data(data)),
                  static_cast<std::size_t>(gtk_selection_data_get_length(data)));
    if (type != nullptr) *type = gtk_selection_data_get_data_type(data);
  }
  gtk_selection_data_free(data);
  return bytes;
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
// GTK call is made on the main thread, through GTK's wait_for functions:
// their nested main loop also answers requests for content we own ourselves,
// where a raw X read would wait for our own loop forever. Decoding and
// hashing stay on the calling thread, so a large image does not freeze the
// windows.
class GtkClipboardSession final : public ClipboardSession {
 public:
  explicit GtkClipboardSession(GtkClipboard* clipboard) : clipboard_(clipboard) {}

  bool reading_is_denied() override { return false; }

  std::optional<std::vector<std::string>> file_paths() override {
    if (!offers(gdk_atom_intern_static_string("text/uri-list"))) return std::nullopt;
    std::optional<std::vector<std::string>> paths;
    call_on_main_thread([&] {
      gchar** uris = gtk_clipboard_wait_for_uris(clipboard_);
      if (uris == nullptr) return;
      paths.emplace();
      for (gchar** uri = uris; *uri != nullptr; ++uri) {
        // Only file URLs count; others (web links) are skipped.
        if (gchar* path = g_filename_from_uri(*uri, nullptr, nullptr)) {
          paths->emplace_back(path);
          g_free(path);
        }
      }
      g_strfreev(uris);
    });
    return paths;
  }

  std::optional<std::string> text() override {
    // UTF8_STRING is read raw: gtk_clipboard_wait_for_text turns an empty
    // text into no text at all, and an empty text is still a text.
    const GdkAtom utf8 = gdk_atom_intern_static_string("UTF8_STRING");
    if (offers(utf8)) {
      std::optional<std::string> bytes;
      GdkAtom type = GDK_NONE;
      call_on_main_thread([&] { bytes = wait_for_bytes(clipboard_, utf8, &type); });
      return type == utf8 ? bytes : std::nullopt;
    }
    // Older owners offer only STRING or COMPOUND_TEXT; GTK converts them.
    std::optional<std::string> text;
    call_on_main_thread([&] {
      if (!gtk_targets_include_text(targets_.data(), static_cast<gint>(targets_.size()))) return;
      if (gchar* converted = gtk_clipboard_wait_for_text(clipboard_)) {
        text.emplace(converted);
        g_free(converted);
      }
    });
    return text;
  }

  std::optional<Image> image() override {
    for (std::string_view type : decodable_image_types()) {
      const GdkAtom atom = gdk_atom_intern(std::string(type).c_str(), FALSE);
      if (!offers(atom)) continue;
      std::optional<std::string> encoded;
      call_on_main_thread([&] { encoded = wait_for_bytes(clipboard_, atom); });
      if (!encoded) return std::nullopt;
      DecodedImage decoded =
          decode_image({reinterpret_cast<const std::uint8_t*>(encoded->data()), encoded->size()}, type, kMaxImageBytes);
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
  // read once per session; no owner, or one that does not answer, offers
  // nothing.
  bool offers(GdkAtom target) {
    if (!targets_read_) {
      targets_read_ = true;
      call_on_main_thread([&] {
        GdkAtom* targets = nullptr;
        gint count = 0;
        if (gtk_clipboard_wait_for_targets(clipboard_, &targets, &count)) {
          targets_.assign(targets, targets + count);
          g_free(targets);
        }
      });
    }
    return std::find(targets_.begin(), targets_.end(), target) != targets_.end();
  }

  GtkClipboard* clipboard_;
  bool targets_read_ = false;
  std::vector<GdkAtom> targets_;
};

class GtkSystemClipboard final : public Clipboard {
 public:
  Result<void> with_open(const std::function<void(ClipboardSession&)>& work) override {
    GtkClipboard* clipboard = nullptr;
    call_on_main_thread([&] {
      if (GdkDisplay* display = gdk_display_get_default()) {
        clipboard = gtk_clipboard_get_for_display(display, GDK_SELECTION_CLIPBOARD);
      }
    });
    if (clipboard == nullptr) return fail(std::string(kClipboardUnsupportedText));
    GtkClipboardSession session(clipboard);
    work(session);
    return {};
  }
};

}  // namespace

Clipboard& system_clipboard() {
  static GtkSystemClipboard clipboard;
  return clipboard;
}

}  // namespace sevanto::clipboard
