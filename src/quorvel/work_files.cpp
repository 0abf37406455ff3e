/*
 * Makes the work folder, supplies the stamp for a run's file names and deletes files, with errors
 * reported only by prepare_work_dir.
 */
#include "quorvel/work_files.h"

#include <unistd.h>

#include <chrono>
#include <system_error>

#include "paths/text.h"
#include "quorvel/engine_roots.h"

namespace sevanto::quorvel {

Result<std::filesystem::path> prepare_work_dir() {
  Result<std::filesystem::path> folder = quorvel_work_dir();
  if (!folder) return folder.failure();
  std::error_code error;
  std::filesystem::create_directories(*folder, error);
  // A folder that already exists is no error, so repeated calls succeed.
  if (error) return errno_error("Unable to create the folder " + paths::path_to_text(*folder), error.value());
  return folder;
}

std::string run_stamp() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count());
}

// The result is dropped: ~TranscriptionArtifacts calls this and has nobody to report to.
void remove_quietly(const std::filesystem::path& path) { ::unlink(path.c_str()); }

}  // namespace sevanto::quorvel
