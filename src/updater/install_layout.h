// The installation the updater manages, and switching it to a new version.
//
//   <root>/current -> versions/<version>      the link users start through
//   <root>/versions/<version>/bin/sevanto     one folder per installed version
//   <root>/versions/<version>/share/...       (the release archive's bin/ and share/)
//   <root>/staging/                            downloads and extraction in progress
//
// scripts/install makes it at <prefix>/lib/sevanto, with <prefix>/bin/sevanto
// linking to current/bin/sevanto. Sevanto started through the link runs from
// <root>/versions/<version>/bin/sevanto (the kernel resolves the link), which
// is how the updater recognises such an installation. Any other copy (a
// package manager's, a build tree) is not the updater's to replace.
// Thread-safe (no shared state); blocking file operations.
#pragma once

#include <filesystem>
#include <string_view>

#include "base/result.h"

namespace sevanto::updater {

struct InstallLayout {
  std::filesystem::path root;

  std::filesystem::path current_link() const { return root / "current"; }
  std::filesystem::path versions_dir() const { return root / "versions"; }
  std::filesystem::path version_dir(std::string_view version) const { return versions_dir() / version; }
  std::filesystem::path staging_dir() const { return root / "staging"; }
  // What a restart starts: through the link, so it runs the version it names.
  std::filesystem::path launcher() const { return current_link() / "bin" / "sevanto"; }
};

// The managed installation `executable` (a resolved path, as /proc/self/exe
// gives it) belongs to. Failures (kPermission), before anything is written,
// each the reason the updater cannot replace this copy:
// "This copy of Sevanto is managed by your package manager; update it
// there." (the package manager's file lists in `package_lists` name it),
// "Sevanto at <exe> was not installed by its own updater; update it the way
// it was installed." (a build tree, a copy unpacked by hand) and "Sevanto
// cannot write to <root>: Read-only file system." (the system's reason, also
// for a read-only mount when running as root).
Result<InstallLayout> find_managed_installation(const std::filesystem::path& executable,
                                                const std::filesystem::path& package_lists = "/var/lib/dpkg/info");

// The running executable's managed installation (find_managed_installation
// of /proc/self/exe).
Result<InstallLayout> running_installation();

// Puts `unpacked` (a folder holding bin/sevanto) in place as version
// `version` and points `current` at it with one rename, so a start at any
// moment runs either the old or the new version whole. An existing folder of
// that version is replaced. Failures name the file (kDisk or kPermission).
// Once switched, the version `current` named before stays (the one to go
// back to) and every older one is removed.
Result<void> switch_to_version(const InstallLayout& layout, std::string_view version,
                               const std::filesystem::path& unpacked);

}  // namespace sevanto::updater
