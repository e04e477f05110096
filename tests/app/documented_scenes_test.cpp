// The scene examples of docs/scene-format.md are scenes that run without a warning (the first one's range
// of 31 frames is cut to the current frame; the materials example finds its image).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> JsonBlocks(const std::string& markdown) {
  std::vector<std::string> blocks;
  const std::string open = "```json\n";
  for (std::size_t at = markdown.find(open); at != std::string::npos; at = markdown.find(open, at)) {
    const std::size_t start = at + open.size();
    const std::size_t end = markdown.find("```", start);
    if (end == std::string::npos) break;
    blocks.push_back(markdown.substr(start, end - start));
    at = end;
  }
  return blocks;
}

TEST(DocumentedScenes, TheSceneFormatsExamplesRun) {
  const fs::path docs = fs::path(VX_SCENE_DIR).parent_path() / "docs" / "scene-format.md";
  const std::vector<std::string> blocks = JsonBlocks(ReadWholeFile(docs));
  ASSERT_EQ(blocks.size(), 3u) << docs;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    ScratchFolder folder;
    fs::create_directories(folder.Path() / "meshes");
    fs::copy_file(fs::path(VX_SCENE_DIR) / "meshes" / "stone.obj", folder.Path() / "meshes" / "stone.obj");
    // The image the materials example names.
    fs::create_directories(folder.Path() / "textures");
    fs::copy_file(fs::path(VX_PLUGIN_DIR) / "verdanix" / "res" / "textures" / "bark-01.jpg",
                  folder.Path() / "textures" / "bark.jpg");
    nlohmann::json scene = nlohmann::json::parse(blocks[i], nullptr, false);
    ASSERT_FALSE(scene.is_discarded()) << "block " << i << " is not JSON:\n" << blocks[i];
    scene.erase("output");
    std::ofstream(folder.Path() / "scene.json") << scene.dump();
    const ProgramRun run = RunHostProgram("scene.json --out s.obj", folder.Path());
    EXPECT_EQ(run.exitCode, 0) << "block " << i << ": " << run.err;
    EXPECT_EQ(run.err.find("vxhost: warning"), std::string::npos) << "block " << i << ": " << run.err;
  }
}

}  // namespace
}  // namespace vxhost
