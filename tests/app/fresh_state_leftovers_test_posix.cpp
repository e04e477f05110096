// --fresh-state leaves no scratch folder: not when a signal ends the run, however early, nor when the run
// fails or runs out of memory; a later run removes the scratch folders whose run has ended (no one holds
// their claim) and no other; and what the run says names the user's plug-in folder, not the scratch copy.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "app_error.h"
#include "interrupt_cleanup.h"
#include "other_user_posix.h"
#include "own_files.h"
#include "program_runner.h"
#include "started_run_posix.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

constexpr const char* kScratchPrefix = "vxhost-fresh-state-";
constexpr const char* kLongScene = R"({"objects": [{"type": "Verdanix", "name": "Tree",
    "parameters": {"TREE_WIND_ANIMATE": true}}], "output": {"frames": [0, 400]}})";

std::vector<std::string> ScratchFolders(const fs::path& temporary) {
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(temporary)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(kScratchPrefix)) found.push_back(name);
  }
  return found;
}

// Starts a --fresh-state run of a long scene in `folder` with its temporary folder `temporary`, sends
// `signal` as soon as its scratch folder is there (or, when `whileWriting`, once its first temporary
// file is) and answers the exit status.
int SignalledRun(const fs::path& folder, const fs::path& temporary, int signal, bool whileWriting) {
  std::ofstream(folder / "scene.json") << kLongScene;
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    ::setenv("TMPDIR", temporary.c_str(), 1);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("stderr.txt", "w", stderr);
    ::execl(VX_HOST_PROGRAM, VX_HOST_PROGRAM, "--plugins", VX_PLUGIN_DIR, "--fresh-state", "scene.json", "--out",
            "made/t.obj", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  auto ready = [&] {
    std::error_code ec;
    return whileWriting ? fs::exists(folder / "made", ec) && HasTemporaryFile(folder / "made")
                        : !ScratchFolders(temporary).empty();
  };
  while (!ready() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  ::kill(child, signal);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FreshStateLeftovers, ASignalAtAnyTimeRemovesTheScratchFolder) {
  for (bool whileWriting : {false, true}) {
    for (auto [signal, code] :
         {std::pair{SIGINT, kExitInterrupted}, {SIGTERM, kExitTerminated}, {SIGHUP, kExitHungUp}}) {
      ScratchFolder folder;
      ScratchFolder temporary;
      EXPECT_EQ(SignalledRun(folder.Path(), temporary.Path(), signal, whileWriting), code)
          << ReadWholeFile(folder.Path() / "stderr.txt");
      EXPECT_EQ(ScratchFolders(temporary.Path()), std::vector<std::string>{})
          << "signal " << signal << (whileWriting ? " while writing" : " early");
      EXPECT_FALSE(fs::exists(folder.Path() / "made")) << "signal " << signal;
    }
  }
}

TEST(FreshStateLeftovers, AFailedRunRemovesTheScratchFolder) {
  struct Case {
    const char* what;
    std::string scene;
    std::uint64_t memoryBytes;
    int exitCode;
  };
  const Case cases[] = {
      {"a bad scene", R"({"objects": [{"type": "NoSuchThing"}]})", 0, kExitScene},
      {"a missing mesh", R"({"objects": [{"type": "Polygon", "geometry": {"obj": "none.obj"}}]})", 0, kExitInput},
      // 16.8 million points do not fit in 200 MB.
      {"memory running out",
       R"({"objects": [{"type": "Polygon", "geometry": {"grid": {"size": [3000, 3000], "segments": [4096, 4096]}}}]})",
       std::uint64_t{200} << 20, kExitRuntime},
  };
  for (const Case& c : cases) {
#if defined(__SANITIZE_ADDRESS__)
    if (c.memoryBytes != 0) continue;  // AddressSanitizer reserves more address space than RLIMIT_AS allows
#endif
    if (c.memoryBytes != 0 && !vxtest::ChildMemoryIsBounded()) continue;
    ScratchFolder folder;
    ScratchFolder temporary;
    std::ofstream(folder.Path() / "scene.json") << c.scene;
    ProgramRun run;
    {
      const EnvironmentSetting tmp("TMPDIR", temporary.Path().string());
      run = RunHostProgram("--fresh-state scene.json --jobs 1 --out t.obj", folder.Path(), c.memoryBytes);
    }
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err;
    EXPECT_EQ(ScratchFolders(temporary.Path()), std::vector<std::string>{}) << c.what;
  }
}

// The scratch folder a --fresh-state run killed outright leaves in `temporary`, by its name.
std::string ScratchFolderOfAKilledRun(const fs::path& folder, const fs::path& temporary) {
  const std::vector<std::string> before = ScratchFolders(temporary);
  const EnvironmentSetting tmp("TMPDIR", temporary.string());
  const int code = WaitForExit(StartHostProgram(folder, {"--fresh-state", "null.json", "--out", "killed.obj"}, "1"));
  EXPECT_EQ(code, 128 + SIGKILL);
  for (const std::string& name : ScratchFolders(temporary)) {
    if (std::find(before.begin(), before.end(), name) == before.end()) return name;
  }
  return {};
}

// A later --fresh-state run removes the scratch folder of a run that ended and nothing else: not the
// folder of a run that goes on, nor anything named like a scratch folder that its user's runs did not
// make (an earlier version's name, a claim file that names another token or is no claim file, a link).
TEST(FreshStateLeftovers, ALaterRunRemovesOnlyTheScratchFoldersOfEndedRuns) {
  ScratchFolder folder;
  ScratchFolder temporary;
  ScratchFolder elsewhere;
  const fs::path& t = temporary.Path();
  std::ofstream(folder.Path() / "null.json") << R"({"objects": [{"type": "Null"}]})";
  std::ofstream(elsewhere.Path() / "keep.txt") << "not the scratch folder's";
  std::optional<StoppedRun> living;
  {
    const EnvironmentSetting tmp("TMPDIR", t.string());
    living.emplace(folder.Path(), std::vector<std::string>{"--fresh-state", "null.json", "--out", "living.obj"});
  }
  ASSERT_TRUE(living->Stopped());
  const std::string ended = ScratchFolderOfAKilledRun(folder.Path(), t);
  ASSERT_FALSE(ended.empty());
  fs::create_directory_symlink(elsewhere.Path(), t / ended / "linked");
  // A copy whose claim file names the token of the folder it was copied from, not its own.
  fs::copy(t / ended, t / (std::string(kScratchPrefix) + "0123456789abcdef0123456789abcdef"),
           fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  const fs::path earlier = t / (std::string(kScratchPrefix) + "999991");  // as an earlier version named them
  fs::create_directories(earlier / "sylvanset1" / "Presets");
  std::ofstream(earlier / "vxhost-run.lock") << "";
  const fs::path damaged = t / (std::string(kScratchPrefix) + "fedcba9876543210fedcba9876543210");
  fs::create_directory(damaged);
  std::ofstream(damaged / "vxhost-run.lock") << "no claim file";
  fs::create_directory_symlink(elsewhere.Path(), t / (std::string(kScratchPrefix) + "00000000000000000000000000000000"));
  fs::create_directory(t / "other-999994");
  std::ofstream(t / "other-999994" / "vxhost-run.lock") << "";
  std::map<std::string, std::string> expected;
  for (const auto& [name, contents] : FolderContents(t)) {
    if (!name.starts_with(ended)) expected[name] = contents;
  }

  ProgramRun run;
  {
    const EnvironmentSetting tmp("TMPDIR", t.string());
    run = RunHostProgram("--fresh-state null.json --out t.obj", folder.Path());
  }
  EXPECT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(FolderContents(t), expected);
  EXPECT_EQ(ReadWholeFile(elsewhere.Path() / "keep.txt"), "not the scratch folder's") << "a link was followed";
  const std::vector<std::string> withTheLiving = ScratchFolders(t);
  EXPECT_EQ(living->Continue(), kExitOk);
  EXPECT_EQ(ScratchFolders(t).size() + 1, withTheLiving.size()) << "the living run's scratch folder stays";
}

// A scratch folder of another user's (nobody's, where the test runs as root), as that user's runs make
// them and left by a kill, stays.
TEST(FreshStateLeftovers, TheScratchFolderOfAnotherUserStays) {
  std::string whyNot;
  const std::optional<OtherUser> nobody = Nobody(whyNot);
  if (!nobody) GTEST_SKIP() << whyNot;
  ScratchFolder folder;
  ScratchFolder temporary;
  std::ofstream(folder.Path() / "null.json") << R"({"objects": [{"type": "Null"}]})";
  const std::string killed = ScratchFolderOfAKilledRun(folder.Path(), temporary.Path());
  ASSERT_FALSE(killed.empty());
  for (const auto& entry : fs::recursive_directory_iterator(temporary.Path() / killed)) {
    ASSERT_EQ(::lchown(entry.path().c_str(), nobody->user, nobody->group), 0) << entry.path();
  }
  ASSERT_EQ(::lchown((temporary.Path() / killed).c_str(), nobody->user, nobody->group), 0);
  const std::map<std::string, std::string> before = FolderContents(temporary.Path());
  ProgramRun run;
  {
    const EnvironmentSetting tmp("TMPDIR", temporary.Path().string());
    run = RunHostProgram("--fresh-state null.json --out t.obj", folder.Path());
  }
  EXPECT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(FolderContents(temporary.Path()), before);
}

TEST(FreshStateLeftovers, MessagesNameTheUsersPluginFolder) {
  ScratchFolder folder;
  std::ofstream(folder.Path() / "scene.json")
      << R"({"actions": [{"command": "Verdanix Sylvan Set 1"}, {"command": 1041067, "press": 20000}]})";
  const PrivatePlugins plugins;
  const fs::path preset = plugins.Path() / "sylvanset1" / "Presets" / "01-AbiesGrandis";
  fs::remove(preset);
  const int exitCode = vxtest::RunInFolder(
      VX_HOST_PROGRAM, "--plugins '" + plugins.Path().string() + "' --fresh-state scene.json --out out/t.obj",
      folder.Path(), folder.Path() / "out.txt", folder.Path() / "err.txt");
  const std::string err = ReadWholeFile(folder.Path() / "err.txt");
  EXPECT_EQ(exitCode, kExitRuntime) << err;
  const std::string named = "The preset file \"" + preset.string() + "\" cannot be opened";
  EXPECT_NE(err.find(named), std::string::npos) << err;
  EXPECT_EQ(err.find(kScratchPrefix), std::string::npos) << err;
  // The console the pack printed on is stderr, which the message's own line is checked on above.
  EXPECT_EQ(ReadWholeFile(folder.Path() / "out.txt"), "");
}

}  // namespace
}  // namespace vxhost
