// A set of whole numbers kept as runs of consecutive ones: numbers added in order, as clones are
// numbered, only lengthen the last run, and the first number a run leaves free is its end.
#pragma once

#include <cstdint>
#include <map>

namespace vxhost {

class NumberRuns {
 public:
  // The largest number the set holds: one past every number held is a number too.
  static constexpr std::uint64_t kLargest = UINT64_MAX - 1;

  // Adds `number` (up to kLargest) unless the set holds it: then false.
  bool Add(std::uint64_t number);
  // The least number from `from` on that the set does not hold.
  std::uint64_t FirstFreeFrom(std::uint64_t from) const;

 private:
  // Each run's last number by its first, never touching: a gap of at least one number between two. A
  // tree rather than a list in order: numbers a scene's own names hold may come in any order, each
  // starting a run before all the others.
  std::map<std::uint64_t, std::uint64_t> runs_;
};

}  // namespace vxhost
