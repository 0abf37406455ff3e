// Test builds only; see test_control.h. One JSON request per line:
//   {"op": "state"}       each window's state, with how often its view painted
//   {"op": "eval", "window": "main", "script": "return document.title"}
// and one JSON answer per line: {"ok": true, "value": ...} or
// {"ok": false, "error": "..."}. "script" is the body of an async function.
#include <gio/gio.h>
#include <gio/gunixsocketaddress.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "config/app_config.h"
#include "core/environment.h"
#include "shell/app_window_linux.h"
#include "shell/test_control.h"
#include "shell/web_shell.h"

namespace sevanto::shell {
namespace {

using json = nlohmann::ordered_json;

// A steady clock has no calendar date, so the age of the instant is taken from the current system
// time: one 250 ms old, asked at 1,000,000 ms, gives 999,750. Setting the system clock in between
// shifts the result.
double epoch_ms(std::chrono::steady_clock::time_point at) {
  const auto system_at = std::chrono::system_clock::now() - (std::chrono::steady_clock::now() - at);
  return std::chrono::duration<double, std::milli>(system_at.time_since_epoch()).count();
}

// How many times each window's view has painted, and how many pixels those
// paints redrew together (the areas of their clip rectangles), by label.
struct PaintCount {
  long frames = 0;
  long long pixels = 0;
};
using PaintCounts = std::map<std::string, PaintCount, std::less<>>;

// One client of the socket, serving a request at a time: a line is read, handled and answered, and
// the next read starts from answer. It lives on the heap and deletes itself when reading or
// writing ends, so no code may touch it after calling answer.
class Connection {
 public:
  // Takes its own reference, because the service drops its one after the incoming signal.
  Connection(WebShell& shell, const PaintCounts& painted, GSocketConnection* connection)
      : shell_(shell), painted_(painted), connection_(G_SOCKET_CONNECTION(g_object_ref(connection))) {
    input_ = g_data_input_stream_new(g_io_stream_get_input_stream(G_IO_STREAM(connection_)));
    read_next();
  }
  ~Connection() {
    g_object_unref(input_);
    g_object_unref(connection_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

 private:
  void read_next() { g_data_input_stream_read_line_async(input_, G_PRIORITY_DEFAULT, nullptr, on_line, this); }

  static void on_line(GObject* source, GAsyncResult* result, gpointer data) {
    auto* self = static_cast<Connection*>(data);
    gsize length = 0;
    char* line = g_data_input_stream_read_line_finish(G_DATA_INPUT_STREAM(source), result, &length, nullptr);
    if (line == nullptr) {
      delete self;  // peer closed
      return;
    }
    json request = json::parse(line, nullptr, false);
    g_free(line);
    self->handle(request);
  }

  void handle(const json& request) {
    const std::string op = request.value("op", "");
    if (op == "state") {
      answer({{"ok", true}, {"value", state()}});
    } else if (op == "eval") {
      AppWindow* window = shell_.window(request.value("window", ""));
      if (window == nullptr) {
        answer({{"ok", false}, {"error", "no such window"}});
        return;
      }
      // The result crosses from the web process as JSON text: WebKit's own
      // transfer of an object does not keep the order of its keys.
      const std::string script = "const result = await (async () => {\n" + request.value("script", "") +
                                 "\n})();\nreturn result === undefined ? null : JSON.stringify(result);";
      // The length -1 marks a null-terminated script. No read is pending until on_eval_done
      // answers, so this object stays alive as its data.
      webkit_web_view_call_async_javascript_function(window->web_view(), script.c_str(), -1, nullptr, nullptr,
                                                     nullptr, nullptr, on_eval_done, this);
      return;  // answered from on_eval_done
    } else {
      answer({{"ok", false}, {"error", "unknown op"}});
    }
  }

  static void on_eval_done(GObject* source, GAsyncResult* result, gpointer data) {
    auto* self = static_cast<Connection*>(data);
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &error);
    // No value means the script threw or could not run; the connection stays open for the next
    // request.
    if (value == nullptr) {
      self->answer({{"ok", false}, {"error", error != nullptr ? error->message : "failed"}});
      g_clear_error(&error);
      return;
    }
    // The wrapper returns a string or null: an object {a: 1} arrives as its JSON text and is
    // parsed back, while null is not a string and takes the literal null text.
    char* text = jsc_value_is_string(value) ? jsc_value_to_string(value) : nullptr;
    self->answer({{"ok", true}, {"value", json::parse(text != nullptr ? text : "null", nullptr, false)}});
    g_free(text);
    g_object_unref(value);
  }

  json state() {
    json windows = json::object();
    for (const config::WindowConfig& entry : config::windows()) {
      AppWindow* window = shell_.window(entry.label);
      // A configured window that is not there is left out of the answer.
      if (window == nullptr) continue;
      const char* uri = webkit_web_view_get_uri(window->web_view());
      auto loaded = window->load_finished_at();
      int x = 0;
      int y = 0;
      int width = 0;
      int height = 0;
      // Both are GTK's logical points, not multiplied by the scale factor as the window queries
      // do.
      gtk_window_get_position(window->gtk_window(), &x, &y);
      gtk_window_get_size(window->gtk_window(), &width, &height);
      // The paint counts need no check for a missing entry: SocketTestControl makes one for each
      // configured label before it accepts connections.
      windows[std::string(entry.label)] = {
          {"visible", window->is_visible()},
          {"active", static_cast<bool>(gtk_window_is_active(window->gtk_window()))},
          {"uri", uri != nullptr ? uri : ""},
          {"loadFinishedEpochMs", loaded ? json(epoch_ms(*loaded)) : json(nullptr)},
          {"x", x},
          {"y", y},
          {"width", width},
          {"height", height},
          {"paintedFrames", painted_.find(entry.label)->second.frames},
          {"paintedPixels", painted_.find(entry.label)->second.pixels},
      };
    }
    return {{"pid", static_cast<int>(getpid())}, {"windows", windows}};
  }

  void answer(const json& reply) {
    // Dumped without indentation, with line breaks inside strings escaped, so the added newline is
    // the end of the answer. Bytes that are not UTF-8 are replaced, where the default would throw.
    const std::string text = reply.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
    GOutputStream* output = g_io_stream_get_output_stream(G_IO_STREAM(connection_));
    // The write blocks the main thread until the whole answer is handed over.
    if (!g_output_stream_write_all(output, text.data(), text.size(), nullptr, nullptr, nullptr)) {
      delete this;
      return;
    }
    read_next();
  }

  WebShell& shell_;
  const PaintCounts& painted_;
  GSocketConnection* connection_;
  GDataInputStream* input_;
};

// Owns the listening socket and the paint counts. Connections and draw handlers hold references
// into painted_, whose map nodes keep their addresses as entries are added.
class SocketTestControl final : public TestControl {
 public:
  SocketTestControl(WebShell& shell, const char* path) : shell_(shell) {
    for (const config::WindowConfig& entry : config::windows()) {
      PaintCount& count = painted_[std::string(entry.label)];
      if (AppWindow* window = shell_.window(entry.label)) {
        g_signal_connect_after(window->web_view(), "draw", G_CALLBACK(count_paint), &count);
      }
    }
    // Binding fails while a file has this name, such as the socket an earlier run left behind.
    unlink(path);
    service_ = g_socket_service_new();
    GSocketAddress* address = g_unix_socket_address_new(path);
    GError* error = nullptr;
    if (!g_socket_listener_add_address(G_SOCKET_LISTENER(service_), address, G_SOCKET_TYPE_STREAM,
                                       G_SOCKET_PROTOCOL_DEFAULT, nullptr, nullptr, &error)) {
      std::cerr << "[test-control] cannot listen on " << path << ": " << error->message << "\n";
      g_clear_error(&error);
    }
    g_object_unref(address);
    g_signal_connect(service_, "incoming", G_CALLBACK(on_incoming), this);
    g_socket_service_start(service_);
  }
  // The draw handlers point into painted_, so they are taken off the views before the counts are
  // destroyed; &count is the data each was connected with.
  ~SocketTestControl() override {
    g_socket_service_stop(service_);
    g_object_unref(service_);
    for (auto& [label, count] : painted_) {
      if (AppWindow* window = shell_.window(label)) g_signal_handlers_disconnect_by_data(window->web_view(), &count);
    }
  }
  SocketTestControl(const SocketTestControl&) = delete;
  SocketTestControl& operator=(const SocketTestControl&) = delete;

 private:
  static gboolean on_incoming(GSocketService* /*service*/, GSocketConnection* connection,
                              GObject* /*source*/, gpointer data) {
    auto* self = static_cast<SocketTestControl*>(data);
    new Connection(self->shell_, self->painted_, connection);  // deletes itself
    // TRUE stops the signal: the connection has been taken.
    return TRUE;
  }

  static gboolean count_paint(GtkWidget* /*view*/, cairo_t* cairo, gpointer data) {
    auto* count = static_cast<PaintCount*>(data);
    ++count->frames;
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cairo);
    // A clip that cannot be given as rectangles counts as a frame without pixels. Otherwise the
    // areas add up: 100 x 50 and 10 x 10 make 5100.
    if (clip->status == CAIRO_STATUS_SUCCESS) {
      for (int i = 0; i < clip->num_rectangles; ++i) {
        const cairo_rectangle_t& box = clip->rectangles[i];
        count->pixels += std::llround(box.width * box.height);
      }
    }
    cairo_rectangle_list_destroy(clip);
    // FALSE lets further draw handlers run.
    return FALSE;
  }

  WebShell& shell_;
  PaintCounts painted_;
  GSocketService* service_ = nullptr;
};

}  // namespace

std::unique_ptr<TestControl> TestControl::maybe_start(WebShell& shell) {
  const std::optional<std::string> path = environment_text("SEVANTO_TEST_CONTROL");
  if (!path) return nullptr;
  // The constructor is done with the path when it returns, so the local string may end here.
  return std::make_unique<SocketTestControl>(shell, path->c_str());
}

}  // namespace sevanto::shell
