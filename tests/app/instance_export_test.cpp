// Instance objects in the written meshes: the reference at every placement, hidden objects left out,
// clone colours as materials.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/document.h"
#include "host/instance.h"
#include "host/material.h"
#include "host/selection_tag.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "mesh_export.h"

namespace vxhost {
namespace {

std::unique_ptr<host::PolygonObject> Triangle(const std::string& name) {
  auto mesh = host::PolygonObject::Alloc(3, 1);
  mesh->Points() = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  mesh->Polygons() = {{0, 1, 2, 2}};
  mesh->SetName(name);
  return mesh;
}

host::Matrix At(double x) { return {{x, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}; }

TEST(InstanceExport, AMultiInstanceWritesItsReferenceAtEveryMatrixAndHiddenObjectsAreSkipped) {
  host::BaseDocument document;
  host::BaseObject* root = document.InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  root->SetName("Root");
  root->SetMl(At(100));
  host::BaseObject* hidden = root->InsertUnderLast(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  hidden->SetRenderMode(host::HOST_MODE_OFF);
  host::BaseObject* reference = hidden->InsertUnderLast(Triangle("Leaf"));
  reference->SetMl(At(5000));  // the instance places the reference, not the reference's own matrix

  auto multi = host::AllocInstanceObject();
  multi->Data().SetInt32(host::HOST_INSTANCE_MODE, host::HOST_INSTANCE_MODE_MULTI);
  multi->SetReferenceObject(reference);
  multi->SetMl(At(10));
  multi->SetInstanceMatrices({At(1), At(2), At(3)});
  multi->SetInstanceColors({{1, 0, 0}, {0, 1, 0}});
  root->InsertUnderLast(std::move(multi));
  auto single = host::AllocInstanceObject();
  single->SetReferenceObject(reference);
  single->SetColorProperties({host::HOST_COLOR_USAGE_OWN, {0, 0, 1}, false});
  root->InsertUnderLast(std::move(single));

  UniqueObjectNames namesInFile;
  const std::vector<ExportedMesh> meshes = CollectMeshes(document, namesInFile);
  ASSERT_EQ(meshes.size(), 4u);
  EXPECT_EQ(meshes[0].world.offset.x, 111.0);
  EXPECT_EQ(meshes[2].world.offset.x, 113.0);
  EXPECT_EQ(meshes[3].world.offset.x, 100.0);
  EXPECT_EQ(meshes[0].name, "Leaf_1");
  EXPECT_EQ(meshes[2].name, "Leaf_3");
  // Numbered per scene object (this instance is one of its own), then made unique within the file.
  EXPECT_EQ(meshes[3].name, "Leaf_1_2");
  EXPECT_EQ(meshes[0].material, "clone_ff0000");
  EXPECT_EQ(meshes[1].material, "clone_00ff00");
  EXPECT_EQ(meshes[2].material, "");  // no colour for the third matrix
  EXPECT_EQ(meshes[3].material, "clone_0000ff");
  const std::vector<ExportedMaterial> materials = CloneColourMaterials(meshes);
  ASSERT_EQ(materials.size(), 3u);
  EXPECT_EQ(materials[2].name, "clone_0000ff");
  EXPECT_EQ(materials[2].color, (host::Vector{0, 0, 1}));
}

// Every clone of a mesh keeps what its tags give it (material, selections, smoothing) over the clone's
// colour; a reference with parts is written part by part at every clone; a reference hidden in renders
// writes nothing. Each instance is a scene object of its own, which its meshes belong to.
TEST(InstanceExport, EveryCloneKeepsItsReferencesTagsAndAReferenceWithPartsIsWrittenWhole) {
  host::BaseDocument document;
  host::BaseMaterial* rock = document.InsertMaterial(host::AllocMaterial(host::HOST_STANDARD_MATERIAL));
  rock->SetName("Rock");
  host::BaseObject* sources = document.InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  sources->SetRenderMode(host::HOST_MODE_OFF);
  host::BaseObject* stone = sources->InsertUnderLast(Triangle("Stone"));
  auto texture = std::make_unique<host::BaseTag>(host::HOST_TEXTURE_TAG);
  texture->Data().SetLink(host::HOST_TEXTURE_MATERIAL, rock->AsLink());
  stone->InsertTag(std::move(texture));
  stone->InsertTag(std::make_unique<host::BaseTag>(host::HOST_PHONG_TAG));
  auto selection = std::make_unique<host::SelectionTag>();
  selection->SetName("top");
  selection->Select(0);
  stone->InsertTag(std::move(selection));
  host::BaseObject* pair = sources->InsertUnderLast(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  pair->SetName("Pair");
  pair->InsertUnderLast(Triangle("Left"));
  pair->InsertUnderLast(Triangle("Right"))->SetMl(At(7));
  host::BaseObject* hidden = sources->InsertUnderLast(Triangle("Hidden"));
  hidden->SetRenderMode(host::HOST_MODE_OFF);

  host::BaseObject* root = document.InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  root->SetName("Root");
  std::vector<const host::BaseObject*> instances;
  for (host::BaseObject* reference : {stone, pair, hidden, stone}) {
    auto multi = host::AllocInstanceObject();
    multi->Data().SetInt32(host::HOST_INSTANCE_MODE, host::HOST_INSTANCE_MODE_MULTI);
    multi->SetReferenceObject(reference);
    multi->SetInstanceMatrices({At(1), At(2)});
    multi->SetInstanceColors({{1, 0, 0}, {0, 1, 0}});
    instances.push_back(root->InsertUnderLast(std::move(multi)));
  }

  UniqueObjectNames namesInFile;
  const std::vector<ExportedMesh> meshes = CollectMeshes(document, namesInFile);
  const struct {
    std::string_view name;
    double x;
    std::string material;
    std::size_t selections;
    bool smooth;
    std::size_t instance;
  } expected[] = {{"Stone_1", 1, "Rock", 1, true, 0},        {"Stone_2", 2, "Rock", 1, true, 0},
                  {"Left_1", 1, "clone_ff0000", 0, false, 1}, {"Right_1", 8, "clone_ff0000", 0, false, 1},
                  {"Left_2", 2, "clone_00ff00", 0, false, 1}, {"Right_2", 9, "clone_00ff00", 0, false, 1},
                  {"Stone_1_2", 1, "Rock", 1, true, 3},       {"Stone_2_2", 2, "Rock", 1, true, 3}};
  ASSERT_EQ(meshes.size(), std::size(expected));
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    EXPECT_EQ(meshes[i].name, expected[i].name) << i;
    EXPECT_EQ(meshes[i].world.offset.x, expected[i].x) << i;
    EXPECT_EQ(meshes[i].material, expected[i].material) << i;
    EXPECT_EQ(meshes[i].cloneColor.has_value(), expected[i].material.starts_with("clone_")) << i;
    EXPECT_EQ(meshes[i].selections.size(), expected[i].selections) << i;
    EXPECT_EQ(meshes[i].smoothing.smooth, expected[i].smooth) << i;
    EXPECT_EQ(meshes[i].source, instances[expected[i].instance]) << i;
  }
}

// Clone names and the names of scene objects around them take one another's in the order they are
// listed: a name a clone would take first is numbered on, and so is a later object's name that a clone
// took; a reference whose name ends in a number numbers its clones after it.
TEST(InstanceExport, ClonesAndSceneObjectsTakeTheirNamesInTurn) {
  host::BaseDocument document;
  host::BaseObject* sources = document.InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  sources->SetRenderMode(host::HOST_MODE_OFF);
  host::BaseObject* leaf = sources->InsertUnderLast(Triangle("Leaf"));
  host::BaseObject* tile = sources->InsertUnderLast(Triangle("Tile_9"));
  host::BaseObject* root = document.InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  const auto mesh = [root](const std::string& name) { root->InsertUnderLast(Triangle(name)); };
  const auto clones = [root](host::BaseObject* reference, int count) {
    auto multi = host::AllocInstanceObject();
    multi->Data().SetInt32(host::HOST_INSTANCE_MODE, host::HOST_INSTANCE_MODE_MULTI);
    multi->SetReferenceObject(reference);
    multi->SetInstanceMatrices(host::InstanceMatrixList(static_cast<std::size_t>(count), At(1)));
    root->InsertUnderLast(std::move(multi));
  };
  mesh("Leaf_2");
  clones(leaf, 3);
  mesh("Leaf_3");
  mesh("Leaf_2_2");
  clones(tile, 2);
  mesh("Tile_9");
  mesh("Tile_9_1");
  clones(leaf, 2);
  mesh("Leaf");
  mesh("Leaf");

  UniqueObjectNames namesInFile;
  std::vector<std::string_view> names;
  for (const ExportedMesh& written : CollectMeshes(document, namesInFile)) names.push_back(written.name);
  const std::vector<std::string_view> expected = {
      "Leaf_2", "Leaf_1", "Leaf_2_2", "Leaf_3",   "Leaf_3_2",   "Leaf_2_2_2", "Tile_9_1", "Tile_9_2",
      "Tile_9", "Tile_9_1_2", "Leaf_1_2", "Leaf_2_3", "Leaf", "Leaf_4"};
  EXPECT_EQ(names, expected);
}

TEST(InstanceExport, AnInstanceWithoutItsReferenceWritesNothing) {
  host::BaseDocument document;
  auto instance = host::AllocInstanceObject();
  instance->Data().SetLink(host::HOST_INSTANCE_REFERENCE, host::Link{123456789});
  document.InsertObject(std::move(instance));
  UniqueObjectNames namesInFile;
  EXPECT_TRUE(CollectMeshes(document, namesInFile).empty());
  EXPECT_EQ(ColourMaterialName({2.0, -1.0, 0.5}), "clone_ff0080");
}

}  // namespace
}  // namespace vxhost
