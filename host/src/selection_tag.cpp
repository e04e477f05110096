#include "host/selection_tag.h"

#include <bit>

namespace host {
namespace {

constexpr std::int32_t BITS_PER_WORD = 64;

}  // namespace

void SelectionTag::Clear() {
  words_.clear();
  selectedCount_ = 0;
}

void SelectionTag::Select(std::int32_t index) {
  if (index < 0) return;
  const auto word = static_cast<std::size_t>(index / BITS_PER_WORD);
  if (word >= words_.size()) words_.resize(word + 1, 0);
  const std::uint64_t bit = std::uint64_t{1} << (index % BITS_PER_WORD);
  if ((words_[word] & bit) != 0) return;
  words_[word] |= bit;
  ++selectedCount_;
}

void SelectionTag::SelectRange(std::int32_t first, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) Select(first + i);
}

bool SelectionTag::IsSelected(std::int32_t index) const {
  if (index < 0) return false;
  const auto word = static_cast<std::size_t>(index / BITS_PER_WORD);
  return word < words_.size() && (words_[word] >> (index % BITS_PER_WORD) & 1u) != 0;
}

std::vector<std::int32_t> SelectionTag::Selected() const {
  std::vector<std::int32_t> indices;
  indices.reserve(static_cast<std::size_t>(selectedCount_));
  for (std::size_t word = 0; word < words_.size(); ++word) {
    for (std::uint64_t bits = words_[word]; bits != 0; bits &= bits - 1) {
      indices.push_back(static_cast<std::int32_t>(word) * BITS_PER_WORD + std::countr_zero(bits));
    }
  }
  return indices;
}

}  // namespace host
