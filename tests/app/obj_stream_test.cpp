// An OBJ file streamed in runs of meshes: whatever the runs and the number of threads, the file is the
// text of all the meshes at once (the indices of later runs go on from the earlier ones).
#include "obj_stream.h"

#include <gtest/gtest.h>

#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "host/tags.h"
#include "host/uvw_tag.h"
#include "input_geometry.h"
#include "program_runner.h"

namespace vxhost {
namespace {

enum class Shading { kFlat, kSmooth, kSmoothWithinAngle };

// A grid folded up along its middle (so a limit angle splits the normals there), with texture
// coordinates from where each corner lies (neighbouring faces share them) and the given shading.
std::unique_ptr<host::PolygonObject> Grid(int segments, bool withUvs, Shading shading) {
  std::unique_ptr<host::PolygonObject> grid = MakeGrid(10.0, 10.0, segments, segments);
  for (host::Vector& p : grid->Points()) p.y = p.x > 0 ? p.x : 0;
  if (withUvs) {
    const host::Vector* points = grid->GetPointR();
    const auto uvOf = [points](std::int32_t point) {
      return host::Vector{points[point].x / 10 + 0.5, points[point].z / 10 + 0.5, 0};
    };
    auto uvw = host::UVWTag::Alloc(grid->GetPolygonCount());
    for (std::int32_t i = 0; i < grid->GetPolygonCount(); ++i) {
      const host::Polygon& q = grid->GetPolygonR()[i];
      uvw->Set(i, {uvOf(q.a), uvOf(q.b), uvOf(q.c), uvOf(q.d)});
    }
    grid->InsertTag(std::move(uvw));
  }
  if (shading != Shading::kFlat) {
    host::BaseTag* phong = host::MakePhongTag(*grid);
    if (shading == Shading::kSmoothWithinAngle) {
      phong->Data().SetBool(host::HOST_PHONG_ANGLE_LIMIT, true);
      phong->Data().SetFloat(host::HOST_PHONG_ANGLE, 0.5);
    }
  }
  return grid;
}

// Textured and plain, flat and smooth (a normal per point, or per corner within a limit angle), one mesh
// large enough to be cut into several pieces of points, texture coordinates, normals and faces, a mesh
// written twice, and a scale.
TEST(ObjStream, MeshesWrittenRunByRunGiveTheFileOfOneRun) {
  const auto textured = Grid(3, true, Shading::kFlat);
  const auto plain = Grid(2, false, Shading::kFlat);
  const auto large = Grid(200, true, Shading::kSmooth);
  const auto creased = Grid(4, true, Shading::kSmoothWithinAngle);
  const auto smoothPlain = Grid(2, false, Shading::kSmooth);
  host::BaseObject owner(host::HOST_NULL_OBJECT);
  const std::vector<ExportedMesh> meshes = {ExportPolygons(*textured, host::Matrix{}, "A", owner),
                                            ExportPolygons(*plain, host::Matrix{{0, 1, 0}}, "B", owner),
                                            ExportPolygons(*large, host::Matrix{{2, 0, 0}}, "C", owner),
                                            ExportPolygons(*creased, host::Matrix{}, "D", owner),
                                            ExportPolygons(*smoothPlain, host::Matrix{}, "E", owner),
                                            ExportPolygons(*textured, host::Matrix{}, "A", owner)};
  for (const double scale : {1.0, 0.01}) {
    std::string whole;
    ASSERT_FALSE(FormatObj(meshes, "scene.mtl", whole, scale).Failed());
    const auto firstFaceOf = [&whole](const std::string& name) {
      const std::size_t at = whole.find("\nf ", whole.find("\no " + name + "\n")) + 1;
      return whole.substr(at, whole.find('\n', at) - at);
    };
    // Corners naming a point, texture coordinate and normal, and a point and normal.
    ASSERT_TRUE(std::regex_match(firstFaceOf("D"), std::regex("f( \\d+/\\d+/\\d+){4}"))) << firstFaceOf("D");
    ASSERT_TRUE(std::regex_match(firstFaceOf("E"), std::regex("f( \\d+//\\d+){4}"))) << firstFaceOf("E");
    ScratchFolder folder;
    const std::string path = (folder.Path() / "scene.obj").string();
    for (const unsigned jobs : {1u, 4u}) {
      // Runs cut before every mesh, an empty run first and one between the cuts; each written in its turn,
      // or its text left to the threads while the next one is laid out.
      for (const bool overlapped : {false, true}) {
        for (std::size_t cut = 0; cut <= meshes.size(); ++cut) {
          FileSink sink;
          ASSERT_FALSE(sink.Open(path, "scene.obj").Failed());
          ObjStream stream(sink, path, "scene.mtl", scale, jobs, false);
          const std::vector<ExportedMesh> before(meshes.begin(), meshes.begin() + static_cast<std::ptrdiff_t>(cut));
          const std::vector<ExportedMesh> after(meshes.begin() + static_cast<std::ptrdiff_t>(cut), meshes.end());
          for (const std::vector<ExportedMesh>* run : {&before, &after}) {
            if (overlapped) {
              ASSERT_FALSE(stream.WriteOverlapped({}, 0, 100, {}).Failed());
              ASSERT_FALSE(stream.WriteOverlapped(*run, 0, 100, {}).Failed());
            } else {
              ASSERT_FALSE(stream.Write({}).Failed());
              ASSERT_FALSE(stream.Write(*run).Failed());
            }
          }
          ASSERT_FALSE(stream.Finish().Failed());
          ASSERT_FALSE(sink.Close().Failed());
          EXPECT_TRUE(ReadWholeFile(path) == whole)
              << jobs << " jobs, cut before mesh " << cut << ", scale " << scale << (overlapped ? ", overlapped" : "");
        }
      }
    }
  }
}

// Many small meshes go to the threads several to a batch, and are laid out some thousands at a time: the
// file is still the one text of them all, and a point that is not finite in a mesh deep inside a later
// batch fails the run, naming that mesh.
TEST(ObjStream, ManySmallMeshesGiveTheFileOfOneRunAndTheirFailures) {
  constexpr int kMeshes = 20000;
  const auto tile = Grid(1, true, Shading::kSmooth);
  const auto broken = Grid(1, false, Shading::kFlat);
  broken->Points()[2].y = std::numeric_limits<double>::quiet_NaN();
  host::BaseObject owner(host::HOST_NULL_OBJECT);
  std::vector<ExportedMesh> meshes;
  UniqueObjectNames names;  // keeps the meshes' names
  for (int i = 0; i < kMeshes; ++i) {
    meshes.push_back(
        ExportPolygons(*tile, host::Matrix{{double(i), 0, 0}}, names.Take("Tile_" + std::to_string(i)), owner));
  }
  std::string whole;
  ASSERT_FALSE(FormatObj(meshes, "scene.mtl", whole).Failed());
  ScratchFolder folder;
  const std::string path = (folder.Path() / "scene.obj").string();
  for (const unsigned jobs : {1u, 2u, 4u}) {
    FileSink sink;
    ASSERT_FALSE(sink.Open(path, "scene.obj").Failed());
    ASSERT_FALSE(ObjStream(sink, path, "scene.mtl", 1.0, jobs, false).Write(meshes).Failed());
    ASSERT_FALSE(sink.Close().Failed());
    EXPECT_TRUE(ReadWholeFile(path) == whole) << jobs << " jobs";
  }
  host::BaseObject brokenOwner(host::HOST_NULL_OBJECT);
  meshes[kMeshes - 3000] = ExportPolygons(*broken, host::Matrix{}, "Cracked", brokenOwner);
  for (const unsigned jobs : {1u, 4u}) {
    FileSink sink;
    ASSERT_FALSE(sink.Open(path, "scene.obj").Failed());
    const AppError e = ObjStream(sink, path, "scene.mtl", 1.0, jobs, false).Write(meshes);
    EXPECT_TRUE(e.Failed()) << jobs << " jobs";
    EXPECT_NE(e.message.find("'Cracked' has a point that is not a finite number (point 2"), std::string::npos)
        << e.message;
  }
  // Text left to the threads fails the call that writes it (the next one, or the one that finishes), and
  // what follows is not written.
  const std::vector<ExportedMesh> cracked(meshes.end() - 3001, meshes.end());
  const std::vector<ExportedMesh> sound(meshes.begin(), meshes.begin() + 100);
  for (const unsigned jobs : {1u, 4u}) {
    FileSink sink;
    ASSERT_FALSE(sink.Open(path, "scene.obj").Failed());
    ObjStream stream(sink, path, "scene.mtl", 1.0, jobs, false);
    AppError e = stream.WriteOverlapped(sound, 0, 50, {});
    ASSERT_FALSE(e.Failed()) << e.message;
    e = stream.WriteOverlapped(cracked, 50, 100, {});
    if (!e.Failed()) e = stream.WriteOverlapped(sound, 50, 100, {});
    if (!e.Failed()) e = stream.Finish();
    EXPECT_TRUE(e.Failed()) << jobs << " jobs";
    EXPECT_NE(e.message.find("'Cracked' has a point that is not a finite number (point 2"), std::string::npos)
        << e.message;
    ASSERT_FALSE(sink.Close().Failed());
    EXPECT_EQ(ReadWholeFile(path).find("\no Tile_0\n", 1000), std::string::npos)
        << "no mesh after the failure, " << jobs << " jobs";
  }
}

}  // namespace
}  // namespace vxhost
