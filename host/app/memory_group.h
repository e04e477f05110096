// The memory a process's memory control groups leave it. A group's limit (cgroup v2 `memory.max`, v1
// `memory.limit_in_bytes`) bounds what the group holds, the memory of its other processes included; the
// kernel ends a process of a group that reaches it. The group is the one /proc/self/cgroup names, found
// below the cgroup mount of /proc/self/mountinfo that holds it, and every group above it up to that mount
// bounds it too. Inside a cgroup namespace /proc/self/cgroup shows "/" and the mount is the group itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace vxhost {

// Limits of an exbibyte or more are no limits: cgroup v1 writes its "none" as a number just below 2^63.
inline constexpr std::uint64_t kNoMemoryLimitFrom = std::uint64_t{1} << 60;

// The bytes the process's memory control groups leave its own anonymous memory, read under the folder
// `system` ("/" for this process; a test's copy of the files otherwise): over the process's groups and
// those above them up to their mounts, the least of a group's limit less what the group holds besides
// the process: its usage (v2 `memory.current`, v1 `memory.usage_in_bytes`) less the file cache the kernel
// can take back (the active and inactive file pages of its `memory.stat`) and less the process's own
// anonymous memory, `ownAnonymousBytes`. Answers 0 where others hold the whole limit; nullopt when no group
// limits memory ("max", kNoMemoryLimitFrom or more, or no such files).
std::optional<std::uint64_t> MemoryGroupRoom(const std::filesystem::path& system, std::uint64_t ownAnonymousBytes);

}  // namespace vxhost
