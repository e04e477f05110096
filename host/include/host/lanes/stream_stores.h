// Copies into large outputs that are not read again soon: non-temporal stores write whole cache lines
// without fetching them first. Where the processor family has no such stores, a plain copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(_M_X64)
#include <immintrin.h>
#endif

namespace host::lanes {

#if (defined(__x86_64__) || defined(_M_X64)) && (defined(__GNUC__) || defined(__clang__))
// Streams `bytes` (a multiple of 16) from `from` to `to` (on a 16-byte boundary): 16 bytes a store up to the
// first 64-byte boundary and after the last, whole 64-byte lines between, with the eight-lane stores.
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

// The same, 16 bytes a store, for every x86-64 processor.
inline void StreamPieces(const char* from, std::size_t bytes, char* to) {
  for (std::size_t at = 0; at < bytes; at += 16) {
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + at), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)));
  }
}

// Orders the streamed stores before every later store.
inline void EndStreams() { _mm_sfence(); }
#else
inline void StreamLines(const char* from, std::size_t bytes, char* to) { std::memcpy(to, from, bytes); }
inline void StreamPieces(const char* from, std::size_t bytes, char* to) { std::memcpy(to, from, bytes); }
inline void EndStreams() {}
#endif

}  // namespace host::lanes
