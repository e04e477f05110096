#include "object_names.h"

#include <functional>

#include "obj_writer.h"

namespace vxhost {
namespace {

constexpr std::size_t kFirstSlots = 1024;

}  // namespace

std::string UniqueObjectNames::Take(std::string name) {
  if (TakeAsWritten(name)) return name;
  for (int n = 2;; ++n) {
    std::string unique = name + "_" + std::to_string(n);
    if (TakeAsWritten(unique)) return unique;
  }
}

bool UniqueObjectNames::TakeAsWritten(const std::string& name) {
  // Most names are written as they are: only the others are copied to be made safe.
  if (IsObjSafe(name)) return Insert(name);
  return Insert(ObjSafeName(name, "object"));
}

bool UniqueObjectNames::Insert(std::string_view written) {
  if (2 * (count_ + 1) > slots_.size()) Grow();
  const std::uint64_t hash = std::hash<std::string_view>{}(written);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    if (slot.size == 0) {
      slot = {hash, characters_.size(), written.size()};
      characters_ += written;
      ++count_;
      return true;
    }
    if (slot.hash == hash && NameIn(slot) == written) return false;
  }
}

void UniqueObjectNames::Grow() {
  std::vector<Slot> old(std::max(kFirstSlots, 2 * slots_.size()));
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.size == 0) continue;
    std::size_t at = slot.hash & mask;
    while (slots_[at].size != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace vxhost
