// A growing piece of text that formatters write into directly, kept between uses so that its storage is
// taken once and reused.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "real_format.h"

namespace vxhost {

class TextChunk {
 public:
  // The most characters one number takes: "-1.23456789e-308", or a 64-bit whole number with its sign.
  static constexpr std::size_t kMaxNumberChars = 24;

  // Room for at least `bytes` more characters at the end; write into it and hand the end to Advance.
  // Formatters ask for the most a run of lines can take, two or three times what it takes: the room is
  // not filled in, so that the pages of what no line reaches are never touched, and a piece held by each
  // of many threads costs the memory of its text, not of its bound.
  char* Room(std::size_t bytes) {
    if (capacity_ - used_ < bytes) Grow(used_ + bytes);
    return text_.get() + used_;
  }
  void Advance(const char* end) { used_ = static_cast<std::size_t>(end - text_.get()); }
  void Append(std::string_view text) {
    char* at = Room(text.size());
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    Advance(at + text.size());
  }
  void Clear() { used_ = 0; }
  std::string_view View() const { return {text_.get(), used_}; }
  std::size_t Size() const { return used_; }

 private:
  void Grow(std::size_t needed) {
    const std::size_t capacity = std::max(2 * capacity_, needed);
    std::unique_ptr<char[]> larger = std::make_unique_for_overwrite<char[]>(capacity);
    if (used_ > 0) std::memcpy(larger.get(), text_.get(), used_);
    text_ = std::move(larger);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> text_;  // `capacity_` characters, the first `used_` of them the text
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
};

inline char* WriteWhole(char* at, long long value) {
  return std::to_chars(at, at + TextChunk::kMaxNumberChars, value).ptr;
}

}  // namespace vxhost
