/*
 * Converts between the cue and variant enums and their text. cue_name and variant_id hold the
 * spellings, and the parsers search kAllCues and kAllVariants through them, so a value absent from
 * those arrays cannot be parsed. Matching is exact, including case.
 */
#include "sounds/sound_cues.h"

#include <algorithm>

namespace sevanto::sounds {
namespace {

constexpr std::array<std::string_view, 5> kOlderNames{"soft", "sharp", "strong", "triple", "harmony"};

std::optional<SoundCue> cue_named(std::string_view name) {
  for (SoundCue cue : kAllCues) {
    if (cue_name(cue) == name) return cue;
  }
  return std::nullopt;
}

}  // namespace

std::string_view cue_name(SoundCue cue) {
  switch (cue) {
    case SoundCue::kStart: return "start";
    case SoundCue::kStop: return "stop";
    case SoundCue::kSuccess: return "success";
    case SoundCue::kError: return "error";
  }
  return "";
}

std::string_view variant_id(SoundVariant variant) {
  switch (variant) {
    case SoundVariant::kElectroNeonSwitch: return "electro-neon-switch";
    case SoundVariant::kBubbleAirPop: return "bubble-air-pop";
    case SoundVariant::kWaterSoftDroplet: return "water-soft-droplet";
    case SoundVariant::kDrumWarmConga: return "drum-warm-conga";
  }
  return "";
}

Result<SoundCue> parse_sound_cue(const nlohmann::ordered_json& value) {
  std::optional<SoundCue> cue;
  // An object's size is tested before its first element is read, as an empty one has none.
  // {"stop": null} gives kStop; {"stop": 1} and an object with two keys fail.
  if (value.is_string()) {
    cue = cue_named(value.get_ref<const std::string&>());
  } else if (value.is_object() && value.size() == 1 && value.begin().value().is_null()) {
    cue = cue_named(value.begin().key());
  }
  if (!cue) return fail("expected one of \"start\", \"stop\", \"success\", \"error\"");
  return *cue;
}

Result<SoundVariant> resolve_variant(const std::optional<std::string>& variant) {
  // Absent means the default, but a text that is present and unknown is an error: "soft" is
  // accepted, "Soft" fails.
  if (!variant) return SoundVariant::kElectroNeonSwitch;
  if (std::find(kOlderNames.begin(), kOlderNames.end(), *variant) != kOlderNames.end()) {
    return SoundVariant::kElectroNeonSwitch;
  }
  for (SoundVariant known : kAllVariants) {
    if (variant_id(known) == *variant) return known;
  }
  return fail("Unknown sound variant: " + *variant + ".");
}

}  // namespace sevanto::sounds
