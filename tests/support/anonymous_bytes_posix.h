// The memory this process holds that is not file pages: what grows when it fills fresh pages of its own.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <fstream>

namespace vxtest {

// Resident pages less those shared with files (the second and third numbers of /proc/self/statm), in bytes.
inline std::uint64_t AnonymousResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t size = 0;
  std::uint64_t resident = 0;
  std::uint64_t shared = 0;
  statm >> size >> resident >> shared;
  return (resident - shared) * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace vxtest
