/*
 * Checks the stored result of the backend calibration and the time format written into it. The
 * fixture works on a real file in a private home folder: write_backend_cache writes the profile
 * with the fingerprint of the current hardware, and read_backend_cache returns it only if the text
 * is well formed and the fingerprint still matches. The format test skips the file and passes text
 * straight from format_backend_profile to parse_backend_profile. In these tests an unusable stored
 * file gives an empty result, not an error.
 */
#include "quorvel/backend_profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <limits>
#include <regex>

#include "quorvel/engine_time.h"
#include "quorvel/hardware_probes.h"
#include "quorvel_test_support.h"
#include "support/app_fakes.h"
#include "support/scoped_environment.h"

namespace sevanto::quorvel {
namespace {

using sevanto::testing::read_file;
using sevanto::testing::ScopedEnvironment;
using sevanto::testing::TemporaryFolder;
using testing::write_text;

class BackendProfileTest : public ::testing::Test {
 protected:
  BackendProfileTest() { sevanto::testing::use_private_home(environment_, temporary_.path()); }

  // A profile file carrying `fingerprint` and `backend`, with `extra` keys.
  std::string profile_text(const std::string& fingerprint, const std::string& backend, const std::string& extra = "") {
    // The strings go in as they are, without escaping, and extra lands just before the closing
    // brace, so it has to start with its own comma, as in ,"schemaVersion":-1.
    return R"({"fingerprint":")" + fingerprint + R"(","backend":")" + backend +
           R"(","checkedAt":"2025-01-01T00:00:00Z","message":"m")" + extra + "}";
  }

  TemporaryFolder temporary_;
  ScopedEnvironment environment_;
  const std::filesystem::path folder_ = temporary_.path() / "home/.local/share/com.sevanto.desktop";
  const std::filesystem::path file_ = folder_ / "backend-profile.json";
  testing::FakeSystemProbe system_;
  HardwareProbes hardware_{system_, {.cache_path = [] { return std::optional<std::filesystem::path>(); }}};
};

TEST_F(BackendProfileTest, ReadsBackWhatItWroteInTheDocumentedForm) {
  EXPECT_EQ(read_backend_cache(hardware_), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_directory(folder_)) << "reading creates the folder";

  ASSERT_TRUE(
      write_backend_cache(hardware_, QuorvelBackend::kVulkan, 0.5142857f, std::nullopt, "Vulkan is \"faster\" here."));
  const std::string text = read_file(file_);
  // The time is matched by shape because it changes with each run; its fraction may be missing or
  // have one to nine digits. The four backslashes before the escaped quote become two in the
  // pattern, which match the one backslash that escapes a quote in the JSON text.
  const std::regex form(
      "\\{\n  \"schemaVersion\": 2,\n  \"fingerprint\": \"" + hardware_.current_fingerprint() +
      "\",\n  \"backend\": \"vulkan\",\n  \"checkedAt\": "
      "\"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(\\.\\d{1,9})?Z\",\n"
      "  \"cpuRtf\": 0.5142857,\n  \"gpuRtf\": null,\n  \"message\": \"Vulkan is \\\\\"faster\\\\\" here.\"\n\\}");
  EXPECT_TRUE(std::regex_match(text, form)) << text;
  std::optional<BackendBenchmarkCache> profile = read_backend_cache(hardware_);
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->backend, QuorvelBackend::kVulkan);
  EXPECT_EQ(profile->cpu_rtf, 0.5142857f);
  EXPECT_EQ(profile->gpu_rtf, std::nullopt);
  EXPECT_EQ(profile->message, "Vulkan is \"faster\" here.");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1) << "no temporary file remains";

  environment_.set("HOME", std::nullopt);
  environment_.set("XDG_DATA_HOME", std::nullopt);
  EXPECT_EQ(write_backend_cache(hardware_, QuorvelBackend::kCpu, std::nullopt, std::nullopt, "").error(),
            "unknown path");
  EXPECT_EQ(read_backend_cache(hardware_), std::nullopt);
}

TEST_F(BackendProfileTest, CountsOnlyAWellFormedProfileOfThisHardware) {
  const std::string mine = hardware_.current_fingerprint();
  std::string upper = mine;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Unknown keys, a missing schema version and a higher one are accepted; the fingerprint and the
  // backend name must match to the letter case. The key given twice carries the same value both
  // times, so it is the repetition that is refused, not a conflict.
  const struct {
    const char* name;
    std::string content;
    std::optional<QuorvelBackend> backend;
  } cases[] = {
      {"schema absent", profile_text(mine, "metal"), QuorvelBackend::kMetal},
      {"schema 7, extra keys, null rtf", profile_text(mine, "cpu", R"(,"schemaVersion":7,"cpuRtf":null,"x":[1])"),
       QuorvelBackend::kCpu},
      {"white space after it", profile_text(mine, "vulkan") + " \r\n\t", QuorvelBackend::kVulkan},
      {"fingerprint in capitals", profile_text(upper, "cpu"), std::nullopt},
      {"another machine", profile_text(std::string(64, '0'), "cpu"), std::nullopt},
      {"backend cuda", profile_text(mine, "cuda"), std::nullopt},
      {"backend CPU", profile_text(mine, "CPU"), std::nullopt},
      {"no backend", R"({"fingerprint":")" + mine + R"(","checkedAt":"t","message":"m"})", std::nullopt},
      {"key twice", profile_text(mine, "cpu", R"(,"backend":"cpu")"), std::nullopt},
      {"rtf as text", profile_text(mine, "cpu", R"(,"gpuRtf":"fast")"), std::nullopt},
      {"schema negative", profile_text(mine, "cpu", R"(,"schemaVersion":-1)"), std::nullopt},
      {"a second value after it", profile_text(mine, "cpu") + "{}", std::nullopt},
      {"half written", profile_text(mine, "cpu").substr(0, 40), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_text(file_, c.content);
    std::optional<BackendBenchmarkCache> profile = read_backend_cache(hardware_);
    EXPECT_EQ(profile ? std::optional(profile->backend) : std::nullopt, c.backend);
  }
  EXPECT_EQ(parse_backend_profile(profile_text(mine, "cpu"))->schema_version, 1u);

  // Something else in the file's place is passed over without blocking or reading it.
  std::filesystem::remove(file_);
  // Opening a FIFO for reading normally waits for a writer, and there is none here, so an ordinary
  // open would hang.
  ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
  EXPECT_EQ(read_backend_cache(hardware_), std::nullopt);
  std::filesystem::remove(file_);
  // /dev/zero has no end, so a reader that followed the link and read to the end of the file would
  // never return.
  std::filesystem::create_symlink("/dev/zero", file_);
  EXPECT_EQ(read_backend_cache(hardware_), std::nullopt);
  // A write replaces whatever was there.
  ASSERT_TRUE(write_backend_cache(hardware_, QuorvelBackend::kCpu, std::nullopt, std::nullopt, "GPU failed."));
  // Had the write followed the link, its text would have gone to /dev/zero and this read would
  // find no profile.
  EXPECT_EQ(read_backend_cache(hardware_)->message, "GPU failed.");
}

TEST(BackendProfileFormatTest, WritesFloatsShortestAndNonFiniteAsNull) {
  // 0.1f must come out as 0.1 and not with the digits of its double value, 0.10000000149; a whole
  // number keeps its ".0".
  BackendBenchmarkCache profile{2, "f", QuorvelBackend::kMetal, "t", 1.0f, 0.1f, "m"};
  EXPECT_EQ(
      format_backend_profile(profile),
      "{\n  \"schemaVersion\": 2,\n  \"fingerprint\": \"f\",\n  \"backend\": \"metal\",\n  \"checkedAt\": \"t\",\n"
      "  \"cpuRtf\": 1.0,\n  \"gpuRtf\": 0.1,\n  \"message\": \"m\"\n}");
  // JSON has no form for infinity or NaN, so null takes their place and the text stays parseable.
  profile.cpu_rtf = std::numeric_limits<float>::infinity();
  profile.gpu_rtf = std::nanf("");
  // The byte 0xff never occurs in UTF-8. It comes back as U+FFFD, the three bytes ef bf bd,
  // instead of making the whole profile unreadable.
  profile.message = "bad \xff byte";
  const std::string text = format_backend_profile(profile);
  EXPECT_NE(text.find("\"cpuRtf\": null,\n  \"gpuRtf\": null"), std::string::npos);
  std::optional<BackendBenchmarkCache> read = parse_backend_profile(text);
  ASSERT_TRUE(read) << text;
  EXPECT_EQ(read->message, "bad \xef\xbf\xbd byte");
  for (float value : {0.5142857f, 1e-7f, 3.4e38f, 1234567.0f}) {
    profile.cpu_rtf = value;
    EXPECT_EQ(parse_backend_profile(format_backend_profile(profile))->cpu_rtf, value);
  }
}

TEST(EngineTimeTest, WritesRfc3339UtcWithTheFractionItHas) {
  using std::chrono::system_clock;
  const auto at = [](std::int64_t seconds, std::int64_t nanos = 0) {
    return system_clock::time_point(std::chrono::duration_cast<system_clock::duration>(
        std::chrono::seconds(seconds) + std::chrono::nanoseconds(nanos)));
  };
  EXPECT_EQ(rfc3339_utc(at(0)), "1970-01-01T00:00:00Z");
  // The fraction loses its trailing zeros, so half a second is ".5", and a whole second has no
  // fraction at all.
  EXPECT_EQ(rfc3339_utc(at(1'700'000'000, 500'000'000)), "2023-11-14T22:13:20.5Z");
  EXPECT_EQ(rfc3339_utc(at(1'700'000'000, 123'456'789)), "2023-11-14T22:13:20.123456789Z");
  EXPECT_EQ(rfc3339_utc(at(-1)), "1969-12-31T23:59:59Z");
  EXPECT_TRUE(std::regex_match(chrono_like_now_iso(), std::regex("20\\d\\d-.*Z")));
}

}  // namespace
}  // namespace sevanto::quorvel
