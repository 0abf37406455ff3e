/*
 * Loads libsoundio on demand and builds the shared steps of capture and playback on it.
 * connect_pulseaudio comes first: it triggers the load, reports a failure as a result and leaves a
 * connected context with a device list. The device functions then take that context and reach the
 * library through libsoundio(), which counts on the load having succeeded. Contexts and device
 * references release themselves through the same function table.
 */
#include "audio/soundio_linux.h"

#include <algorithm>
#include <string>

#include "core/shared_library.h"

namespace sevanto::audio {
namespace {

Result<SoundioLibrary> load() {
  Result<SharedLibrary> library = SharedLibrary::open(SEVANTO_LIBSOUNDIO_SONAME);
  if (!library) return library.failure();
  SoundioLibrary soundio;
// Expands to one lookup per listed entry point; the first missing symbol ends the load, so a
// SoundioLibrary that is returned has no null member.
#define SEVANTO_SOUNDIO_RESOLVE(name) \
  if (Result<void> found = library->resolve(#name, soundio.name); !found) return found.failure();
  SEVANTO_SOUNDIO_ENTRY_POINTS(SEVANTO_SOUNDIO_RESOLVE)
#undef SEVANTO_SOUNDIO_RESOLVE
  return soundio;
}

// Opened by the first call; every later call answers the same, failure
// included ("Unable to load libsoundio.so.2: ...").
const Result<SoundioLibrary>& loaded() {
  // Initialisation of a function-local static runs once, and threads that arrive meanwhile wait
  // for it.
  static const Result<SoundioLibrary> library = load();
  return library;
}

}  // namespace

const SoundioLibrary& libsoundio() { return loaded().value(); }

std::optional<SampleFormat> from_soundio(SoundIoFormat format) {
  switch (format) {
    case SoundIoFormatS8: return SampleFormat::kI8;
    case SoundIoFormatU8: return SampleFormat::kU8;
    case SoundIoFormatS16NE: return SampleFormat::kI16;
    case SoundIoFormatU16NE: return SampleFormat::kU16;
    case SoundIoFormatS24NE: return SampleFormat::kI24;
    case SoundIoFormatU24NE: return SampleFormat::kU24;
    case SoundIoFormatS32NE: return SampleFormat::kI32;
    case SoundIoFormatU32NE: return SampleFormat::kU32;
    case SoundIoFormatFloat32NE: return SampleFormat::kF32;
    case SoundIoFormatFloat64NE: return SampleFormat::kF64;
    // Foreign-endian formats land here: on a little-endian machine SoundIoFormatS16BE has no
    // match, while SoundIoFormatS16LE equals SoundIoFormatS16NE.
    default: return std::nullopt;
  }
}

SoundIoFormat to_soundio(SampleFormat format) {
  switch (format) {
    case SampleFormat::kI8: return SoundIoFormatS8;
    case SampleFormat::kU8: return SoundIoFormatU8;
    case SampleFormat::kI16: return SoundIoFormatS16NE;
    case SampleFormat::kU16: return SoundIoFormatU16NE;
    case SampleFormat::kI24: return SoundIoFormatS24NE;
    case SampleFormat::kU24: return SoundIoFormatU24NE;
    case SampleFormat::kI32: return SoundIoFormatS32NE;
    case SampleFormat::kU32: return SoundIoFormatU32NE;
    case SampleFormat::kF32: return SoundIoFormatFloat32NE;
    case SampleFormat::kF64: return SoundIoFormatFloat64NE;
    case SampleFormat::kI64:
    case SampleFormat::kU64: return SoundIoFormatInvalid;
  }
  // Reached only for a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new enumerator is left out.
  return SoundIoFormatInvalid;
}

Result<SoundioContext> connect_pulseaudio(const SoundioHooks& hooks) {
  const Result<SoundioLibrary>& opened = loaded();
  if (!opened) return opened.failure();
  const SoundioLibrary& library = *opened;
  SoundioContext soundio(library.soundio_create());
  // soundio_create answers null only when memory runs out, so the matching error text is looked up
  // by hand.
  if (!soundio) return fail(library.soundio_strerror(SoundIoErrorNoMem));
  // The hooks and userdata are set before connecting, because the backend's threads may call them
  // as soon as they run.
  soundio->userdata = hooks.userdata;
  soundio->app_name = "Sevanto";
  // A null hook keeps the callback that soundio_create installed.
  if (hooks.on_events_signal != nullptr) soundio->on_events_signal = hooks.on_events_signal;
  soundio->on_backend_disconnect =
      hooks.on_backend_disconnect != nullptr ? hooks.on_backend_disconnect : [](SoundIo*, int) {};
  soundio->on_devices_change = [](SoundIo*) {};
  soundio->emit_rtprio_warning = [] {};
  // On failure the unique_ptr destroys the context on the way out; the error text stays usable, as
  // it comes from the library and not from the context.
  if (int err = library.soundio_connect_backend(soundio.get(), SoundIoBackendPulseAudio); err != 0) {
    return fail(library.soundio_strerror(err));
  }
  // Until the first flush the device counts and default indexes are -1, and both lookups below
  // would find nothing.
  library.soundio_flush_events(soundio.get());  // waits for the first device list
  return soundio;
}

SoundioDeviceRef find_device(SoundIo& soundio, SoundIoDeviceAim aim, std::string_view id) {
  const SoundioLibrary& library = libsoundio();
  const bool input = aim == SoundIoDeviceAimInput;
  const int count =
      input ? library.soundio_input_device_count(&soundio) : library.soundio_output_device_count(&soundio);
  // A count of -1, before any flush, runs the loop zero times.
  for (int i = 0; i < count; ++i) {
    SoundioDeviceRef device(input ? library.soundio_get_input_device(&soundio, i)
                                  : library.soundio_get_output_device(&soundio, i));
    // A device that doesn't match drops its reference at the end of its round; the matching one
    // passes its reference to the caller. The null check protects the comparison, which reads the
    // id as a C string.
    if (device && device->id != nullptr && id == device->id) return device;
  }
  return nullptr;
}

SoundioDeviceRef default_device(SoundIo& soundio, SoundIoDeviceAim aim) {
  const SoundioLibrary& library = libsoundio();
  const bool input = aim == SoundIoDeviceAimInput;
  const int index = input ? library.soundio_default_input_device_index(&soundio)
                          : library.soundio_default_output_device_index(&soundio);
  // libsoundio answers a negative index when there is no default device; it must not reach the
  // getters, which expect a valid index.
  if (index < 0) return nullptr;
  return SoundioDeviceRef(input ? library.soundio_get_input_device(&soundio, index)
                                : library.soundio_get_output_device(&soundio, index));
}

Result<StreamConfig> current_config(const SoundIoDevice& device) {
  // Checked first, since a failed probe leaves the format, layout and rate without meaning.
  if (device.probe_error != 0) return fail(libsoundio().soundio_strerror(device.probe_error));
  const std::optional<SampleFormat> format = from_soundio(device.current_format);
  if (!format) {
    return fail(std::string("unknown sample format ") + libsoundio().soundio_format_string(device.current_format));
  }
  // Negative values are raised to 0 before the unsigned casts; a channel count of -1 would
  // otherwise turn into 65535.
  return StreamConfig{
      .channels = static_cast<std::uint16_t>(std::max(0, device.current_layout.channel_count)),
      .sample_rate = static_cast<std::uint32_t>(std::max(0, device.sample_rate_current)),
      .format = *format,
  };
}

const SoundIoChannelLayout* layout_for(const SoundIoDevice& device, int channels) {
  // This pointer leads into `device`, so it is valid only while the caller holds the device.
  if (device.current_layout.channel_count == channels) return &device.current_layout;
  return libsoundio().soundio_channel_layout_get_default(channels);
}

}  // namespace sevanto::audio
