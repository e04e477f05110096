// Growable arrays whose storage comes from the host allocator: a data pointer, a 64-bit count and a
// 64-bit capacity. An empty array holds no storage. They are move-only so ownership is never shared.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>

#include "host/allocator.h"
#include "host/math.h"

namespace host {

template <typename T>
class HostArray {
  static_assert(std::is_trivially_copyable_v<T>, "host arrays hold plain values");

 public:
  HostArray() = default;
  HostArray(std::initializer_list<T> values) {
    if (Reserve(static_cast<std::int64_t>(values.size()))) {
      for (const T& v : values) data_[count_++] = v;
    }
  }
  HostArray(const HostArray&) = delete;
  HostArray& operator=(const HostArray&) = delete;
  HostArray(HostArray&& o) noexcept { Swap(o); }
  HostArray& operator=(HostArray&& o) noexcept {
    if (this != &o) {
      Reset();
      Swap(o);
    }
    return *this;
  }
  ~HostArray() { Reset(); }

  std::int64_t Count() const { return count_; }
  std::int64_t Capacity() const { return capacity_; }
  bool Empty() const { return count_ == 0; }
  T* Data() { return data_; }
  const T* Data() const { return data_; }
  T& operator[](std::int64_t i) { return data_[i]; }
  const T& operator[](std::int64_t i) const { return data_[i]; }
  T* begin() { return data_; }
  T* end() { return data_ + count_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + count_; }
  std::span<T> Span() { return {data_, static_cast<std::size_t>(count_)}; }
  std::span<const T> Span() const { return {data_, static_cast<std::size_t>(count_)}; }

  // Makes room for `capacity` elements; false (contents kept) when the allocator fails.
  bool Reserve(std::int64_t capacity) {
    if (capacity <= capacity_) return true;
    // Elements past the count are never read: Resize and Append write them first.
    T* fresh = static_cast<T*>(AllocUninitialized(static_cast<std::size_t>(capacity) * sizeof(T)));
    if (fresh == nullptr) return false;
    if (count_ > 0) std::memcpy(static_cast<void*>(fresh), data_, static_cast<std::size_t>(count_) * sizeof(T));
    Free(data_);
    data_ = fresh;
    capacity_ = capacity;
    return true;
  }
  // Sets the count; new elements are value-initialised. False (unchanged) when storage cannot grow.
  bool Resize(std::int64_t count) {
    if (count < 0) return false;
    if (!Reserve(count)) return false;
    for (std::int64_t i = count_; i < count; ++i) data_[i] = T{};
    count_ = count;
    return true;
  }
  // Sets the count; new elements are left unwritten, for a caller that writes every one of them before
  // it is read. False (unchanged) when storage cannot grow.
  bool ResizeForOverwrite(std::int64_t count) {
    if (count < 0 || !Reserve(count)) return false;
    count_ = count;
    return true;
  }
  // Appends one element, doubling the storage when full; false (element skipped) when it cannot grow.
  bool Append(const T& value) {
    if (count_ == capacity_ && !Reserve(capacity_ == 0 ? 8 : capacity_ * 2)) return false;
    data_[count_++] = value;
    return true;
  }
  // Keeps the storage for reuse.
  void Clear() { count_ = 0; }
  // Returns the storage to the host.
  void Reset() {
    if (capacity_ > 0) Free(data_);
    data_ = nullptr;
    count_ = 0;
    capacity_ = 0;
  }

 private:
  void Swap(HostArray& o) noexcept {
    std::swap(data_, o.data_);
    std::swap(count_, o.count_);
    std::swap(capacity_, o.capacity_);
  }

  T* data_ = nullptr;
  std::int64_t count_ = 0;
  std::int64_t capacity_ = 0;
};

using FloatArray = HostArray<double>;
using IntArray = HostArray<std::int32_t>;
using VectorArray = HostArray<Vector>;
using MatrixArray = HostArray<Matrix>;

}  // namespace host
