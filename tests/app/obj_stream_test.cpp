// An OBJ file streamed in runs of meshes: whatever the runs and the number of threads, the file is the
// text of all the meshes at once (the indices of later runs go on from the earlier ones).
#include "obj_stream.h"

#include <gtest/gtest.h>

#include "host/uvw_tag.h"
#include "input_geometry.h"
#include "program_runner.h"

namespace vxhost {
namespace {

std::unique_ptr<host::PolygonObject> Grid(int segments, bool withUvs) {
  std::unique_ptr<host::PolygonObject> grid = MakeGrid(10.0, 10.0, segments, segments);
  if (withUvs) {
    auto uvw = host::UVWTag::Alloc(grid->GetPolygonCount());
    for (std::int32_t i = 0; i < grid->GetPolygonCount(); ++i) uvw->Set(i, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0.5, 0}});
    grid->InsertTag(std::move(uvw));
  }
  return grid;
}

TEST(ObjStream, MeshesWrittenRunByRunGiveTheFileOfOneRun) {
  const auto textured = Grid(3, true);
  const auto plain = Grid(2, false);
  const auto large = Grid(200, true);  // cut into several pieces
  host::BaseObject owner(host::HOST_NULL_OBJECT);
  const std::vector<ExportedMesh> meshes = {
      ExportPolygons(*textured, host::Matrix{}, "A", owner), ExportPolygons(*plain, host::Matrix{{0, 1, 0}}, "B", owner),
      ExportPolygons(*large, host::Matrix{{2, 0, 0}}, "C", owner), ExportPolygons(*textured, host::Matrix{}, "D", owner)};
  std::string whole;
  ASSERT_FALSE(FormatObj(meshes, "scene.mtl", whole).Failed());
  ScratchFolder folder;
  const std::string path = (folder.Path() / "scene.obj").string();
  for (const unsigned jobs : {1u, 4u}) {
    // Runs cut before every mesh, an empty run first and one between the cuts.
    for (std::size_t cut = 0; cut <= meshes.size(); ++cut) {
      FileSink sink;
      ASSERT_FALSE(sink.Open(path, "scene.obj").Failed());
      ObjStream stream(sink, path, "scene.mtl", jobs, false);
      const std::vector<ExportedMesh> before(meshes.begin(), meshes.begin() + static_cast<std::ptrdiff_t>(cut));
      const std::vector<ExportedMesh> after(meshes.begin() + static_cast<std::ptrdiff_t>(cut), meshes.end());
      for (const std::vector<ExportedMesh>* run : {&before, &after}) {
        ASSERT_FALSE(stream.Write({}).Failed());
        ASSERT_FALSE(stream.Write(*run).Failed());
      }
      ASSERT_FALSE(sink.Close().Failed());
      EXPECT_EQ(ReadWholeFile(path), whole) << jobs << " jobs, cut before mesh " << cut;
    }
  }
}

}  // namespace
}  // namespace vxhost
