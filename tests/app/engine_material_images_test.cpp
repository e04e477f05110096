/*
 * Checks which image files are found for a render engine's material, both by direct calls and in
 * the MTL text of a whole program run. The fixture tests build materials in a document, hang image
 * shaders on them through numeric parameter ids, and compare the paths that come back. The engines
 * have to be installed before a material or shader is allocated, which the fixture does ahead of
 * each test. The last test uses no fixture and reads only the files the host program writes.
 */
#include "engine_material_images.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "host/objects.h"
#include "host/render_engines.h"
#include "host/shader.h"
#include "material_export.h"
#include "program_runner.h"

namespace vxhost {
namespace {

// The parameters the engines' materials and image shaders keep their images and links under.
struct LinkedCase {
  const char* engine;
  std::int32_t material;
  std::int32_t shader;
  // An id within the shader's data, whereas the three ids after it belong to the material's data.
  std::int32_t file;
  std::int32_t colour;
  std::int32_t alpha;
  std::int32_t bump;
};

class EngineMaterialImages : public ::testing::Test {
 protected:
  void SetUp() override { host::InstallAllEngines(); }
  void TearDown() override {
    // The fixture's members outlive TearDown, so without this reset the document and its materials
    // would be destroyed only after the engines are uninstalled.
    document_.reset();
    host::UninstallAllEngines();
  }

  // The document owns the material; the returned pointer is valid only while `document_` lives.
  host::BaseMaterial* Insert(std::int32_t type, const char* name) {
    auto material = host::AllocMaterial(type);
    EXPECT_NE(material, nullptr) << type;
    material->SetName(name);
    return document_->InsertMaterial(std::move(material));
  }
  void LinkImage(host::BaseMaterial& material, std::int32_t shaderType, std::int32_t file, std::int32_t link,
                 const std::string& path) {
    auto shader = host::AllocShader(shaderType);
    ASSERT_NE(shader, nullptr);
    // The path is set first because the move below empties `shader`; the link is then taken from
    // the pointer InsertShader returns.
    shader->Data().SetString(file, path);
    material.Data().SetLink(link, material.InsertShader(std::move(shader))->AsLink());
  }

  std::unique_ptr<host::BaseDocument> document_ = std::make_unique<host::BaseDocument>();
};

TEST_F(EngineMaterialImages, LinkedImageShadersGiveTheColourAlphaAndBumpImages) {
  const LinkedCase cases[] = {
      {"V-Ray", host::ID_VRAY_MATERIAL, host::ID_VRAY_BITMAP, 824467988, 605015197, 1547479758, 4109},
      {"Corona", host::ID_CORONA_MATERIAL, host::ID_CORONA_BITMAP, 11520, 4301, 4751, 4851},
      {"Octane", host::ID_OCTANE_MATERIAL, host::ID_OCTANE_IMAGE_TEXTURE, 1100, 2517, 2545, 2539},
  };
  for (const LinkedCase& c : cases) {
    host::BaseMaterial* material = Insert(c.material, c.engine);
    LinkImage(*material, c.shader, c.file, c.colour, "leaf.jpg");
    LinkImage(*material, c.shader, c.file, c.alpha, "leaf-alpha.jpg");
    LinkImage(*material, c.shader, c.file, c.bump, "leaf-bump.jpg");
    // The qualification is needed: inside the test body the bare name means the fixture class, not
    // the function.
    const MaterialImages images = vxhost::EngineMaterialImages(*material, *document_);
    EXPECT_EQ(images.colour, "leaf.jpg") << c.engine;
    EXPECT_EQ(images.alpha, "leaf-alpha.jpg") << c.engine;
    EXPECT_EQ(images.bump, "leaf-bump.jpg") << c.engine;
  }
}

// A two-sided V-Ray material shows its front material's images, and so does the MTL entry of it; a
// material of no known engine has none.
TEST_F(EngineMaterialImages, AWrapperShowsItsInnerMaterialsImages) {
  host::BaseMaterial* inner = Insert(host::ID_VRAY_MATERIAL, "VA-leaf");
  LinkImage(*inner, host::ID_VRAY_BITMAP, 824467988, 605015197, "leaf.jpg");
  host::BaseMaterial* twoSided = Insert(host::ID_VRAY_TWO_SIDED_MATERIAL, "V2S-leaf");
  // The wrapper gets no image of its own, so "leaf.jpg" can only be reached through this link.
  twoSided->Data().SetLink(830510211, inner->AsLink());
  EXPECT_EQ(vxhost::EngineMaterialImages(*twoSided, *document_).colour, "leaf.jpg");
  host::BaseMaterial* other = Insert(host::ID_ARNOLD_MATERIAL, "unknown");
  EXPECT_EQ(vxhost::EngineMaterialImages(*other, *document_).colour, "");

  // Without this flag the loop would pass even if the wrapper were absent from the list.
  bool listed = false;
  for (const ExportedMaterial& m : CollectMaterials(*document_)) {
    if (m.name != "V2S-leaf") continue;
    listed = true;
    EXPECT_EQ(m.texture, "leaf.jpg");
  }
  EXPECT_TRUE(listed);
}

// A pack tree dressed for Arnold exports the images of its node graphs: the leaves their colour and
// cut-out, the bark its colour.
TEST(EngineMaterialImagesOfAProgramRun, AnArnoldTreeNamesTheImagesOfItsGraphs) {
  ScratchFolder folder;
  // The stream is a temporary, so the file is flushed and closed before the program starts.
  std::ofstream(folder.Path() / "scene.json") << R"({"engines": ["Arnold"], "actions": [
      {"command": "Verdanix Sylvan Set 1"}, {"command": 1041067, "press": "18-Betula"},
      {"command": 1041067, "set": {"10710": "Arnold"}, "press": 10780}]})";
  const ProgramRun run = RunHostProgram("scene.json --fresh-state --out scene.obj", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string mtl = ReadWholeFile(folder.Path() / "scene.mtl");
  // `.+` needs a non-empty line, so the search cannot cross a blank line; `map_d` must directly
  // follow the `map_Kd` line.
  EXPECT_TRUE(std::regex_search(mtl, std::regex("newmtl ARN-leaf[^\n]*\nKd 1 1 1\n(?:.+\n)*?map_Kd \\S+\nmap_d ")))
      << mtl;
  EXPECT_TRUE(std::regex_search(mtl, std::regex("newmtl ARN-bark[^\n]*\nKd 1 1 1\n(?:.+\n)*?map_Kd \\S+")))
      << mtl;
}

}  // namespace
}  // namespace vxhost
