// The scene examples of docs/scene-format.md run as the doc says, saved in scenes/ beside the meshes and
// images of the repository that they name: without a warning, writing out/scene.obj, out/scene.mtl and the
// images the MTL names, and nothing else (the first example's range of 31 frames is cut to the current
// frame).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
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

// Every file under `folder`, by its path relative to it.
std::set<std::string> FilesUnder(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder).generic_string());
  }
  return files;
}

// The images an MTL file names (the last word of its map_ and bump lines), relative to its folder.
std::set<std::string> ImagesNamedBy(const std::string& mtl) {
  std::set<std::string> images;
  std::istringstream lines(mtl);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("map_") || line.starts_with("bump ")) images.insert(line.substr(line.rfind(' ') + 1));
  }
  return images;
}

TEST(DocumentedScenes, TheSceneFormatsExamplesRunAsWritten) {
  const fs::path docs = fs::path(VX_SCENE_DIR).parent_path() / "docs" / "scene-format.md";
  const std::vector<std::string> blocks = JsonBlocks(ReadWholeFile(docs));
  ASSERT_EQ(blocks.size(), 3u) << docs;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    ScratchFolder folder;
    for (const char* named : {"meshes", "textures"}) {
      fs::copy(fs::path(VX_SCENE_DIR) / named, folder.Path() / named, fs::copy_options::recursive);
    }
    nlohmann::json scene = nlohmann::json::parse(blocks[i], nullptr, false);
    ASSERT_FALSE(scene.is_discarded()) << "block " << i << " is not JSON:\n" << blocks[i];
    scene.erase("output");
    std::ofstream(folder.Path() / "scene.json") << scene.dump();
    std::set<std::string> expected = FilesUnder(folder.Path());

    const ProgramRun run = RunHostProgram("scene.json", folder.Path());
    EXPECT_EQ(run.exitCode, 0) << "block " << i << ": " << run.err;
    EXPECT_EQ(run.err.find("vxhost: warning"), std::string::npos) << "block " << i << ": " << run.err;

    expected.insert({"out/scene.obj", "out/scene.mtl"});
    for (const std::string& image : ImagesNamedBy(ReadWholeFile(folder.Path() / "out" / "scene.mtl"))) {
      expected.insert("out/" + image);
    }
    EXPECT_EQ(FilesUnder(folder.Path()), expected) << "block " << i;
    // The images the scene's own materials name are the repository's, copied beside the output.
    for (const nlohmann::json& material : scene.value("materials", nlohmann::json::array())) {
      const fs::path image = material.value("image", "");
      if (image.empty()) continue;
      EXPECT_EQ(ReadWholeFile(folder.Path() / "out" / "scene_textures" / image.filename()),
                ReadWholeFile(fs::path(VX_SCENE_DIR) / image))
          << "block " << i << ": " << image;
    }
  }
}

}  // namespace
}  // namespace vxhost
