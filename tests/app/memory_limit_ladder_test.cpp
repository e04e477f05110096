// Address-space limits that mean what they say: over a ladder of limits, a scene that passes at one limit
// passes at every larger one, with the very bytes of a run without a limit, and a limit too small ends the
// run with exit code 6 and nothing written. The threads a run gives itself grow with the limit, so the
// larger rungs run on several threads.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app_error.h"
#include "program_runner.h"
#include "support/test_system.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// Megabytes, smallest first: from too little for any of the scenes to room for three threads (the
// scenes once passed at 240 MB and failed at 480).
constexpr std::uint64_t kRungs[] = {24, 40, 64, 160, 240, 480};

TEST(MemoryLimitLadder, APassingLimitPassesAtEveryLargerOneWithTheSameBytes) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space, which RLIMIT_AS cannot bound";
#endif
  if (!vxtest::ChildMemoryIsBounded()) GTEST_SKIP() << "this system does not bound a child's memory (Wine, qemu-user)";
  const std::string scenes[] = {"", std::string(VX_SCENE_DIR) + "/rocks.json",
                                std::string(VX_SCENE_DIR) + "/tree_snow.json"};
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene.empty() ? "the default scene" : scene);
    const std::string arguments = (scene.empty() ? "" : "'" + scene + "' ") + "--quiet --out made/s.obj";
    ScratchFolder unlimited;
    const ProgramRun whole = RunHostProgram(arguments, unlimited.Path());
    ASSERT_EQ(whole.exitCode, kExitOk) << whole.err;
    const std::string expected = ReadWholeFile(unlimited.Path() / "made" / "s.obj");
    ASSERT_FALSE(expected.empty());
    bool passed = false;
    for (const std::uint64_t megabytes : kRungs) {
      SCOPED_TRACE(::testing::Message() << megabytes << " MB");
      ScratchFolder folder;
      const ProgramRun run = RunHostProgram(arguments, folder.Path(), megabytes << 20);
      if (passed) {
        EXPECT_EQ(run.exitCode, kExitOk) << "a smaller limit passed\n" << run.err;
      }
      if (run.exitCode == kExitOk) {
        passed = true;
        EXPECT_EQ(ReadWholeFile(folder.Path() / "made" / "s.obj"), expected);
      } else {
        EXPECT_EQ(run.exitCode, kExitRuntime) << run.err;
        EXPECT_NE(run.err.find("out of memory"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(folder.Path() / "made"));
      }
    }
    EXPECT_TRUE(passed) << "no rung passed";
  }
}

}  // namespace
}  // namespace vxhost
