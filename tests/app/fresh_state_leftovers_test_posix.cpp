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
#include <thread>

#include "app_error.h"
#include "file_claim.h"
#include "interrupt_cleanup.h"
#include "program_runner.h"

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

bool HasTemporaryFile(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().filename().string().find(".partial-") != std::string::npos) return true;
  }
  return false;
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

TEST(FreshStateLeftovers, ALaterRunRemovesOnlyTheScratchFoldersOfEndedRuns) {
  ScratchFolder folder;
  ScratchFolder temporary;
  ScratchFolder elsewhere;
  const fs::path& t = temporary.Path();
  std::ofstream(elsewhere.Path() / "keep.txt") << "not the scratch folder's";
  struct Case {
    const char* name;
    bool hasClaimFile;
    bool claimed;
    bool kept;
  };
  const Case cases[] = {
      {"vxhost-fresh-state-999991", true, false, false},  // its run ended
      {"vxhost-fresh-state-999992", true, true, true},    // its run goes on
      {"vxhost-fresh-state-999993", false, false, true},  // being made: nothing tells it from one in use
      {"other-999994", true, false, true},                // not a scratch folder
  };
  std::vector<FileClaim> claims;
  for (const Case& c : cases) {
    const fs::path scratch = t / c.name;
    fs::create_directories(scratch / "sylvanset1" / "Presets");
    std::ofstream(scratch / "sylvanset1" / "Presets" / "engine.txt") << "5";
    fs::create_directory_symlink(elsewhere.Path(), scratch / "linked");
    if (!c.hasClaimFile) continue;
    const std::string claimFile = (scratch / "vxhost-run.lock").string();
    std::ofstream(claimFile) << "";
    if (c.claimed) {
      ASSERT_FALSE(claims.emplace_back().Take(claimFile, claimFile).Failed());
    }
  }
  std::ofstream(folder.Path() / "scene.json") << R"({"objects": [{"type": "Null"}]})";
  ProgramRun run;
  {
    const EnvironmentSetting tmp("TMPDIR", t.string());
    run = RunHostProgram("--fresh-state scene.json --out t.obj", folder.Path());
  }
  EXPECT_EQ(run.exitCode, kExitOk) << run.err;
  for (const Case& c : cases) EXPECT_EQ(fs::exists(t / c.name), c.kept) << c.name;
  EXPECT_EQ(ReadWholeFile(elsewhere.Path() / "keep.txt"), "not the scratch folder's") << "a link was followed";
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
  const std::string out = ReadWholeFile(folder.Path() / "out.txt");  // the console the pack printed on
  EXPECT_NE(out.find(named), std::string::npos) << out;
  EXPECT_EQ(out.find(kScratchPrefix), std::string::npos) << out;
}

}  // namespace
}  // namespace vxhost
