// Downloads started by our own pages (history exports): only blob: URLs of our
// origin are saved, in the user's download folder under a free name; the page
// that started one hears "export-saved" or "export-failed". Every other
// download is cancelled. Main thread only.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/app_services.h"

namespace sevanto::shell {

class PageDownloads {
 public:
  // `label_of` answers the label of one of our windows' views, else empty.
  // `events` must outlive this object.
  PageDownloads(WebKitWebContext* context, std::function<std::string(WebKitWebView*)> label_of, EventSink& events);
  ~PageDownloads();
  PageDownloads(const PageDownloads&) = delete;
  PageDownloads& operator=(const PageDownloads&) = delete;

  // The file behind a path that an "export-saved" event named, if this
  // shell saved it.
  std::optional<std::string> saved_file(const std::string& shown_path) const;

 private:
  struct Saving;
  static void on_started(WebKitWebContext* context, WebKitDownload* download, gpointer self);
  static gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer saving);
  static void on_failed(WebKitDownload* download, GError* error, gpointer saving);
  static void on_finished(WebKitDownload* download, gpointer saving);

  WebKitWebContext* context_;
  gulong handler_ = 0;
  std::function<std::string(WebKitWebView*)> label_of_;
  EventSink& events_;
  std::map<std::string, std::string> saved_;
};

}  // namespace sevanto::shell
