// Copying into a large output that is not read again soon.
#pragma once

#include <immintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace verdanix {

// Streams `bytes` (a multiple of 16) from `from` to `to` (on a 16-byte boundary) with non-temporal stores:
// 16 bytes a store up to the first 64-byte boundary and after the last, whole 64-byte lines between.
[[gnu::target("avx512f")]] inline void StreamLines(const char* from, std::size_t bytes, char* to) {
  std::size_t at = 0;
  for (; at < bytes && reinterpret_cast<std::uintptr_t>(to + at) % 64 != 0; at += 16) {
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + at), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)));
  }
  for (; at + 64 <= bytes; at += 64) {
    _mm512_stream_si512(reinterpret_cast<__m512i*>(to + at), _mm512_loadu_si512(from + at));
  }
  for (; at < bytes; at += 16) {
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + at), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)));
  }
}

// The same 16 bytes a store, for every x86-64 processor.
inline void StreamPieces(const char* from, std::size_t bytes, char* to) {
  for (std::size_t at = 0; at < bytes; at += 16) {
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + at), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)));
  }
}

// Copies `count` values from `source` to `r_target`, bit for bit. Plain stores fetch every cache line of
// the target from memory before overwriting it whole; the output arrays of a big tree are far larger than
// the caches, so when the target lies on 16-byte boundaries the values are written with non-temporal
// stores, which write whole lines without fetching them (a whole line a store where the processor has
// 64-byte stores). Those stores are not ordered with later ones: a run of copies ends with
// EndStreamCopies before the targets are handed on.
template <typename T>
void StreamCopy(const T* source, std::size_t count, T* r_target) {
  static_assert(std::is_trivially_copyable_v<T>, "copied bit for bit");
  if constexpr (sizeof(T) % 16 == 0) {
    if (reinterpret_cast<std::uintptr_t>(r_target) % 16 == 0) {
      static const bool lines = __builtin_cpu_supports("avx512f");
      const auto* from = reinterpret_cast<const char*>(source);
      auto* to = reinterpret_cast<char*>(r_target);
      if (lines) {
        StreamLines(from, count * sizeof(T), to);
      } else {
        StreamPieces(from, count * sizeof(T), to);
      }
      return;
    }
  }
  std::copy(source, source + count, r_target);
}

// Orders the non-temporal stores of the StreamCopy calls before it before every later store, once for a
// whole run of copies rather than after each (which would wait for each copy to reach memory).
inline void EndStreamCopies() { _mm_sfence(); }

}  // namespace verdanix
