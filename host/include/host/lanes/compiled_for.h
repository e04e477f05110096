// Loops compiled for wider vectors: KERNEL, a function marked always_inline whose loop runs independent
// iterations, is inlined into a function built for that width, so the compiler runs the iterations in its
// lanes with the same operations in the same order (contraction is off everywhere) and the results are
// bit for bit the plain build's. The caller asks lanes::Runs(width) first, or takes CompiledForWidest.
// Where the compiler or the processor family has no such build, these are the plain build.
#pragma once

#include <utility>

#include "host/lanes/processor.h"

namespace host::lanes {

#if (defined(__x86_64__) || defined(_M_X64)) && defined(__clang__)
template <auto KERNEL, typename... Args>
[[gnu::target("avx2")]] decltype(auto) CompiledForFour(Args&&... args) {
  return KERNEL(std::forward<Args>(args)...);
}
template <auto KERNEL, typename... Args>
[[gnu::target("avx512f,avx512vl"), clang::min_vector_width(512)]] decltype(auto) CompiledForEight(Args&&... args) {
  return KERNEL(std::forward<Args>(args)...);
}
#elif (defined(__x86_64__) || defined(_M_X64)) && defined(__GNUC__)
template <auto KERNEL, typename... Args>
[[gnu::target("avx2")]] decltype(auto) CompiledForFour(Args&&... args) {
  return KERNEL(std::forward<Args>(args)...);
}
template <auto KERNEL, typename... Args>
[[gnu::target("avx512f,avx512vl,prefer-vector-width=512")]] decltype(auto) CompiledForEight(Args&&... args) {
  return KERNEL(std::forward<Args>(args)...);
}
#else
template <auto KERNEL, typename... Args>
decltype(auto) CompiledForFour(Args&&... args) {
  return KERNEL(std::forward<Args>(args)...);
}
template <auto KERNEL, typename... Args>
decltype(auto) CompiledForEight(Args&&... args) {
  return KERNEL(std::forward<Args>(args)...);
}
#endif

// KERNEL built for the widest width that runs here under the cap: eight lanes, else four, else plain.
template <auto KERNEL, typename... Args>
decltype(auto) CompiledForWidest(Args&&... args) {
  if (Runs(kEight)) return CompiledForEight<KERNEL>(std::forward<Args>(args)...);
  if (Runs(kFour)) return CompiledForFour<KERNEL>(std::forward<Args>(args)...);
  return KERNEL(std::forward<Args>(args)...);
}

}  // namespace host::lanes
