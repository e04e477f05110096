// The host program run as a batch scheduler or a container runs it: in a memory control group with a
// limit, which the system keeps by killing the process. The program keeps to the room the group leaves it
// instead: under any limit it writes its output or ends with exit code 6 and leaves nothing behind, never
// killed. The groups are made below the one the tests run in, where this system lets them (root and a
// hierarchy of memory groups it may write); elsewhere the tests are skipped and say why.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app_error.h"
#include "exec_words_posix.h"
#include "program_runner.h"
#include "support/test_system.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kMegabyte = std::uint64_t{1} << 20;

std::string TextOf(const fs::path& path) { return ReadWholeFile(path); }

bool Lists(const std::string& list, const std::string& item) {
  std::istringstream words(list);
  for (std::string word; words >> word;) {
    if (word == item) return true;
  }
  return false;
}

// The path /proc/self/cgroup gives for the hierarchy whose controllers are `controllers` ("" for cgroup v2).
std::string OwnGroup(const std::string& controllers) {
  std::istringstream lines(TextOf("/proc/self/cgroup"));
  for (std::string line; std::getline(lines, line);) {
    const std::size_t first = line.find(':');
    const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string listed = line.substr(first + 1, second - first - 1);
    if (controllers.empty() ? listed.empty() : ("," + listed + ",").find("," + controllers + ",") != std::string::npos) {
      return line.substr(second + 1);
    }
  }
  return "/";
}

// Where the tests make their groups: below the group this process is in, in a memory hierarchy that this
// process may write.
struct GroupParent {
  fs::path folder;  // empty when there is none
  std::string limitFile;
  std::string whyNot;
};

GroupParent FindGroupParent() {
  if (::geteuid() != 0) return {{}, {}, "only root makes memory control groups here"};
  const fs::path version1 = "/sys/fs/cgroup/memory";
  if (fs::exists(version1 / "memory.limit_in_bytes")) {
    const fs::path own = version1 / fs::path(OwnGroup("memory")).relative_path();
    const fs::path folder = fs::exists(own / "memory.limit_in_bytes") ? own : version1;
    if (::access(folder.c_str(), W_OK) != 0) return {{}, {}, "the cgroup v1 memory hierarchy is not writable"};
    return {folder, "memory.limit_in_bytes", {}};
  }
  for (const fs::path& mount : {fs::path("/sys/fs/cgroup"), fs::path("/sys/fs/cgroup/unified")}) {
    if (!Lists(TextOf(mount / "cgroup.controllers"), "memory")) continue;
    const fs::path own = mount / fs::path(OwnGroup("")).relative_path();
    if (!Lists(TextOf(own / "cgroup.subtree_control"), "memory")) {
      return {{}, {}, "cgroup v2's memory controller is not enabled for the groups below this one"};
    }
    return {own, "memory.max", {}};
  }
  return {{}, {}, "this system has no memory control groups"};
}

// A memory group of one test's own with a limit of `limitBytes`, removed (once its processes have ended)
// at the end of the test.
class MemoryGroup {
 public:
  MemoryGroup(const GroupParent& parent, std::uint64_t limitBytes)
      : folder_(parent.folder / ("vxtest-" + std::to_string(::getpid()) + "-" + std::to_string(++made_))) {
    fs::create_directory(folder_);
    std::ofstream(folder_ / parent.limitFile) << limitBytes;
  }
  ~MemoryGroup() { ::rmdir(folder_.c_str()); }
  MemoryGroup(const MemoryGroup&) = delete;
  MemoryGroup& operator=(const MemoryGroup&) = delete;
  const fs::path& Folder() const { return folder_; }

 private:
  static inline int made_ = 0;
  fs::path folder_;
};

struct GroupRun {
  int exitCode = -1;
  int signal = 0;  // the signal that ended the run, 0 when it exited
  std::string err;
};

// Runs the host program with `arguments` in `folder`, as a member of `group`, on a plug-in folder of its
// own. Its output and error go to files elsewhere, so that the folder holds only what the program made.
GroupRun RunInGroup(const MemoryGroup& group, const std::string& arguments, const fs::path& folder) {
  const PrivatePlugins plugins;
  const ScratchFolder console;
  std::vector<std::string> words = vxtest::ShellWords("--plugins '" + plugins.Path().string() + "' " + arguments);
  words.insert(words.begin(), VX_HOST_PROGRAM);
  std::vector<char*> argv = ExecList(words);
  const std::string procs = (group.Folder() / "cgroup.procs").string();
  const std::string out = (console.Path() / "out").string();
  const std::string err = (console.Path() / "err").string();
  const pid_t child = ::fork();
  if (child == 0) {
    char pid[24];
    const char* end = std::to_chars(pid, pid + sizeof pid, ::getpid()).ptr;
    const int members = ::open(procs.c_str(), O_WRONLY);
    if (members < 0 || ::write(members, pid, end - pid) != end - pid || ::chdir(folder.c_str()) != 0) ::_exit(127);
    ::close(members);
    const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFile < 0 || errFile < 0 || ::dup2(outFile, 1) < 0 || ::dup2(errFile, 2) < 0) ::_exit(127);
    ::execv(VX_HOST_PROGRAM, argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  GroupRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  run.err = ReadWholeFile(err);
  return run;
}

// Every file and folder below `folder` (folders with a trailing "/"), by its path relative to it.
std::set<std::string> EntriesOf(const fs::path& folder) {
  std::set<std::string> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string relative = entry.path().lexically_relative(folder).generic_string();
    entries.insert(entry.is_directory() ? relative + "/" : relative);
  }
  return entries;
}

// Whether two files hold the same bytes; for files of more than kComparedBytes, the same size (the
// ladder compares the bytes of smaller scenes, and no limit changes what a run writes).
constexpr std::uintmax_t kComparedBytes = std::uintmax_t{100} << 20;

bool SameBytes(const fs::path& a, const fs::path& b) {
  if (fs::file_size(a) != fs::file_size(b)) return false;
  if (fs::file_size(a) > kComparedBytes) return true;
  std::ifstream first(a, std::ios::binary);
  std::ifstream second(b, std::ios::binary);
  std::vector<char> blockA(1 << 20);
  std::vector<char> blockB(1 << 20);
  while (first && second) {
    first.read(blockA.data(), static_cast<std::streamsize>(blockA.size()));
    second.read(blockB.data(), static_cast<std::streamsize>(blockB.size()));
    if (first.gcount() != second.gcount() || !std::equal(blockA.begin(), blockA.begin() + first.gcount(), blockB.begin())) {
      return false;
    }
  }
  return true;
}

// What a run of `arguments` writes without a limit: the folder it wrote in.
struct Reference {
  ScratchFolder folder;
  std::set<std::string> entries;
};

void MakeReference(const std::string& arguments, Reference& r_reference) {
  const ProgramRun run = RunHostProgram(arguments, r_reference.folder.Path());
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  r_reference.entries = EntriesOf(r_reference.folder.Path());
}

// A run in a group ended by exiting, with its output or with exit code 6 and nothing at all left in its
// folder; answers whether it wrote its output.
bool ExpectWholeOrNothing(const GroupRun& run, const fs::path& folder, const Reference& reference) {
  EXPECT_EQ(run.signal, 0) << "the system ended the run\n" << run.err;
  if (run.exitCode == kExitOk) {
    EXPECT_EQ(EntriesOf(folder), reference.entries);
    EXPECT_TRUE(SameBytes(folder / "made" / "s.obj", reference.folder.Path() / "made" / "s.obj"));
    return true;
  }
  EXPECT_EQ(run.exitCode, kExitRuntime) << run.err;
  EXPECT_NE(run.err.find("out of memory"), std::string::npos) << run.err;
  EXPECT_EQ(EntriesOf(folder), std::set<std::string>{});
  return false;
}

std::string SceneArguments(const std::string& scene) {
  return (scene.empty() ? "" : "'" + std::string(VX_SCENE_DIR) + "/" + scene + ".json' ") + "--quiet --out made/s.obj";
}

// Why the tests cannot make their groups here; empty when they can.
std::string WhyNoGroups(const GroupParent& parent) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return "a sanitizer's runtime holds memory (shadow, quarantine) beside the program's";
#endif
  return parent.folder.empty() ? parent.whyNot : "";
}

TEST(MemoryGroupLimit, ALadderOfLimitsPassesAboveSomeLimitAndEndsWithExit6BelowIt) {
  const GroupParent parent = FindGroupParent();
  if (const std::string why = WhyNoGroups(parent); !why.empty()) GTEST_SKIP() << why;
  // Megabytes, smallest first: from too little for any of the scenes to room for more than one thread.
  constexpr std::uint64_t kRungs[] = {12, 20, 24, 32, 40, 64, 100, 300};
  for (const std::string scene : {"", "rocks", "tree_snow"}) {
    SCOPED_TRACE(scene.empty() ? "the default scene" : scene);
    Reference reference;
    ASSERT_NO_FATAL_FAILURE(MakeReference(SceneArguments(scene), reference));
    bool passed = false;
    for (const std::uint64_t megabytes : kRungs) {
      SCOPED_TRACE(::testing::Message() << megabytes << " MB");
      const MemoryGroup group(parent, megabytes * kMegabyte);
      const ScratchFolder folder;
      const GroupRun run = RunInGroup(group, SceneArguments(scene), folder.Path());
      const bool wrote = ExpectWholeOrNothing(run, folder.Path(), reference);
      if (passed) {
        EXPECT_TRUE(wrote) << "a smaller limit passed";
      }
      passed = passed || wrote;
    }
    EXPECT_TRUE(passed) << "no rung passed";
  }
}

// The smallest of `rungs` (megabytes, smallest first) under which an address-space limit lets `arguments`
// write; 0 when none does.
std::uint64_t AddressSpaceNeed(const std::string& arguments, const std::vector<std::uint64_t>& rungs) {
  for (const std::uint64_t megabytes : rungs) {
    ScratchFolder folder;
    if (RunHostProgram(arguments, folder.Path(), megabytes * kMegabyte).exitCode == kExitOk) return megabytes;
  }
  return 0;
}

TEST(MemoryGroupLimit, AnAddressSpaceLimitThatPassesPassesAsAGroupLimit) {
  const GroupParent parent = FindGroupParent();
  if (const std::string why = WhyNoGroups(parent); !why.empty()) GTEST_SKIP() << why;
  if (!vxtest::ChildMemoryIsBounded()) GTEST_SKIP() << "this system does not bound a child's memory (qemu-user)";
  const std::vector<std::uint64_t> rungs = {24, 32, 40, 50, 64, 80, 100, 120, 160};
  for (const std::string scene : {"", "rocks", "tree_pack"}) {
    SCOPED_TRACE(scene.empty() ? "the default scene" : scene);
    const std::string arguments = SceneArguments(scene) + " --jobs 1";
    const std::uint64_t need = AddressSpaceNeed(arguments, rungs);
    ASSERT_NE(need, 0u) << "no address-space limit passed";
    Reference reference;
    ASSERT_NO_FATAL_FAILURE(MakeReference(arguments, reference));
    const MemoryGroup group(parent, need * kMegabyte);
    const ScratchFolder folder;
    const GroupRun run = RunInGroup(group, arguments, folder.Path());
    EXPECT_TRUE(ExpectWholeOrNothing(run, folder.Path(), reference)) << need << " MB";
  }
}

// The peak resident memory docs/large-jobs.md gives for `scene` on one thread, in bytes.
std::uint64_t DocumentedPeak(const std::string& scene) {
  const std::string doc = ReadWholeFile(fs::path(VX_SCENE_DIR) / ".." / "docs" / "large-jobs.md");
  for (const auto& [unit, bytes] : {std::pair{"MB", 1e6}, std::pair{"GB", 1e9}}) {
    const std::string marker = "<!--fig peak " + scene + " 1 " + unit + "-->";
    const std::size_t at = doc.find(marker);
    if (at != std::string::npos) return static_cast<std::uint64_t>(std::stod(doc.substr(at + marker.size())) * bytes);
  }
  return 0;
}

// The sizing docs/large-jobs.md advises: a piece's peak resident memory with a tenth of room. Under it the
// piece writes its output on as many threads as the limit has room for, whatever --jobs says.
TEST(MemoryGroupLimit, APieceGivenItsPeakWithATenthOfRoomPasses) {
  const GroupParent parent = FindGroupParent();
  if (const std::string why = WhyNoGroups(parent); !why.empty()) GTEST_SKIP() << why;
  for (const std::string scene : {"default", "tree_pack", "species"}) {
    SCOPED_TRACE(scene);
    const std::uint64_t peak = DocumentedPeak(scene);
    ASSERT_NE(peak, 0u) << "docs/large-jobs.md gives no peak of " << scene;
    const std::string arguments = SceneArguments(scene == "default" ? "" : scene) + " --jobs 16";
    Reference reference;
    ASSERT_NO_FATAL_FAILURE(MakeReference(arguments, reference));
    const MemoryGroup group(parent, peak + peak / 10);
    const ScratchFolder folder;
    const GroupRun run = RunInGroup(group, arguments, folder.Path());
    EXPECT_TRUE(ExpectWholeOrNothing(run, folder.Path(), reference));
  }
}

// The species scene was killed by the system under 300 MB (exit 137, no message), leaving its temporary
// file and the folder it made.
TEST(MemoryGroupLimit, ASceneBelowItsPeakEndsWithExit6AndLeavesNothing) {
  const GroupParent parent = FindGroupParent();
  if (const std::string why = WhyNoGroups(parent); !why.empty()) GTEST_SKIP() << why;
  struct Case {
    const char* scene;
    std::uint64_t megabytes;
  };
  for (const Case c : {Case{"species", 300}, Case{"tree_pack", 60}}) {
    SCOPED_TRACE(c.scene);
    const MemoryGroup group(parent, c.megabytes * kMegabyte);
    const ScratchFolder folder;
    const GroupRun run = RunInGroup(group, SceneArguments(c.scene), folder.Path());
    EXPECT_EQ(run.signal, 0) << "the system ended the run\n" << run.err;
    EXPECT_EQ(run.exitCode, kExitRuntime) << run.err;
    EXPECT_NE(run.err.find("out of memory while building '"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("no output was written"), std::string::npos) << run.err;
    EXPECT_EQ(EntriesOf(folder.Path()), std::set<std::string>{});
  }
}

}  // namespace
}  // namespace vxhost
