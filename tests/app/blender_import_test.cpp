// A textured pack tree as a user opens it: Blender's default OBJ importer, headless (Debian's
// `blender`, installed by `scripts/setup.sh --test`). Its leaves must be cut out by an image with an alpha
// channel, its trunk and branches shaded smooth, and its objects named as in the scene, each once.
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

struct ImportedObject {
  long long faces = 0;
  long long smooth = 0;
};

TEST(BlenderImport, TheTexturedPackTreeImportsCutOutSmoothAndNamed) {
  if (std::system("command -v blender >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "blender is missing (scripts/setup.sh --test installs it)";
  }
  if (!CanMakeCutOutImages()) GTEST_SKIP() << "this build writes no cut-out images";
  ScratchFolder folder;
  const std::string scene = std::string("'") + VX_SCENE_DIR + "/tree_pack_textured.json'";
  const ProgramRun run = RunHostProgram(scene + " --out out/scene.obj", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::ofstream(folder.Path() / "report.py") << kReportScript;
  const fs::path report = folder.Path() / "report.txt";
  const std::string command = "cd '" + folder.Path().string() +
                              "' && blender -b --factory-startup --python report.py -- out/scene.obj >'" +
                              report.string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadWholeFile(report);
  const std::string text = ReadWholeFile(report);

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

}  // namespace
}  // namespace vxhost
