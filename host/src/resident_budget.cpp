#include "resident_budget.h"

#include <mutex>

#include "host/allocator.h"
#include "system_memory.h"

namespace host {

constinit std::atomic<std::uint64_t> gResidentBudget{0};

namespace {

// The bytes a thread may ask for in smaller requests between two measurements.
constexpr std::size_t kUnmeasuredBytes = std::size_t{1} << 20;
// Touching one byte in every such step makes every page of a block resident, whatever the page size.
constexpr std::size_t kTouchStepBytes = 4096;

// Bytes of smaller requests this thread has been given since its last measurement.
[[gnu::tls_model("initial-exec")]] constinit thread_local std::size_t tUnmeasured = 0;

// A measurement and the untouched bytes it adds to are one step, so that two large requests at once
// never both count on the same room.
std::mutex gMeasuring;
std::uint64_t gUntouched = 0;  // large blocks granted and not yet touched, guarded by gMeasuring

// Whether `bytes` more fit beside what the process holds and what has been granted untouched.
bool Fits(std::uint64_t bytes) {
  const std::uint64_t budget = gResidentBudget.load(std::memory_order_relaxed);
  const std::uint64_t margin = ResidentMarginBytes(budget);
  const std::uint64_t held = SystemAnonymousResidentBytes() + gUntouched;
  return budget > margin && held <= budget - margin && bytes <= budget - margin - held;
}

}  // namespace

ResidentClaim::ResidentClaim(std::size_t bytes) {
  const bool large = bytes >= kLargeBlockBytes;
  if (!large) {
    tUnmeasured += bytes;
    if (tUnmeasured < kUnmeasuredBytes) return;
    tUnmeasured = 0;
  }
  std::unique_lock<std::mutex> lock(gMeasuring);
  if (!Fits(bytes)) {
    lock.unlock();
    GiveBackKeptMemory();
    lock.lock();
    if (!Fits(bytes)) {
      granted_ = false;
      return;
    }
  }
  if (large) {
    untouched_ = bytes;
    gUntouched += bytes;
  }
}

ResidentClaim::~ResidentClaim() {
  if (untouched_ == 0) return;
  const std::lock_guard<std::mutex> lock(gMeasuring);
  gUntouched -= untouched_;
}

// A fresh block holds nothing yet, so a zero written into it changes nothing that its taker may read.
void ResidentClaim::Touch(void* block) const {
  auto* bytes = static_cast<volatile unsigned char*>(block);
  for (std::size_t at = 0; at < untouched_; at += kTouchStepBytes) bytes[at] = 0;
}

void SetResidentMemoryBudget(std::uint64_t bytes) { gResidentBudget.store(bytes); }

std::uint64_t ResidentMemoryBudget() { return gResidentBudget.load(); }

void* AllocForTheRuntime(std::size_t bytes) {
  return AllocateWithinBudget(bytes, [bytes] { return SystemAllocate(bytes, false); });
}

void FreeForTheRuntime(void* p) {
  if (p != nullptr) SystemFree(p);
}

}  // namespace host
