// Sound cues: play_sound_cue plays one of the four cues of a sound theme on
// the default output device, each cue on a short-lived thread of its own
// that keeps its stream open for the sound's length plus 120 ms. The command
// waits at most 1 s for that thread to report that playback started, or why
// it could not; the front end plays the cue itself when this fails. Cues
// share nothing, so they may overlap. Thread-safe.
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

// The synchronous row play_sound_cue {cue, variant}: answers null once
// playback has started.
void add_sounds_commands(CommandTable& table);

}  // namespace sevanto

namespace sevanto::sounds {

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

// Starts the cue thread (which makes its own host with `make_host`) and
// waits up to `wait` for its report: nothing once playback started, else the
// error text; "Timed out while starting sound cue." when no report came in
// time or the thread ended without one. A late start still plays in full.
Result<void> play_sound_cue(SoundCue cue, const std::optional<std::string>& variant,
                            AudioOutputFactory make_host = make_system_audio_output,
                            std::chrono::milliseconds wait = kCueStartWait);

}  // namespace sevanto::sounds
