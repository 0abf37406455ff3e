/*
 * Decides whether the volume holding a folder has room for a model file and the margin.
 * preflight_model_import_space looks up the model, measures the free space and hands both to
 * validate_model_transfer_space, which only compares numbers and words the failure. The answer
 * holds for the moment of the call, as no space is reserved.
 */
#include "quorvel/model_space.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <limits>
#include <string>

#include "paths/text.h"
#include "quorvel/size_text.h"

namespace sevanto::quorvel {
namespace {

Result<std::uint64_t> free_space(const std::filesystem::path& folder, const std::string& failure) {
  struct statvfs volume {};
  if (::statvfs(folder.c_str(), &volume) != 0) return errno_error(failure, errno);
  // f_bavail leaves out blocks reserved for the superuser and counts in units of f_frsize. Both
  // are widened first so that the product is computed in 64 bits: 1000 blocks of 4096 bytes give
  // 4096000.
  return static_cast<std::uint64_t>(volume.f_bavail) * static_cast<std::uint64_t>(volume.f_frsize);
}

}  // namespace

Result<void> validate_model_transfer_space(std::string_view action, const ModelSpec& spec, std::uint64_t needed,
                                           std::string_view detail, std::uint64_t available,
                                           const std::filesystem::path& folder) {
  const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  // The limit is tested before adding, since an unsigned sum would wrap round to a small number
  // and pass. A 1024 MiB file requires 1280 MiB, and exactly that much is enough.
  const std::uint64_t required = needed > most - kModelSpaceMargin ? most : needed + kModelSpaceMargin;
  if (available >= required) return {};
  return fail(ErrorKind::kDisk, "Not enough disk space to " + std::string(action) + " " + spec.label +
                                    ". Need at least " + size_text(required) + " free (" + std::string(detail) +
                                    " plus safety margin), but only " + size_text(available) + " is available in " +
                                    paths::path_to_text(folder) + ".");
}

Result<void> preflight_model_import_space(const ModelCatalogue& catalogue, std::string_view id,
                                          std::uint64_t source_size, const std::filesystem::path& folder) {
  const ModelSpec* spec = catalogue.model_spec(id);
  if (spec == nullptr) return unsupported_model(id);
  Result<std::uint64_t> available = free_space(folder, "Unable to check free disk space for model import");
  if (!available) return available.failure();
  return validate_model_transfer_space("import", *spec, source_size, size_text(source_size) + " model file", *available,
                                       folder);
}

}  // namespace sevanto::quorvel
