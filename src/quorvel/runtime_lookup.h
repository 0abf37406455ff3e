// Where the speech-recognition program (whisper.cpp's "whisper-cli", or its
// older name "main") is found for a backend. Nothing is cached; a path
// counts when its metadata can be read, whatever it is (nothing checks that
// it can be run). Thread-safe as long as nothing changes the environment.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "quorvel/backend.h"

namespace sevanto::quorvel {

struct ResolvedRuntime {
  std::filesystem::path path;
  QuorvelBackend backend = QuorvelBackend::kCpu;  // the backend it was looked up for
  bool no_gpu = true;                             // keep the program off the graphics adapter ("-ng"): backend cpu
};

// The twelve places in one folder, every "whisper-cli" before any "main":
// bin/NAME, NAME, whisper.cpp/build/bin/NAME, whisper.cpp/build/bin/Release/NAME,
// whisper.cpp/build/bin/Debug/NAME, whisper.cpp/NAME.
std::vector<std::filesystem::path> binary_candidates_in_root_for_backend(const std::filesystem::path& root);

// The program for `backend`, first match wins: its variable
// (SEVANTO_WHISPER_CLI_VULKAN for vulkan, SEVANTO_WHISPER_CLI otherwise) when
// something exists there; the candidates in `resource_folder`/quorvel, then
// in `resource_folder`; in each engine data root; "whisper-cli", then
// "main" in each absolute PATH entry (empty and relative entries skipped, so
// the working folder is never searched). Which of these steps a backend
// takes is the platform's (runtime_search_for): on Linux only the variable
// finds a Vulkan program and nothing finds a Metal one.
std::optional<ResolvedRuntime> resolve_runtime_for_backend(const std::optional<std::filesystem::path>& resource_folder,
                                                           QuorvelBackend backend);

// How far this platform searches for a backend's program.
enum class RuntimeSearch {
  kNowhere,       // the platform cannot run this backend
  kVariableOnly,  // only a program named by the backend's variable
  kEverywhere,    // the variable, the resources, the roots, PATH
};
RuntimeSearch runtime_search_for(QuorvelBackend backend);

}  // namespace sevanto::quorvel
