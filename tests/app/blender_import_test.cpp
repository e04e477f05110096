// A textured pack tree and the flower example as a user opens them: Blender's default OBJ importer,
// headless (Debian's `blender`, installed by `scripts/setup.sh --test`). The tree's leaves must be cut out
// by an image with an alpha channel, its trunk and branches shaded smooth, and its objects named as in the
// scene, each once; every part of the flower must take its colour from the image its preset gave it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "app/program_runner.h"
#include "cut_out_image.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// Imports the OBJ named on the command line and prints one line per object and per material.
constexpr const char* kReportScript = R"(import bpy, sys
bpy.ops.wm.read_factory_settings(use_empty=True)
bpy.ops.wm.obj_import(filepath=sys.argv[sys.argv.index('--') + 1])
for o in bpy.context.scene.objects:
    if o.type == 'MESH':
        smooth = sum(1 for p in o.data.polygons if p.use_smooth)
        print('OBJECT|%s|%d|%d' % (o.name, len(o.data.polygons), smooth))
for m in bpy.data.materials:
    if not m.use_nodes:
        continue
    bsdf = next((n for n in m.node_tree.nodes if n.type == 'BSDF_PRINCIPLED'), None)
    alpha = 'none'
    if bsdf is not None and bsdf.inputs['Alpha'].is_linked:
        link = bsdf.inputs['Alpha'].links[0]
        image = getattr(link.from_node, 'image', None)
        depth = image.depth if image is not None and image.size[0] > 0 else 0
        alpha = '%s:%s:%d' % (link.from_node.type, link.from_socket.name, depth)
    print('MATERIAL|%s|%s' % (m.name, alpha))
)";

// Imports the OBJ named on the command line and prints, per material, the image its base colour shows.
constexpr const char* kColourScript = R"(import bpy, os, sys
bpy.ops.wm.read_factory_settings(use_empty=True)
bpy.ops.wm.obj_import(filepath=sys.argv[sys.argv.index('--') + 1])
for m in bpy.data.materials:
    bsdf = next((n for n in m.node_tree.nodes if n.type == 'BSDF_PRINCIPLED'), None) if m.use_nodes else None
    image = 'none'
    if bsdf is not None and bsdf.inputs['Base Color'].is_linked:
        node = bsdf.inputs['Base Color'].links[0].from_node
        if getattr(node, 'image', None) is not None and node.image.size[0] > 0:
            image = os.path.basename(node.image.filepath)
    print('COLOUR|%s|%s' % (m.name, image))
)";

bool HasBlender() { return std::system("command -v blender >/dev/null 2>&1") == 0; }

// Writes `scene` of the examples and answers what `script` prints about its import.
std::string ImportReport(const std::string& scene, const char* script, const ScratchFolder& folder) {
  const ProgramRun run =
      RunHostProgram(std::string("'") + VX_SCENE_DIR + "/" + scene + "' --out out/scene.obj", folder.Path());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::ofstream(folder.Path() / "report.py") << script;
  const fs::path report = folder.Path() / "report.txt";
  const std::string command = "cd '" + folder.Path().string() +
                              "' && blender -b --factory-startup --python report.py -- out/scene.obj >'" +
                              report.string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << ReadWholeFile(report);
  return ReadWholeFile(report);
}

struct ImportedObject {
  long long faces = 0;
  long long smooth = 0;
};

TEST(BlenderImport, TheTexturedPackTreeImportsCutOutSmoothAndNamed) {
  if (!HasBlender()) GTEST_SKIP() << "blender is missing (scripts/setup.sh --test installs it)";
  if (!CanMakeCutOutImages()) GTEST_SKIP() << "this build writes no cut-out images";
  ScratchFolder folder;
  const std::string text = ImportReport("tree_pack_textured.json", kReportScript, folder);

  std::map<std::string, ImportedObject> objects;
  const std::regex object(R"(OBJECT\|(.+)\|(\d+)\|(\d+))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), object); it != std::sregex_iterator(); ++it) {
    EXPECT_TRUE(objects.emplace((*it)[1], ImportedObject{std::stoll((*it)[2]), std::stoll((*it)[3])}).second)
        << (*it)[1];
  }
  // The pack names the tree after its preset file; Blender would add ".001" to a name it met twice.
  ASSERT_EQ(objects.size(), 3u) << text;
  for (const char* name : {"18-Betula", "18-Betula/Branches", "18-Betula/Leaves"}) {
    ASSERT_EQ(objects.count(name), 1u) << name << "\n" << text;
    EXPECT_GT(objects.at(name).faces, 0) << name;
  }
  for (const char* name : {"18-Betula", "18-Betula/Branches"}) {
    EXPECT_EQ(objects.at(name).smooth, objects.at(name).faces) << name;
  }

  int leaves = 0;
  const std::regex material(R"(MATERIAL\|(.+)\|(.+))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), material); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1];
    if (!name.starts_with("leaf-")) continue;
    ++leaves;
    EXPECT_EQ((*it)[2], "TEX_IMAGE:Alpha:32") << name;  // 8-bit RGBA: its own alpha channel
  }
  EXPECT_EQ(leaves, 3) << text;
}

TEST(BlenderImport, TheFlowerExampleImportsEveryPartColouredByItsPresetsImage) {
  if (!HasBlender()) GTEST_SKIP() << "blender is missing (scripts/setup.sh --test installs it)";
  ScratchFolder folder;
  const std::string text = ImportReport("flowering_plants.json", kColourScript, folder);
  std::map<std::string, std::string> colours;
  const std::regex colour(R"(COLOUR\|(.+)\|(.+))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), colour); it != std::sregex_iterator(); ++it) {
    colours[(*it)[1]] = (*it)[2];
  }
  const std::map<std::string, std::string> expected{{"Qv_Grass", "grass77.jpg"}, {"Qv_Stem", "grass67.jpg"},
                                                    {"Qv_Leaf", "grass52.jpg"},  {"Qv_Stigma", "petal25.jpg"},
                                                    {"Qv_Petal", "petal39.jpg"}};
  for (const auto& [material, image] : expected) {
    ASSERT_EQ(colours.count(material), 1u) << material << "\n" << text;
    EXPECT_EQ(colours.at(material), image) << material;
  }
}

}  // namespace
}  // namespace vxhost
