/*
 * Pins the list of speech models, the wording of sizes and the check for free disk space before a
 * model is brought in. These build on each other: a catalogue entry gives the size and label, the
 * space check adds a margin to the size of the file, and the size text puts the result into the
 * message. The cases sit on the limits where rounding, units or integer range change the answer.
 */
#include "quorvel/model_catalogue.h"

#include <gtest/gtest.h>

#include <limits>
#include <regex>

#include "quorvel/model_space.h"
#include "quorvel/size_text.h"

namespace sevanto::quorvel {
namespace {

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

TEST(ModelCatalogueTest, HoldsTheSevenModelsInOrderWithTheirMinimumSizes) {
  const ModelCatalogue& catalogue = ModelCatalogue::standard();
  const struct {
    const char* id;
    const char* label;
    std::uint64_t mib;
    const char* minimum;
  } expected[] = {
      {"tiny", "Tiny", 75, "45 MB"},
      {"base", "Base", 142, "86 MB"},
      {"small", "Small", 469, "282 MB"},
      {"medium-q5_0", "Medium Q5", 540, "324 MB"},
      {"large-v3-turbo-q5_0", "Large v3 Turbo Q5", 600, "360 MB"},
      {"large-v3-turbo", "Large v3 Turbo", 1600, "960 MB"},
      {"large-v3", "Large v3", 3100, "1.8 GB"},
  };
  // Stops the test on a mismatch, because the loop indexes both lists with the same counter.
  ASSERT_EQ(catalogue.models().size(), std::size(expected));
  const std::regex digest("[0-9a-f]{64}");
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const ModelSpec& spec = catalogue.models()[i];
    SCOPED_TRACE(spec.id);
    EXPECT_EQ(spec.id, expected[i].id);
    EXPECT_EQ(spec.label, expected[i].label);
    EXPECT_EQ(spec.size_bytes, expected[i].mib * kMiB);
    // The minimum is three fifths of the listed size, shown rounded up: 142 MB * 3 / 5 = 85.2, so
    // "86 MB".
    EXPECT_EQ(size_text(minimum_model_size(spec)), expected[i].minimum);
    EXPECT_TRUE(std::regex_match(spec.sha256, digest));
    // The published file passes the size rule of its own entry.
    EXPECT_GE(spec.exact_size_bytes, minimum_model_size(spec));
    // Compares addresses: the lookup must return the catalogue's own entry, not a copy.
    EXPECT_EQ(catalogue.model_spec(spec.id), &spec);
  }
  // Ids match exactly, with no folding of case and no trimming of blanks.
  EXPECT_EQ(catalogue.model_spec("Small"), nullptr);
  EXPECT_EQ(catalogue.model_spec(" small"), nullptr);
  EXPECT_EQ(catalogue.model_spec(""), nullptr);
}

TEST(SizeTextTest, RoundsMegabytesUpAndWritesGigabytesWithOneDecimal) {
  // Megabytes round up, so one byte over 45 MB reads 46, and one byte under 1 GiB reads 1024 MB.
  // Gigabytes round to the nearest tenth: a byte short of 1.05 still reads 1.0.
  const struct {
    std::uint64_t bytes;
    const char* text;
  } cases[] = {
      {0, "0 MB"},
      {1, "1 MB"},
      {45 * kMiB, "45 MB"},
      {45 * kMiB + 1, "46 MB"},
      {kGiB - 1, "1024 MB"},
      {kGiB, "1.0 GB"},
      {kGiB + kGiB / 20 - 1, "1.0 GB"},
      {3250585600 * 3 / 5, "1.8 GB"},
      {std::numeric_limits<std::uint64_t>::max(), "17179869184.0 GB"},
  };
  for (const auto& c : cases) EXPECT_EQ(size_text(c.bytes), c.text) << c.bytes;
}

TEST(ModelSpaceTest, NeedsTheFilePlusTheMarginAndSaysWhatIsMissing) {
  const ModelCatalogue& catalogue = ModelCatalogue::standard();
  const ModelSpec& small = *catalogue.model_spec("small");
  const ModelSpec& turbo = *catalogue.model_spec("large-v3-turbo");
  const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();

  // The margin is 256 MB: 469 + 256 = 725.
  EXPECT_EQ(
      validate_model_transfer_space("import", small, 469 * kMiB, "469 MB model file", 600 * kMiB, "/q/models").error(),
      "Not enough disk space to import Small. Need at least 725 MB free (469 MB model file plus safety margin), "
      "but only 600 MB is available in /q/models.");
  // 1600 + 256 = 1856 MB, which is 1.8125 GB and so switches to the gigabyte form.
  EXPECT_EQ(validate_model_transfer_space("import", turbo, 1600 * kMiB, "1600 MB model file", 0, "/q").error(),
            "Not enough disk space to import Large v3 Turbo. Need at least 1.8 GB free (1600 MB model file plus "
            "safety margin), but only 0 MB is available in /q.");
  EXPECT_EQ(validate_model_transfer_space("import", small, 469 * kMiB, "", 469 * kMiB, "/q").error_kind(),
            ErrorKind::kDisk);
  // Exactly the needed amount is enough; one byte less is not.
  EXPECT_TRUE(validate_model_transfer_space("import", small, 469 * kMiB, "", 725 * kMiB, "/q"));
  EXPECT_FALSE(validate_model_transfer_space("import", small, 469 * kMiB, "", 725 * kMiB - 1, "/q"));
  // The sum stops at the largest value instead of wrapping round to a small one.
  EXPECT_FALSE(validate_model_transfer_space("download", small, max - 1, "", max - 1, "/q"));
  EXPECT_TRUE(validate_model_transfer_space("download", small, max - 1, "", max, "/q"));

  EXPECT_EQ(preflight_model_import_space(catalogue, "huge", 1, "/").error(), "Unsupported Quorvel model: huge");
  // Needs a little over 256 MB free in /tmp on the machine that runs the test.
  EXPECT_TRUE(preflight_model_import_space(catalogue, "tiny", 1, "/tmp"));
  EXPECT_EQ(preflight_model_import_space(catalogue, "tiny", 1, "/no/such/folder").error(),
            "Unable to check free disk space for model import: No such file or directory.");
  // The largest size plus the margin stays at the largest value, more than the disk has free, so
  // the refusal does not depend on the machine.
  EXPECT_TRUE(preflight_model_import_space(catalogue, "tiny", max, "/tmp")
                  .error()
                  .starts_with("Not enough disk space to import Tiny. Need at least 17179869184.0 GB free ("));
}

}  // namespace
}  // namespace sevanto::quorvel
