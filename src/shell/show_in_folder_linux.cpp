/*
 * Adds the command that looks a shown path up among the saved downloads and hands the file to a
 * heap-allocated ShowRequest. The request passes through two asynchronous steps, getting the
 * session bus and then calling the file manager, and either step's failure turns to opening the
 * folder. It is freed once on each way out: in on_shown after an answer, or in
 * open_folder_instead.
 */
#include "shell/show_in_folder.h"

#include <gio/gio.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "shell/web_shell.h"

namespace sevanto::shell {
namespace {

// Used below both as the bus name and as the interface name.
constexpr const char* kFileManagerName = "org.freedesktop.FileManager1";
constexpr const char* kFileManagerPath = "/org/freedesktop/FileManager1";

// One request on its way through the bus; it frees itself.
struct ShowRequest {
  OpenFolder open_folder;
  std::string file;

  std::string uri_of(const std::string& path) const {
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string text = uri != nullptr ? uri : "";
    g_free(uri);
    return text;
  }

  void open_folder_instead(const GError* why) {
    std::cerr << "[shell] the file manager did not answer (" << (why != nullptr ? why->message : "no bus")
              << "); opening the folder instead" << std::endl;
    Result<void> opened = open_folder(uri_of(std::filesystem::path(file).parent_path().string()));
    if (!opened) std::cerr << "[shell] " << opened.failure().message << std::endl;
    delete this;
  }

  static void on_shown(GObject* bus, GAsyncResult* result, gpointer data) {
    auto* request = static_cast<ShowRequest*>(data);
    GError* error = nullptr;
    GVariant* answer = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, &error);
    if (answer == nullptr) {
      // The request is gone after this call, but the error still belongs to this function.
      request->open_folder_instead(error);
      g_error_free(error);
      return;
    }
    g_variant_unref(answer);
    delete request;
  }

  static void on_bus(GObject* /*source*/, GAsyncResult* result, gpointer data) {
    auto* request = static_cast<ShowRequest*>(data);
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_finish(result, &error);
    if (bus == nullptr) {
      request->open_folder_instead(error);
      g_error_free(error);
      return;
    }
    const std::string uri = request->uri_of(request->file);
    // The ^as format reads a null-terminated array, so the last entry is required.
    const gchar* uris[] = {uri.c_str(), nullptr};
    g_dbus_connection_call(bus, kFileManagerName, kFileManagerPath, kFileManagerName, "ShowItems",
                           g_variant_new("(^ass)", uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
                           on_shown, request);
    // The pending call keeps its own reference to the bus, so this one can go at once.
    g_object_unref(bus);
  }
};

}  // namespace

void add_show_in_folder_command(CommandTable& table, WebShell& shell, OpenFolder open_folder) {
  table.add({"show_in_folder", CommandMode::kMainThread,
             [&shell, open_folder = std::move(open_folder)](CommandCall& call) -> Result<nlohmann::ordered_json> {
               const std::string path = call.args.text("path");
               if (call.args.failed()) return call.args.failure();
               std::optional<std::string> file = shell.saved_download(path);
               if (!file) return fail(ErrorKind::kNotFound, "Sevanto did not save " + path + ".");
               // The request takes copies of the callback and the path, since its steps run after
               // this handler has returned.
               g_bus_get(G_BUS_TYPE_SESSION, nullptr, ShowRequest::on_bus, new ShowRequest{open_folder, *file});
               return nullptr;
             }});
}

}  // namespace sevanto::shell
