// Memory running out while the host program runs: it ends with exit code 6, says what it was doing, and
// leaves no temporary file and no folder it made, as an interrupted run does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app_error.h"
#include "own_files.h"
#include "program_runner.h"
#include "support/test_system.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

std::string GridScene(int segments, bool twoFrames) {
  return R"({"objects": [{"type": "Polygon", "name": "Ground", "geometry": {"grid": {"size": [3000, 3000],
             "segments": [)" +
         std::to_string(segments) + ", " + std::to_string(segments) + "]}}}]" +
         (twoFrames ? R"(, "output": {"frames": [0, 1]})" : "") + "}";
}

std::string NullsScene(int count) {
  std::string scene = R"({"objects": [)";
  for (int i = 0; i < count; ++i) scene += (i > 0 ? "," : "") + std::string(R"({"type": "Null", "name": "n)") +
                                           std::to_string(i) + "\"}";
  return scene + "]}";
}

TEST(OutOfMemory, TheRunEndsWithExit6AndLeavesNothingBehind) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space, which RLIMIT_AS cannot bound";
#endif
  if (!vxtest::ChildMemoryIsBounded()) GTEST_SKIP() << "this system does not bound a child's memory (Wine, qemu-user)";
  struct Case {
    const char* what;
    std::string scene;
    std::uint64_t memoryBytes;
    std::string message;
  };
  const Case cases[] = {
      // 2.4 million points: the first frame is being written (its temporary file and folders exist) when the
      // copy of the second frame's meshes, which the writer takes, finds no room (about 225 to 310 MB).
      {"the second frame's copy", GridScene(1536, true), std::uint64_t{265} << 20,
       "vxhost: out of memory while writing 'made/here/g_0001.obj'; no output was written\n"},
      // 16.8 million points do not fit in 200 MB.
      {"a grid too large", GridScene(4096, false), std::uint64_t{200} << 20,
       "vxhost: out of memory while making the grid of scene.json.objects[0] (16785409 points)\n"},
      // The scene's objects, and before them its text, once ended the process while the parsed text was let
      // go, which takes memory in the JSON library's destructor.
      {"the scene's objects", NullsScene(100000), std::uint64_t{100} << 20,
       "vxhost: out of memory while making scene.json.objects["},
      {"the scene's text", NullsScene(200000), std::uint64_t{60} << 20,
       "vxhost: out of memory while reading the scene 'scene.json'\n"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    std::ofstream(folder.Path() / "scene.json") << c.scene;
    const ProgramRun run = RunHostProgram("scene.json --jobs 1 --out made/here/g.obj", folder.Path(), c.memoryBytes);
    EXPECT_EQ(run.exitCode, kExitRuntime) << c.what << "\n" << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << "\n" << run.err;
    EXPECT_FALSE(fs::exists(folder.Path() / "made")) << c.what;
    EXPECT_EQ(OwnFilesBelow(folder.Path()), std::vector<std::string>{}) << c.what;
  }
}

// A build that runs short of memory is never written as if whole, whatever the limit: the run ends with
// exit code 6 and the object's name, and nothing is written (the large trees of the species scene once came
// out without their branches, with exit code 0, and at some limits crashed).
TEST(OutOfMemory, ABuildShortOfMemoryEndsTheRunAtEveryLimit) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space, which RLIMIT_AS cannot bound";
#endif
  if (!vxtest::ChildMemoryIsBounded()) GTEST_SKIP() << "this system does not bound a child's memory (Wine, qemu-user)";
  for (const std::uint64_t megabytes : {150, 300, 600}) {
    SCOPED_TRACE(::testing::Message() << megabytes << " MB");
    ScratchFolder folder;
    const ProgramRun run = RunHostProgram(std::string(VX_SCENE_DIR) + "/species.json --jobs 1 --out made/t.obj",
                                          folder.Path(), megabytes << 20);
    EXPECT_EQ(run.exitCode, kExitRuntime) << run.err;
    EXPECT_NE(run.err.find("vxhost: out of memory while building 'Oak tree'; no output was written\n"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(folder.Path() / "made"));
    EXPECT_EQ(OwnFilesBelow(folder.Path()), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace vxhost
