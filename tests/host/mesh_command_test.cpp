/*
 * Joins small hierarchies of one-quad meshes and checks what the single resulting mesh carries
 * over. The root goes in through the command data and the joined mesh comes back in its result
 * list. Points and polygons are laid end to end from parent to child, so point indices, texture
 * coordinates and selected polygons all have to shift by what came before them.
 */
#include "host/mesh_command.h"

#include <gtest/gtest.h>

#include "host/selection_tag.h"
#include "host/uvw_tag.h"

namespace host {
namespace {

std::unique_ptr<PolygonObject> Quad(const std::string& name) {
  auto quad = PolygonObject::Alloc(4, 1);
  quad->Points() = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  quad->Polygons() = {{0, 1, 2, 3}};
  quad->SetName(name);
  return quad;
}

void AddSelection(PolygonObject& mesh, const std::string& name, std::int32_t polygon) {
  auto tag = std::make_unique<SelectionTag>();
  tag->SetName(name);
  tag->Select(polygon);
  mesh.InsertTag(std::move(tag));
}

// The cast skips tags of other kinds. The tag found still belongs to the mesh, so the pointer is
// good only while the mesh lives; null means no selection has that name.
const SelectionTag* SelectionNamed(const PolygonObject& mesh, const std::string& name) {
  for (const auto& tag : mesh.Tags()) {
    const auto* selection = dynamic_cast<const SelectionTag*>(tag.get());
    if (selection != nullptr && selection->GetName() == name) return selection;
  }
  return nullptr;
}

// A trunk with texture coordinates and a selection, a child without either (moved along x), and a
// grandchild with a selection of the trunk's name and one of its own.
TEST(MeshCommand, TheJoinKeepsTextureCoordinatesAndSelectionsByName) {
  std::unique_ptr<PolygonObject> trunk = Quad("Tree");
  auto uvw = UVWTag::Alloc(1);
  uvw->Set(0, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  trunk->InsertTag(std::move(uvw));
  AddSelection(*trunk, "trunk", 0);
  // The trunk owns the child from here on, and the returned pointer is only for reaching it.
  BaseObject* child = trunk->InsertUnderLast(Quad("Branches"));
  child->SetMl(Matrix{{10, 0, 0}});
  auto leaves = Quad("Leaves");
  auto leafUvw = UVWTag::Alloc(1);
  leafUvw->Set(0, {{0.5, 0.5, 0}, {1, 0.5, 0}, {1, 1, 0}, {0.5, 1, 0}});
  leaves->InsertTag(std::move(leafUvw));
  AddSelection(*leaves, "leaf1", 0);
  AddSelection(*leaves, "trunk", 0);
  child->InsertUnderLast(std::move(leaves));

  ModelingCommandData data;
  // The command gets a plain pointer, so the trunk stays owned here and has to outlive the call.
  data.object = trunk.get();
  ASSERT_TRUE(SendModelingCommand(ID_HOST_MESH_COMMAND, data));
  ASSERT_EQ(data.result.size(), 1u);
  const auto& joined = static_cast<const PolygonObject&>(*data.result[0]);
  EXPECT_EQ(joined.GetName(), "Tree");
  ASSERT_EQ(joined.GetPolygonCount(), 3);
  // The trunk's points take 0 to 3, the branches' 4 to 7 and the leaves' 8 to 11. Point 5 is the
  // branches' second point, (1, 0, 0), moved by 10 along x.
  EXPECT_EQ(joined.Points()[5], (Vector{11, 0, 0}));
  // The leaves' polygon {0, 1, 2, 3} is shifted by the eight points before it.
  EXPECT_EQ(joined.Polygons()[2], (Polygon{8, 9, 10, 11}));

  const UVWTag* joinedUvw = nullptr;
  for (const auto& tag : joined.Tags()) {
    if (const auto* found = dynamic_cast<const UVWTag*>(tag.get())) joinedUvw = found;
  }
  ASSERT_NE(joinedUvw, nullptr);
  ASSERT_EQ(joinedUvw->GetPolygonCount(), 3);
  EXPECT_EQ(joinedUvw->Get(0).c, (Vector{1, 1, 0}));
  EXPECT_EQ(joinedUvw->Get(1), UVWPolygon{});  // the branches had none
  EXPECT_EQ(joinedUvw->Get(2).a, (Vector{0.5, 0.5, 0}));

  const SelectionTag* trunkSelection = SelectionNamed(joined, "trunk");
  const SelectionTag* leafSelection = SelectionNamed(joined, "leaf1");
  ASSERT_NE(trunkSelection, nullptr);
  ASSERT_NE(leafSelection, nullptr);
  // Selections of one name are merged: polygon 0 of the trunk stays 0, and polygon 0 of the leaves
  // becomes 2 after the two polygons before it.
  EXPECT_EQ(trunkSelection->Selected(), (std::vector<std::int32_t>{0, 2}));
  EXPECT_EQ(leafSelection->Selected(), (std::vector<std::int32_t>{2}));
  EXPECT_EQ(joined.Tags().size(), 3u);  // one UVW tag and one selection per name
}

TEST(MeshCommand, AJoinWithoutTextureCoordinatesMakesNoUvwTag) {
  std::unique_ptr<PolygonObject> trunk = Quad("Tree");
  trunk->InsertUnderLast(Quad("Branches"));
  ModelingCommandData data;
  data.object = trunk.get();
  ASSERT_TRUE(SendModelingCommand(ID_HOST_MESH_COMMAND, data));
  const auto& joined = static_cast<const PolygonObject&>(*data.result[0]);
  EXPECT_EQ(joined.GetPolygonCount(), 2);
  // Neither mesh had a tag, so the join must not add an empty one.
  EXPECT_TRUE(joined.Tags().empty());
}

}  // namespace
}  // namespace host
