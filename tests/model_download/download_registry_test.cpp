#include "model_download/download_registry.h"

#include <gtest/gtest.h>

#include "quorvel/downloads_in_progress.h"

namespace sevanto::model_download {
namespace {

TEST(DownloadRegistryTest, OneDownloadPerModelSharedWithImports) {
  quorvel::DownloadsInProgress in_flight;
  DownloadRegistry registry(in_flight);
  EXPECT_TRUE(registry.try_begin_download("tiny"));
  EXPECT_FALSE(registry.try_begin_download("tiny"));
  EXPECT_TRUE(in_flight.contains("tiny"));  // an import of tiny is refused meanwhile
  EXPECT_TRUE(registry.try_begin_download("base"));

  CancelFlag flag = registry.cancel_flag_for("tiny");
  EXPECT_FALSE(registry.request_cancel("small"));
  EXPECT_TRUE(registry.request_cancel("tiny"));
  EXPECT_TRUE(flag->load());
  registry.end_download("tiny", flag);
  EXPECT_FALSE(in_flight.contains("tiny"));
  EXPECT_FALSE(registry.request_cancel("tiny"));
}

TEST(DownloadRegistryTest, AFinishingDownloadKeepsANewerDownloadsFlag) {
  quorvel::DownloadsInProgress in_flight;
  DownloadRegistry registry(in_flight);
  CancelFlag old_flag = registry.cancel_flag_for("tiny");
  CancelFlag new_flag = registry.cancel_flag_for("tiny");
  registry.end_download("tiny", old_flag);
  EXPECT_TRUE(registry.request_cancel("tiny"));
  EXPECT_TRUE(new_flag->load());
  EXPECT_FALSE(old_flag->load());
}

}  // namespace
}  // namespace sevanto::model_download
