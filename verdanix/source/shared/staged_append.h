// Values appended to a large output vector through a small stage. Writing a value into the output's
// cache line fetches that line from memory first, and the output of a big tree is far larger than the
// caches; a stage of whole chunks copied in one go lets the copy write the lines whole. The stage stays
// in the first-level cache, so the values are written twice at the price of once.
#pragma once

#include <cstddef>
#include <vector>

#include "host/storage_vector.h"

namespace verdanix {

template <typename T>
class StagedAppend {
 public:
  // Bytes of one stage: a few pages, well inside the first-level cache.
  static constexpr std::size_t kStageBytes = 16384;
  static constexpr std::size_t kCapacity = kStageBytes / sizeof(T);

  // Room for `count` values (at most kCapacity) to be written by the caller before the next call; the
  // values staged so far go to `r_into` first when the stage cannot hold `count` more.
  T* Room(std::size_t count, host::StorageVector<T>& r_into) {
    if (count_ + count > kCapacity) Flush(r_into);
    T* room = stage_.data() + count_;
    count_ += count;
    return room;
  }

  // Appends the staged values to `r_into`, in the order they were staged, and empties the stage.
  void Flush(host::StorageVector<T>& r_into) {
    r_into.insert(r_into.end(), stage_.begin(), stage_.begin() + static_cast<std::ptrdiff_t>(count_));
    count_ = 0;
  }

 private:
  std::vector<T> stage_ = std::vector<T>(kCapacity);
  std::size_t count_ = 0;
};

}  // namespace verdanix
