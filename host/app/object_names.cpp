#include "object_names.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>

#include "obj_writer.h"

namespace vxhost {
namespace {

constexpr std::size_t kFirstSlots = 1024;

}  // namespace

std::string_view UniqueObjectNames::Take(std::string_view name) {
  candidate_.assign(name);
  for (int n = 2; !TakeCandidate(); ++n) {
    char number[16];
    candidate_.assign(name);
    candidate_ += '_';
    candidate_.append(number, std::to_chars(number, number + sizeof number, n).ptr);
  }
  return taken_;
}

bool UniqueObjectNames::TakeCandidate() {
  // Most names are written as they are: only the others are copied to be made safe.
  const bool safe = IsObjSafe(candidate_);
  if (!safe) safe_ = ObjSafeName(candidate_, "object");
  const std::string_view written = safe ? std::string_view(candidate_) : std::string_view(safe_);
  if (2 * (written_.size() + 1) > slots_.size()) Grow();
  const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(written));
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = hash & mask;
  for (; slots_[at].name != 0; at = (at + 1) & mask) {
    if (slots_[at].hash == hash && written_[slots_[at].name - 1] == written) return false;
  }
  written_.push_back(Keep(written));
  slots_[at] = {hash, static_cast<std::uint32_t>(written_.size())};
  taken_ = safe ? written_.back() : Keep(candidate_);
  return true;
}

std::string_view UniqueObjectNames::Keep(std::string_view text) {
  char* kept = static_cast<char*>(characters_.allocate(text.size(), 1));
  std::memcpy(kept, text.data(), text.size());
  return {kept, text.size()};
}

void UniqueObjectNames::Grow() {
  std::vector<Slot> old(std::max(kFirstSlots, 2 * slots_.size()));
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.name == 0) continue;
    std::size_t at = slot.hash & mask;
    while (slots_[at].name != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace vxhost
