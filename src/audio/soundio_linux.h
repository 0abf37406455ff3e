// What the recorder's and the sound cues' libsoundio code share: a
// connection to the PulseAudio server, devices by id, a device's current
// stream configuration, and the mapping between our sample formats and
// libsoundio's. For *_linux.cpp files only, as it brings in libsoundio's
// header; portable code sees audio/sample_format.h alone.
//
// Thread-safety: libsoundio's. A context, and the devices it hands out, are
// used from the one thread that connected it; only the events-signal hook
// runs elsewhere.
//
// libsoundio, with the PulseAudio, JACK and ALSA client libraries it pulls
// in, is opened by the first connection rather than at start-up.
#pragma once

#include <soundio/soundio.h>

#include <memory>
#include <optional>
#include <string_view>

#include "audio/sample_format.h"
#include "base/result.h"

namespace sevanto::audio {

// Every libsoundio entry point the recorder and the sound cues call.
#define SEVANTO_SOUNDIO_ENTRY_POINTS(X)    \
  X(soundio_create)                        \
  X(soundio_destroy)                       \
  X(soundio_connect_backend)               \
  X(soundio_flush_events)                  \
  X(soundio_strerror)                      \
  X(soundio_format_string)                 \
  X(soundio_channel_layout_get_default)    \
  X(soundio_input_device_count)            \
  X(soundio_output_device_count)           \
  X(soundio_get_input_device)              \
  X(soundio_get_output_device)             \
  X(soundio_default_input_device_index)    \
  X(soundio_default_output_device_index)   \
  X(soundio_device_unref)                  \
  X(soundio_instream_create)               \
  X(soundio_instream_destroy)              \
  X(soundio_instream_open)                 \
  X(soundio_instream_start)                \
  X(soundio_instream_pause)                \
  X(soundio_instream_begin_read)           \
  X(soundio_instream_end_read)             \
  X(soundio_outstream_create)              \
  X(soundio_outstream_destroy)             \
  X(soundio_outstream_open)                \
  X(soundio_outstream_start)               \
  X(soundio_outstream_begin_write)         \
  X(soundio_outstream_end_write)

// Each member has the type of the function of the same name in libsoundio's
// header, so a call through it is checked as a direct call would be.
struct SoundioLibrary {
#define SEVANTO_SOUNDIO_MEMBER(name) decltype(&::name) name = nullptr;
  SEVANTO_SOUNDIO_ENTRY_POINTS(SEVANTO_SOUNDIO_MEMBER)
#undef SEVANTO_SOUNDIO_MEMBER
};

// The library for code that holds a context or anything made from one:
// connect_pulseaudio opened it (once, on any thread) before it made the
// context.
const SoundioLibrary& libsoundio();

// Native byte order only; nullopt for a foreign byte order or an invalid
// format.
std::optional<SampleFormat> from_soundio(SoundIoFormat format);

// The native-byte-order format; SoundIoFormatInvalid for kI64 and kU64,
// which libsoundio does not have.
SoundIoFormat to_soundio(SampleFormat format);

struct SoundioDestroy {
  void operator()(SoundIo* soundio) const { libsoundio().soundio_destroy(soundio); }
};
// Destroying it disconnects and stops libsoundio's threads.
using SoundioContext = std::unique_ptr<SoundIo, SoundioDestroy>;

struct SoundioDeviceUnref {
  void operator()(SoundIoDevice* device) const { libsoundio().soundio_device_unref(device); }
};
// One reference to a device; it stays valid after the device list changes.
using SoundioDeviceRef = std::unique_ptr<SoundIoDevice, SoundioDeviceUnref>;

// What the owner of a context hears from libsoundio. Every member may be
// left empty.
struct SoundioHooks {
  void* userdata = nullptr;  // becomes SoundIo::userdata, for the hooks
  // On one of libsoundio's threads when soundio_flush_events has work to do;
  // must not call libsoundio.
  void (*on_events_signal)(SoundIo*) = nullptr;
  // Inside soundio_flush_events, once the server is gone. Left empty, the
  // loss is ignored (libsoundio's own default aborts the process).
  void (*on_backend_disconnect)(SoundIo*, int err) = nullptr;
};

// A context named "Sevanto", connected to the PulseAudio server (PipeWire
// serves the same protocol), with its first device list taken in; or
// libsoundio's error text, or the loader's when libsoundio cannot be loaded.
// Real-time priority warnings are silenced.
Result<SoundioContext> connect_pulseaudio(const SoundioHooks& hooks = {});

// The input (or output) device with this id, or null.
SoundioDeviceRef find_device(SoundIo& soundio, SoundIoDeviceAim aim, std::string_view id);

// The system's default input (or output) device, or null when it has none.
SoundioDeviceRef default_device(SoundIo& soundio, SoundIoDeviceAim aim);

// The device's current channel count, rate and format. Fails with
// libsoundio's text when probing the device failed, then with "unknown sample
// format {libsoundio's name}" for a format from_soundio does not know.
Result<StreamConfig> current_config(const SoundIoDevice& device);

// The channel layout for a stream of `channels` on `device`: the device's
// own when the counts agree, else libsoundio's default for that count; null
// when there is none, and the stream keeps the layout it was created with.
const SoundIoChannelLayout* layout_for(const SoundIoDevice& device, int channels);

}  // namespace sevanto::audio
