// What the stand-in keeps of the calls the modules make through it (console lines, dialogs shown,
// commands called, messages sent), for tests and the host program to read back. Any thread may add to a
// list while another reads it; a reader gets a copy, never a view that the next addition moves.
// A list grows with every call for as long as the process runs (a message per build, thousands in a
// benchmark): its entries are kept in blocks that never move, so that a longer list takes the memory of
// its entries and no more, where one array grown by doubling held its old and new rooms at once and left
// the old ones behind as holes.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace host {

template <typename Entry>
class RecordedList {
 public:
  void Add(Entry entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
  }

  std::vector<Entry> Copy() const {
    std::lock_guard lock(mutex_);
    return {entries_.begin(), entries_.end()};
  }

  template <typename Predicate>
  std::size_t CountIf(Predicate predicate) const {
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const Entry& entry : entries_) count += predicate(entry) ? 1 : 0;
    return count;
  }

  void Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::deque<Entry> entries_;
};

}  // namespace host
