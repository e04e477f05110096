// A copy of a plug-in folder for a program run takes every file but the packs' state files, which another
// test's module start may be rewriting meanwhile.
#include "app/program_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vxhost {
namespace {

TEST(ProgramRunner, APluginCopyLeavesOutOnlyThePacksStateFiles) {
  namespace fs = std::filesystem;
  const ScratchFolder scratch;
  const fs::path from = scratch.Path() / "plugins";
  fs::create_directories(from / "pack" / "Presets");
  fs::create_directories(from / "pack" / "res" / "thumbnails");
  const char* kept[] = {"pack/pack.so", "pack/Presets/01-Baccharis", "pack/res/thumbnails/01.jpg",
                        "pack/res/engine.txt"};
  const char* left[] = {"pack/Presets/engine.txt", "pack/Presets/creation.txt"};
  for (const char* file : kept) std::ofstream(from / file) << file;
  for (const char* file : left) std::ofstream(from / file) << "1";

  const fs::path to = scratch.Path() / "copy";
  CopyWithoutPackState(from, to);
  for (const char* file : kept) {
    std::ifstream in(to / file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), file);
  }
  for (const char* file : left) EXPECT_FALSE(fs::exists(to / file)) << file;
}

}  // namespace
}  // namespace vxhost
