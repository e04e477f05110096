// The resident memory budget behind host::SetResidentMemoryBudget (host/allocator.h): every fresh block
// the allocator takes from the system passes through AllocateWithinBudget.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace host {

extern std::atomic<std::uint64_t> gResidentBudget;

// Room for a fresh block of `bytes`, asked for before it is taken from the system. A request that the
// budget leaves no room for is refused; a large one granted counts as taken until the block is touched.
class ResidentClaim {
 public:
  explicit ResidentClaim(std::size_t bytes);
  ~ResidentClaim();
  ResidentClaim(const ResidentClaim&) = delete;
  ResidentClaim& operator=(const ResidentClaim&) = delete;

  bool Granted() const { return granted_; }
  // Touches every page of the large `block` granted, so that the memory it holds is resident and measured.
  void Touch(void* block) const;

 private:
  bool granted_ = true;
  std::size_t untouched_ = 0;  // the bytes of a large block granted and not yet measured
};

// `allocate()`, a fresh block of `bytes` from the system, within the budget when one is set; nullptr
// when the budget leaves no room or the system has none.
template <typename Allocate>
void* AllocateWithinBudget(std::size_t bytes, Allocate allocate) {
  if (gResidentBudget.load(std::memory_order_relaxed) == 0) return allocate();
  const ResidentClaim claim(bytes);
  if (!claim.Granted()) return nullptr;
  void* block = allocate();
  if (block != nullptr) claim.Touch(block);
  return block;
}

// Gives back what the allocator keeps freed (its reserve, unless this thread is inside it, and what the
// system heap keeps), so that a request the budget has no room for can be tried again. In allocator.cpp.
void GiveBackKeptMemory();

}  // namespace host
