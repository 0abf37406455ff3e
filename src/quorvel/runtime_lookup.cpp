/*
 * Finds a backend's speech program by trying places in a fixed order and stopping at the first
 * path that exists. resolve_runtime_for_backend leaves the search to find_program, which first
 * asks runtime_search_for how far this platform goes and then tries the variable, the resource
 * folder, the data roots and PATH. Folders are tried through the one candidate list, PATH entries
 * by program name alone. No step reports an error: a place that fails is passed over.
 */
#include "quorvel/runtime_lookup.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string_view>

#include "paths/text.h"
#include "quorvel/engine_roots.h"

namespace sevanto::quorvel {
namespace {

constexpr const char* kProgramNames[] = {"whisper-cli", "main"};

// stat follows links, so a dangling link counts as absent, and so does a path behind a folder that
// may not be searched.
bool path_exists(const std::filesystem::path& path) {
  struct stat metadata {};
  return ::stat(path.c_str(), &metadata) == 0;
}

// The root decides before the name does: "main" in an earlier root beats "whisper-cli" in a later
// one.
std::optional<std::filesystem::path> first_in_root(const std::filesystem::path& root) {
  for (std::filesystem::path& candidate : binary_candidates_in_root_for_backend(root)) {
    if (path_exists(candidate)) return std::move(candidate);
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> from_variable(QuorvelBackend backend) {
  const char* name = backend == QuorvelBackend::kVulkan ? "SEVANTO_WHISPER_CLI_VULKAN" : "SEVANTO_WHISPER_CLI";
  const char* value = std::getenv(name);
  // A variable that is set but unusable gives none, not an error, so under kEverywhere the search
  // goes on to the next place. An empty value ends here too, since stat fails on an empty path.
  if (value == nullptr || !paths::is_valid_utf8(value) || !path_exists(value)) return std::nullopt;
  return std::filesystem::path(value);
}

std::optional<std::filesystem::path> from_search_path() {
  const char* value = std::getenv("PATH");
  if (value == nullptr) return std::nullopt;
  std::string_view entries = value;
  for (;;) {
    const std::size_t colon = entries.find(':');
    // Without a further colon, substr(0, npos) takes the whole rest, which makes the last entry no
    // special case. "/usr/bin::bin" yields "/usr/bin", "" and "bin", of which only the first is
    // absolute.
    const std::filesystem::path folder(std::string(entries.substr(0, colon)));
    if (folder.is_absolute()) {
      for (const char* name : kProgramNames) {
        if (path_exists(folder / name)) return folder / name;
      }
    }
    if (colon == std::string_view::npos) return std::nullopt;
    entries.remove_prefix(colon + 1);
  }
}

std::optional<std::filesystem::path> find_program(const std::optional<std::filesystem::path>& resource_folder,
                                                  QuorvelBackend backend) {
  const RuntimeSearch search = runtime_search_for(backend);
  if (search == RuntimeSearch::kNowhere) return std::nullopt;
  if (std::optional<std::filesystem::path> named = from_variable(backend)) return named;
  // This test must come after the variable and before the folders, or a backend limited to its
  // variable would be given a program found elsewhere.
  if (search == RuntimeSearch::kVariableOnly) return std::nullopt;
  if (resource_folder) {
    if (auto found = first_in_root(*resource_folder / "quorvel")) return found;
    if (auto found = first_in_root(*resource_folder)) return found;
  }
  for (const std::filesystem::path& root : quorvel_roots()) {
    if (auto found = first_in_root(root)) return found;
  }
  return from_search_path();
}

}  // namespace

std::vector<std::filesystem::path> binary_candidates_in_root_for_backend(const std::filesystem::path& root) {
  std::vector<std::filesystem::path> candidates;
  for (const char* name : kProgramNames) {
    candidates.push_back(root / "bin" / name);
    candidates.push_back(root / name);
    candidates.push_back(root / "whisper.cpp" / "build" / "bin" / name);
    candidates.push_back(root / "whisper.cpp" / "build" / "bin" / "Release" / name);
    candidates.push_back(root / "whisper.cpp" / "build" / "bin" / "Debug" / name);
    candidates.push_back(root / "whisper.cpp" / name);
  }
  return candidates;
}

std::optional<ResolvedRuntime> resolve_runtime_for_backend(const std::optional<std::filesystem::path>& resource_folder,
                                                           QuorvelBackend backend) {
  std::optional<std::filesystem::path> program = find_program(resource_folder, backend);
  if (!program) return std::nullopt;
  return ResolvedRuntime{std::move(*program), backend, backend == QuorvelBackend::kCpu};
}

}  // namespace sevanto::quorvel
