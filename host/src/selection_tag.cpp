/*
 * Holds a set of selected indices as one bit each in 64-bit words, so index 70 is bit 6 of word 1.
 * The words grow when a higher index is selected, and a running count of set bits is kept in step,
 * which lets Selected reserve its exact size.
 */
#include "host/selection_tag.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace host {
namespace {

constexpr std::int32_t kBitsPerWord = 64;

}  // namespace

void SelectionTag::Clear() {
  words_.clear();
  selectedCount_ = 0;
}

void SelectionTag::Select(std::int32_t index) {
  if (index < 0) return;
  const auto word = static_cast<std::size_t>(index / kBitsPerWord);
  if (word >= words_.size()) words_.resize(word + 1, 0);
  const std::uint64_t bit = std::uint64_t{1} << (index % kBitsPerWord);
  // A bit already set must not raise the count again.
  if ((words_[word] & bit) != 0) return;
  words_[word] |= bit;
  ++selectedCount_;
}

// Whole words are filled at once; the count grows by the range's length less the bits of it that were
// set before (counted only where a word had any).
void SelectionTag::SelectRange(std::int32_t first, std::int32_t count) {
  // Indices are 32-bit: nothing past the largest one is selected.
  const std::int64_t end = std::min<std::int64_t>(std::int64_t{first} + std::max(count, 0),
                                                  std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1);
  // Negative indices are cut off: first -3 with count 5 selects only 0 and 1.
  const std::int64_t begin = std::max<std::int64_t>(first, 0);
  if (begin >= end) return;
  const auto firstWord = static_cast<std::size_t>(begin / kBitsPerWord);
  const auto lastWord = static_cast<std::size_t>((end - 1) / kBitsPerWord);
  if (lastWord >= words_.size()) words_.resize(lastWord + 1, 0);
  // For indices 60 to 69, the first mask keeps bits 60 to 63 of word 0 and the last keeps bits 0
  // to 5 of word 1, ten in all. When the range lies within one word, both masks apply to it.
  const std::uint64_t firstMask = ~std::uint64_t{0} << (begin % kBitsPerWord);
  const std::uint64_t lastMask = ~std::uint64_t{0} >> (kBitsPerWord - 1 - (end - 1) % kBitsPerWord);
  std::int64_t setBefore = 0;
  for (std::size_t word = firstWord; word <= lastWord; ++word) {
    std::uint64_t mask = ~std::uint64_t{0};
    if (word == firstWord) mask &= firstMask;
    if (word == lastWord) mask &= lastMask;
    const std::uint64_t before = words_[word] & mask;
    if (before != 0) setBefore += std::popcount(before);
    words_[word] |= mask;
  }
  selectedCount_ += static_cast<std::int32_t>(end - begin - setBefore);
}

bool SelectionTag::IsSelected(std::int32_t index) const {
  if (index < 0) return false;
  const auto word = static_cast<std::size_t>(index / kBitsPerWord);
  // An index beyond the stored words is simply not selected; asking never grows them.
  return word < words_.size() && (words_[word] >> (index % kBitsPerWord) & 1u) != 0;
}

std::vector<std::int32_t> SelectionTag::Selected() const {
  std::vector<std::int32_t> indices;
  indices.reserve(static_cast<std::size_t>(selectedCount_));
  for (std::size_t word = 0; word < words_.size(); ++word) {
    // Clearing the lowest set bit each time visits only set bits, in ascending order: binary 1010
    // gives 1, then 3.
    for (std::uint64_t bits = words_[word]; bits != 0; bits &= bits - 1) {
      indices.push_back(static_cast<std::int32_t>(word) * kBitsPerWord + std::countr_zero(bits));
    }
  }
  return indices;
}

}  // namespace host
