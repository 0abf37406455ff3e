#include "updater/safe_extract.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace sevanto::updater {
namespace {

using ReadArchive = std::unique_ptr<archive, decltype(&archive_read_free)>;
using WriteDisk = std::unique_ptr<archive, decltype(&archive_write_free)>;

Error unsafe(std::string_view name) {
  return fail(ErrorKind::kIntegrity, "the update archive holds an unsafe entry: " + std::string(name) + ".");
}

// A relative path of plain components: no "..", not absolute, not empty.
bool is_contained(const std::filesystem::path& path) {
  if (path.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return true;
}

// Where a link at `entry` pointing at `link_target` lands, relative to the
// extraction folder; false when that leaves it.
bool link_stays_inside(const std::filesystem::path& entry, const std::filesystem::path& link_target) {
  if (link_target.empty() || link_target.is_absolute()) return false;
  int depth = 0;
  for (const auto& part : entry.parent_path() / link_target) {
    if (part == "..") {
      if (--depth < 0) return false;
    } else if (part != "." && !part.empty()) {
      ++depth;
    }
  }
  return true;
}

// Whether the link `link` (relative to `root`) resolves inside `root`,
// following every link it passes through as the system would, whatever the
// depth of the chain and whichever order the archive wrote them in. A link
// to "." and a second one to "that/.." read as staying inside, yet the
// second resolves above `root`; judged by text alone such chains escape.
class LinkResolver {
 public:
  explicit LinkResolver(std::filesystem::path root) : root_(std::move(root)) {}

  bool stays_inside(const std::filesystem::path& link) {
    hops_ = 0;
    std::vector<std::string> where;
    for (const auto& part : link.parent_path()) where.push_back(part.string());
    std::error_code ec;
    const std::filesystem::path text = std::filesystem::read_symlink(root_ / link, ec);
    return !ec && follow(where, text);
  }

 private:
  static constexpr int kMaxHops = 40;  // the kernel's own limit (ELOOP)

  // Walks `text` from the folder `where` (components below the root).
  bool follow(std::vector<std::string>& where, const std::filesystem::path& text) {
    if (text.is_absolute() || ++hops_ > kMaxHops) return false;
    for (const auto& component : text) {
      const std::string part = component.string();
      if (part.empty() || part == ".") continue;
      if (part == "..") {
        if (where.empty()) return false;
        where.pop_back();
        continue;
      }
      where.push_back(part);
      std::filesystem::path here = root_;
      for (const std::string& name : where) here /= name;
      std::error_code ec;
      if (!std::filesystem::is_symlink(std::filesystem::symlink_status(here, ec))) continue;
      const std::filesystem::path next = std::filesystem::read_symlink(here, ec);
      where.pop_back();
      if (ec || !follow(where, next)) return false;
    }
    return true;
  }

  std::filesystem::path root_;
  int hops_ = 0;
};

Error archive_error(archive* a, std::string_view what) {
  const char* text = archive_error_string(a);
  return fail(ErrorKind::kDisk, std::string(what) + ": " + (text != nullptr ? text : "unknown error") + ".");
}

// A failed write on disk, with the system's reason libarchive leaves out of
// its own text ("Write failed"): "...: Write failed: No space left on device.".
Error write_error(archive* a, std::string_view what) {
  const int error = archive_errno(a);
  if (error <= 0) return archive_error(a, what);
  const char* text = archive_error_string(a);
  return errno_error(std::string(what) + ": " + (text != nullptr ? text : "unknown error"), error);
}

}  // namespace

Result<void> extract_archive_safely(const std::filesystem::path& archive_path, const std::filesystem::path& target) {
  std::error_code ec;
  std::filesystem::create_directories(target, ec);
  if (ec) return fail(ErrorKind::kDisk, "Unable to create the folder " + target.string() + ": " + ec.message() + ".");

  ReadArchive reader(archive_read_new(), archive_read_free);
  archive_read_support_filter_gzip(reader.get());
  archive_read_support_format_tar(reader.get());
  if (archive_read_open_filename(reader.get(), archive_path.c_str(), 1 << 16) != ARCHIVE_OK) {
    return archive_error(reader.get(), "Unable to open the update archive");
  }
  // NODOTDOT is a second line behind the checks below. libarchive's symlink
  // guard is not used: it also refuses links in the target's own path (a
  // home folder on a linked disk); links inside the archive are checked here.
  WriteDisk writer(archive_write_disk_new(), archive_write_free);
  archive_write_disk_set_options(writer.get(),
                                 ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_NODOTDOT);
  // Links written so far: nothing may be written through one, since a link
  // to "." followed by "link/x -> .." would otherwise leave the folder.
  std::set<std::filesystem::path> links;

  archive_entry* entry = nullptr;
  while (true) {
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    if (status < ARCHIVE_WARN) return archive_error(reader.get(), "Unable to read the update archive");
    const char* raw_name = archive_entry_pathname(entry);
    const std::string name = raw_name != nullptr ? raw_name : "";
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    if (relative == "." || relative == "./") continue;
    if (!is_contained(std::filesystem::path(name)) || archive_entry_hardlink(entry) != nullptr) return unsafe(name);
    for (std::filesystem::path prefix; const auto& part : relative) {
      prefix /= part;
      if (links.contains(prefix)) return unsafe(name);  // through a link, or over one
    }
    const mode_t type = archive_entry_filetype(entry);
    if (type == AE_IFLNK) {
      const char* link = archive_entry_symlink(entry);
      if (link == nullptr || !link_stays_inside(relative, link)) return unsafe(name);
      links.insert(relative);
    } else if (type != AE_IFREG && type != AE_IFDIR) {
      return unsafe(name);
    }
    archive_entry_set_perm(entry, archive_entry_perm(entry) & 0777);
    const std::string destination = (target / relative).string();
    archive_entry_set_pathname(entry, destination.c_str());
    // libarchive answers a failed or short write with ARCHIVE_WARN: every
    // result short of ARCHIVE_OK fails the extraction (a full disk would
    // otherwise leave a truncated program behind a reported success).
    if (archive_write_header(writer.get(), entry) != ARCHIVE_OK) {
      return write_error(writer.get(), "Unable to write " + name);
    }
    if (type == AE_IFREG && archive_entry_size(entry) > 0) {
      const void* block = nullptr;
      size_t size = 0;
      la_int64_t offset = 0;
      int read = ARCHIVE_OK;
      while ((read = archive_read_data_block(reader.get(), &block, &size, &offset)) == ARCHIVE_OK) {
        if (archive_write_data_block(writer.get(), block, size, offset) != ARCHIVE_OK) {
          return write_error(writer.get(), "Unable to write " + name);
        }
      }
      if (read != ARCHIVE_EOF) return archive_error(reader.get(), "Unable to read the update archive");
    }
    if (archive_write_finish_entry(writer.get()) != ARCHIVE_OK) {
      return write_error(writer.get(), "Unable to write " + name);
    }
  }
  if (archive_write_close(writer.get()) != ARCHIVE_OK) return write_error(writer.get(), "Unable to finish the update");
  // Every link is in place now, so each is judged by where it resolves.
  LinkResolver resolver(target);
  for (const std::filesystem::path& link : links) {
    if (!resolver.stays_inside(link)) return unsafe(link.string());
  }
  return {};
}

}  // namespace sevanto::updater
