// Builds gzip-compressed tar archives entry by entry, hostile ones included,
// for the updater's tests.
#pragma once

#include <archive.h>
#include <archive_entry.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <string>
#include <vector>

namespace sevanto::updater::testing {

// Describes one archive member, and write_archive below turns a list of them into a file, in list
// order. Names, types and link targets go to libarchive without checks here, so a test can ask for
// paths and file kinds an ordinary packer would not produce. With the defaults, a name alone gives
// an empty regular file.
struct ArchiveEntry {
  std::string name;
  mode_t type = AE_IFREG;  // AE_IFREG, AE_IFDIR, AE_IFLNK, AE_IFCHR, AE_IFIFO
  std::string content;     // regular files
  std::string link;        // symbolic links (and hard links, with hard_link)
  mode_t perm = 0644;
  bool hard_link = false;
};

inline bool write_archive(const std::filesystem::path& path, const std::vector<ArchiveEntry>& entries) {
  archive* out = archive_write_new();
  // The filter and format must be chosen before the archive is opened.
  archive_write_add_filter_gzip(out);
  archive_write_set_format_pax_restricted(out);
  if (archive_write_open_filename(out, path.c_str()) != ARCHIVE_OK) return false;
  for (const ArchiveEntry& e : entries) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, e.name.c_str());
    archive_entry_set_filetype(entry, e.type);
    archive_entry_set_perm(entry, e.perm);
    if (e.hard_link) {
      archive_entry_set_hardlink(entry, e.link.c_str());
    } else if (e.type == AE_IFLNK) {
      archive_entry_set_symlink(entry, e.link.c_str());
    }
    if (e.type == AE_IFCHR) archive_entry_set_rdev(entry, makedev(1, 3));
    // A tar header carries the size and precedes the data, so the size must be set before the
    // header is written. Links, folders and devices have none.
    if (e.type == AE_IFREG && !e.hard_link) archive_entry_set_size(entry, static_cast<la_int64_t>(e.content.size()));
    archive_write_header(out, entry);
    if (e.type == AE_IFREG && !e.content.empty()) archive_write_data(out, e.content.data(), e.content.size());
    archive_entry_free(entry);
  }
  archive_write_close(out);
  archive_write_free(out);
  return true;
}

}  // namespace sevanto::updater::testing
