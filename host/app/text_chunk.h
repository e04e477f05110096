// A growing piece of text that formatters write into directly, kept between uses so that its storage is
// taken once and reused.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "real_format.h"

namespace vxhost {

class TextChunk {
 public:
  // The most characters one number takes: "-1.23456789e-308", or a 64-bit whole number with its sign.
  static constexpr std::size_t kMaxNumberChars = 24;

  // Room for at least `bytes` more characters at the end; write into it and hand the end to Advance.
  char* Room(std::size_t bytes) {
    if (text_.size() - used_ < bytes) text_.resize(std::max(2 * text_.size(), used_ + bytes));
    return text_.data() + used_;
  }
  void Advance(const char* end) { used_ = static_cast<std::size_t>(end - text_.data()); }
  void Append(std::string_view text) {
    char* at = Room(text.size());
    std::memcpy(at, text.data(), text.size());
    Advance(at + text.size());
  }
  void Clear() { used_ = 0; }
  std::string_view View() const { return {text_.data(), used_}; }
  std::size_t Size() const { return used_; }

 private:
  std::string text_;  // its size is the storage; the first `used_` characters are the text
  std::size_t used_ = 0;
};

inline char* WriteWhole(char* at, long long value) {
  return std::to_chars(at, at + TextChunk::kMaxNumberChars, value).ptr;
}

}  // namespace vxhost
