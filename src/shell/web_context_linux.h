// The one WebKit context that both windows share: a persistent website-data
// manager (local storage survives restarts and is common to both windows),
// our own scheme serving the embedded front end, and the web-process sandbox.
// Main thread only.
#pragma once

#include <webkit2/webkit2.h>

#include <memory>
#include <string>

namespace sevanto::shell {

class WebContextHost {
 public:
  // Creates the context; `data_dir` and `cache_dir` hold the web views'
  // persistent data; `views_composite`: some view will use accelerated
  // compositing. Must run before any web view exists.
  WebContextHost(const std::string& data_dir, const std::string& cache_dir, bool views_composite);
  ~WebContextHost();
  WebContextHost(const WebContextHost&) = delete;
  WebContextHost& operator=(const WebContextHost&) = delete;

  WebKitWebContext* context() const { return context_; }

 private:
  WebKitWebsiteDataManager* data_manager_ = nullptr;
  WebKitWebContext* context_ = nullptr;
};

}  // namespace sevanto::shell
