// The room a process's memory control groups leave it, read from copies of the system's files: which
// group the process is in, where its hierarchy is mounted, and each group's limit, usage and file cache.
#include "memory_group.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// The 64-bit one keeps the shift, and the products made with it, in 64 bits.
constexpr std::uint64_t kMegabyte = std::uint64_t{1} << 20;

// The text of a limit or usage file: a byte count and a line end, so Bytes(300) is "314572800\n".
std::string Bytes(std::uint64_t megabytes) { return std::to_string(megabytes * kMegabyte) + "\n"; }

struct FixtureFile {
  // Relative, with no leading slash: joined to the scratch folder, an absolute path would replace
  // it and name the real system's file.
  std::string path;  // below the fixture's system folder
  std::string text;
};

// A mount of cgroup v1's memory hierarchy, of cgroup2, and the tmpfs above them, as mountinfo lists them.
const std::string kVersion1Mount =
    "40 36 0:36 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n";
// The field before the mount point is the folder within the hierarchy that is mounted there, and
// the type comes after the lone dash. With "/" mounted, the group /user.slice/job is found at
// /sys/fs/cgroup/user.slice/job.
const std::string kVersion2Mount = "30 24 0:27 / /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw,nsdelegate\n";
// The last line is of type cgroup too, but its options name cpu and not memory, so the type alone
// must not pass it as the memory hierarchy.
const std::string kOtherMounts =
    "24 1 253:0 / / rw,relatime - ext4 /dev/vda rw\n"
    "36 27 0:32 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
    "37 36 0:33 / /sys/fs/cgroup/cpu rw,relatime - cgroup cgroup rw,cpu\n";

std::string Version1Stat(std::uint64_t activeFileMegabytes, std::uint64_t inactiveFileMegabytes) {
  // The group's own counts come first and differ: only the totals count what its usage counts.
  return "cache 1\nrss 2\nactive_file 3\ninactive_file 4\ntotal_cache 5\ntotal_rss 6\ntotal_active_file " +
         std::to_string(activeFileMegabytes * kMegabyte) + "\ntotal_inactive_file " +
         std::to_string(inactiveFileMegabytes * kMegabyte) + "\n";
}

// Version 2 has no total_ lines: the plain counts already take in the groups below.
std::string Version2Stat(std::uint64_t activeFileMegabytes, std::uint64_t inactiveFileMegabytes) {
  // "inactive_file" contains "active_file" and comes first, so a search for the bare word would
  // read the wrong line. With 20 active and 30 inactive it would count 60 of cache, not 50, and
  // the second case would give 470 instead of 460.
  return "anon 7\nfile 8\nkernel 9\nactive_anon 10\ninactive_file " + std::to_string(inactiveFileMegabytes * kMegabyte) +
         "\nactive_file " + std::to_string(activeFileMegabytes * kMegabyte) + "\nunevictable 0\n";
}

// Lays the files out in a fresh folder that stands for the system's root and asks for the room
// there, in bytes. Files a case leaves out are simply absent, which is how it shows a missing
// mount, usage or stat.
std::optional<std::uint64_t> RoomOf(const std::vector<FixtureFile>& files, std::uint64_t ownMegabytes) {
  ScratchFolder system;
  for (const FixtureFile& file : files) {
    const fs::path path = system.Path() / file.path;
    // An ofstream makes no folders, so the group's folders must exist first.
    fs::create_directories(path.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // room is read. Binary mode keeps the line ends as given.
    std::ofstream(path, std::ios::binary) << file.text;
  }
  return MemoryGroupRoom(system.Path(), ownMegabytes * kMegabyte);
}

// For each group from the process's own up to the mount, the room is the limit less what others
// hold: usage without file cache and without the process's own memory, never below zero. The least
// of these is the answer. In the case of the shared parent, the step leaves 1000 - (20 - 20) =
// 1000 and jobs leaves 400 - (320 - 100 - 20) = 200, so 200 is expected.
TEST(MemoryGroup, TheRoomIsTheLeastLimitLessWhatOthersHold) {
  struct Case {
    const char* what;
    std::vector<FixtureFile> files;
    // Taken off the usage of parents as well, since a parent's usage includes that of the groups
    // below it.
    std::uint64_t ownMegabytes;
    // Empty means that no limit was found, which differs from 0, a limit with nothing left under
    // it.
    std::optional<std::uint64_t> roomMegabytes;
  };
  // Where the mounts above put each hierarchy. The cases with both versions mount version 2 at
  // "unified" below the second prefix, beside version 1's folder.
  const std::string v1 = "sys/fs/cgroup/memory/";
  const std::string v2 = "sys/fs/cgroup/";
  const Case cases[] = {
      {"cgroup v1: 300 less the 50 used, of which 30 are file cache and 15 the process's own",
       {{"proc/self/cgroup", "5:cpu:/\n4:memory:/job/step\n0::/\n"},
        {"proc/self/mountinfo", kOtherMounts + kVersion1Mount},
        {v1 + "job/step/memory.limit_in_bytes", Bytes(300)},
        {v1 + "job/step/memory.usage_in_bytes", Bytes(50)},
        {v1 + "job/step/memory.stat", Version1Stat(10, 20)},
        {v1 + "job/memory.limit_in_bytes", "9223372036854771712\n"},
        {v1 + "memory.limit_in_bytes", "9223372036854771712\n"},
        {v1 + "memory.usage_in_bytes", Bytes(9000)}},
       15,
       295},
      {"cgroup v2: 500 less the 100 used, of which 50 are file cache and 10 the process's own",
       {{"proc/self/cgroup", "0::/user.slice/job\n"},
        {"proc/self/mountinfo", kVersion2Mount},
        {v2 + "user.slice/job/memory.max", Bytes(500)},
        {v2 + "user.slice/job/memory.current", Bytes(100)},
        {v2 + "user.slice/job/memory.stat", Version2Stat(20, 30)},
        {v2 + "user.slice/memory.max", "max\n"},
        {v2 + "user.slice/memory.current", Bytes(4000)}},
       10,
       460},
      {"a parent's limit, shared with its other groups, leaves less than the group's own",
       {{"proc/self/cgroup", "0::/jobs/a/step\n"},
        {"proc/self/mountinfo", kVersion2Mount},
        {v2 + "jobs/a/step/memory.max", Bytes(1000)},
        {v2 + "jobs/a/step/memory.current", Bytes(20)},
        {v2 + "jobs/a/memory.max", "max\n"},
        {v2 + "jobs/a/memory.current", Bytes(20)},
        {v2 + "jobs/memory.max", Bytes(400)},
        {v2 + "jobs/memory.current", Bytes(320)},
        {v2 + "jobs/memory.stat", Version2Stat(0, 100)}},
       20,
       200},
      {"a group within its parent's limit keeps its own",
       {{"proc/self/cgroup", "0::/jobs/a\n"},
        {"proc/self/mountinfo", kVersion2Mount},
        {v2 + "jobs/a/memory.max", Bytes(100)},
        {v2 + "jobs/a/memory.current", Bytes(5)},
        {v2 + "jobs/memory.max", Bytes(800)},
        {v2 + "jobs/memory.current", Bytes(5)}},
       5,
       100},
      {"inside a cgroup namespace the group is \"/\" and the mount is the group itself",
       {{"proc/self/cgroup", "0::/\n"},
        {"proc/self/mountinfo", kVersion2Mount},
        {v2 + "memory.max", Bytes(256)},
        {v2 + "memory.current", Bytes(40)},
        {v2 + "memory.stat", Version2Stat(4, 4)}},
       12,
       236},
      {"a group's folder mounted as the hierarchy (a container without a namespace of its own)",
       {{"proc/self/cgroup", "4:memory:/docker/abc\n"},
        {"proc/self/mountinfo", "40 36 0:36 /docker/abc /sys/fs/cgroup/memory ro,nosuid - cgroup cgroup rw,memory\n"},
        {v1 + "memory.limit_in_bytes", Bytes(128)},
        {v1 + "memory.usage_in_bytes", Bytes(8)}},
       8,
       128},
      {"a mount point with a space, written as an escape",
       {{"proc/self/cgroup", "4:memory:/job\n"},
        {"proc/self/mountinfo", "40 36 0:36 / /mnt/memory\\040groups rw - cgroup none rw,memory\n"},
        {"mnt/memory groups/job/memory.limit_in_bytes", Bytes(64)}},
       0,
       64},
      {"cgroup v1 and v2 side by side: each limit counts, and v2 without the memory controller has none",
       {{"proc/self/cgroup", "4:memory:/job\n0::/job\n"},
        {"proc/self/mountinfo", kVersion1Mount + "46 36 0:42 / /sys/fs/cgroup/unified rw - cgroup2 cgroup2 rw\n"},
        {v1 + "job/memory.limit_in_bytes", Bytes(700)},
        {v1 + "job/memory.usage_in_bytes", Bytes(1)},
        {v2 + "unified/job/cgroup.procs", "1\n"}},
       1,
       700},
      {"others holding more than the limit leave nothing",
       {{"proc/self/cgroup", "0::/full\n"},
        {"proc/self/mountinfo", kVersion2Mount},
        {v2 + "full/memory.max", Bytes(100)},
        {v2 + "full/memory.current", Bytes(150)}},
       10,
       0},
      {"\"max\" and v1's largest number are no limits",
       {{"proc/self/cgroup", "4:memory:/a\n0::/a\n"},
        {"proc/self/mountinfo", kVersion1Mount + "46 36 0:42 / /sys/fs/cgroup/unified rw - cgroup2 cgroup2 rw\n"},
        {v1 + "a/memory.limit_in_bytes", "9223372036854771712\n"},
        {v1 + "a/memory.usage_in_bytes", Bytes(100)},
        {v2 + "unified/a/memory.max", "max\n"}},
       0,
       std::nullopt},
      {"a group whose hierarchy is not mounted has no files to read",
       {{"proc/self/cgroup", "4:memory:/job\n"}, {"proc/self/mountinfo", kOtherMounts}},
       0,
       std::nullopt},
      {"no control groups at all", {}, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<std::uint64_t> room = RoomOf(c.files, c.ownMegabytes);
    // An empty expectation must stay empty and not become 0 bytes. The explicit optional gives
    // both branches a common type, which a plain number and nullopt lack.
    const std::optional<std::uint64_t> expected =
        c.roomMegabytes ? std::optional<std::uint64_t>(*c.roomMegabytes * kMegabyte) : std::nullopt;
    // An empty optional never equals one that holds 0, so "no limit" and "no room" cannot be
    // mistaken for each other here.
    EXPECT_EQ(room, expected) << c.what;
  }
}

}  // namespace
}  // namespace vxhost
