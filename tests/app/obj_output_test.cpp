#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <new>
#include <string_view>
#include <tuple>

#include "frame_snapshot.h"
#include "host/allocator.h"
#include "host/evaluation.h"
#include "host/material.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "host/selection_tag.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "input_geometry.h"
#include "material_export.h"
#include "mesh_export.h"
#include "obj_writer.h"
#include "ordered_work.h"
#include "support/host_instance.h"

namespace vxhost {
namespace {

constexpr std::int32_t kMeshGeneratorId = 990201;

// A generator whose output is one quad and one triangle with texture coordinates and two selections.
class MeshGenerator : public host::ObjectData {
 public:
  static host::NodeData* Alloc() { return vxtest::AllocInHostMemory<MeshGenerator>(); }
  host::BaseObject* GenerateOutput(host::BaseObject*, const host::HierarchyContext&) override {
    auto mesh = host::PolygonObject::Alloc(5, 2);
    mesh->SetName("Trunk");
    mesh->Points() = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}};
    mesh->Polygons() = {{0, 1, 2, 3}, {1, 4, 2, 2}};
    auto uvw = host::UVWTag::Alloc(2);
    uvw->Set(0, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh->InsertTag(std::move(uvw));
    for (const char* name : {"leaf1", "bark"}) {
      auto selection = std::make_unique<host::SelectionTag>();
      selection->SetName(name);
      selection->Select(1);
      mesh->InsertTag(std::move(selection));  // "bark" ends up first
    }
    return mesh.release();
  }
};

class ObjOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetRegistry();
    ASSERT_TRUE(host::RegisterObjectPlugin(kMeshGeneratorId, "MeshGen",
                                           host::HOST_OBJECT_GENERATOR | host::HOST_OBJECT_INPUT, &MeshGenerator::Alloc,
                                           "oMeshGen", nullptr, 0));
  }
  void TearDown() override {
    document_.reset();
    host::ResetRegistry();
  }
  std::unique_ptr<host::BaseDocument> document_ = std::make_unique<host::BaseDocument>();
};

TEST_F(ObjOutput, MeshesAreCollectedInWorldSpaceWithoutInputsOrDisabledGenerators) {
  host::BaseObject* group = document_->InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  group->SetMl(host::Matrix{{10, 0, 0}});
  host::BaseObject* generator = group->InsertUnder(host::AllocObject(kMeshGeneratorId));
  generator->SetName("Tree");
  generator->SetMl(host::Matrix{{0, 5, 0}});
  generator->InsertUnder(host::PolygonObject::Alloc(3, 1));  // an input: not part of the output
  host::BaseObject* off = group->InsertUnderLast(host::AllocObject(kMeshGeneratorId));
  host::EvaluateDocument(*document_);
  off->SetEnabled(false);

  UniqueObjectNames namesInFile;
  const std::vector<ExportedMesh> meshes = CollectMeshes(*document_, namesInFile);
  ASSERT_EQ(meshes.size(), 1u);
  const ExportedMesh& mesh = meshes[0];
  EXPECT_EQ(mesh.name, "Tree");  // the output's first object takes its generator's name
  EXPECT_EQ(mesh.source, generator);
  EXPECT_EQ(mesh.world * mesh.geometry->Points()[2], (host::Vector{11, 6, 0}));
  ASSERT_NE(mesh.uvw, nullptr);
  EXPECT_EQ(mesh.uvw->GetPolygonCount(), 2);
  ASSERT_EQ(mesh.selections.size(), 2u);
  EXPECT_EQ(mesh.selections[0].name, "bark");
  EXPECT_EQ(mesh.selections[1].tag->Selected(), std::vector<std::int32_t>{1});
}

TEST_F(ObjOutput, TheObjTextKeepsNamesGroupsTrianglesAndCorners) {
  document_->InsertObject(host::AllocObject(kMeshGeneratorId));
  host::EvaluateDocument(*document_);
  UniqueObjectNames namesInFile;
  std::vector<ExportedMesh> meshes = CollectMeshes(*document_, namesInFile);
  meshes.push_back(meshes[0]);
  meshes[1].name = "second\nf 1 1 1";  // a name must not add lines of its own
  meshes[1].uvw = nullptr;
  meshes[1].selections.clear();

  std::string obj;
  ASSERT_FALSE(FormatObj(meshes, "scene.mtl", obj).Failed());
  // The triangle's corners share the first corner's coordinate, written once.
  const std::string expected =
      "# written by vxhost\n"
      "mtllib scene.mtl\n"
      "o MeshGen\n"
      "s off\n"
      "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 2 0 0\n"
      "vt 0 1\nvt 1 1\nvt 1 0\nvt 0 0\n"
      "g MeshGen\nusemtl default\n"
      "f 1/1 2/2 3/3 4/4\n"
      "g bark\nusemtl default\n"
      "f 2/1 5/1 3/1\n"
      "o second_f_1_1_1\n"
      "s off\n"
      "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 2 0 0\n"
      "g second_f_1_1_1\nusemtl default\n"
      "f 6 7 8 9\n"
      "f 7 10 8\n";
  EXPECT_EQ(obj, expected);
}

// Faces of interleaved groups are written group by group, in the order of each group's first face,
// every face with its own corners and texture coordinates; a reader that makes one mesh per run of a
// material (and drops faces when a material comes back) then finds every face.
TEST_F(ObjOutput, InterleavedGroupsAreEachWrittenInOneRun) {
  auto mesh = host::PolygonObject::Alloc(4, 5);
  mesh->Points() = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  mesh->Polygons() = {{0, 1, 2, 2}, {1, 2, 3, 3}, {2, 3, 0, 0}, {3, 0, 1, 1}, {0, 2, 3, 3}};
  auto uvw = host::UVWTag::Alloc(5);
  for (std::int32_t i = 0; i < 5; ++i) uvw->Set(i, {{i / 8.0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  mesh->InsertTag(std::move(uvw));
  for (auto [name, polygons] : {std::pair{"leaf2", std::vector<std::int32_t>{1, 3}}, {"leaf1", {0, 2}}}) {
    auto selection = std::make_unique<host::SelectionTag>();
    selection->SetName(name);
    for (const std::int32_t p : polygons) selection->Select(p);
    mesh->InsertTag(std::move(selection));  // "leaf1" ends up first
  }
  host::BaseObject owner(host::HOST_NULL_OBJECT);
  const std::vector<ExportedMesh> meshes = {ExportPolygons(*mesh, host::Matrix{}, "Leaves", owner)};
  std::string obj;
  ASSERT_FALSE(FormatObj(meshes, "scene.mtl", obj).Failed());
  const std::string faces = obj.substr(obj.find("\ng "));
  EXPECT_EQ(faces,
            "\ng leaf1\nusemtl default\n"
            "f 1/1 2/1 3/1\n"
            "f 3/3 4/1 1/1\n"
            "g leaf2\nusemtl default\n"
            "f 2/2 3/1 4/1\n"
            "f 4/4 1/1 2/1\n"
            "g Leaves\nusemtl default\n"
            "f 1/5 3/1 4/1\n");
}

TEST_F(ObjOutput, TextureTagsGiveFacesTheirMaterialsAndTheMtlListsThem) {
  host::BaseObject* generator = document_->InsertObject(host::AllocObject(kMeshGeneratorId));
  host::BaseMaterial* bark = document_->InsertMaterial(host::AllocMaterial(host::HOST_STANDARD_MATERIAL));
  bark->SetName("Trunk");
  bark->Data().SetVector(host::HOST_MATERIAL_COLOR, {0.5, 0.25, 0});
  host::BaseContainer channel;
  channel.SetString(host::HOST_CHANNEL_TEXTURE_FILE, "/res/textures/bark 1.jpg\nnewmtl x");
  bark->SetChannelData(host::HOST_CHANNEL_COLOR, channel);
  host::BaseMaterial* whole = document_->InsertMaterial(host::AllocMaterial(host::HOST_STANDARD_MATERIAL));
  whole->SetName("Trunk");  // the same name twice: the file tells them apart
  for (auto [material, restriction] : {std::pair{bark, "bark"}, {whole, ""}}) {
    auto tag = std::make_unique<host::BaseTag>(host::HOST_TEXTURE_TAG);
    tag->Data().SetLink(host::HOST_TEXTURE_MATERIAL, material->AsLink());
    tag->Data().SetString(host::HOST_TEXTURE_RESTRICTION, restriction);
    generator->InsertTag(std::move(tag));
  }
  host::EvaluateDocument(*document_);

  const std::vector<ExportedMaterial> materials = CollectMaterials(*document_);
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[0].name, "Trunk");  // `whole`, first in the list
  EXPECT_EQ(materials[1].name, "Trunk_2");
  std::string obj;
  UniqueObjectNames namesInFile;
  ASSERT_FALSE(FormatObj(CollectMeshes(*document_, namesInFile), "scene.mtl", obj).Failed());
  EXPECT_NE(obj.find("g MeshGen\nusemtl Trunk\nf 1/1 2/2 3/3 4/4\ng bark\nusemtl Trunk_2\nf 2/1 5/1 3/1\n"),
            std::string::npos)
      << obj;
  std::string mtl;
  ASSERT_FALSE(FormatMtl(materials, "scene.obj", mtl).Failed());
  EXPECT_NE(mtl.find("newmtl default\nKd 0.8 0.8 0.8\n"), std::string::npos) << mtl;
  EXPECT_NE(
      mtl.find("newmtl Trunk_2\nKd 1 1 1\nKa 0 0 0\nKs 0 0 0\nd 1\nmap_Kd /res/textures/bark 1.jpg_newmtl x\n"),
      std::string::npos)
      << mtl;
}

// A standard material's bump strength is a percentage of the image's relief; the MTL's multiplier is
// the same relief, so 5 is written 0.05 (read as 5, it turned a pack's petals black in a common reader).
TEST_F(ObjOutput, AStandardBumpStrengthIsWrittenAsTheMultiplierOfItsPercentage) {
  host::BaseMaterial* petal = document_->InsertMaterial(host::AllocMaterial(host::HOST_STANDARD_MATERIAL));
  petal->SetName("petal");
  host::BaseContainer channel;
  channel.SetString(host::HOST_CHANNEL_TEXTURE_FILE, "/res/textures/petal-27.jpg");
  petal->SetChannelData(host::HOST_CHANNEL_BUMP, channel);
  petal->Data().SetFloat(1009, 5.0);
  host::BaseMaterial* unset = document_->InsertMaterial(host::AllocMaterial(host::HOST_STANDARD_MATERIAL));
  unset->SetName("unset");
  unset->SetChannelData(host::HOST_CHANNEL_BUMP, channel);

  const std::vector<ExportedMaterial> materials = CollectMaterials(*document_);
  ASSERT_EQ(materials.size(), 2u);
  for (const ExportedMaterial& m : materials) {
    if (m.name == "unset") {
      EXPECT_FALSE(m.bumpStrength.has_value());
    } else {
      ASSERT_TRUE(m.bumpStrength.has_value());
      EXPECT_DOUBLE_EQ(*m.bumpStrength, 0.05);
    }
  }
  std::string mtl;
  ASSERT_FALSE(FormatMtl(materials, "scene.obj", mtl).Failed());
  EXPECT_NE(mtl.find("bump -bm 0.05 /res/textures/petal-27.jpg\n"), std::string::npos) << mtl;
}

// The colour shows only where there is no colour image (readers multiply the two); a bump image is
// written with its strength where the material has one.
TEST(ObjMtl, TheColourIsWhiteUnderAnImageAndABumpKeepsItsStrength) {
  std::vector<ExportedMaterial> materials = {
      {"plain", {0.5, 0.25, 0}, "", "", "", std::nullopt},
      {"imaged", {0.5, 0.25, 0}, "t/bark.jpg", "", "t/bump.jpg", 0.4},
      {"bumped", {0.1, 0.2, 0.3}, "", "", "t/bump.jpg", std::nullopt},
  };
  std::string mtl;
  ASSERT_FALSE(FormatMtl(materials, "scene.obj", mtl).Failed());
  EXPECT_TRUE(mtl.starts_with("# written by vxhost for scene.obj\nnewmtl default\n")) << mtl;
  EXPECT_NE(mtl.find("newmtl plain\nKd 0.5 0.25 0\nKa 0 0 0\nKs 0 0 0\nd 1\nnewmtl"), std::string::npos) << mtl;
  EXPECT_NE(mtl.find("newmtl imaged\nKd 1 1 1\nKa 0 0 0\nKs 0 0 0\nd 1\nmap_Kd t/bark.jpg\nbump -bm 0.4 t/bump.jpg\n"),
            std::string::npos)
      << mtl;
  EXPECT_NE(mtl.find("newmtl bumped\nKd 0.1 0.2 0.3\nKa 0 0 0\nKs 0 0 0\nd 1\nbump t/bump.jpg\n"), std::string::npos)
      << mtl;
  materials[1].bumpStrength = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(FormatMtl(materials, "scene.obj", mtl).message, "the material 'imaged' has a bump strength that is not a finite number");
}

// A grid large enough to be cut into many pieces, with texture coordinates and two selections.
std::unique_ptr<host::PolygonObject> LargeGrid() {
  std::unique_ptr<host::PolygonObject> grid = MakeGrid(1000.0, 700.0, 300, 300);
  auto uvw = host::UVWTag::Alloc(grid->GetPolygonCount());
  for (std::int32_t i = 0; i < grid->GetPolygonCount(); ++i) {
    const double u = i / 90000.0;
    uvw->Set(i, {{u, 0, 0}, {u, 0.25, 0}, {u, 0.5, 0}, {u, 1, 0}});
  }
  grid->InsertTag(std::move(uvw));
  for (auto [name, first, count] : {std::tuple{"rim", 0, 70000}, {"middle", 40000, 100}}) {
    auto selection = std::make_unique<host::SelectionTag>();
    selection->SetName(name);
    selection->SelectRange(first, count);
    grid->InsertTag(std::move(selection));
  }
  return grid;
}

std::string WrittenWith(unsigned jobs, const std::vector<ExportedMesh>& meshes) {
  const ObjText text(meshes, "scene.mtl");
  std::string written;
  const AppError error = RunInOrder(
      text.PieceCount(), jobs, [&text](std::size_t i, TextChunk& out) { return text.FormatPiece(i, out); },
      [&written](std::size_t, const TextChunk& piece) {
        written += piece.View();
        return AppError{};
      });
  EXPECT_FALSE(error.Failed()) << error.message;
  return written;
}

TEST(ObjStreaming, TheFileIsTheSameForAnyNumberOfThreads) {
  const std::unique_ptr<host::PolygonObject> grid = LargeGrid();
  host::BaseObject owner(host::HOST_NULL_OBJECT);
  const std::vector<ExportedMesh> meshes = {ExportPolygons(*grid, host::Matrix{{1, 2, 3}}, "Grid", owner),
                                            ExportPolygons(*grid, host::Matrix{}, "Again", owner)};
  std::string whole;
  ASSERT_FALSE(FormatObj(meshes, "scene.mtl", whole).Failed());
  EXPECT_GT(ObjText(meshes, "scene.mtl").PieceCount(), 20u);
  for (unsigned jobs : {1u, 2u, 7u, 16u}) EXPECT_EQ(WrittenWith(jobs, meshes), whole) << jobs << " jobs";
  // The groups interleave (rim, middle, rim, the mesh's own); each is written in one run, across the
  // piece boundaries, in the order of its first face.
  std::size_t groups = 0;
  for (std::size_t at = whole.find("\ng "); at != std::string::npos; at = whole.find("\ng ", at + 1)) ++groups;
  EXPECT_EQ(groups, 2u * 3u);
  const std::size_t rim = whole.find("\ng rim\n");
  const std::size_t middle = whole.find("\ng middle\n");
  const std::size_t own = whole.find("\ng Grid\n");
  EXPECT_LT(rim, middle);
  EXPECT_LT(middle, own);
  EXPECT_NE(whole.find("\nv -499 2 353\n"), std::string::npos);  // the first corner, moved by (1, 2, 3)
}

TEST(ObjStreaming, ANumberThatIsNotFiniteNamesTheSceneObjectAndTheMeshWithANameOfItsOwn) {
  host::BaseObject boulder(host::HOST_NULL_OBJECT);
  boulder.SetName("Boulder");
  auto rock = host::PolygonObject::Alloc(4, 1);
  rock->Polygons() = {{0, 1, 2, 3}};
  rock->Points()[2] = {std::numeric_limits<double>::quiet_NaN(), 0, 0};
  const struct {
    std::string mesh;
    std::string message;
  } cases[] = {
      {"Rock", "'Boulder' has a point that is not a finite number (point 2 of its mesh 'Rock'); nothing was written"},
      {"Boulder", "'Boulder' has a point that is not a finite number (point 2 of the object); nothing was written"},
  };
  for (const auto& c : cases) {
    const std::vector<ExportedMesh> meshes = {ExportPolygons(*rock, host::Matrix{}, c.mesh, boulder)};
    std::string text;
    const AppError error = FormatObj(meshes, "scene.mtl", text);
    EXPECT_EQ(error.exitCode, kExitRuntime);
    EXPECT_EQ(error.message, c.message);
  }
}

TEST(ObjStreaming, ANumberThatIsNotFiniteIsNeverWritten) {
  host::BaseObject owner(host::HOST_NULL_OBJECT);
  const std::unique_ptr<host::PolygonObject> grid = LargeGrid();
  grid->Points()[40000] = {0, std::numeric_limits<double>::infinity(), 0};
  auto uvw = host::UVWTag::Alloc(2);
  uvw->Set(1, {{0, 0, 0}, {std::numeric_limits<double>::quiet_NaN(), 0, 0}, {}, {}});
  auto quad = host::PolygonObject::Alloc(4, 2);
  quad->Polygons() = {{0, 1, 2, 3}, {0, 1, 2, 2}};
  quad->InsertTag(std::move(uvw));
  const struct {
    ExportedMesh mesh;
    std::string message;
  } cases[] = {
      {ExportPolygons(*grid, host::Matrix{}, "Grid", owner),
       "'Grid' has a point that is not a finite number (point 40000 of the object); nothing was written"},
      {ExportPolygons(*quad, host::Matrix{}, "Quad", owner),
       "'Quad' has a texture coordinate that is not a finite number (texture coordinate 5 of the object)"},
  };
  for (const auto& c : cases) {
    for (unsigned jobs : {1u, 4u}) {
      const std::vector<ExportedMesh> meshes = {c.mesh};
      const ObjText text(meshes, "scene.mtl");
      const AppError error = RunInOrder(
          text.PieceCount(), jobs, [&text](std::size_t i, TextChunk& out) { return text.FormatPiece(i, out); },
          [](std::size_t, const TextChunk& piece) {
            return piece.View().find("inf") == std::string_view::npos &&
                           piece.View().find("nan") == std::string_view::npos
                       ? AppError{}
                       : Fail(kExitOutput, "a number that is not finite was written");
          });
      EXPECT_EQ(error.exitCode, kExitRuntime) << c.message;
      EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    }
  }
  const std::vector<ExportedMaterial> bad = {{"Bark", {0, std::numeric_limits<double>::infinity(), 0}, "", "", "", std::nullopt}};
  std::string mtl;
  EXPECT_EQ(FormatMtl(bad, "scene.obj", mtl).message, "the material 'Bark' has a colour that is not a finite number");
}

TEST(ObjStreaming, AFrameSnapshotWritesTheSameFileAndCopiesSharedGeometryOnce) {
  const std::unique_ptr<host::PolygonObject> grid = LargeGrid();
  host::MakePhongTag(*grid);  // its normals come from the copy too
  host::BaseObject owner(host::HOST_NULL_OBJECT);
  // Two placements of one geometry, as an instance's clones are.
  auto names = std::make_unique<UniqueObjectNames>();
  const std::vector<ExportedMesh> meshes = {
      ExportPolygons(*grid, host::Matrix{{1, 2, 3}}, names->Take("Grid_1"), owner),
      ExportPolygons(*grid, host::Matrix{}, names->Take("Grid_2"), owner)};
  std::string original;
  ASSERT_FALSE(FormatObj(meshes, "scene.mtl", original).Failed());
  const FrameSnapshot snapshot(meshes);
  grid->Points().assign(grid->Points().size(), host::Vector{7, 7, 7});  // the next evaluation changes it
  names.reset();  // and the names of the next frame's file are others
  std::string copied;
  ASSERT_FALSE(FormatObj(snapshot.Meshes(), "scene.mtl", copied).Failed());
  EXPECT_EQ(copied, original);
  EXPECT_EQ(snapshot.Meshes()[0].geometry, snapshot.Meshes()[1].geometry);
  EXPECT_EQ(snapshot.Meshes()[0].uvw, snapshot.Meshes()[1].uvw);
}

// A generator whose output is an unnamed trunk with two named parts under it, as a tree's is.
class PartsGenerator : public host::ObjectData {
 public:
  static host::NodeData* Alloc() { return vxtest::AllocInHostMemory<PartsGenerator>(); }
  host::BaseObject* GenerateOutput(host::BaseObject*, const host::HierarchyContext&) override {
    auto trunk = host::PolygonObject::Alloc(3, 1);
    trunk->Polygons() = {{0, 1, 2, 2}};
    for (const char* name : {"Branches", "Leaves"}) {
      auto part = host::PolygonObject::Alloc(3, 1);
      part->Polygons() = {{0, 1, 2, 2}};
      part->SetName(name);
      trunk->InsertUnderLast(std::move(part));
    }
    return trunk.release();
  }
};

TEST_F(ObjOutput, AGeneratorsPartsAreNamedAfterItAndEveryNameIsUniqueInTheFile) {
  constexpr std::int32_t kPartsGeneratorId = 990202;
  ASSERT_TRUE(host::RegisterObjectPlugin(kPartsGeneratorId, "Parts", host::HOST_OBJECT_GENERATOR,
                                         &PartsGenerator::Alloc, "oParts", nullptr, 0));
  for (const char* name : {"Oak", "Birch", "Oak"}) {
    document_->InsertObject(host::AllocObject(kPartsGeneratorId))->SetName(name);
  }
  auto mesh = host::PolygonObject::Alloc(3, 1);
  mesh->SetName("Birch/Leaves");  // a scene object that takes a part's name first
  document_->InsertObject(std::move(mesh));
  host::EvaluateDocument(*document_);
  std::vector<std::string> names;
  UniqueObjectNames namesOfAll;
  for (const ExportedMesh& m : CollectMeshes(*document_, namesOfAll)) names.emplace_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Birch/Leaves", "Oak", "Oak/Branches", "Oak/Leaves", "Birch",
                                             "Birch/Branches", "Birch/Leaves_2", "Oak_2", "Oak/Branches_2",
                                             "Oak/Leaves_2"}));
  // Collected object by object, as a file written while the document is built takes them, the names
  // carried from one object to the next give the same list.
  std::vector<std::string> byObject;
  UniqueObjectNames namesInFile;
  for (const auto& object : document_->Objects()) {
    for (const ExportedMesh& m : CollectMeshes(*document_, *object, namesInFile)) byObject.emplace_back(m.name);
  }
  EXPECT_EQ(byObject, names);
}

// A mesh with a phong tag is written smooth with a normal per point, each corner naming its point's;
// the rest stays flat. The scale moves the points, not the normals or texture coordinates.
TEST(ObjStreaming, ASmoothMeshWritesItsNormalsAndTheScaleMovesOnlyPoints) {
  auto roof = host::PolygonObject::Alloc(4, 2);
  roof->Points() = {{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}};
  roof->Polygons() = {{0, 1, 2, 2}, {0, 2, 3, 3}};
  auto uvw = host::UVWTag::Alloc(2);
  uvw->Set(0, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {}});
  uvw->Set(1, {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {}});
  roof->InsertTag(std::move(uvw));
  host::BaseObject owner(host::HOST_NULL_OBJECT);
  host::MakePhongTag(owner);  // the scene object's tag smooths its mesh
  auto flat = host::PolygonObject::Alloc(3, 1);
  flat->Polygons() = {{0, 1, 2, 2}};
  host::BaseObject plain(host::HOST_NULL_OBJECT);
  const std::vector<ExportedMesh> meshes = {ExportPolygons(*roof, host::Matrix{{0, 10, 0}}, "Roof", owner),
                                            ExportPolygons(*flat, host::Matrix{}, "Flat", plain)};
  std::string obj;
  ASSERT_FALSE(FormatObj(meshes, "scene.mtl", obj, 0.01).Failed());
  EXPECT_EQ(obj,
            "# written by vxhost\nmtllib scene.mtl\n"
            "o Roof\ns 1\n"
            "v 0 0.1 0\nv 0 0.1 0.02\nv 0.02 0.1 0.02\nv 0.02 0.1 0\n"
            "vt 0 1\nvt 0 0\nvt 1 0\nvt 1 1\n"
            "vn 0 1 0\nvn 0 1 0\nvn 0 1 0\nvn 0 1 0\n"
            "g Roof\nusemtl default\n"
            "f 1/1/1 2/2/2 3/3/3\nf 1/1/1 3/3/3 4/4/4\n"
            "o Flat\ns off\n"
            "v 0 0 0\nv 0 0 0\nv 0 0 0\n"
            "g Flat\nusemtl default\n"
            "f 5 6 7\n");
}

// Names are compared as written, and a numbered name the file already holds is skipped.
TEST(UniqueObjectNames, ANameTheFileHoldsAsWrittenGetsTheFirstFreeNumber) {
  UniqueObjectNames names;
  const std::pair<std::string, std::string> taken[] = {
      {"Oak", "Oak"},           {"Oak_2", "Oak_2"}, {"Oak", "Oak_3"},           {"Oak tree", "Oak tree"},
      {"Oak_tree", "Oak_tree_2"}, {"", ""},         {"object", "object_2"}, {"Oak", "Oak_4"}};
  for (const auto& [name, unique] : taken) EXPECT_EQ(names.Take(name), unique) << name;
}

// Thousands of names, past the first table of them: each is held once, a name taken again gets its first
// free number, and the names answered stay as they were while later ones are kept.
TEST(UniqueObjectNames, ThousandsOfNamesAreEachHeldOnceAndKeptAsTheyAre) {
  constexpr int kNames = 5000;
  UniqueObjectNames names;
  std::vector<std::string_view> firstTaken;
  for (int i = 0; i < kNames; ++i) firstTaken.push_back(names.Take("Clones/Tile_" + std::to_string(i + 1)));
  for (int i = 0; i < kNames; ++i) {
    ASSERT_EQ(names.Take("Clones/Tile_" + std::to_string(i + 1)), "Clones/Tile_" + std::to_string(i + 1) + "_2");
  }
  EXPECT_EQ(names.Take("Clones/Tile"), "Clones/Tile");
  EXPECT_EQ(names.Take("Clones/Tile"), "Clones/Tile_" + std::to_string(kNames + 1));  // every number below is held
  EXPECT_EQ(names.Take("Clones/Tile_1"), "Clones/Tile_1_3");
  for (int i = 0; i < kNames; ++i) ASSERT_EQ(firstTaken[i], "Clones/Tile_" + std::to_string(i + 1)) << i;
}

TEST(ObjSafeName, ReplacesWhatWouldBreakALine) {
  const struct {
    std::string name;
    std::string safe;
  } cases[] = {{"Oak tree", "Oak_tree"}, {"a\tb\r\nc", "a_b__c"}, {"", "fallback"}, {"Äste", "Äste"}};
  for (const auto& c : cases) EXPECT_EQ(ObjSafeName(c.name, "fallback"), c.safe) << c.name;
}

}  // namespace
}  // namespace vxhost
