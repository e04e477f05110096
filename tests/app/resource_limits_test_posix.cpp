// The host program under the system's limits of a process, run as a user runs it (`ulimit`, `prlimit`):
// a write past the file-size limit fails with its reason, the CPU time limit ends the run, an address-space
// limit too small for several threads runs it again on one, and none of them leaves a temporary file, a
// folder the run made or its scratch folder; a small stack limit changes nothing at all.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app_error.h"
#include "interrupt_cleanup.h"
#include "program_runner.h"
#include "resource_limits_fixture.h"
#include "support/test_system.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// A scene of one null and `count` materials: an OBJ of a few bytes beside an MTL of many.
std::string ManyMaterialsScene(int count) {
  std::string materials;
  for (int i = 0; i < count; ++i) {
    materials += (i > 0 ? ", " : "") + std::string(R"({"name": "Material )") + std::to_string(i) +
                 R"( with a name long enough to make the file large"})";
  }
  return R"({"objects": [{"type": "Null", "name": "n"}], "materials": [)" + materials + "]}";
}

// A scene of one null and a material with `image`: an OBJ and an MTL of a few bytes beside the image's copy.
std::string OneImageScene(const fs::path& image) {
  return R"({"objects": [{"type": "Null", "name": "n"}], "materials": [{"name": "Bark", "image": ")" +
         image.generic_string() + R"("}]})";
}

// A colour image the build painted, larger than `bytes`.
fs::path PaintedImageLargerThan(std::uintmax_t bytes) {
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(VX_PLUGIN_DIR) / "sylvanset1/res/textures")) {
    if (entry.path().extension() == ".jpg" && entry.file_size() > bytes) return entry.path();
  }
  return {};
}

// Every file below `folder` with its bytes.
std::map<std::string, std::string> FilesWithBytes(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& path : EverythingIn(folder)) {
    if (!path.ends_with('/')) files[path] = ReadWholeFile(folder / path);
  }
  return files;
}

TEST(ResourceLimits, AWritePastTheFileSizeLimitFailsWithItsReasonAndLeavesNothing) {
  const PrivatePlugins plugins;
  ScratchFolder inputs;
  const fs::path image = PaintedImageLargerThan(16384);
  ASSERT_FALSE(image.empty()) << "no painted image of more than 16 KB";
  fs::copy_file(image, inputs.Path() / "bark.jpg");
  std::ofstream(inputs.Path() / "materials.json") << ManyMaterialsScene(300);
  std::ofstream(inputs.Path() / "image.json") << OneImageScene(inputs.Path() / "bark.jpg");
  struct Case {
    const char* what;
    const char* scene;  // in `inputs`; empty for the default scene
    rlim_t limitBytes;
    bool earlierOutput;  // files of an earlier run at the output's names, which must stay as they are
    const char* message;
  };
  // The default tree's OBJ is some 13 MB, its MTL a few hundred bytes; the materials' MTL about 25 KB.
  const Case cases[] = {
      {"the OBJ's first byte", "", 1, false, "vxhost: cannot write 'made/t.obj': "},  // at its journal
      {"the OBJ, at 1 MB", "", 1000000, true, "vxhost: cannot write 'made/t.obj': File too large\n"},
      {"the OBJ's last lines", "", 12000000, false, "vxhost: cannot write 'made/t.obj': File too large\n"},
      {"the MTL", "materials.json", 4096, false, "vxhost: cannot write 'made/t.mtl': File too large\n"},
      {"a texture copy", "image.json", 4096, true, "vxhost: cannot write 'made/t_textures/bark.jpg': File too large\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    std::set<std::string> before;
    if (c.earlierOutput) {
      fs::create_directories(folder.Path() / "made");
      std::ofstream(folder.Path() / "made" / "t.obj") << "earlier OBJ\n";
      std::ofstream(folder.Path() / "made" / "t.mtl") << "earlier MTL\n";
      before = {"made/", "made/t.obj", "made/t.mtl"};
    }
    std::vector<std::string> arguments = {"--plugins", plugins.Path().string(), "--out", "made/t.obj"};
    if (*c.scene != '\0') arguments.push_back((inputs.Path() / c.scene).string());
    const LimitedRun run = RunHostProgramUnder(UnderLimit(RLIMIT_FSIZE, c.limitBytes), arguments, folder.Path());
    EXPECT_EQ(run.signal, 0) << run.err;
    EXPECT_EQ(run.exitCode, kExitOutput) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.err.ends_with(": File too large\n")) << run.err;
    EXPECT_EQ(EverythingIn(folder.Path()), before);
    if (c.earlierOutput) {
      EXPECT_EQ(ReadWholeFile(folder.Path() / "made" / "t.obj"), "earlier OBJ\n");
      EXPECT_EQ(ReadWholeFile(folder.Path() / "made" / "t.mtl"), "earlier MTL\n");
    }
  }
}

// The soft limit's SIGXCPU comes while the largest example scene builds on several threads, whichever of
// them it reaches; a hard limit far beyond it, or the same as it (as `ulimit -t` sets them, where the hard
// limit's SIGKILL, which nothing handles, would come first: the run takes the soft one a second early).
TEST(ResourceLimits, TheCpuTimeLimitEndsTheRunWithItsCodeLeavingNothingNotEvenTheFreshState) {
  const PrivatePlugins plugins;
  for (const ResourceLimit& limit : {ResourceLimit{RLIMIT_CPU, 2, 120}, ResourceLimit{RLIMIT_CPU, 3, 3}}) {
    SCOPED_TRACE(::testing::Message() << "soft " << limit.soft << " s, hard " << limit.hard << " s");
    ScratchFolder folder;
    ScratchFolder temporary;
    LimitedRunSetup setup;
    setup.limits = {limit};
    setup.temporaryFolder = temporary.Path();
    const LimitedRun run = RunHostProgramUnder(setup,
                                               {"--plugins", plugins.Path().string(), "--fresh-state", "--jobs", "4",
                                                std::string(VX_SCENE_DIR) + "/species.json", "--out", "made/t.obj"},
                                               folder.Path());
    EXPECT_EQ(run.signal, 0) << run.err;
    EXPECT_EQ(run.exitCode, kExitCpuTimeLimit) << run.err;
    EXPECT_NE(run.err.find("vxhost: CPU time limit reached; no output was written\n"), std::string::npos) << run.err;
    EXPECT_EQ(EverythingIn(folder.Path()), std::set<std::string>{});
    EXPECT_EQ(EverythingIn(temporary.Path()), std::set<std::string>{});
  }
}

// The main thread's stack is what the limit allows, and the C library would give every other thread the
// same; the program's threads have stacks of their own size, so the files are those of a run without it.
// The default tree builds on the work thread, the textured flowers' images are copied there, and the two
// trees of a frame range build side by side on the threads the run starts. 16 KB leaves the loader room
// only where the stack starts at a fixed place (LimitedRunSetup::fixedStackStart).
TEST(ResourceLimits, ASmallStackLimitWritesTheSameFilesAsNone) {
  const bool fixedStart = FixedStackStartAllowed();
  const PrivatePlugins plugins;
  ScratchFolder inputs;
  std::ofstream(inputs.Path() / "two_trees.json")
      << R"({"objects": [{"type": "Verdanix", "name": "A", "parameters": {"TREE_SEED": 1}},
                         {"type": "Verdanix", "name": "B", "parameters": {"TREE_SEED": 2}}],
            "output": {"frames": [0, 1]}})";
  const std::string scenes[] = {"", std::string(VX_SCENE_DIR) + "/flowering_plants.json",
                                (inputs.Path() / "two_trees.json").string()};
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene.empty() ? "the default scene" : scene);
    std::vector<std::string> arguments = {"--plugins", plugins.Path().string(), "--jobs", "3", "--out", "made/t.obj"};
    if (!scene.empty()) arguments.push_back(scene);
    ScratchFolder unlimited;
    const LimitedRun whole = RunHostProgramUnder({}, arguments, unlimited.Path());
    ASSERT_EQ(whole.exitCode, kExitOk) << whole.err;
    const std::map<std::string, std::string> expected = FilesWithBytes(unlimited.Path());
    ASSERT_TRUE(expected.contains("made/t.mtl"));
    for (const rlim_t stackBytes : {rlim_t{16384}, rlim_t{32768}}) {
      SCOPED_TRACE(::testing::Message() << stackBytes << " bytes of stack");
      if (stackBytes < 32768 && !fixedStart) continue;
      ScratchFolder folder;
      LimitedRunSetup setup = UnderLimit(RLIMIT_STACK, stackBytes);
      setup.fixedStackStart = fixedStart;
      const LimitedRun run = RunHostProgramUnder(setup, arguments, folder.Path());
      EXPECT_EQ(run.signal, 0) << run.err;
      EXPECT_EQ(run.exitCode, kExitOk) << run.err;
      EXPECT_EQ(EverythingIn(folder.Path()), EverythingIn(unlimited.Path()));
      EXPECT_TRUE(FilesWithBytes(folder.Path()) == expected) << "the files differ from those of a run without a limit";
    }
  }
  if (!fixedStart) GTEST_SKIP() << "16 KB left out: this system refuses a child a fixed stack start";
}

// The run on several threads runs out of memory before writing anything and runs the program again on one,
// from the thread that does the work; under this limit that run runs out of memory too, and says so.
TEST(ResourceLimits, AnAddressSpaceLimitTooSmallForSeveralThreadsRunsTheProgramAgainOnOne) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space, which RLIMIT_AS cannot bound";
#endif
  if (!vxtest::ChildMemoryIsBounded()) GTEST_SKIP() << "this system does not bound a child's memory (qemu-user)";
  const PrivatePlugins plugins;
  ScratchFolder folder;
  constexpr rlim_t kLimit = rlim_t{600} << 20;
  const LimitedRun run = RunHostProgramUnder(UnderLimit(RLIMIT_AS, kLimit),
                                             {"--plugins", plugins.Path().string(), "--jobs", "4",
                                              std::string(VX_SCENE_DIR) + "/species.json", "--out", "made/t.obj"},
                                             folder.Path());
  EXPECT_EQ(run.signal, 0) << run.err;
  EXPECT_EQ(run.exitCode, kExitRuntime) << run.err;
  EXPECT_NE(run.err.find("vxhost: out of memory on several threads; running again on one\n"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("vxhost: out of memory while building 'Oak tree'; no output was written\n"), std::string::npos)
      << run.err;
  EXPECT_EQ(EverythingIn(folder.Path()), std::set<std::string>{});
}

}  // namespace
}  // namespace vxhost
