// The PulseAudio server of scripts/lib/with-test-services, driven with the
// sound server's own command-line clients: a named virtual microphone (a
// null sink whose monitor is remapped into a source) that tests feed with
// paplay, and a sound device of a chosen sample format. Shared by the audio,
// recorder and sound-cue tests; tests without a server are skipped.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace sevanto::audio::testing {

struct ChildResult {
  int status = -1;
  std::string out;
};

// Runs `argv` (searched on PATH) to its end; its standard output is kept.
inline ChildResult run_child(const std::vector<std::string>& argv) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_fds[1]);
  ChildResult result;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = read(pipe_fds[0], buffer, sizeof buffer)) > 0) result.out.append(buffer, static_cast<std::size_t>(n));
  close(pipe_fds[0]);
  if (spawned != 0) return result;
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Starts `argv` and leaves it running; answers its process id, or -1.
inline pid_t start_child(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  return posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0 ? pid : -1;
}

inline void stop_child(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

inline bool pulse_available() { return run_child({"pactl", "info"}).status == 0; }

// The child's output without its trailing line break.
inline std::string trimmed_output(ChildResult result) {
  while (!result.out.empty() && (result.out.back() == '\n' || result.out.back() == ' ')) result.out.pop_back();
  return result.out;
}

// Loads a module into the server; answers its index, or nullopt.
inline std::optional<std::string> load_module(std::vector<std::string> args) {
  args.insert(args.begin(), {"pactl", "load-module"});
  ChildResult loaded = run_child(args);
  if (loaded.status != 0) return std::nullopt;
  return trimmed_output(std::move(loaded));
}

// A virtual microphone named `description`, fed through the sink `feed_sink`.
class VirtualMicrophone {
 public:
  explicit VirtualMicrophone(std::string description)
      : description_(std::move(description)),
        feed_sink_("sevanto_test_feed_" + std::to_string(getpid())),
        source_("sevanto_test_mic_" + std::to_string(getpid())) {
    sink_module_ = load_module({"module-null-sink", "sink_name=" + feed_sink_,
                         "sink_properties=device.description=" + feed_sink_});
    source_module_ = load_module({"module-remap-source", "master=" + feed_sink_ + ".monitor", "source_name=" + source_,
                           "source_properties='device.description=\"" + description_ + "\"'"});
    if (source_module_) run_child({"pactl", "set-default-source", source_});
    // An idle null sink hands its monitor audio in blocks seconds apart; a
    // stream of silence keeps it running with short buffers, as a real
    // microphone delivers them.
    keep_alive_ = start_child({"paplay", "--raw", "--format=s16le", "--rate=48000", "--channels=1",
                               "--latency-msec=20", "-d", feed_sink_, "/dev/zero"});
  }
  ~VirtualMicrophone() {
    stop_child(keep_alive_);
    unplug();
    if (sink_module_) run_child({"pactl", "unload-module", *sink_module_});
  }
  VirtualMicrophone(const VirtualMicrophone&) = delete;
  VirtualMicrophone& operator=(const VirtualMicrophone&) = delete;

  bool ready() const { return sink_module_ && source_module_; }
  const std::string& name() const { return description_; }
  const std::string& feed_sink() const { return feed_sink_; }

  // Removes the microphone, as if it had been unplugged.
  void unplug() {
    if (source_module_) run_child({"pactl", "unload-module", *source_module_});
    source_module_.reset();
  }

  // Plays a WAV file into the microphone and waits until it has been played.
  bool play(const std::string& wav_path) const {
    return run_child({"paplay", "--latency-msec=20", "-d", feed_sink_, wav_path}).status == 0;
  }

 private:
  std::string description_;
  std::string feed_sink_;
  std::string source_;
  std::optional<std::string> sink_module_;
  std::optional<std::string> source_module_;
  pid_t keep_alive_ = -1;
};

// A null sink whose samples are `format` (PulseAudio's name, such as
// "s24-32le"), made the default sink, and its monitor the default source,
// for as long as it exists; the previous defaults come back afterwards.
class SinkOfFormat {
 public:
  explicit SinkOfFormat(const std::string& format)
      : sink_("sevanto_test_" + std::to_string(getpid())),
        previous_sink_(trimmed_output(run_child({"pactl", "get-default-sink"}))),
        previous_source_(trimmed_output(run_child({"pactl", "get-default-source"}))) {
    module_ = load_module({"module-null-sink", "sink_name=" + sink_, "format=" + format, "rate=48000", "channels=2"});
    if (!module_) return;
    run_child({"pactl", "set-default-sink", sink_});
    // A microphone of the same format (the recorder never takes a monitor).
    source_module_ = load_module({"module-remap-source", "master=" + sink_ + ".monitor",
                                  "source_name=" + sink_ + "_mic", "format=" + format, "rate=48000", "channels=2"});
    if (source_module_) run_child({"pactl", "set-default-source", sink_ + "_mic"});
  }
  ~SinkOfFormat() {
    if (!module_) return;
    if (source_module_) run_child({"pactl", "unload-module", *source_module_});
    run_child({"pactl", "unload-module", *module_});
    run_child({"pactl", "set-default-sink", previous_sink_});
    run_child({"pactl", "set-default-source", previous_source_});
  }
  SinkOfFormat(const SinkOfFormat&) = delete;
  SinkOfFormat& operator=(const SinkOfFormat&) = delete;

  bool ready() const { return module_.has_value() && source_module_.has_value(); }

 private:
  std::string sink_;
  std::string previous_sink_;
  std::string previous_source_;
  std::optional<std::string> module_;
  std::optional<std::string> source_module_;
};

}  // namespace sevanto::audio::testing
