/*
 * Chooses where a download is written: a suggested name is cut down to a bare file name, the
 * folder is created if needed, and a free path in it is claimed by creating an empty file. The
 * name must be reduced before it is reserved, because joining an absolute path to the folder would
 * discard the folder.
 */
#include "shell/download_destination.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace sevanto::shell {
namespace {

constexpr int kMostCopies = 999;

// "notes.md" -> {"notes", ".md"}; a leading dot does not start an extension.
std::pair<std::string, std::string> split_extension(const std::string& name) {
  // Only the last dot counts: "a.tar.gz" splits into "a.tar" and ".gz".
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return {name, ""};
  return {name.substr(0, dot), name.substr(dot)};
}

}  // namespace

std::string safe_download_name(std::string_view suggested) {
  const std::size_t slash = suggested.find_last_of("/\\");
  std::string name(slash == std::string_view::npos ? suggested : suggested.substr(slash + 1));
  // Also true of an empty name, so "docs/", ".." and "" all become "download".
  if (name.find_first_not_of('.') == std::string::npos) return "download";
  return name;
}

Result<std::string> download_folder(const std::optional<std::string>& download_dir, const std::string& home) {
  if (!download_dir || download_dir->empty()) return home;
  std::error_code error;
  // An existing directory is no error here, and missing parents are created too.
  std::filesystem::create_directories(*download_dir, error);
  if (error) {
    return fail(ErrorKind::kDisk, "Unable to create the download folder " + *download_dir + ": " + error.message());
  }
  return *download_dir;
}

Result<std::string> reserve_download_path(const std::string& folder, const std::string& name) {
  const auto [stem, extension] = split_extension(name);
  for (int copy = 1; copy <= kMostCopies; ++copy) {
    const std::string candidate = copy == 1 ? name : stem + " (" + std::to_string(copy) + ")" + extension;
    const std::string path = (std::filesystem::path(folder) / candidate).string();
    // O_EXCL makes check and creation one step, so two downloads cannot claim the same path; an
    // existing symbolic link counts as taken.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    // Only a taken name is worth another try, as "notes (2).md" after "notes.md"; other errors end
    // the search.
    if (errno != EEXIST) return errno_error("Unable to save " + candidate + " in " + folder, errno);
  }
  return fail(ErrorKind::kDisk, "Unable to save " + name + " in " + folder + ": every free name is taken.");
}

}  // namespace sevanto::shell
