// Whether two values hold the same bits. Steps that are equal for equal bits give equal results, so a
// phase that would repeat them on a copy (the rest version of a branch beside its animated version) can
// take the first result instead, without a chance of moving one bit.
#pragma once

#include <cstring>

#include "host/array.h"

namespace verdanix {

template <typename T>
bool BitwiseEqual(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <typename T>
bool BitwiseEqual(const host::HostArray<T>& a, const host::HostArray<T>& b) {
  if (a.Count() != b.Count()) return false;
  return a.Empty() || std::memcmp(a.Data(), b.Data(), static_cast<std::size_t>(a.Count()) * sizeof(T)) == 0;
}

}  // namespace verdanix
