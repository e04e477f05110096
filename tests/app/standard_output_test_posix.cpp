// What the host program prints on its standard output either reaches it whole or the run fails with exit
// code 5 and the system's reason (a full device, a file-size limit): a listing, a description, a dump of
// defaults or a summary cut short never reads as success. A reader of its output that goes away ends a
// run as an interrupt does, leaving nothing.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app_error.h"
#include "exec_words_posix.h"
#include "interrupt_cleanup.h"
#include "program_runner.h"
#include "resource_limits_fixture.h"
#include "started_run_posix.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// Every discovery command: each prints more than kCutShortBytes.
const std::vector<std::vector<std::string>> kDiscoveryCommands = {
    {"--list"},
    {"--version"},
    {"--help"},
    {"-h"},
    {"--describe", "Verdanix"},
    {"--describe", "1041067"},
    {"--dump-defaults", "Verdanix"},
};
constexpr rlim_t kCutShortBytes = 64;

std::vector<std::string> OnPlugins(const fs::path& plugins, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"--plugins", plugins.string()});
  return arguments;
}

std::string Spelled(const std::vector<std::string>& arguments) {
  std::string spelled;
  for (const std::string& argument : arguments) spelled += (spelled.empty() ? "" : " ") + argument;
  return spelled;
}

TEST(StandardOutput, DiscoveryIntoAFullDeviceIsExit5WithTheReason) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "this system has no /dev/full";
  const PrivatePlugins plugins;
  for (const std::vector<std::string>& command : kDiscoveryCommands) {
    SCOPED_TRACE(Spelled(command));
    ScratchFolder folder;
    LimitedRunSetup setup;
    setup.standardOutput = "/dev/full";
    const LimitedRun run = RunHostProgramUnder(setup, OnPlugins(plugins.Path(), command), folder.Path());
    EXPECT_EQ(run.exitCode, kExitOutput) << run.err;
    EXPECT_NE(run.err.find("vxhost: cannot write the standard output: No space left on device\n"), std::string::npos)
        << run.err;
    EXPECT_EQ(EverythingIn(folder.Path()), std::set<std::string>{});
  }
}

// The same text into a file passes whole without the limit, and is cut short under it.
TEST(StandardOutput, DiscoveryPastTheFileSizeLimitIsExit5WithTheReason) {
  const PrivatePlugins plugins;
  for (const std::vector<std::string>& command : kDiscoveryCommands) {
    SCOPED_TRACE(Spelled(command));
    ScratchFolder folder;
    ScratchFolder logs;
    LimitedRunSetup setup;
    setup.standardOutput = logs.Path() / "out.txt";
    const LimitedRun whole = RunHostProgramUnder(setup, OnPlugins(plugins.Path(), command), folder.Path());
    EXPECT_EQ(whole.exitCode, kExitOk) << whole.err;
    EXPECT_GT(fs::file_size(setup.standardOutput), kCutShortBytes);
    setup.limits = UnderLimit(RLIMIT_FSIZE, kCutShortBytes).limits;
    const LimitedRun cut = RunHostProgramUnder(setup, OnPlugins(plugins.Path(), command), folder.Path());
    EXPECT_EQ(cut.signal, 0) << cut.err;
    EXPECT_EQ(cut.exitCode, kExitOutput) << cut.err;
    EXPECT_NE(cut.err.find("vxhost: cannot write the standard output: File too large\n"), std::string::npos) << cut.err;
    EXPECT_EQ(fs::file_size(setup.standardOutput), kCutShortBytes);
    EXPECT_EQ(EverythingIn(folder.Path()), std::set<std::string>{});
  }
}

// The files are in place when the summary is printed: they stay, and the message names them. A quiet run
// prints nothing there and succeeds.
TEST(StandardOutput, ASummaryIntoAFullDeviceIsExit5AndTheWrittenFilesStay) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "this system has no /dev/full";
  const PrivatePlugins plugins;
  LimitedRunSetup setup;
  setup.standardOutput = "/dev/full";
  ScratchFolder folder;
  const LimitedRun run = RunHostProgramUnder(setup, OnPlugins(plugins.Path(), {"--out", "made/t.obj"}), folder.Path());
  EXPECT_EQ(run.exitCode, kExitOutput) << run.err;
  EXPECT_NE(run.err.find("vxhost: cannot write the standard output: No space left on device; the output was "
                         "written: 2 files, made/t.obj .. made/t.mtl\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(EverythingIn(folder.Path()), (std::set<std::string>{"made/", "made/t.mtl", "made/t.obj"}));
  EXPECT_GT(fs::file_size(folder.Path() / "made" / "t.obj"), 0u);

  ScratchFolder quietFolder;
  const LimitedRun quiet =
      RunHostProgramUnder(setup, OnPlugins(plugins.Path(), {"--quiet", "--out", "made/t.obj"}), quietFolder.Path());
  EXPECT_EQ(quiet.exitCode, kExitOk) << quiet.err;
  EXPECT_EQ(EverythingIn(quietFolder.Path()), (std::set<std::string>{"made/", "made/t.mtl", "made/t.obj"}));
}

// Started without a standard output (`>&-`): the files the run opens never take its number, so the summary
// meant for it lands in none of them; the run says it could not be printed, and the files stay whole.
TEST(StandardOutput, WithoutAStandardOutputTheSummaryGoesIntoNoFile) {
  const PrivatePlugins plugins;
  ScratchFolder reference;
  const LimitedRun whole =
      RunHostProgramUnder(LimitedRunSetup{}, OnPlugins(plugins.Path(), {"--out", "made/t.obj"}), reference.Path());
  ASSERT_EQ(whole.exitCode, kExitOk) << whole.err;
  LimitedRunSetup setup;
  setup.standardOutputClosed = true;
  ScratchFolder folder;
  const LimitedRun run = RunHostProgramUnder(setup, OnPlugins(plugins.Path(), {"--out", "made/t.obj"}), folder.Path());
  EXPECT_EQ(run.exitCode, kExitOutput) << run.err;
  EXPECT_NE(run.err.find("vxhost: cannot write the standard output: Bad file descriptor; the output was written"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(EverythingIn(folder.Path()), (std::set<std::string>{"made/", "made/t.mtl", "made/t.obj"}));
  for (const char* file : {"made/t.obj", "made/t.mtl"}) {
    EXPECT_EQ(ReadWholeFile(folder.Path() / file), ReadWholeFile(reference.Path() / file)) << file;
  }
}

// Stopped just before its commit, with its journal and every new file open, a run started without a
// standard output holds none of them under the standard output's number.
TEST(StandardOutput, WithoutAStandardOutputNoFileTheRunOpensTakesItsNumber) {
  ScratchFolder folder;
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(folder.Path().c_str()) != 0) ::_exit(127);
    ::setenv(kCommitStepSignal, ("1:" + std::to_string(SIGSTOP)).c_str(), 1);
    ::close(STDOUT_FILENO);
    std::freopen("/dev/null", "w", stderr);
    std::vector<std::string> words = {VX_HOST_PROGRAM, "--plugins", VX_PLUGIN_DIR, "--out", "t.obj"};
    std::vector<char*> argv = ExecList(words);
    ::execv(VX_HOST_PROGRAM, argv.data());
    ::_exit(127);
  }
  ASSERT_GT(child, 0);
  ASSERT_TRUE(WaitUntil([&] { return ProcessState(child) == 'T' || ProcessState(child) == 'Z'; }));
  std::error_code ec;
  const fs::path held = fs::read_symlink("/proc/" + std::to_string(child) + "/fd/1", ec);
  ::kill(child, SIGKILL);
  WaitForExit(child);
  ASSERT_FALSE(ec) << ec.message();
  EXPECT_EQ(held, "/dev/null");
}

// `vxhost scene.json 2>&1 | head -c 10`: the progress line the large scene prints after a second of work
// meets a pipe no one reads, while its file is being written and its scratch folder is there.
TEST(StandardOutput, AReaderThatHasGoneEndsTheRunWithTheBrokenPipesCodeLeavingNothing) {
  const PrivatePlugins plugins;
  ScratchFolder folder;
  ScratchFolder temporary;
  LimitedRunSetup setup;
  setup.temporaryFolder = temporary.Path();
  setup.errorReaderGone = true;
  const LimitedRun run = RunHostProgramUnder(
      setup,
      OnPlugins(plugins.Path(), {"--fresh-state", std::string(VX_SCENE_DIR) + "/species.json", "--out", "made/t.obj"}),
      folder.Path());
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exitCode, kExitBrokenPipe);
  EXPECT_EQ(EverythingIn(folder.Path()), std::set<std::string>{});
  EXPECT_EQ(EverythingIn(temporary.Path()), std::set<std::string>{});
}

}  // namespace
}  // namespace vxhost
