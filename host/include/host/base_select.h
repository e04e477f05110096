// A selection set of element indices (points or polygons) with select-by-index and a membership test.
#pragma once

#include <cstdint>
#include <vector>

namespace host {

class BaseSelect {
 public:
  // Adds `index`; a negative index is ignored.
  void Select(std::int32_t index) {
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    if (i >= members_.size()) members_.resize(i + 1, false);
    if (!members_[i]) ++count_;
    members_[i] = true;
  }
  bool IsSelected(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < members_.size() && members_[static_cast<std::size_t>(index)];
  }
  std::int32_t GetCount() const { return count_; }

 private:
  std::vector<bool> members_;
  std::int32_t count_ = 0;
};

}  // namespace host
