/*
 * Numbers beyond the last run are handled without a search; any other is placed among the earlier
 * runs by lookup.
 */
#include "number_runs.h"

#include <iterator>
#include <utility>

namespace vxhost {

bool NumberRuns::Add(std::uint64_t number) {
  // The + 1 cannot wrap to 0 while numbers stay within kLargest.
  if (runs_.empty() || runs_.rbegin()->second + 1 < number) {
    runs_.emplace_hint(runs_.end(), number, number);
    return true;
  }
  if (runs_.rbegin()->second + 1 == number) {
    runs_.rbegin()->second = number;
    return true;
  }
  const auto next = runs_.upper_bound(number);  // the first run that starts after `number`
  const auto previous = next != runs_.begin() ? std::prev(next) : runs_.end();
  if (previous != runs_.end() && previous->second >= number) return false;
  const bool joinsPrevious = previous != runs_.end() && previous->second + 1 == number;
  const bool joinsNext = next != runs_.end() && next->first == number + 1;
  // With runs 1-3 and 5-7, adding 4 leaves the single run 1-7.
  if (joinsPrevious && joinsNext) {
    previous->second = next->second;
    runs_.erase(next);
  } else if (joinsPrevious) {
    previous->second = number;
  } else if (joinsNext) {
    // A map key is const in place, so the node is taken out to turn 6-9 into 5-9.
    auto run = runs_.extract(next);
    run.key() = number;
    runs_.insert(std::move(run));
  } else {
    runs_.emplace_hint(next, number, number);
  }
  return true;
}

std::uint64_t NumberRuns::FirstFreeFrom(std::uint64_t from) const {
  auto run = runs_.upper_bound(from);
  if (run == runs_.begin()) return from;
  // Runs never touch, so the number after this one's end is free.
  --run;
  return run->second >= from ? run->second + 1 : from;
}

}  // namespace vxhost
