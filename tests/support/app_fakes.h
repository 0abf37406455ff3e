// Stand-ins for the application's desktop boundaries, shared by the tests of
// the commands: events and windows that go nowhere or are recorded, a link
// opener that records what it was asked to open, and reading a file whole.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_services.h"
#include "core/lifecycle.h"
#include "links/external_opener.h"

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

// Events and window requests as lines, in the order they were made; "exit"
// notes whether `lifecycle` was quitting by then. Thread-safe.
class RecordingApp final : public EventSink, public WindowControl {
 public:
  void emit_to(std::string_view label, std::string_view event, const nlohmann::ordered_json& payload) override {
    add("emit " + std::string(label) + " " + std::string(event) + " " + payload.dump());
  }
  void emit_all(std::string_view event, const nlohmann::ordered_json& payload) override {
    add("emit all " + std::string(event) + " " + payload.dump());
  }
  void show_window(std::string_view label) override { add("show " + std::string(label)); }
  void hide_window(std::string_view label) override { add("hide " + std::string(label)); }
  void exit(int status) override {
    add("exit " + std::to_string(status) + (lifecycle.is_quitting() ? " quitting" : ""));
  }

  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return log_;
  }

  AppLifecycle lifecycle;

 private:
  void add(std::string line) {
    std::lock_guard lock(mutex_);
    log_.push_back(std::move(line));
  }
  std::mutex mutex_;
  std::vector<std::string> log_;
};

// Records every link; fails with `failure` (of `failure_kind`) when it is set.
class RecordingOpener final : public links::ExternalOpener {
 public:
  Result<void> open(const std::string& link) override {
    opened.push_back(link);
    if (!failure.empty()) return fail(failure_kind, failure);
    return {};
  }
  std::vector<std::string> opened;
  std::string failure;
  ErrorKind failure_kind = ErrorKind::kOther;
};

// The file's bytes; empty when it cannot be read.
inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace sevanto::testing
