// What the stand-in keeps of the calls the modules make through it (console lines, dialogs shown,
// commands called, messages sent), for tests and the host program to read back. Any thread may add to a
// list while another reads it; a reader gets a copy, never a view that the next addition moves.
#pragma once

#include <cstddef>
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
    return entries_;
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
  std::vector<Entry> entries_;
};

}  // namespace host
