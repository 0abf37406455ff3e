// The sixteen cue files, assembled straight into read-only data with
// `.incbin` (ELF), so the build neither converts nor copies them. The build
// defines SEVANTO_SOUNDS_DIR and rebuilds this file when a WAV changes.
#include <cstddef>

#include "sounds/sound_cues.h"

// The .balign padding comes before the start label and the end label directly follows the last
// byte, so end minus start is the exact file size. .popsection returns to the previous section, so
// what follows is not placed among the cues. The labels have no .globl and stay local to this
// object file, so the symbols can be used just from here. extern "C" keeps the C++ names equal to
// the labels, and the array type makes a symbol stand for its address, not for a pointer read out
// of the file's bytes.
#define SEVANTO_EMBED_CUE(symbol, path)                                   \
  asm(".pushsection .rodata.sevanto_cues, \"a\"\n"                        \
      ".balign 16\n" #symbol ":\n"                                        \
      ".incbin \"" SEVANTO_SOUNDS_DIR "/" path "\"\n" #symbol "_end:\n"   \
      ".popsection\n");                                                   \
  extern "C" const std::uint8_t symbol[];                                 \
  extern "C" const std::uint8_t symbol##_end[];

// Each line defines two symbols, the second with _end added, and needs its own entry in kCues to
// be reachable through embedded_cue.
SEVANTO_EMBED_CUE(sevanto_cue_electro_start, "electro-neon-switch/start.wav")
SEVANTO_EMBED_CUE(sevanto_cue_electro_stop, "electro-neon-switch/stop.wav")
SEVANTO_EMBED_CUE(sevanto_cue_electro_success, "electro-neon-switch/success.wav")
SEVANTO_EMBED_CUE(sevanto_cue_electro_error, "electro-neon-switch/error.wav")
SEVANTO_EMBED_CUE(sevanto_cue_bubble_start, "bubble-air-pop/start.wav")
SEVANTO_EMBED_CUE(sevanto_cue_bubble_stop, "bubble-air-pop/stop.wav")
SEVANTO_EMBED_CUE(sevanto_cue_bubble_success, "bubble-air-pop/success.wav")
SEVANTO_EMBED_CUE(sevanto_cue_bubble_error, "bubble-air-pop/error.wav")
SEVANTO_EMBED_CUE(sevanto_cue_water_start, "water-soft-droplet/start.wav")
SEVANTO_EMBED_CUE(sevanto_cue_water_stop, "water-soft-droplet/stop.wav")
SEVANTO_EMBED_CUE(sevanto_cue_water_success, "water-soft-droplet/success.wav")
SEVANTO_EMBED_CUE(sevanto_cue_water_error, "water-soft-droplet/error.wav")
SEVANTO_EMBED_CUE(sevanto_cue_drum_start, "drum-warm-conga/start.wav")
SEVANTO_EMBED_CUE(sevanto_cue_drum_stop, "drum-warm-conga/stop.wav")
SEVANTO_EMBED_CUE(sevanto_cue_drum_success, "drum-warm-conga/success.wav")
SEVANTO_EMBED_CUE(sevanto_cue_drum_error, "drum-warm-conga/error.wav")

namespace sevanto::sounds {
namespace {

// A half-open range: end is one past the last byte. It holds two addresses because the arrays are
// declared without a size.
struct Bytes {
  const std::uint8_t* begin;
  const std::uint8_t* end;
};

// Rows by variant, columns by cue, in the enums' order.
const Bytes kCues[4][4] = {
    {{sevanto_cue_electro_start, sevanto_cue_electro_start_end},
     {sevanto_cue_electro_stop, sevanto_cue_electro_stop_end},
     {sevanto_cue_electro_success, sevanto_cue_electro_success_end},
     {sevanto_cue_electro_error, sevanto_cue_electro_error_end}},
    {{sevanto_cue_bubble_start, sevanto_cue_bubble_start_end},
     {sevanto_cue_bubble_stop, sevanto_cue_bubble_stop_end},
     {sevanto_cue_bubble_success, sevanto_cue_bubble_success_end},
     {sevanto_cue_bubble_error, sevanto_cue_bubble_error_end}},
    {{sevanto_cue_water_start, sevanto_cue_water_start_end},
     {sevanto_cue_water_stop, sevanto_cue_water_stop_end},
     {sevanto_cue_water_success, sevanto_cue_water_success_end},
     {sevanto_cue_water_error, sevanto_cue_water_error_end}},
    {{sevanto_cue_drum_start, sevanto_cue_drum_start_end},
     {sevanto_cue_drum_stop, sevanto_cue_drum_stop_end},
     {sevanto_cue_drum_success, sevanto_cue_drum_success_end},
     {sevanto_cue_drum_error, sevanto_cue_drum_error_end}},
};

}  // namespace

// The enum values 0 to 3 index the table with no range check, so both arguments must be named
// enumerators: kWaterSoftDroplet (2) with kError (3) picks kCues[2][3]. Reordering either enum
// means reordering the table.
std::span<const std::uint8_t> embedded_cue(SoundVariant variant, SoundCue cue) {
  const Bytes& bytes = kCues[static_cast<int>(variant)][static_cast<int>(cue)];
  return {bytes.begin, static_cast<std::size_t>(bytes.end - bytes.begin)};
}

}  // namespace sevanto::sounds
