#include "model_download/content_range.h"

#include <gtest/gtest.h>

#include "http/http_response.h"
#include "model_download/status_text.h"

namespace sevanto::model_download {
namespace {

http::ResponseHead with_range(std::string value) {
  http::ResponseHead head;
  head.status = 206;
  head.headers.push_back({"Content-Range", std::move(value)});
  return head;
}

TEST(ContentRangeTest, ReadsTheTotalAfterTheLastSlash) {
  struct Case {
    std::string value;
    std::optional<std::uint64_t> total;
  };
  const Case cases[] = {
      {"bytes 1048576-491782143/491782144", 491782144},
      {"bytes */65536", 65536},
      {"bytes 0-9/+10", 10},
      {"12", 12},
      {"bytes 0-9/*", std::nullopt},
      {"bytes 0-9/", std::nullopt},
      {"bytes 0-9/-10", std::nullopt},
      {"bytes 0-9/1 0", std::nullopt},
      {"bytes 0-9/18446744073709551616", std::nullopt},
      {"bytes 0-9/18446744073709551615", 18446744073709551615ull},
      {"bytes 0-9/\x80" "10", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(content_range_total(with_range(c.value)), c.total) << c.value;
  EXPECT_EQ(content_range_total(http::ResponseHead{}), std::nullopt);
}

TEST(ContentRangeTest, ReadsWhereTheRangeStarts) {
  EXPECT_EQ(content_range_start(with_range("bytes 100-199/1000")), 100u);
  EXPECT_EQ(content_range_start(with_range("bytes 0-9/*")), 0u);
  EXPECT_EQ(content_range_start(with_range("bytes */1000")), std::nullopt);
  EXPECT_EQ(content_range_start(with_range("100-199/1000")), std::nullopt);
  EXPECT_EQ(content_range_start(http::ResponseHead{}), std::nullopt);
}

TEST(StatusTextTest, NamesTheReasonOrSaysItIsUnknown) {
  EXPECT_EQ(status_text(404), "404 Not Found");
  EXPECT_EQ(status_text(500), "500 Internal Server Error");
  EXPECT_EQ(status_text(416), "416 Range Not Satisfiable");
  EXPECT_EQ(status_text(599), "599 <unknown status code>");
}

}  // namespace
}  // namespace sevanto::model_download
