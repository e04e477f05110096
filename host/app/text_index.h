// Texts found by their characters: each added once and numbered in the order added. The index holds
// views; whoever adds a text keeps its characters for as long as the index is used.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vxhost {

class TextIndex {
 public:
  static constexpr std::uint32_t kAbsent = UINT32_MAX;

  // Where `text` is or would go: its number, or kAbsent; valid until the next Find.
  struct Place {
    std::uint32_t number = kAbsent;
    std::uint32_t hash = 0;  // its low bits
    std::size_t slot = 0;
  };

  // Looks `text` up, making room first for one more text, so that Add needs no second look.
  Place Find(std::string_view text);
  // Adds `text`, absent at `place` (the answer of the last Find for it), and answers its number.
  std::uint32_t Add(const Place& place, std::string_view text);

  std::string_view Text(std::uint32_t number) const { return texts_[number]; }

 private:
  // Open addressing over a power of two of slots, at most half full: mostly one look into the table.
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t text = 0;  // in texts_, counted from 1; 0: the slot is free
  };

  void Grow();

  std::vector<std::string_view> texts_;
  std::vector<Slot> slots_;
};

}  // namespace vxhost
