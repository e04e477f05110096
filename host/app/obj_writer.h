// Wavefront OBJ and MTL text for exported meshes.
//
// The OBJ text is cut into pieces (the file's header, an object's "o" line, a run of its points, texture
// coordinates, normals or faces) that can each be formatted on their own, in any order and on any thread,
// because every piece knows where its object's indices start. Written in order, the pieces give the same file
// whatever the number of threads, and no more than a few pieces need to be held at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app_error.h"
#include "material_export.h"
#include "mesh_export.h"
#include "text_chunk.h"
#include "uv_index.h"
#include "vertex_normals.h"

namespace vxhost {

// Whether `name` is written as it is (ObjSafeName changes nothing): not empty, no whitespace or control
// character.
bool IsObjSafe(std::string_view name);
// A name made safe for one OBJ or MTL line: whitespace and control characters become '_'; an empty
// name becomes `fallback`.
std::string ObjSafeName(const std::string& name, const std::string& fallback);

// What the text of a mesh needs beyond the mesh itself, wherever it goes in the file: its distinct texture
// coordinates, the normals of a smooth mesh (per corner where its phong tag limits the angle, else per point)
// and the order its polygons are written in. It is the costly part of laying out a mesh's text, so it can be
// made on another thread, as soon as the mesh is built; it reads the mesh's geometry, which must outlive it.
struct MeshShape {
  // The shape of a flat mesh without texture coordinates whose faces are one group: it holds nothing.
  MeshShape() = default;
  explicit MeshShape(const ExportedMesh& mesh);
  // Whether the shape of `mesh` holds anything.
  static bool Needed(const ExportedMesh& mesh);

  UvIndex uvs;
  std::optional<CornerNormals> cornerNormals;
  std::optional<PointNormals> pointNormals;
  // The polygons in the order they are written, when that is not their own order (groups interleave).
  std::vector<std::int32_t> faceOrder;
};

// The shape of each of `meshes`, in their order.
std::vector<MeshShape> MeshShapes(std::span<const ExportedMesh> meshes);

// Where the text of some meshes goes in a file written in parts, one run of meshes after another: whether
// it begins the file (and so writes the header) and the OBJ indices its first point, texture coordinate
// and normal take. The parts written in order are the file one text of all meshes gives. (The meshes'
// names are made unique in the file before they get here: see CollectMeshes.)
struct ObjPosition {
  bool fileStart = true;
  std::int64_t nextPoint = 1;  // OBJ indices count from 1 across the whole file
  std::int64_t nextUv = 1;
  std::int64_t nextNormal = 1;
};

// The OBJ text: "mtllib `mtlFileName`", then per mesh an "o" line with its name, its smoothing ("s 1" for
// a mesh with a phong tag, "s off" for the rest), its world-space points ("v", times `scale`), its distinct
// texture coordinates ("vt", each once, v flipped so images read upright), the normals of a smooth mesh
// ("vn": one per point, or per distinct corner normal where the phong tag limits the angle) and faces,
// which are grouped ("g") by the first polygon selection holding them; faces in no selection are grouped
// under the mesh's name, each group with its material ("usemtl"). Each group's faces are written in one
// run, groups in the order of their first face: a mesh whose groups interleave (leaves shuffled among
// several materials) is written group by group, each face keeping its own points, texture coordinates and
// normals. A triangle (c == d) is written with three corners. Numbers are written as printf("%.9g")
// writes them.
class ObjText {
 public:
  // `meshes` must outlive this object. Points are multiplied by `scale`; the text goes at `from`. The
  // meshes' `shapes`, when made before (one per mesh), are taken over; otherwise they are made here.
  ObjText(std::span<const ExportedMesh> meshes, const std::string& mtlFileName, double scale = 1.0,
          const ObjPosition& from = {}, std::span<MeshShape> shapes = {});

  // Where the text of the meshes that follow these goes.
  const ObjPosition& End() const { return end_; }

  std::size_t PieceCount() const { return pieces_.size(); }
  // Appends piece `index` to `out`. A point, texture coordinate or normal that is not a finite number is
  // never written: the piece then fails (kExitRuntime), naming the scene object the mesh belongs to.
  AppError FormatPiece(std::size_t index, TextChunk& out) const;
  // The lines piece `index` writes (a header counts as one): what it costs to format, about.
  std::int64_t PieceLines(std::size_t index) const;
  // The mesh piece `index` belongs to; nullptr for the file's header.
  const ExportedMesh* MeshOfPiece(std::size_t index) const;

 private:
  enum class Part { kFileHeader, kObjectHeader, kPoints, kUvs, kNormals, kFaces };
  struct Piece {
    Part part;
    std::size_t mesh;
    std::int64_t begin;  // the first point or polygon of the run
    std::int64_t end;
  };
  struct MeshLayout {
    std::string safeName;  // the name as written, when that is not the mesh's own (empty: it is)
    std::int64_t firstPoint;  // the OBJ index of its first point, texture coordinate and normal
    std::int64_t firstUv;
    std::int64_t firstNormal;
    bool withUv;
    bool smooth;
    std::size_t shape;                          // in shapes_, or kNoShape: its shape holds nothing
    std::vector<std::string> selectionHeaders;  // "g ...\nusemtl ...\n" per selection
  };
  static constexpr std::size_t kNoShape = static_cast<std::size_t>(-1);

  // The mesh's name as written.
  std::string_view NameOf(std::size_t mesh) const;
  const MeshShape& ShapeOf(std::size_t mesh) const;
  void AddRuns(Part part, std::size_t mesh, std::int64_t count, std::int64_t perPiece);
  AppError FormatPoints(const Piece& piece, TextChunk& out) const;
  AppError FormatUvs(const Piece& piece, TextChunk& out) const;
  AppError FormatNormals(const Piece& piece, TextChunk& out) const;
  void FormatFaces(const Piece& piece, TextChunk& out) const;

  std::span<const ExportedMesh> meshes_;
  double scale_;
  std::string fileHeader_;
  std::vector<MeshLayout> layouts_;
  // Only the shapes that hold something: most clones of a scatter have none, and a slice lays out
  // thousands of them.
  std::vector<MeshShape> shapes_;
  std::vector<Piece> pieces_;
  ObjPosition end_;
};

// The whole OBJ text of `meshes` in `out`, for callers that want it in memory.
AppError FormatObj(const std::vector<ExportedMesh>& meshes, const std::string& mtlFileName, std::string& out,
                   double scale = 1.0);

// The MTL text: the line naming the OBJ it is written for (whose file name is `objFileName`;
// derived_names.h), the default material, then `materials`, each with its colour ("Kd"; white where it
// has a colour image, since readers multiply the two), its colour image ("map_Kd"), alpha image ("map_d")
// and bump image ("bump", with "-bm" and the strength where it has one). A colour or strength that is not
// finite fails (kExitRuntime), naming its material.
AppError FormatMtl(const std::vector<ExportedMaterial>& materials, const std::string& objFileName, std::string& out);

}  // namespace vxhost
