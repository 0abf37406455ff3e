// The calibrated speed tiers of this machine, kept in "benchmark.json" in
// the per-application cache folder (cache_dir, beside the backend profile):
// reading them (or the defaults), finalising a calibration into them,
// storing tiers the front end chose, and forgetting them. A file written on
// other hardware (another fingerprint) is ignored, never removed; a file of
// the older form is read and converted, never rewritten. Writers replace the
// file whole (temporary file, fsync, rename), the last one wins. Thread-safe.
#pragma once

#include <filesystem>
#include <string_view>

#include "base/result.h"
#include "quorvel/speed_tiers.h"

namespace sevanto::quorvel {

class HardwareProbes;
struct QuorvelApp;

inline constexpr std::string_view kBenchmarkFileName = "benchmark.json";
// Refuses tiers with a factor that is infinite or not a number (a measurement
// beyond the 32-bit float range, or one that grows beyond it when scaled).
inline constexpr std::string_view kFactorOutOfRangeText = "A real-time factor is out of the range Sevanto can store.";

// cache_dir()/"benchmark.json", creating the folder. Fails with cache_dir's
// "unknown path" or "Unable to create the folder {path}: {system's text}.".
Result<std::filesystem::path> benchmark_cache_path();

// The stored tiers when the file holds tiers of the current fingerprint,
// the older form converted when it holds that (and not the current form)
// for the current fingerprint, else the class defaults. Fails only with
// benchmark_cache_path's error.
Result<RunnableTiers> runnable_tiers(HardwareProbes& hardware);

// All three tiers from the factor measured for `medium_model_id`: unit =
// measured / ratio_of(medium), each tier's factor ratio x unit, downloaded
// by the first engine data root's models folder. Stores and answers them.
// Fails with "Unsupported Quorvel model: {id}" or kFactorOutOfRangeText
// (nothing written, the stored tiers kept), the path's error, or "Unable to
// write benchmark.json: {system's text}.".
Result<RunnableTiers> finalize_calibration(QuorvelApp& app, std::string_view medium_model_id,
                                           float measured_medium_rtf);

// Stores `tiers` exactly as given. Fails with kFactorOutOfRangeText (the
// stored tiers kept), the path's or the write's error.
Result<void> write_runnable_tiers(const RunnableTiers& tiers);

// Removes the file (no file: nothing to do), so that the defaults apply.
// Fails with the path's error or "Unable to remove benchmark.json: {system's
// text}.".
Result<void> rerun_benchmark();

}  // namespace sevanto::quorvel
