/*
 * Keeps the chosen model id in a small text file and works out which model file serves a request
 * that names none. Writing touches the first root only, while reading walks all roots, so a choice
 * stored in a later root counts only while the earlier ones hold no catalogue id.
 * resolve_model_path builds on that reading and on the file validation. Ids are checked against
 * the catalogue both when written and when read back.
 */
#include "quorvel/model_selection.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "paths/small_files.h"
#include "paths/text.h"
#include "paths/write_all.h"
#include "quorvel/engine_roots.h"
#include "quorvel/model_files.h"

namespace sevanto::quorvel {
namespace {

Result<void> write_in_place(const std::filesystem::path& file, std::string_view bytes) {
  const std::string name = file.filename().string();
  // O_NONBLOCK: a named pipe without a reader in the file's place fails at
  // once instead of blocking the command thread.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) return errno_error("Unable to write " + name, errno);
  if (Result<void> written = paths::write_all(fd, bytes, "Unable to write " + name); !written) {
    ::close(fd);
    return written;
  }
  // Some file systems report a delayed write error only at close, so its result decides success
  // too.
  if (::close(fd) != 0) return errno_error("Unable to write " + name, errno);
  return {};
}

}  // namespace

Result<std::filesystem::path> selection_path() {
  std::vector<std::filesystem::path> roots = quorvel_roots();
  if (roots.empty()) return fail(std::string(kUnresolvedQuorvelDirText));
  return roots.front() / kSelectionFileName;
}

std::optional<std::string> selected_model_id(const ModelCatalogue& catalogue) {
  for (const std::filesystem::path& root : quorvel_roots()) {
    Result<std::string> content = paths::read_whole_file(root / kSelectionFileName);
    if (!content || !paths::is_valid_utf8(*content)) continue;
    // The trimmed id is a view into content, which dies with this round of the loop; the return
    // therefore copies it.
    const std::string_view id = paths::trim_white_space(*content);
    if (catalogue.model_spec(id) != nullptr) return std::string(id);
  }
  return std::nullopt;
}

Result<void> write_selected_model(const ModelCatalogue& catalogue, std::string_view id) {
  if (catalogue.model_spec(id) == nullptr) return unsupported_model(id);
  Result<std::filesystem::path> file = selection_path();
  if (!file) return file.failure();
  if (file->has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(file->parent_path(), error);
    // Folders that already exist are no error, so creation needs no check beforehand.
    if (error)
      return errno_error("Unable to create the folder " + paths::path_to_text(file->parent_path()), error.value());
  }
  return write_in_place(*file, id);
}

std::optional<std::filesystem::path> resolve_model_path(const ModelCatalogue& catalogue) {
  // An unset variable, text that is not UTF-8 or a path where nothing exists is not reported; the
  // search goes on with the selection.
  if (const char* chosen = std::getenv("SEVANTO_WHISPER_MODEL"); chosen != nullptr && paths::is_valid_utf8(chosen)) {
    struct stat metadata {};
    if (::stat(chosen, &metadata) == 0) return std::filesystem::path(chosen);
  }
  // A selected model without a valid file does not end the search: the catalogue loop below may
  // still find another installed model.
  if (std::optional<std::string> selected = selected_model_id(catalogue)) {
    std::vector<std::filesystem::path> files = model_paths_for_id(catalogue, *selected);
    if (!files.empty()) return files.front();
  }
  for (const ModelSpec& spec : catalogue.models()) {
    std::vector<std::filesystem::path> files = model_paths_for_id(catalogue, spec.id);
    if (!files.empty()) return files.front();
  }
  return std::nullopt;
}

}  // namespace sevanto::quorvel
