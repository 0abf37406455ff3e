#include "shell/web_context_linux.h"

#include <libsoup/soup.h>

#include <string>

#include "config/app_config.h"
#include "shell/asset_server.h"

namespace sevanto::shell {
namespace {

constexpr const char* kDisableCompositing = "WEBKIT_DISABLE_COMPOSITING_MODE";
constexpr const char* kFullCollectionBail = "JSC_customFullGCCallbackBailThreshold";
constexpr const char* kDisableMemoryMonitor = "WEBKIT_DISABLE_MEMORY_PRESSURE_MONITOR";

void answer_scheme_request(WebKitURISchemeRequest* request, gpointer /*unused*/) {
  SchemeResponse response = serve_app_request(webkit_uri_scheme_request_get_uri(request));
  const gsize length = response.body.size();
  GBytes* bytes = g_bytes_new_take(g_memdup2(response.body.data(), length), length);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* reply = webkit_uri_scheme_response_new(stream, static_cast<gint64>(length));
  webkit_uri_scheme_response_set_status(reply, static_cast<guint>(response.status), response.reason.c_str());
  webkit_uri_scheme_response_set_content_type(reply, response.content_type.c_str());
  // WebKit takes the content type from the header map once one is set.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_set_content_type(headers, response.content_type.c_str(), nullptr);
  for (const auto& [name, value] : response.headers) {
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(reply, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, reply);
  g_object_unref(reply);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

}  // namespace

WebContextHost::WebContextHost(const std::string& data_dir, const std::string& cache_dir, bool views_composite) {
  // When no view composites (hardware acceleration "never"), saying so while
  // the context is made keeps WebKit from setting up an EGL renderer on the
  // way to the first paint. WebKit reads it here, in this process, for every
  // view; it is taken away again so that programs we start (a browser for a
  // link) do not inherit it. A value the user set stays as it is.
  const bool leave_variable_alone = g_getenv(kDisableCompositing) != nullptr || views_composite;
  if (!leave_variable_alone) g_setenv(kDisableCompositing, "1", TRUE);
  // JavaScriptCore collects the whole heap on a timer once a page has
  // allocated for a while, unless it finds the heap paged out; here it found
  // that every time (also without swap) and never ran one. Young collections
  // alone keep whatever was alive when they ran (a dictation under way) until
  // the heap has grown by tens of MiB: the web process's low point climbed by
  // up to 0.2 MiB with every dictation. With the check off the timed full
  // collections run and the JavaScript heap stays at its live size. The web
  // process reads it from the environment it is started with, which may be
  // again later (after a crash), so it stays set; programs we start inherit
  // it, which changes no more than when a JavaScriptCore program collects.
  // A value the user set stays as it is.
  g_setenv(kFullCollectionBail, "1", FALSE);
  // WebKit's memory-pressure monitor wakes the idle application every one to
  // five seconds to read /proc/meminfo a byte at a time, and each web process
  // reads its whole /proc/self/smaps every 30 s; together they cost the idle
  // application more than everything else. Our pages stay far below the
  // limits it acts on, so it is left off. WebKit reads the setting when the
  // context is made; it is then taken away, like the compositing one, so that
  // programs we start keep their own. A value the user set stays as it is.
  const bool leave_monitor_alone = g_getenv(kDisableMemoryMonitor) != nullptr;
  if (!leave_monitor_alone) g_setenv(kDisableMemoryMonitor, "1", TRUE);
  data_manager_ = webkit_website_data_manager_new("base-data-directory", data_dir.c_str(),
                                                  "base-cache-directory", cache_dir.c_str(), nullptr);
  context_ = webkit_web_context_new_with_website_data_manager(data_manager_);
  webkit_web_context_set_cache_model(context_, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  webkit_web_context_set_sandbox_enabled(context_, TRUE);
  webkit_web_context_set_spell_checking_enabled(context_, FALSE);

  const std::string scheme(config::app_scheme());
  webkit_web_context_register_uri_scheme(context_, scheme.c_str(), answer_scheme_request, nullptr, nullptr);
  // Secure: crypto.subtle and other secure-context APIs work for our pages.
  // CORS-enabled: module scripts loaded with `crossorigin` are allowed.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
  if (!leave_variable_alone) g_unsetenv(kDisableCompositing);
  if (!leave_monitor_alone) g_unsetenv(kDisableMemoryMonitor);
}

WebContextHost::~WebContextHost() {
  g_clear_object(&context_);
  g_clear_object(&data_manager_);
}

}  // namespace sevanto::shell
