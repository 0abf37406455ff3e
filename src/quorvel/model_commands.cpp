/*
 * Lists, selects, imports and deletes the engine's model files. The state these commands share is
 * on disk: the model files and a separate file that records the selection. An import checks the
 * source, claims the model against a parallel download, copies through a partial file, renames it
 * into place and then selects it. The three commands that change something end by answering with
 * the engine's status, built after the change.
 */
#include "quorvel/model_commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

#include "config/app_config.h"
#include "paths/text.h"
#include "paths/write_all.h"
#include "quorvel/downloads_in_progress.h"
#include "quorvel/engine_roots.h"
#include "quorvel/file_digest.h"
#include "quorvel/model_catalogue.h"
#include "quorvel/model_files.h"
#include "quorvel/model_selection.h"
#include "quorvel/model_space.h"
#include "quorvel/quorvel_app.h"
#include "quorvel/quorvel_status.h"

namespace sevanto::quorvel {
namespace {

using json = nlohmann::ordered_json;

json status_of(QuorvelApp& app) { return to_json(build_quorvel_status(app)); }

// kIntegrity "The selected file is not the official {label} model ({why}).
// Download it from the app instead, or email {support address}."
Error not_the_official_file(const ModelSpec& spec, std::string_view why) {
  return fail(ErrorKind::kIntegrity, "The selected file is not the official " + spec.label + " model (" +
                                         std::string(why) + "). Download it from the app instead, or email " +
                                         std::string(config::native().support_email) + ".");
}

// Owns one descriptor and closes it on every way out of the copy, error returns included. It
// cannot be copied, since two owners would close the same number twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Leaves -1 behind, so the destructor does nothing and the caller must close the descriptor.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Copies `source` into a new `target` and flushes it to disk, so the rename
// that follows never installs a file a power loss could still truncate.
Result<void> copy_file_durably(const std::filesystem::path& source, const std::filesystem::path& target,
                               const CancellationToken& cancellation) {
  const std::string what = "Unable to copy " + paths::path_to_text(source) + " to " + paths::path_to_text(target);
  FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (in.get() < 0) return errno_error(what, errno);
  // O_EXCL: whatever appeared at the target since it was removed (a link
  // planted there, say) is refused rather than written through.
  FileDescriptor out(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
  if (out.get() < 0) return errno_error(what, errno);
  // Blocks of 1 MiB. Cancellation is checked before each one, so a stop waits for at most one
  // block to be read and written.
  std::vector<char> buffer(std::size_t{1} << 20);
  for (;;) {
    if (cancellation.is_cancelled()) {
      return fail(ErrorKind::kCancelled,
                  "Stopped copying " + paths::path_to_text(source) + ": the work was cancelled.");
    }
    const ssize_t got = ::read(in.get(), buffer.data(), buffer.size());
    // A signal interrupted the read before it delivered data. The retry goes through the
    // cancellation check again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno_error(what, errno);
    if (got == 0) break;
    if (Result<void> written =
            paths::write_all(out.get(), std::string_view(buffer.data(), static_cast<std::size_t>(got)), what);
        !written) {
      return written;
    }
  }
  // Must come before the close, since it needs the open descriptor, and before the caller's
  // rename.
  if (::fsync(out.get()) != 0) return errno_error(what, errno);
  // Closed by hand because close can still report a write error, which the destructor would drop.
  // Releasing first prevents a second close.
  if (::close(out.release()) != 0) return errno_error(what, errno);
  return {};
}

// Copies `source` to the model's partial file, checks the copy and renames
// it over `destination`. Only success leaves the partial file (as the model).
Result<void> install_copy(const ModelCatalogue& catalogue, std::string_view id, const std::filesystem::path& source,
                          const std::filesystem::path& destination, const CancellationToken& cancellation) {
  // Appending to the whole name keeps the partial file in the destination's folder, so the rename
  // stays within one directory. "ggml-base.bin" becomes "ggml-base.bin.partial". A leftover of an
  // earlier attempt is removed first, because the copy refuses a target that exists.
  std::filesystem::path partial = destination;
  partial += ".partial";
  ::unlink(partial.c_str());
  // `done` carries the first failure through: each later step runs only while it still holds
  // success.
  Result<void> done = copy_file_durably(source, partial, cancellation);
  if (done) done = validate_model_file(catalogue, id, partial);
  // The rename replaces an installed file in one step: until it succeeds,
  // the installed model stays usable.
  if (done && ::rename(partial.c_str(), destination.c_str()) != 0) {
    done = errno_error("Unable to move the model into place at " + paths::path_to_text(destination), errno);
  }
  // The error was built before this call, so a failing unlink cannot change what is reported.
  if (!done) ::unlink(partial.c_str());
  return done;
}

}  // namespace

json quorvel_models(QuorvelApp& app) {
  // A recorded selection wins. Without one, the model that resolve_model_path finds is marked
  // instead, its id taken from the file name. If that yields nothing either, no entry is marked as
  // selected.
  std::optional<std::string> selected = selected_model_id(app.catalogue);
  if (!selected) {
    if (std::optional<std::filesystem::path> chosen = resolve_model_path(app.catalogue)) {
      if (std::optional<std::string> stem = file_stem_of(*chosen)) selected = model_id_from_file_stem(*stem);
    }
  }
  json list = json::array();
  for (const ModelSpec& spec : app.catalogue.models()) {
    // Every catalogue model gets an entry, installed or not; an empty list of files means not
    // installed.
    const std::vector<std::filesystem::path> files = model_paths_for_id(app.catalogue, spec.id);
    json model;
    model["id"] = spec.id;
    model["label"] = spec.label;
    model["useCase"] = spec.use_case;
    model["speed"] = spec.speed;
    model["quality"] = spec.quality;
    model["sizeLabel"] = spec.size_label;
    model["notes"] = spec.notes;
    model["installed"] = !files.empty();
    model["selected"] = selected == spec.id;
    // Both keys start as null, so each entry has the same keys in the same order.
    model["path"] = nullptr;
    model["sizeBytes"] = nullptr;
    if (!files.empty()) {
      model["path"] = paths::path_to_text(files.front());
      struct stat metadata {};
      // If the file vanished after the lookup, the size stays null while the entry still says
      // installed.
      if (::stat(files.front().c_str(), &metadata) == 0)
        model["sizeBytes"] = static_cast<std::uint64_t>(metadata.st_size);
    }
    list.push_back(std::move(model));
  }
  return list;
}

Result<json> select_quorvel_model(QuorvelApp& app, std::string_view model_id) {
  if (app.catalogue.model_spec(model_id) == nullptr) return unsupported_model(model_id);
  // Checked before anything is written, so a refused request leaves the previous selection in
  // place.
  if (model_paths_for_id(app.catalogue, model_id).empty()) {
    return fail(ErrorKind::kNotFound, "Model " + std::string(model_id) + " is not installed yet.");
  }
  Result<void> written = write_selected_model(app.catalogue, model_id);
  if (!written) return written.failure();
  return status_of(app);
}

Result<json> import_quorvel_model(QuorvelApp& app, std::string_view model_id, std::string_view source_path,
                                  const CancellationToken& cancellation) {
  // The checks run from cheap to costly: id, file type and size come before the digest, which has
  // to read the whole source. The copy starts only after all of them pass.
  const ModelSpec* spec = app.catalogue.model_spec(model_id);
  if (spec == nullptr) return unsupported_model(model_id);
  const std::filesystem::path source{std::string(source_path)};
  struct stat metadata {};
  if (::stat(source.c_str(), &metadata) != 0) return fail(ErrorKind::kNotFound, "Model file does not exist.");
  if (file_extension_of(source) != "bin") {
    return fail(ErrorKind::kInvalidArgument, "Quorvel models must be supported .bin model files.");
  }
  if (::stat(source.c_str(), &metadata) != 0) {
    return errno_error("Unable to inspect " + paths::path_to_text(source), errno);
  }
  // stat follows links, so a link to a regular file passes here, while a folder named "x.bin" does
  // not.
  if (!S_ISREG(metadata.st_mode)) {
    return fail(ErrorKind::kInvalidArgument, "Quorvel model path must point to a .bin file.");
  }
  const std::uint64_t source_size = static_cast<std::uint64_t>(metadata.st_size);

  Result<std::filesystem::path> models = quorvel_models_dir();
  if (!models) return models.failure();
  std::error_code error;
  // An existing folder is no error, so this does nothing from the second import on.
  std::filesystem::create_directories(*models, error);
  if (error) return errno_error("Unable to create the folder " + paths::path_to_text(*models), error.value());
  const std::filesystem::path destination = *models / model_file_name(model_id);

  // A download of this model writes the same partial file.
  ScopedDownloadClaim claim(app.downloads, model_id);
  // The claim stays in scope until the function returns, so it spans the checks, the copy and the
  // rename.
  if (!claim.held()) return fail(ErrorKind::kInvalidArgument, std::string(model_id) + " is already downloading.");

  if (Result<void> valid = validate_model_file(app.catalogue, model_id, source); !valid) return valid.failure();
  // Only a file of the published size can carry the published digest: any
  // other size is refused before the whole file is read (and before its size
  // is weighed against the free space).
  if (source_size != spec->exact_size_bytes) return not_the_official_file(*spec, "size mismatch");
  if (Result<void> space = preflight_model_import_space(app.catalogue, model_id, source_size, *models); !space) {
    return space.failure();
  }
  // Taken before the copy, so a file with the wrong content never creates a partial file or
  // touches the installed model. The token lets the caller stop the long read.
  Result<std::string> digest = file_sha256(source, cancellation);
  if (!digest) return digest.failure();
  if (!same_digest(*digest, spec->sha256)) return not_the_official_file(*spec, "checksum mismatch");
  if (Result<void> installed = install_copy(app.catalogue, model_id, source, destination, cancellation); !installed) {
    return installed.failure();
  }
  // Importing also selects the model. If only this step fails, the caller gets the error but the
  // model stays installed.
  if (Result<void> selected = write_selected_model(app.catalogue, model_id); !selected) return selected.failure();
  return status_of(app);
}

Result<json> delete_quorvel_model(QuorvelApp& app, std::string_view model_id) {
  if (app.catalogue.model_spec(model_id) == nullptr) return unsupported_model(model_id);
  // Finds the files by id alone, without the catalogue, and all of them are deleted, not just the
  // first that quorvel_models shows.
  const std::vector<std::filesystem::path> files = raw_model_paths_for_id(model_id);
  if (files.empty()) return fail(ErrorKind::kNotFound, "Model " + std::string(model_id) + " is not installed.");
  for (const std::filesystem::path& file : files) {
    // Stops at the first failure. Files deleted before it stay deleted, and the selection is not
    // touched.
    if (::unlink(file.c_str()) != 0) return errno_error("Unable to delete " + paths::path_to_text(file), errno);
  }
  // Clears the selection only when it named this model; deleting another one keeps the user's
  // choice. The result of the unlink is dropped, so a selection file that is already gone does not
  // fail the command.
  if (selected_model_id(app.catalogue) == model_id) {
    Result<std::filesystem::path> selection = selection_path();
    if (!selection) return selection.failure();
    ::unlink(selection->c_str());
  }
  return status_of(app);
}

}  // namespace sevanto::quorvel
