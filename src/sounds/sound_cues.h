// The four cues and four sound themes ("variants"), and the sixteen WAV files
// compiled into the executable: byte for byte the files that the front end
// carries (resources/sounds/<variant>/<cue>.wav), 2 channels, 48 kHz, 24-bit
// PCM with a 44-byte header.
#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"

namespace sevanto::sounds {

enum class SoundCue { kStart, kStop, kSuccess, kError };
inline constexpr std::array kAllCues{SoundCue::kStart, SoundCue::kStop, SoundCue::kSuccess, SoundCue::kError};

enum class SoundVariant { kElectroNeonSwitch, kBubbleAirPop, kWaterSoftDroplet, kDrumWarmConga };
inline constexpr std::array kAllVariants{SoundVariant::kElectroNeonSwitch, SoundVariant::kBubbleAirPop,
                                         SoundVariant::kWaterSoftDroplet, SoundVariant::kDrumWarmConga};

// "start", "stop", "success", "error".
std::string_view cue_name(SoundCue cue);
// "electro-neon-switch", "bubble-air-pop", "water-soft-droplet", "drum-warm-conga".
std::string_view variant_id(SoundVariant variant);

// A cue from JSON: one of the four strings, or an object whose single key is
// one of them with a null value. Fails with a reason for the argument reader.
Result<SoundCue> parse_sound_cue(const nlohmann::ordered_json& value);

// Absent, "soft", "sharp", "strong", "triple" and "harmony" mean
// "electro-neon-switch"; otherwise the text must be a variant id exactly.
// Fails with "Unknown sound variant: {variant}." quoting the text received.
Result<SoundVariant> resolve_variant(const std::optional<std::string>& variant);

// The embedded file of one cue; lives for the process.
std::span<const std::uint8_t> embedded_cue(SoundVariant variant, SoundCue cue);

}  // namespace sevanto::sounds
