#include "number_runs.h"

#include <algorithm>

namespace vxhost {

bool NumberRuns::Add(std::uint64_t number) {
  if (runs_.empty() || runs_.back().last + 1 < number) {
    runs_.push_back({number, number});
    return true;
  }
  if (runs_.back().last + 1 == number) {
    runs_.back().last = number;
    return true;
  }
  const auto next = runs_.begin() + (RunEndingFrom(number) - runs_.cbegin());
  if (next->first <= number) return false;
  const bool joinsPrevious = next != runs_.begin() && std::prev(next)->last + 1 == number;
  const bool joinsNext = next->first == number + 1;
  if (joinsPrevious && joinsNext) {
    std::prev(next)->last = next->last;
    runs_.erase(next);
  } else if (joinsPrevious) {
    std::prev(next)->last = number;
  } else if (joinsNext) {
    next->first = number;
  } else {
    runs_.insert(next, {number, number});
  }
  return true;
}

std::uint64_t NumberRuns::FirstFreeFrom(std::uint64_t from) const {
  const auto run = RunEndingFrom(from);
  return run != runs_.end() && run->first <= from ? run->last + 1 : from;
}

std::vector<NumberRuns::Run>::const_iterator NumberRuns::RunEndingFrom(std::uint64_t number) const {
  return std::lower_bound(runs_.begin(), runs_.end(), number,
                          [](const Run& run, std::uint64_t n) { return run.last < n; });
}

}  // namespace vxhost
