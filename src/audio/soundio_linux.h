// What the recorder's and the sound cues' libsoundio code share: a
// connection to the PulseAudio server, devices by id, a device's current
// stream configuration, and the mapping between our sample formats and
// libsoundio's. For *_linux.cpp files only, as it brings in libsoundio's
// header; portable code sees audio/sample_format.h alone.
//
// Thread-safety: libsoundio's. A context, and the devices it hands out, are
// used from the one thread that connected it; only the events-signal hook
// runs elsewhere.
#pragma once

#include <soundio/soundio.h>

#include <memory>
#include <optional>
#include <string_view>

#include "audio/sample_format.h"
#include "base/result.h"

namespace sevanto::audio {

// Native byte order only; nullopt for a foreign byte order or an invalid
// format.
std::optional<SampleFormat> from_soundio(SoundIoFormat format);

// The native-byte-order format; SoundIoFormatInvalid for kI64 and kU64,
// which libsoundio does not have.
SoundIoFormat to_soundio(SampleFormat format);

struct SoundioDestroy {
  void operator()(SoundIo* soundio) const { soundio_destroy(soundio); }
};
// Destroying it disconnects and stops libsoundio's threads.
using SoundioContext = std::unique_ptr<SoundIo, SoundioDestroy>;

struct SoundioDeviceUnref {
  void operator()(SoundIoDevice* device) const { soundio_device_unref(device); }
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
// libsoundio's error text. Real-time priority warnings are silenced.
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
