/*
 * Registers a command that shows the native file dialog and answers when it closes. The command
 * body only posts to the main thread; there open_chooser() stores the dialog and the reply in a
 * shared OpenChooser and returns, and on_response() later answers and clears both. Because that
 * state is touched on one thread, a non-null chooser is enough to mark a dialog as open, without a
 * lock.
 */
#include "file_chooser/file_chooser_commands.h"

#include <gtk/gtk.h>

#include <memory>

#include "core/command_table.h"
#include "core/main_thread.h"
#include "file_chooser/chosen_file.h"
#include "shell/native_window_linux.h"

namespace sevanto::file_chooser {
namespace {

constexpr const char* kTitle = "Choose a model file";
constexpr const char* kFilterName = "Model files (*.bin)";
constexpr const char* kAlreadyOpenText = "A file chooser is already open.";
constexpr const char* kNoWindowText = "The main window is not available.";

// The open chooser and the call it answers; main thread only.
struct OpenChooser {
  GtkFileChooserNative* chooser = nullptr;
  std::unique_ptr<CommandReply> reply;
};

void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  auto* open = static_cast<OpenChooser*>(data);
  // Any response but accept leaves the name null, which becomes a null answer. The returned string
  // belongs to the caller, so it is freed once the answer has been built from it.
  char* filename = response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)) : nullptr;
  open->reply->answer(chosen_file_answer(filename));
  g_free(filename);
  open->reply.reset();
  // Clearing the pointer lets the next call open a dialog; the unref below drops the reference
  // gtk_file_chooser_native_new() gave.
  open->chooser = nullptr;
  g_object_unref(dialog);
}

void open_chooser(OpenChooser& open, shell::NativeWindows& windows, CommandReply reply) {
  if (open.chooser != nullptr) {
    reply.answer(Error{kAlreadyOpenText, ErrorKind::kOther});
    return;
  }
  GtkWindow* parent = windows.gtk_window_for("main");
  if (parent == nullptr) {
    reply.answer(Error{kNoWindowText, ErrorKind::kNotFound});
    return;
  }
  GtkFileChooserNative* chooser =
      gtk_file_chooser_native_new(kTitle, parent, GTK_FILE_CHOOSER_ACTION_OPEN, "_Open", "_Cancel");
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, kFilterName);
  gtk_file_filter_add_pattern(filter, "*.bin");
  gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(chooser), filter);  // takes the floating reference
  // State is filled in before the dialog is shown, since on_response() reads the reply from it.
  // The signal gets the address of `open`, which therefore has to stay valid until the dialog
  // responds.
  open.chooser = chooser;
  open.reply = std::make_unique<CommandReply>(std::move(reply));
  g_signal_connect(chooser, "response", G_CALLBACK(on_response), &open);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
}

}  // namespace

void add_file_chooser_commands(CommandTable& table, shell::NativeWindows& windows) {
  // Lives as long as the process: a chooser's response may come at any time.
  auto open = std::make_shared<OpenChooser>();
  table.add_async("choose_model_file", [open, &windows](CommandCall&, CommandReply reply) {
    post_to_main_thread([open, &windows, reply] { open_chooser(*open, windows, reply); });
  });
}

}  // namespace sevanto::file_chooser
