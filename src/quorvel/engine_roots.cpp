/*
 * Lists the engine's data roots from an environment variable and the user's folders, then derives
 * the models and work folders from the first entry. Candidates are gathered in order of priority,
 * and same_root drops the later ones that repeat an earlier one.
 */
#include "quorvel/engine_roots.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "paths/text.h"
#include "paths/user_folders.h"

namespace sevanto::quorvel {
namespace {

// The components that decide equality: root, then every name, without the
// empty names of repeated or trailing separators and without "." except a
// leading one ("./models" is not "models").
std::vector<std::string> components(const std::filesystem::path& path) {
  std::vector<std::string> parts;
  for (const std::filesystem::path& part : path) {
    const std::string& name = part.native();
    // "/a//b/./" yields "/", "a", "b", the same parts as "/a/b".
    if (name.empty() || (name == "." && !parts.empty())) continue;
    parts.push_back(name);
  }
  return parts;
}

Result<std::filesystem::path> first_root_child(const char* name) {
  std::vector<std::filesystem::path> roots = quorvel_roots();
  // Guards front(), which must not be called on an empty list.
  if (roots.empty()) return fail(std::string(kUnresolvedQuorvelDirText));
  return roots.front() / name;
}

}  // namespace

bool same_root(const std::filesystem::path& a, const std::filesystem::path& b) {
  return components(a) == components(b);
}

std::vector<std::filesystem::path> quorvel_roots() {
  std::vector<std::filesystem::path> candidates;
  if (const char* home = std::getenv("SEVANTO_QUORVEL_HOME"); home != nullptr && paths::is_valid_utf8(home)) {
    candidates.emplace_back(home);
  }
  if (auto data_home = paths::user_data_home()) candidates.push_back(*data_home / "Sevanto" / "quorvel");
  if (auto home = paths::home_folder()) candidates.push_back(*home / ".sevanto" / "quorvel");

  std::vector<std::filesystem::path> roots;
  // The first spelling of a root wins: if the variable holds "/home/u/.sevanto/quorvel/" and the
  // home folder is "/home/u", the last candidate is dropped and the variable's position kept.
  for (std::filesystem::path& candidate : candidates) {
    const bool known = std::any_of(roots.begin(), roots.end(),
                                   [&](const std::filesystem::path& root) { return same_root(root, candidate); });
    if (!known) roots.push_back(std::move(candidate));
  }
  return roots;
}

Result<std::filesystem::path> quorvel_models_dir() { return first_root_child("models"); }

Result<std::filesystem::path> quorvel_work_dir() { return first_root_child("work"); }

}  // namespace sevanto::quorvel
