/*
 * Serialises the value twice through the same stream operator: the first pass only counts
 * characters, the second fills a string reserved to that count, so the text does not reallocate as
 * it grows. Both buffers live on the stack of one call, so calls share nothing.
 */
#include "nimbrel/json_text.h"

#include <ostream>
#include <streambuf>

namespace sevanto::nimbrel {
namespace {

// Counts what is written to it and keeps nothing.
class CountingBuffer final : public std::streambuf {
 public:
  std::size_t count() const { return count_; }

 protected:
  std::streamsize xsputn(const char*, std::streamsize length) override {
    count_ += static_cast<std::size_t>(length);
    return length;
  }
  // No put area is ever set, so characters written singly land here and runs go to xsputn; both
  // have to count.
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    ++count_;
    return c;
  }

 private:
  std::size_t count_ = 0;
};

// Appends what is written to it to a string.
class AppendingBuffer final : public std::streambuf {
 public:
  explicit AppendingBuffer(std::string& text) : text_(text) {}

 protected:
  std::streamsize xsputn(const char* data, std::streamsize length) override {
    text_.append(data, static_cast<std::size_t>(length));
    return length;
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    text_.push_back(traits_type::to_char_type(c));
    return c;
  }

 private:
  std::string& text_;
};

}  // namespace

Result<std::string> compact_json_text(const nlohmann::ordered_json& value) {
  try {
    CountingBuffer counter;
    std::ostream counting(&counter);
    counting << value;
    std::string text;
    text.reserve(counter.count());
    AppendingBuffer appender(text);
    std::ostream appending(&appender);
    appending << value;
    return text;
  } catch (const nlohmann::ordered_json::exception& e) {
    // A string that is not valid UTF-8 already throws in the counting pass, before any text is
    // reserved.
    return fail(ErrorKind::kInvalidArgument, e.what());
  }
}

}  // namespace sevanto::nimbrel
