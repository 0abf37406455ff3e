// Stand-ins for the application's desktop boundaries, shared by the tests of
// the commands: events and windows that go nowhere, a link opener that
// records what it was asked to open, and reading a file whole.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_context.h"
#include "app/external_links.h"

namespace sevanto::testing {

class NoEvents final : public EventSink {
 public:
  void emit_to(std::string_view, std::string_view, const nlohmann::ordered_json&) override {}
  void emit_all(std::string_view, const nlohmann::ordered_json&) override {}
};

class NoWindows final : public WindowControl {
 public:
  void show_window(std::string_view) override {}
  void hide_window(std::string_view) override {}
  void exit(int) override {}
};

// Records every link; fails with `failure` when it is set.
class RecordingOpener final : public ExternalOpener {
 public:
  Result<void> open(const std::string& link) override {
    opened.push_back(link);
    if (!failure.empty()) return fail(failure);
    return {};
  }
  std::vector<std::string> opened;
  std::string failure;
};

// The file's bytes; empty when it cannot be read.
inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace sevanto::testing
