/*
 * Decides whether the running copy may be replaced by the updater, and puts a new version in
 * place. running_installation finds the executable and find_managed_installation derives the root
 * folder from its path; the resulting InstallLayout is what switch_to_version works on. The switch
 * depends on its order: the version folder is moved in first, then the link is replaced, and old
 * versions go last. Up to the link's rename, `current` still names the previous version.
 */
#include "updater/install_layout.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "paths/small_files.h"

namespace sevanto::updater {
namespace {

// Eight hex digits, so about 4.3 billion names: a leftover from an interrupted run is unlikely to
// clash with a new one.
std::string random_suffix() {
  std::random_device device;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (int i = 0; i < 8; ++i) text += kDigits[device() % 16];
  return text;
}

Error filesystem_error(const std::string& what, const std::error_code& ec) { return errno_error(what, ec.value()); }

// Flushes a folder's entries to disk, so that a rename in it survives a power loss. This is best
// effort: failures are not reported.
void sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Whether a package's file list (dpkg's <package>.list, one path a line)
// names `executable`.
bool listed_by_package_manager(const std::filesystem::path& executable, const std::filesystem::path& package_lists) {
  Result<std::string> list = paths::read_whole_file(package_lists / "sevanto.list", std::size_t{16} << 20);
  // A list that cannot be read counts as not naming the executable, so systems without dpkg go on
  // to the layout check.
  if (!list) return false;
  std::string_view rest = list.value();
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    // Compares whole lines, so a longer path that merely begins with the executable's does not
    // match.
    if (rest.substr(0, end) == executable.native()) return true;
    // The last line may lack a newline. Adding 1 to npos would wrap to 0, remove nothing and loop
    // forever.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  return false;
}

// Removes every version folder but `keep` (names of versions).
void remove_versions_except(const InstallLayout& layout, const std::vector<std::filesystem::path>& keep) {
  std::error_code ec;
  // Collected first, because renaming folders away while iterating could disturb the directory
  // iterator.
  std::vector<std::filesystem::path> old_versions;
  for (const auto& item : std::filesystem::directory_iterator(layout.versions_dir(), ec)) {
    if (std::find(keep.begin(), keep.end(), item.path().filename()) == keep.end()) old_versions.push_back(item.path());
  }
  for (const std::filesystem::path& folder : old_versions) {
    // Each folder leaves versions/ by a rename before it is deleted, so an interrupted deletion
    // never leaves half a version there. A folder that cannot be moved is left whole.
    const std::filesystem::path old = layout.staging_dir() / ("old-" + random_suffix());
    std::error_code ignored;
    std::filesystem::create_directories(layout.staging_dir(), ignored);
    std::filesystem::rename(folder, old, ignored);
    if (!ignored) std::filesystem::remove_all(old, ignored);
  }
}

}  // namespace

Result<InstallLayout> find_managed_installation(const std::filesystem::path& executable,
                                                const std::filesystem::path& package_lists) {
  if (listed_by_package_manager(executable, package_lists)) {
    return fail(ErrorKind::kPermission,
                "This copy of Sevanto is managed by your package manager; update it there.");
  }
  // Walks up from the file: /opt/sevanto/versions/1.4.0/bin/sevanto gives bin, 1.4.0, versions and
  // then the root /opt/sevanto.
  const std::filesystem::path bin = executable.parent_path();
  const std::filesystem::path version = bin.parent_path();
  const std::filesystem::path versions = version.parent_path();
  InstallLayout layout{versions.parent_path()};
  std::error_code ec;
  const bool managed = bin.filename() == "bin" && versions.filename() == "versions" &&
                       std::filesystem::is_symlink(layout.current_link(), ec);
  if (!managed) {
    return fail(ErrorKind::kPermission, "Sevanto at " + executable.string() +
                                            " was not installed by its own updater; update it the way it was "
                                            "installed.");
  }
  // The root takes the new link and versions/ takes the new folder, so both must be writable.
  for (const std::filesystem::path& folder : {layout.root, layout.versions_dir()}) {
    if (::access(folder.c_str(), W_OK) != 0) return errno_error("Sevanto cannot write to " + folder.string(), errno);
  }
  return layout;
}

Result<InstallLayout> running_installation() {
  std::error_code ec;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return filesystem_error("Unable to find the running executable", ec);
  return find_managed_installation(executable);
}

Result<void> switch_to_version(const InstallLayout& layout, std::string_view version,
                               const std::filesystem::path& unpacked) {
  std::error_code ec;
  // The link's target versions/1.4.0 gives 1.4.0. It must be read before the switch, since
  // afterwards the link names the new version.
  const std::filesystem::path previous = std::filesystem::read_symlink(layout.current_link(), ec).filename();
  const std::filesystem::path destination = layout.version_dir(version);
  if (std::filesystem::exists(destination, ec)) {
    // A folder of this version that `current` does not name is a leftover of
    // an earlier attempt; the running version's folder is never replaced
    // because only a newer version is installed.
    const std::filesystem::path old = layout.staging_dir() / ("replaced-" + random_suffix());
    // The staging folder must already exist, as a rename does not create it.
    std::filesystem::rename(destination, old, ec);
    if (ec) return filesystem_error("Unable to move " + destination.string(), ec);
    std::filesystem::remove_all(old, ec);
  }
  // A rename cannot cross file systems, so `unpacked` must lie on the same one as the versions
  // folder.
  std::filesystem::rename(unpacked, destination, ec);
  if (ec) return filesystem_error("Unable to move the update to " + destination.string(), ec);
  // Comes before the link changes, so that the disk does not record a link to a folder whose entry
  // is not yet there.
  sync_folder(layout.versions_dir());

  // A symlink cannot be created over an existing one, so it is made under a temporary name and
  // renamed over `current` in one step. Its target is relative to the root.
  const std::filesystem::path fresh_link = layout.root / ("current." + random_suffix() + ".tmp");
  std::filesystem::create_directory_symlink(std::filesystem::path("versions") / version, fresh_link, ec);
  if (ec) return filesystem_error("Unable to create " + fresh_link.string(), ec);
  std::filesystem::rename(fresh_link, layout.current_link(), ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(fresh_link, ignored);
    return filesystem_error("Unable to switch " + layout.current_link().string(), ec);
  }
  sync_folder(layout.root);
  // With 1.2, 1.3 and 1.4 installed, 1.4 current and 1.5 new, this keeps 1.4 and 1.5.
  remove_versions_except(layout, {previous, std::filesystem::path(version)});
  return {};
}

}  // namespace sevanto::updater
