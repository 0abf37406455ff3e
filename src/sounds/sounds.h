// Sound cues: play_sound_cue plays one of the four cues of a sound theme on
// the default output device, each cue on a short-lived thread of its own
// that keeps its stream open for the sound's length plus 120 ms. The command
// waits at most 1 s for that thread to report that playback started, or why
// it could not; the front end plays the cue itself when this fails. Cues
// share nothing, so they may overlap. The CuePlayer owns the cue threads.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/result.h"
#include "sounds/audio_output.h"
#include "sounds/sound_cues.h"

namespace sevanto {
class CommandTable;
}  // namespace sevanto

namespace sevanto::sounds {

class CuePlayer;

// The synchronous row play_sound_cue {cue, variant}: answers null once
// playback has started. `player` must outlive the table.
void add_sounds_commands(CommandTable& table, CuePlayer& player);

// A cue whose stream is playing; the cue thread drops it after hold_ms.
struct PlayingCue {
  std::unique_ptr<OutputStream> stream;
  std::uint64_t hold_ms = 0;
};

// On the cue thread: finds the default output device and its configuration,
// picks, decodes, resamples and limits the cue, builds the stream in the
// device's format and starts it. The first failure's text is the answer.
Result<PlayingCue> prepare_sound_stream(SoundCue cue, const std::optional<std::string>& variant,
                                        AudioOutputHost& host);

inline constexpr std::chrono::milliseconds kCueStartWait{1000};

// Plays cues, each on a thread of its own that this player owns. Thread-safe.
// Destroying the player cuts short the cues still playing and waits for
// their threads (each ends within one stream release), so none outlives it.
class CuePlayer {
 public:
  // Each cue thread makes its own host with `make_host`.
  explicit CuePlayer(AudioOutputFactory make_host = new_system_audio_output);
  ~CuePlayer();
  CuePlayer(const CuePlayer&) = delete;
  CuePlayer& operator=(const CuePlayer&) = delete;

  // Starts the cue thread and waits up to `wait` for its report: nothing once
  // playback started, else the error text; "Timed out while starting sound
  // cue." when no report came in time or the thread ended without one. A late
  // start still plays in full.
  Result<void> play(SoundCue cue, const std::optional<std::string>& variant,
                    std::chrono::milliseconds wait = kCueStartWait);

 private:
  struct Threads;
  AudioOutputFactory make_host_;
  std::shared_ptr<Threads> threads_;
};

}  // namespace sevanto::sounds
