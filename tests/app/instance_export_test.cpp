// Instance objects in the written meshes: the reference at every placement, hidden objects left out,
// clone colours as materials.
#include <gtest/gtest.h>

#include "host/document.h"
#include "host/instance.h"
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
