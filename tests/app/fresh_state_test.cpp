// --fresh-state: the packs start from their defaults whatever a run before left in their plug-in folder,
// and what the run stores there goes to a scratch copy that is gone when it ends.
#include "fresh_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// A tree made by the tree pack and dressed in whatever engine its dialog opens with.
constexpr const char* kDressedByTheKeptEngine = R"({"engines": ["VRay"], "actions": [
    {"command": "Verdanix Sylvan Set 1"}, {"command": 1041067, "press": 20000},
    {"command": 1041067, "press": 10780}]})";

// Runs `scene` on the plug-in folder `plugins` (with `arguments` after the scene) and answers its MTL.
std::string Materials(const fs::path& plugins, const std::string& scene, const std::string& arguments) {
  ScratchFolder folder;
  std::ofstream(folder.Path() / "scene.json") << scene;
  const ProgramRun run =
      RunHostProgramOn(plugins, "scene.json --out scene.obj " + arguments, folder.Path());
  EXPECT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
  return ReadWholeFile(folder.Path() / "scene.mtl");
}

TEST(FreshState, ThePacksStartFromTheirDefaultsAndTheirStateStays) {
  const PrivatePlugins plugins;
  const fs::path engineFile = plugins.Path() / "sylvanset1" / "Presets" / "engine.txt";
  const std::string fresh = Materials(plugins.Path(), kDressedByTheKeptEngine, "");
  std::ofstream(engineFile) << "5";  // what a run dressing a tree in V-Ray materials leaves
  const std::string kept = Materials(plugins.Path(), kDressedByTheKeptEngine, "");
  EXPECT_NE(kept, fresh) << "the dialog opens with the engine the last run stored";
  EXPECT_EQ(Materials(plugins.Path(), kDressedByTheKeptEngine, "--fresh-state"), fresh);
  const std::string storesArnold = R"({"engines": ["Arnold"], "actions": [
      {"command": "Verdanix Sylvan Set 1"}, {"command": 1041067, "press": 20000},
      {"command": 1041067, "set": {"10710": 2}, "press": 10780}]})";
  Materials(plugins.Path(), storesArnold, "--fresh-state");
  EXPECT_EQ(ReadWholeFile(engineFile), "5") << "a fresh run stores its engine in its scratch copy only";
}

TEST(FreshState, OnlyThePacksStateFilesAreLeftOut) {
  for (const char* name : {"engine.txt", "creation.txt"}) EXPECT_TRUE(IsPackStateFile(name)) << name;
  for (const char* name : {"01-AbiesGrandis", "engine.txt.bak", "18-Betula-Y"}) {
    EXPECT_FALSE(IsPackStateFile(name)) << name;
  }
}

}  // namespace
}  // namespace vxhost
