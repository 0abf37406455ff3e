/*
 * Plays a cue from command to device. The command calls CuePlayer::play, which starts a thread and
 * waits for its report; the thread makes a host, has prepare_sound_stream build and start the
 * stream, reports, and then sleeps for the hold time to keep the stream alive. The player and its
 * threads share one Threads object, whose mutex guards the stop flag and the thread list. A
 * finished thread is joined by a later play or by the destructor.
 */
#include "sounds/sounds.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <future>
#include <mutex>
#include <vector>
#include <system_error>
#include <thread>
#include <utility>

#include "core/command_table.h"
#include "sounds/cue_renderer.h"
#include "sounds/wav_decoder.h"

namespace sevanto::sounds {
namespace {

using audio::SampleFormat;

constexpr const char* kTimedOut = "Timed out while starting sound cue.";

// The render callback holds the renderer by shared_ptr, so the frames live as long as the callback
// does.
OutputCallbacks render_callbacks(SampleFormat format, std::shared_ptr<CueRenderer> renderer) {
  OutputCallbacks callbacks;
  switch (format) {
    case SampleFormat::kF32:
      callbacks.on_render = [renderer](const OutputBuffer& b) {
        renderer->render(std::span(static_cast<float*>(b.data), b.sample_count));
      };
      break;
    case SampleFormat::kI16:
      callbacks.on_render = [renderer](const OutputBuffer& b) {
        renderer->render(std::span(static_cast<std::int16_t*>(b.data), b.sample_count));
      };
      break;
    // Reached with kU16 alone, because prepare_sound_stream refuses the other formats first.
    default:
      callbacks.on_render = [renderer](const OutputBuffer& b) {
        renderer->render(std::span(static_cast<std::uint16_t*>(b.data), b.sample_count));
      };
      break;
  }
  callbacks.on_error = [](const std::string& error) {
    std::fprintf(stderr, "[sounds] output stream error: %s\n", error.c_str());
  };
  return callbacks;
}

bool is_playable_format(SampleFormat format) {
  return format == SampleFormat::kF32 || format == SampleFormat::kI16 || format == SampleFormat::kU16;
}

}  // namespace

// The order decides which error is seen: with no device, an unknown variant is not reported, and
// an unsupported sample format shows up after the cue has been decoded.
Result<PlayingCue> prepare_sound_stream(SoundCue cue, const std::optional<std::string>& variant,
                                        AudioOutputHost& host) {
  std::optional<OutputDevice> device = host.default_output_device();
  if (!device) return fail("No audio output device is available.");
  Result<OutputConfig> config = host.default_output_config(*device);
  if (!config) return fail(config.error_kind(), "Unable to open audio output: " + config.error());
  Result<SoundVariant> resolved = resolve_variant(variant);
  if (!resolved) return resolved.failure();
  Result<DecodedSound> sound = decode_wav(embedded_cue(*resolved, cue));
  if (!sound) return sound.failure();

  // The rate is a divisor below and in hold_time_ms, so 0 becomes 1.
  const std::uint32_t rate = config->sample_rate == 0 ? 1 : config->sample_rate;
  std::vector<StereoFrame> frames = sound->sample_rate == rate
                                        ? std::move(sound->frames)
                                        : resample_frames(sound->frames, sound->sample_rate, rate);
  limit_frames(frames);
  // Reads the size before frames is moved into the renderer. 24000 frames at 48000 Hz hold for 500
  // + 120 = 620 ms, which makes a buffer of 29760 frames.
  const std::uint64_t hold_ms = hold_time_ms(frames.size(), rate);

  if (!is_playable_format(config->format)) {
    return fail("Unsupported audio output sample format: " + std::string(sample_format_name(config->format)) + ".");
  }
  auto renderer = std::make_shared<CueRenderer>(std::move(frames), config->channels);
  // The stream's buffer holds everything it will play while held, the sound
  // and the silence after it, so the whole cue is handed over at the start.
  const std::size_t buffer_frames = static_cast<std::size_t>(hold_ms * rate / 1000);
  Result<std::unique_ptr<OutputStream>> stream = host.new_output_stream(
      *device, *config, buffer_frames, render_callbacks(config->format, std::move(renderer)));
  if (!stream) return fail(stream.error_kind(), "Unable to configure audio output: " + stream.error());
  if (Result<void> played = (*stream)->play(); !played) {
    return fail(played.error_kind(), "Unable to play sound cue: " + played.error());  // the stream is released here
  }
  return PlayingCue{std::move(*stream), hold_ms};
}

// The cue threads and what ends them early.
struct CuePlayer::Threads {
  std::mutex mutex;
  std::condition_variable stop;
  bool stopping = false;  // guarded by mutex
  // std::thread cannot tell whether its function has returned, so a flag shared with the thread
  // says when a join will be quick.
  struct Running {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<Running> running;  // guarded by mutex

  // Joins the threads whose cue has ended. Called with the lock held.
  void reap() {
    for (auto it = running.begin(); it != running.end();) {
      // Joining under the lock cannot deadlock: setting done is the thread's last step, after its
      // own use of the mutex.
      if (it->done->load()) {
        it->thread.join();
        it = running.erase(it);
      } else {
        ++it;
      }
    }
  }
};

CuePlayer::CuePlayer(AudioOutputFactory make_host)
    : make_host_(std::move(make_host)), threads_(std::make_shared<Threads>()) {}

CuePlayer::~CuePlayer() {
  std::vector<Threads::Running> running;
  {
    // stopping is set under the mutex so that a cue thread cannot test it, miss the notify and
    // then fall asleep. The list is swapped out and joined after the lock is released, because a
    // woken thread must take the mutex again to leave its wait.
    std::lock_guard lock(threads_->mutex);
    threads_->stopping = true;
    running.swap(threads_->running);
  }
  threads_->stop.notify_all();
  for (Threads::Running& cue : running) cue.thread.join();
}

Result<void> CuePlayer::play(SoundCue cue, const std::optional<std::string>& variant, std::chrono::milliseconds wait) {
  std::promise<Result<void>> report;
  std::future<Result<void>> reported = report.get_future();
  auto done = std::make_shared<std::atomic<bool>>(false);
  {
    std::lock_guard lock(threads_->mutex);
    if (threads_->stopping) return fail(kTimedOut);
    threads_->reap();
    try {
      // The thread gets copies and shared pointers, since it may run on after this call has timed
      // out. mutable lets it set the promise moved into it.
      threads_->running.push_back(
          {std::thread([cue, variant, make_host = make_host_, report = std::move(report), done,
                        threads = threads_]() mutable {
             // An exception ends the thread without a report; the promise
             // breaks and the command answers the time-out text.
             try {
               std::unique_ptr<AudioOutputHost> host = make_host();
               Result<PlayingCue> playing = prepare_sound_stream(cue, variant, *host);
               if (!playing) {
                 report.set_value(playing.failure());
               } else {
                 report.set_value({});  // ignored once the command has stopped waiting
                 std::unique_lock held(threads->mutex);
                 // Releases the mutex while asleep, so cues can overlap. The predicate ignores
                 // spurious wake-ups and ends the wait at once if stopping was already set.
                 threads->stop.wait_for(held, std::chrono::milliseconds(playing->hold_ms),
                                        [&] { return threads->stopping; });
               }
               // The stream goes here, before the host that made it.
             } catch (const std::exception&) {
             }
             done->store(true);
           }),
           done});
    } catch (const std::system_error& e) {
      return fail(std::string("Unable to start a thread for the sound cue: ") + e.what());
    }
  }
  // The lock is released by now, so other calls can start cues while this one waits.
  if (reported.wait_for(wait) != std::future_status::ready) return fail(kTimedOut);
  try {
    // Throws when the thread dropped its promise without setting a result.
    return reported.get();
  } catch (const std::future_error&) {
    return fail(kTimedOut);
  }
}

void add_sounds_commands(CommandTable& table, CuePlayer& player) {
  table.add({"play_sound_cue", CommandMode::kSerial, [&player](CommandCall& call) -> Result<nlohmann::ordered_json> {
               // Both arguments are read before the single check for failure, so neither value may
               // be used above that check.
               SoundCue cue = call.args.decode<SoundCue>("cue", parse_sound_cue);
               std::optional<std::string> variant = call.args.optional_text("variant");
               if (call.args.failed()) return call.args.failure();
               if (Result<void> played = player.play(cue, variant); !played) return played.failure();
               return nullptr;
             }});
}

}  // namespace sevanto::sounds
