/*
 * Checks, argument by argument, the command lines built for the whisper program and the helpers
 * that supply their parts: program path, language code and initial prompt. Expected transcription
 * lines are assembled from one shared prefix plus the pieces for profile, graphics flag and
 * prompt, so the order of the pieces is tested as strictly as their content. Prompt results are
 * compared as whole strings or as std::nullopt, because having no usable term gives no prompt at
 * all and not an empty one.
 */
#include "quorvel/whisper_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sevanto::quorvel {
namespace {

using Args = std::vector<std::string>;

// These values repeat the paths and the language set in the TranscriptionCommand further down, so
// the two must change together.
const Args kAlways = {
    "-m",  "/m/ggml-small.bin", "-f", "/w/input-1.wav", "-l", "de", "-otxt", "-of", "/w/output-1", "-np",
    "-nt", "--temperature",     "0",  "--suppress-nst"};

// Element zero is the program path and the parts follow in the order given: join({kAlways, fast})
// has 1 + 14 + 4 = 19 elements.
Args join(std::initializer_list<Args> parts) {
  Args all = {"/p/whisper-cli"};
  for (const Args& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(WhisperArgumentsTest, EachProfileBackendAndPromptGivesItsExactCommandLine) {
  const Args quality = {"-bo", "5", "-bs", "5", "-mc", "224", "-sow", "-ml", "96"};
  const Args balanced = {"-bo", "3", "-bs", "3", "-mc", "160", "-sow", "-ml", "80"};
  const Args fast = {"-bo", "1", "-bs", "1"};
  const Args prompt = {"--prompt", "Kubernetes, Grafana."};
  struct Case {
    const char* profile;
    bool no_gpu;
    bool with_prompt;
    Args expected;
  };
  // A name that is empty or differs only in case, such as "Quality", gets the fast arguments. The
  // -ng flag goes between the common arguments and those of the profile, and
  // --carry-initial-prompt follows the prompt for quality alone.
  const Case cases[] = {
      {"quality", true, true, join({kAlways, {"-ng"}, quality, prompt, {"--carry-initial-prompt"}})},
      {"quality", false, false, join({kAlways, quality})},
      {"balanced", true, true, join({kAlways, {"-ng"}, balanced, prompt})},
      {"balanced", false, false, join({kAlways, balanced})},
      {"fast", true, true, join({kAlways, {"-ng"}, fast, prompt})},
      {"Quality", true, true, join({kAlways, {"-ng"}, fast, prompt})},
      {"", false, false, join({kAlways, fast})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.profile) + (c.no_gpu ? " cpu" : " gpu") + (c.with_prompt ? " prompt" : ""));
    TranscriptionCommand command{"/p/whisper-cli",
                                 "/m/ggml-small.bin",
                                 "/w/input-1.wav",
                                 "/w/output-1",
                                 "de",
                                 decoding_profile_from(c.profile),
                                 c.with_prompt ? std::optional<std::string>("Kubernetes, Grafana.") : std::nullopt,
                                 c.no_gpu};
    EXPECT_EQ(transcription_arguments(command), c.expected);
  }
}

TEST(WhisperArgumentsTest, ACalibrationRunsWithTheProgramsDefaults) {
  EXPECT_EQ(
      benchmark_arguments("/p/whisper-cli", "/m/ggml-base.bin", "/r/benchmark-5s.wav", "/w/benchmark-base-7", true),
      (Args{"/p/whisper-cli", "-m", "/m/ggml-base.bin", "-f", "/r/benchmark-5s.wav", "-l", "en", "-otxt", "-of",
            "/w/benchmark-base-7", "--no-prints", "-ng"}));
  // With the last parameter false nothing is appended after --no-prints, so looking at the final
  // element is enough to see that -ng was not put there.
  EXPECT_EQ(benchmark_arguments("/p/main", "m", "c", "b", false).back(), "--no-prints");
}

TEST(WhisperArgumentsTest, ABareProgramNameIsNeverLookedUpOnPath) {
  // Functions such as execvp search PATH for a name without a slash, so the ./ prefix ties it to
  // the working directory. Names that already hold a slash pass unchanged.
  EXPECT_EQ(program_argument("whisper-cli"), "./whisper-cli");
  EXPECT_EQ(program_argument("bin/whisper-cli"), "bin/whisper-cli");
  EXPECT_EQ(program_argument("/opt/whisper-cli"), "/opt/whisper-cli");
}

TEST(WhisperArgumentsTest, LanguagesPassOnOnlyWhenTheProgramKnowsThemExactly) {
  for (const char* code : {"zh", "ja", "es", "it", "nl", "pt", "fr", "de", "ko", "vi", "auto"}) {
    EXPECT_EQ(whisper_language(code), code);
  }
  // "en" can stand in this list because the fallback is "en" too. A region suffix, a capital
  // letter or a leading space is enough to miss the exact match.
  for (const char* other : {"en", "en-US", "DE", " de", "ru", "", "Auto"}) {
    EXPECT_EQ(whisper_language(other), "en") << other;
  }
}

TEST(WhisperArgumentsTest, ThePromptKeepsDistinctTermsInOrder) {
  using Terms = std::vector<std::string>;
  // Trimming comes before the comparison, which ignores case: " Kubernetes" loses its space,
  // "kubernetes" is then a repeat, and the first spelling wins. The empty term leaves no stray
  // separator.
  EXPECT_EQ(build_initial_prompt("en", {" Kubernetes", "kubernetes", "", "Grafana"}), "Kubernetes, Grafana.");
  EXPECT_EQ(build_initial_prompt("ja", {"東京", "大阪"}), "東京、大阪。");
  EXPECT_EQ(build_initial_prompt("zh", {"北京"}), "北京。");
  // Trimming and case folding reach beyond ASCII: a no-break space and an ideographic space are
  // stripped, and Ë equals ë.
  EXPECT_EQ(build_initial_prompt("en-US", {"Zoë", "ZOË", "\u00A0zoë\u3000"}), "Zoë.");
  EXPECT_EQ(build_initial_prompt("en", {"A", "a", " a "}), "A.");
  // With "auto" even a usable term gives no prompt.
  EXPECT_EQ(build_initial_prompt("auto", {"Kubernetes"}), std::nullopt);
  EXPECT_EQ(build_initial_prompt("en", {" ", "\t"}), std::nullopt);
  EXPECT_EQ(build_initial_prompt("en", Terms{}), std::nullopt);
}

TEST(WhisperArgumentsTest, ThePromptStopsAtThirtyTermsOrThreeHundredCharacters) {
  std::vector<std::string> many;
  std::string first_thirty;
  // The terms run from t0 to t29 plus one too many, t30. The thirty take only 139 characters with
  // separators and full stop, so it is the count that cuts the list here, not the length.
  for (int i = 0; i < 31; ++i) {
    many.push_back("t" + std::to_string(i));
    if (i < 30) first_thirty += (i == 0 ? "" : ", ") + many.back();
  }
  EXPECT_EQ(build_initial_prompt("en", many), first_thirty + ".");

  // 100 + (2 + 100) + (2 + 94) + 1 = 299 characters fit; the next term would
  // pass 300, and the shorter one after it is left out too.
  const std::string a(100, 'a'), b(100, 'b'), c(94, 'c');
  const std::optional<std::string> prompt = build_initial_prompt("en", {a, b, c, "dd", "e"});
  EXPECT_EQ(prompt, a + ", " + b + ", " + c + ".");
  // Characters, not bytes: 299 two-byte letters and the full stop make 300.
  const std::string wide = [] {
    std::string s;
    for (int i = 0; i < 299; ++i) s += "é";
    return s;
  }();
  EXPECT_EQ(build_initial_prompt("en", {wide}), wide + ".");
  // One more letter makes 301 characters with the full stop. A first term that does not fit is
  // dropped whole, never cut, and so nothing is left to prompt with.
  EXPECT_EQ(build_initial_prompt("en", {wide + "é"}), std::nullopt);
}

}  // namespace
}  // namespace sevanto::quorvel
