// Copying into a large output that is not read again soon.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "host/lanes/processor.h"
#include "host/lanes/stream_stores.h"

namespace verdanix {

// Copies `count` values from `source` to `r_target`, bit for bit. Plain stores fetch every cache line of
// the target from memory before overwriting it whole; the output arrays of a big tree are far larger than
// the caches, so when the target lies on 16-byte boundaries the values are written with non-temporal
// stores, which write whole lines without fetching them (a whole line a store where the processor has
// eight-lane stores). Those stores are not ordered with later ones: a run of copies ends with
// EndStreamCopies before the targets are handed on.
template <typename T>
void StreamCopy(const T* source, std::size_t count, T* r_target) {
  static_assert(std::is_trivially_copyable_v<T>, "copied bit for bit");
  if constexpr (sizeof(T) % 16 == 0) {
    if (reinterpret_cast<std::uintptr_t>(r_target) % 16 == 0) {
      const auto* from = reinterpret_cast<const char*>(source);
      auto* to = reinterpret_cast<char*>(r_target);
      if (host::lanes::Runs(host::lanes::kEight)) {
        host::lanes::StreamLines(from, count * sizeof(T), to);
      } else {
        host::lanes::StreamPieces(from, count * sizeof(T), to);
      }
      return;
    }
  }
  std::copy(source, source + count, r_target);
}

// Orders the non-temporal stores of the StreamCopy calls before it before every later store, once for a
// whole run of copies rather than after each (which would wait for each copy to reach memory).
inline void EndStreamCopies() { host::lanes::EndStreams(); }

}  // namespace verdanix
