/*
 * Numbers texts through a linear-probing hash table whose slots hold a 32-bit hash and a one-based
 * position in the list of texts. Find makes room, probes and answers a Place; Add fills that slot
 * without probing again.
 */
#include "text_index.h"

#include <algorithm>
#include <functional>

namespace vxhost {
namespace {

constexpr std::size_t kFirstSlots = 1024;

}  // namespace

TextIndex::Place TextIndex::Find(std::string_view text) {
  // Growing comes before the probe, so the slot answered still holds for Add and a free slot ends
  // every miss. With 512 texts in 1024 slots, 2 * 513 > 1024 doubles the table.
  if (2 * (texts_.size() + 1) > slots_.size()) Grow();
  Place place;
  place.hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
  const std::size_t mask = slots_.size() - 1;
  for (place.slot = place.hash & mask; slots_[place.slot].text != 0; place.slot = (place.slot + 1) & mask) {
    const Slot& slot = slots_[place.slot];
    if (slot.hash == place.hash && texts_[slot.text - 1] == text) {
      place.number = slot.text - 1;
      break;
    }
  }
  return place;
}

std::uint32_t TextIndex::Add(const Place& place, std::string_view text) {
  texts_.push_back(text);
  slots_[place.slot] = {place.hash, static_cast<std::uint32_t>(texts_.size())};
  return static_cast<std::uint32_t>(texts_.size() - 1);
}

void TextIndex::Grow() {
  std::vector<Slot> old(std::max(kFirstSlots, 2 * slots_.size()));
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.text == 0) continue;
    std::size_t at = slot.hash & mask;
    while (slots_[at].text != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace vxhost
