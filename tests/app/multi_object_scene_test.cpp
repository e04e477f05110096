// Many objects of every kind built and written at once: trees, a tree baked in the wind over several
// frames, flowers, rocks, a scatter and a content pack's tree, on sixteen threads (with and without objects
// building ahead of their turn, which then lay out their meshes' text on their own threads too) and on one,
// as frames of a range and as one frame written object by object.
// The files must be the same byte for byte; under ThreadSanitizer this is the run that shows a data race.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <map>
#include <utility>
#include <vector>

#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

constexpr const char* kScene = R"({
  "document": {"fps": 24, "first_frame": 0, "last_frame": 1, "frame": 0},
  "engines": ["VRay"],
  "objects": [
    {"type": "Verdanix", "name": "Tree A", "position": [0, 0, 0]},
    {"type": "Verdanix", "name": "Tree B", "position": [900, 0, 0], "parameters": {"TREE_SEED": 7}},
    {"type": "Verdanix", "name": "Windy Tree", "position": [0, 0, 900], "parameters": {"TREE_WIND_ANIMATE": true}},
    {"type": 1034620, "name": "Flowers A", "position": [300, 0, -300]},
    {"type": 1034620, "name": "Flowers B", "position": [-300, 0, -300], "parameters": {"FLOWER_SEED": 5}},
    {"type": "Rock", "name": "Boulder", "position": [600, 0, 600]},
    {"type": "Rock", "name": "Slab", "position": [-600, 0, 600], "parameters": {"ROCK_SEED": 7, "ROCK_SCALE_Y": 0.5}},
    {"type": "Polygon", "name": "Ground", "geometry": {"grid": {"size": [2000, 2000], "segments": [8, 8]}}},
    {"type": "Scatterlace", "name": "Stones",
     "parameters": {"SCATTER_DISTRIBUTION_OBJECT": "Ground", "SCATTER_COUNT": 60, "SCATTER_SEED": 3},
     "children": [{"type": "Polygon", "name": "Pebble", "geometry": {"grid": {"size": [20, 20], "segments": [1, 1]}}}]}
  ],
  "actions": [
    {"press": "TREE_BAKE_WIND", "object": "Windy Tree"},
    {"command": "Verdanix Sylvan Set 1"},
    {"command": 1041067, "press": 20000},
    {"command": 1041067, "press": 11070}
  ],
  "output": {"frames": [0, 1]}
})";

// A 64-bit FNV-1a digest of a file's bytes, read a piece at a time: the frames are a hundred megabytes each.
std::uint64_t DigestOfFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> piece(1 << 20);
  std::uint64_t digest = 0xcbf29ce484222325ull;
  while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      digest = (digest ^ static_cast<unsigned char>(piece[static_cast<std::size_t>(i)])) * 0x100000001b3ull;
    }
  }
  return digest;
}

// Every file under `folder` by its path there, with its size and digest.
std::map<std::string, std::pair<std::uintmax_t, std::uint64_t>> FilesUnder(const fs::path& folder) {
  std::map<std::string, std::pair<std::uintmax_t, std::uint64_t>> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), folder).string()] = {entry.file_size(), DigestOfFile(entry.path())};
    }
  }
  return files;
}

TEST(MultiObjectScene, SixteenThreadsWriteTheBytesOfOne) {
  // The frames of a range, each built whole before it is written, and one frame written object by object
  // as it is built (with objects building ahead, the text of each left to the threads while the next
  // one's is queued).
  std::string frame = kScene;
  const std::string range = R"(,
  "output": {"frames": [0, 1]})";
  frame.erase(frame.find(range), range.size());
  for (const std::string& scene : {std::string(kScene), frame}) {
    const std::string options[] = {"--jobs 1", "--jobs 16", "--jobs 16 --build-ahead 0",
                                   "--jobs 16 --build-ahead 2000"};
    std::map<std::string, std::pair<std::uintmax_t, std::uint64_t>> written[std::size(options)];
    for (std::size_t run = 0; run < std::size(options); ++run) {
      ScratchFolder folder;
      std::ofstream(folder.Path() / "scene.json") << scene;
      const ProgramRun result = RunHostProgram("scene.json --out out/scene.obj " + options[run], folder.Path());
      ASSERT_EQ(result.exitCode, 0) << options[run] << "\n" << result.out << result.err;
      written[run] = FilesUnder(folder.Path() / "out");
    }
    ASSERT_GE(written[0].size(), 2u) << "the OBJ and MTL at least";
    for (std::size_t run = 1; run < std::size(options); ++run) {
      ASSERT_EQ(written[run].size(), written[0].size()) << options[run];
      for (const auto& [path, file] : written[0]) {
        ASSERT_TRUE(written[run].count(path)) << path << " with " << options[run];
        EXPECT_TRUE(written[run].at(path) == file) << path << " differs between " << options[run] << " and --jobs 1";
      }
    }
  }
}

}  // namespace
}  // namespace vxhost
