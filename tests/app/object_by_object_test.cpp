// A frame written object by object as the document is built, each object let go of once written: the
// file is the one the whole document evaluated first gives (a frame of a range is still written that way),
// also where an object is written before an object it names is built or after an object it places has
// gone; and a scene of many objects fits in memory the whole document would not.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "host/instance.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "program_runner.h"
#include "scene_runner.h"
#include "support/host_instance.h"
#include "support/png_bytes.h"
#include "support/test_system.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// Objects that read or place others, before and after them: flowers grown on a rock built before them, a
// tree on a path that follows it, carrying as fruits a rock built after it and as attachments the rock
// the flowers grow on, a scatter of a rock over a ground that follows it.
constexpr const char* kObjects = R"(
    {"type": "Rock", "name": "Boulder", "position": [0, 0, -600], "parameters": {"ROCK_RENDER_SUBDIVISION": 1}},
    {"type": 1034620, "name": "Flowers", "parameters": {"FLOWER_USE_DISTRIBUTION_OBJECT": true,
     "FLOWER_DISTRIBUTION_OBJECT": "Boulder", "FLOWER_DISTRIBUTION_BY_COUNT": true, "FLOWER_COUNT": 4}},
    {"type": "Verdanix", "name": "Tree",
     "parameters": {"TREE_TRUNK_PATH": "Trunk Path", "TREE_TRUNK_FOLLOW_PATH": true,
                    "TREE_FRUITS_ON": true, "TREE_FRUIT_OBJECTS": ["Pebble"], "TREE_FRUIT_SCALE": 0.25,
                    "TREE_ATTACH_A_ON": true, "TREE_ATTACH_A_OBJECTS": ["Boulder"], "TREE_ATTACH_A_SCALE": 0.05,
                    "TREE_ATTACH_A_DENSITY": 0.3}},
    {"type": "Scatterlace", "name": "Stones",
     "parameters": {"SCATTER_DISTRIBUTION_OBJECT": "Ground", "SCATTER_COUNT": 40, "SCATTER_SEED": 3},
     "children": [{"type": "Rock", "name": "Cobble", "parameters": {"ROCK_RENDER_SUBDIVISION": 2}}]},
    {"type": "Spline", "name": "Trunk Path", "points": [[0, 0, 0], [40, 150, 0], [100, 300, 0], [150, 450, 0]]},
    {"type": "Rock", "name": "Pebble", "position": [300, 0, 80], "parameters": {"ROCK_RENDER_SUBDIVISION": 2}},
    {"type": "Polygon", "name": "Ground", "geometry": {"grid": {"size": [2000, 2000], "segments": [4, 4]}}})";

std::string SceneText(const std::string& objects, const std::string& actions, bool range) {
  return R"({"document": {"fps": 30, "frame": 0}, "objects": [)" + objects + R"(], "actions": [)" + actions + "]" +
         (range ? R"(, "output": {"frames": [0, 1]})" : "") + "}";
}

long long CountObjects(const std::string& obj) {
  long long count = obj.starts_with("o ") ? 1 : 0;
  for (std::size_t at = obj.find("\no "); at != std::string::npos; at = obj.find("\no ", at + 1)) ++count;
  return count;
}

TEST(ObjectByObject, ObjectsThatNameOthersAreWrittenAsWhenTheWholeDocumentIsBuiltFirst) {
  // Built for the first time while written, and built before by an evaluation the scene asks for.
  for (const char* actions : {"", R"({"evaluate": 0})"}) {
    ScratchFolder folder;
    std::ofstream(folder.Path() / "range.json") << SceneText(kObjects, actions, true);
    std::ofstream(folder.Path() / "frame.json") << SceneText(kObjects, actions, false);
    const ProgramRun whole = RunHostProgram("range.json --out whole/scene.obj", folder.Path());
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    const std::string obj = ReadWholeFile(folder.Path() / "whole/scene_0000.obj");
    const std::string mtl = ReadWholeFile(folder.Path() / "whole/scene.mtl");
    EXPECT_GT(CountObjects(obj), 80) << "the tree's fruits and attachments, the scatter's clones";
    // With objects building ahead (by default, and in a budget given), those that name no other are
    // written overlapped, the objects that name others built in their turn between them; with none given,
    // each builds in its turn.
    int run = 0;
    for (const char* jobs : {"1", "4", "4 --build-ahead 0", "4 --build-ahead 2000"}) {
      const std::string out = "streamed_" + std::to_string(++run);
      const ProgramRun streamed =
          RunHostProgram("frame.json --jobs " + std::string(jobs) + " --out " + out + "/scene.obj", folder.Path());
      ASSERT_EQ(streamed.exitCode, 0) << streamed.err;
      EXPECT_TRUE(ReadWholeFile(folder.Path() / out / "scene.obj") == obj) << "--jobs " << jobs << ", " << actions;
      EXPECT_EQ(ReadWholeFile(folder.Path() / out / "scene.mtl"), mtl) << "--jobs " << jobs << ", " << actions;
    }
  }
}

// Objects whose names clash with an earlier object's as written ("Stone A" and "Stone_A", a tree's
// "Tree/Leaves" and a scene object of that name), the smooth tree and rock with their normals, a material
// with an image given to the tree's trunk and the ground, and a rock's own textured material, all scaled:
// each name is made unique over the whole file, and the image travels once.
TEST(ObjectByObject, NamesImagesAndTheScaleAreThoseOfTheWholeDocumentBuiltFirst) {
  constexpr const char* kClashing = R"(
      {"type": "Verdanix", "name": "Tree", "textures": [{"material": "Bark", "selection": "trunk"}]},
      {"type": "Polygon", "name": "Tree/Leaves", "geometry": {"grid": {"size": [100, 100]}},
       "textures": [{"material": "Bark"}]},
      {"type": "Rock", "name": "Stone A", "position": [400, 0, 0], "parameters": {"ROCK_RENDER_SUBDIVISION": 1}},
      {"type": "Polygon", "name": "Stone_A", "geometry": {"grid": {"size": [10, 10]}}})";
  const auto scene = [](bool range) {
    std::string text = SceneText(kClashing, R"({"press": "ROCK_CREATE_MATERIALS", "object": "Stone A"})", range);
    text.insert(1, R"("materials": [{"name": "Bark", "image": "bark.jpg"}], )");
    return text;
  };
  ScratchFolder folder;
  const std::string bark = vxtest::PngFile(2, 2);
  std::ofstream(folder.Path() / "bark.jpg", std::ios::binary) << bark;
  std::ofstream(folder.Path() / "range.json") << scene(true);
  std::ofstream(folder.Path() / "frame.json") << scene(false);
  const ProgramRun whole = RunHostProgram("range.json --scale 0.01 --out whole/scene.obj", folder.Path());
  ASSERT_EQ(whole.exitCode, 0) << whole.err;
  const std::string obj = ReadWholeFile(folder.Path() / "whole/scene_0000.obj");
  const std::string mtl = ReadWholeFile(folder.Path() / "whole/scene.mtl");
  for (const char* written : {"\no Tree\ns 1\n", "\no Tree/Leaves\ns 1\n", "\no Tree/Leaves_2\ns off\n",
                              "\no Stone_A\ns 1\n", "\no Stone_A_2\ns off\n", "\nvn ", "\nvt "}) {
    EXPECT_NE(obj.find(written), std::string::npos) << written;
  }
  EXPECT_NE(mtl.find("map_Kd scene_textures/bark.jpg\n"), std::string::npos) << mtl;
  for (const char* jobs : {"1", "4"}) {
    const std::string out = std::string("streamed_") + jobs;
    const ProgramRun streamed = RunHostProgram(
        "frame.json --scale 0.01 --jobs " + std::string(jobs) + " --out " + out + "/scene.obj", folder.Path());
    ASSERT_EQ(streamed.exitCode, 0) << streamed.err;
    EXPECT_TRUE(ReadWholeFile(folder.Path() / out / "scene.obj") == obj) << "--jobs " << jobs;
    EXPECT_EQ(ReadWholeFile(folder.Path() / out / "scene.mtl"), mtl) << "--jobs " << jobs;
    EXPECT_EQ(ReadWholeFile(folder.Path() / out / "scene_textures/bark.jpg"), bark) << "--jobs " << jobs;
  }
}

constexpr std::int32_t kTriangleGeneratorId = 990301;

class TriangleGenerator : public host::ObjectData {
 public:
  static host::NodeData* Alloc() { return vxtest::AllocInHostMemory<TriangleGenerator>(); }
  host::BaseObject* GenerateOutput(host::BaseObject*, const host::HierarchyContext&) override {
    auto mesh = host::PolygonObject::Alloc(3, 1);
    mesh->Points() = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    mesh->Polygons() = {{0, 1, 2, 2}};
    return mesh.release();
  }
};

// Top to bottom: an instance of the generator, the generator, another instance of it.
void MakeInstancesAroundAGenerator(Scene& scene) {
  const auto instanceOf = [&scene](const host::BaseObject* reference, const char* name, double x) {
    auto instance = host::AllocInstanceObject();
    instance->SetName(name);
    instance->SetReferenceObject(reference);
    instance->SetMl(host::Matrix{{x, 0, 0}});
    scene.document->InsertObject(std::move(instance));
  };
  auto made = host::AllocObject(kTriangleGeneratorId);
  made->SetName("Made");
  const host::BaseObject* generator = made.get();
  instanceOf(generator, "After", 10.0);
  scene.document->InsertObject(std::move(made));
  instanceOf(generator, "Before", -10.0);
}

// What an instance places is built after it or goes before it: the instance is written once the object
// it places is built, and that object stays until every instance of it is written.
TEST(ObjectByObject, AnInstanceWritesWhatItPlacesBuiltAfterItAndWrittenBeforeIt) {
  host::ResetRegistry();
  ASSERT_TRUE(host::RegisterObjectPlugin(kTriangleGeneratorId, "Triangle", host::HOST_OBJECT_GENERATOR,
                                         &TriangleGenerator::Alloc, "oTriangle", nullptr, 0));
  ScratchFolder folder;
  std::string written[2];
  for (const bool range : {false, true}) {
    Scene scene;
    MakeInstancesAroundAGenerator(scene);
    if (range) scene.outputFrames = FrameRange{0, 1};
    const fs::path path = folder.Path() / (range ? "range" : "frame") / "scene.obj";
    WriteReport report;
    ASSERT_FALSE(WriteFrames(scene, path.string(), 2, report).Failed());
    written[range ? 1 : 0] = ReadWholeFile(range ? path.parent_path() / "scene_0000.obj" : path);
  }
  host::ResetRegistry();
  EXPECT_EQ(CountObjects(written[1]), 3) << written[1];
  EXPECT_EQ(written[0], written[1]);
}

TEST(ObjectByObject, ManyTreesFitUnderALimitThatHoldingThemAllExceeds) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space, which RLIMIT_AS cannot bound";
#endif
  if (!vxtest::ChildMemoryIsBounded()) GTEST_SKIP() << "this system does not bound a child's memory (Wine, qemu-user)";
  constexpr int kTrees = 12;
  // One default tree's run takes about 60 MB of address space; holding the twelve, as the whole document
  // built before writing did, needs about 220.
  constexpr std::uint64_t kLimit = std::uint64_t{150} << 20;
  std::string trees;
  for (int i = 0; i < kTrees; ++i) {
    trees += std::string(i > 0 ? ", " : "") + R"({"type": "Verdanix", "name": "Tree )" + std::to_string(i) +
             R"(", "position": [)" + std::to_string(1000 * i) + R"(, 0, 0], "parameters": {"TREE_SEED": )" +
             std::to_string(100 + i) + "}}";
  }
  ScratchFolder folder;
  std::ofstream(folder.Path() / "forest.json") << SceneText(trees, "", false);
  const ProgramRun frame = RunHostProgram("forest.json --jobs 2 --out forest.obj", folder.Path(), kLimit);
  ASSERT_EQ(frame.exitCode, 0) << frame.err;
  EXPECT_EQ(CountObjects(ReadWholeFile(folder.Path() / "forest.obj")), 3 * kTrees);
}

}  // namespace
}  // namespace vxhost
