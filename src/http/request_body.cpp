/*
 * Serves a string as a request body: an offset marks how far read() has come, and rewind() sets it
 * back so the same text can be sent again.
 */
#include <algorithm>
#include <cstring>

#include "http/http_request.h"

namespace sevanto::http {
namespace {

class TextBody final : public RequestBody {
 public:
  explicit TextBody(std::string text) : text_(std::move(text)) {}

  std::uint64_t size() const override { return text_.size(); }

  Result<std::size_t> read(std::span<char> buffer) override {
    // With 10 bytes held, 8 read and room for 4, this gives 2, then 0 at the end.
    const std::size_t count = std::min(buffer.size(), text_.size() - offset_);
    std::memcpy(buffer.data(), text_.data() + offset_, count);
    offset_ += count;
    return count;
  }

  Result<void> rewind() override {
    offset_ = 0;
    return {};
  }

 private:
  std::string text_;
  std::size_t offset_ = 0;
};

}  // namespace

std::shared_ptr<RequestBody> text_body(std::string text) { return std::make_shared<TextBody>(std::move(text)); }

}  // namespace sevanto::http
