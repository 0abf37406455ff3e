/*
 * Follows a download from the web context's start signal through three signals of its own: a
 * destination is chosen, a failure is noted, and the end is handled. One heap-allocated Saving is
 * the shared data of those handlers and is freed in on_finished, so nothing may use it afterwards.
 * A good end enters the file in saved_, which saved_file reads later, and tells the page; a bad
 * one removes the reserved file.
 */
#include "shell/page_downloads_linux.h"

#include <glib/gstdio.h>

#include <filesystem>

#include "shell/asset_server.h"
#include "shell/download_destination.h"

namespace sevanto::shell {
namespace {

// The text is valid UTF-8 for events, with bytes that cannot be converted replaced, so it may not
// name the file on disk any more.
std::string display_text(const std::string& path) {
  gchar* shown = g_filename_display_name(path.c_str());
  std::string text(shown);
  g_free(shown);
  return text;
}

// GLib owns the returned string, so it is copied and not freed. No value makes download_folder
// fall back to the home folder.
std::optional<std::string> user_download_dir() {
  const char* dir = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  if (dir == nullptr) return std::nullopt;
  return std::string(dir);
}

}  // namespace

struct PageDownloads::Saving {
  PageDownloads* owner;
  std::string label;
  std::string name;
  std::string path;  // the reserved file, once chosen
  bool failed = false;

  void report_failure(const std::string& message) {
    failed = true;
    owner->events_.emit_to(label, "export-failed", {{"name", display_text(name)}, {"message", message}});
  }
};

PageDownloads::PageDownloads(WebKitWebContext* context, std::function<std::string(WebKitWebView*)> label_of,
                             EventSink& events)
    : context_(context), label_of_(std::move(label_of)), events_(events) {
  handler_ = g_signal_connect(context_, "download-started", G_CALLBACK(on_started), this);
}

PageDownloads::~PageDownloads() { g_signal_handler_disconnect(context_, handler_); }

std::optional<std::string> PageDownloads::saved_file(const std::string& shown_path) const {
  auto found = saved_.find(shown_path);
  if (found == saved_.end()) return std::nullopt;
  return found->second;
}

void PageDownloads::on_started(WebKitWebContext* /*context*/, WebKitDownload* download, gpointer self_data) {
  auto* self = static_cast<PageDownloads*>(self_data);
  const char* uri = webkit_uri_request_get_uri(webkit_download_get_request(download));
  WebKitWebView* view = webkit_download_get_web_view(download);
  const std::string label = view != nullptr ? self->label_of_(view) : std::string();
  // Cancelled before a Saving exists or a handler is attached, so a refused download sends the
  // page no event.
  if (uri == nullptr || !is_app_blob_uri(uri) || label.empty()) {
    webkit_download_cancel(download);
    return;
  }
  auto* saving = new Saving{self, label, "download", "", false};
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), saving);
  g_signal_connect(download, "failed", G_CALLBACK(on_failed), saving);
  // "finished" also follows a failure: it is the one place that lets go.
  g_signal_connect(download, "finished", G_CALLBACK(on_finished), saving);
}

gboolean PageDownloads::on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer data) {
  auto* saving = static_cast<Saving*>(data);
  saving->name = safe_download_name(suggested != nullptr ? suggested : "");
  Result<std::string> folder = download_folder(user_download_dir(), g_get_home_dir());
  // A failure to get the folder becomes the failure of the path, so the one check below covers
  // both.
  Result<std::string> path = folder ? reserve_download_path(folder.value(), saving->name) : folder.failure();
  if (!path) {
    // Reporting comes before the cancel: it sets the failed flag, and on_failed then ignores the
    // signal that cancelling raises. The page hears of one failure, not two.
    saving->report_failure(path.failure().message);
    webkit_download_cancel(download);
    return TRUE;
  }
  saving->path = path.value();
  gchar* uri = g_filename_to_uri(saving->path.c_str(), nullptr, nullptr);
  // The free name is ours (made empty just now): the download fills it.
  webkit_download_set_allow_overwrite(download, TRUE);
  webkit_download_set_destination(download, uri);
  g_free(uri);
  return TRUE;
}

void PageDownloads::on_failed(WebKitDownload* /*download*/, GError* error, gpointer data) {
  auto* saving = static_cast<Saving*>(data);
  if (saving->failed) return;
  saving->report_failure(error != nullptr ? error->message : "The download failed.");
}

void PageDownloads::on_finished(WebKitDownload* /*download*/, gpointer data) {
  auto* saving = static_cast<Saving*>(data);
  if (saving->failed) {
    // Nothing of a failed download stays behind, not even the claimed name.
    if (!saving->path.empty()) g_remove(saving->path.c_str());
  } else {
    const std::filesystem::path path(saving->path);
    const std::string shown = display_text(saving->path);
    // The page knows the file by its shown form, so that is the key; the value keeps the real
    // bytes of the path.
    saving->owner->saved_[shown] = saving->path;
    saving->owner->events_.emit_to(saving->label, "export-saved",
                                   {{"name", display_text(path.filename().string())},
                                    {"folder", display_text(path.parent_path().string())},
                                    {"path", shown}});
  }
  delete saving;
}

}  // namespace sevanto::shell
