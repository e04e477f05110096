// Wavefront OBJ and MTL text for exported meshes.
//
// The OBJ text is cut into pieces (the file's header, an object's "o" line, a run of its points, texture
// coordinates or faces) that can each be formatted on their own, in any order and on any thread, because
// every piece knows where its object's indices start. Written in order, the pieces give the same file
// whatever the number of threads, and no more than a few pieces need to be held at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app_error.h"
#include "material_export.h"
#include "mesh_export.h"
#include "text_chunk.h"

namespace vxhost {

// A name made safe for one OBJ or MTL line: whitespace and control characters become '_'; an empty
// name becomes `fallback`.
std::string ObjSafeName(const std::string& name, const std::string& fallback);

// The OBJ text: "mtllib `mtlFileName`", then per mesh an "o" line with its name, its world-space points
// ("v"), texture coordinates ("vt", one per polygon corner, v flipped so images read upright) and faces,
// which are grouped ("g") by the first polygon selection holding them; faces in no selection are grouped
// under the mesh's name, each group with its material ("usemtl"). Each group's faces are written in one
// run, groups in the order of their first face: a mesh whose groups interleave (leaves shuffled among
// several materials) is written group by group, each face keeping its own points and texture
// coordinates. A triangle (c == d) is written with three corners. Numbers are written as printf("%.9g")
// writes them.
// Where the text of some meshes goes in a file written in parts, one run of meshes after another: whether
// it begins the file (and so writes the header) and the OBJ indices its first point and texture
// coordinate take. The parts written in order are the file one text of all meshes gives.
struct ObjPosition {
  bool fileStart = true;
  std::int64_t nextPoint = 1;  // OBJ indices count from 1 across the whole file
  std::int64_t nextUv = 1;
};

class ObjText {
 public:
  // `meshes` must outlive this object.
  ObjText(const std::vector<ExportedMesh>& meshes, const std::string& mtlFileName, const ObjPosition& from = {});

  // Where the text of the meshes that follow these goes.
  const ObjPosition& End() const { return end_; }

  std::size_t PieceCount() const { return pieces_.size(); }
  // Appends piece `index` to `out`. A point or texture coordinate that is not a finite number is never
  // written: the piece then fails (kExitRuntime), naming the scene object the mesh belongs to.
  AppError FormatPiece(std::size_t index, TextChunk& out) const;
  // The mesh piece `index` belongs to; nullptr for the file's header.
  const ExportedMesh* MeshOfPiece(std::size_t index) const;

 private:
  enum class Part { kFileHeader, kObjectHeader, kPoints, kUvs, kFaces };
  struct Piece {
    Part part;
    std::size_t mesh;
    std::int64_t begin;  // the first point or polygon of the run
    std::int64_t end;
  };
  struct MeshLayout {
    std::string name;
    std::int64_t firstPoint;  // the OBJ index of its first point and first texture coordinate
    std::int64_t firstUv;
    std::vector<std::string> groupHeaders;  // "g ...\nusemtl ...\n" for faces in no selection, then per selection
    // The polygons in the order they are written, when that is not their own order (groups interleave).
    std::vector<std::int32_t> faceOrder;
  };

  void AddRuns(Part part, std::size_t mesh, std::int64_t count, std::int64_t perPiece);
  AppError FormatPoints(const Piece& piece, TextChunk& out) const;
  AppError FormatUvs(const Piece& piece, TextChunk& out) const;
  void FormatFaces(const Piece& piece, TextChunk& out) const;

  const std::vector<ExportedMesh>& meshes_;
  std::string fileHeader_;
  std::vector<MeshLayout> layouts_;
  std::vector<Piece> pieces_;
  ObjPosition end_;
};

// The whole OBJ text of `meshes` in `out`, for callers that want it in memory.
AppError FormatObj(const std::vector<ExportedMesh>& meshes, const std::string& mtlFileName, std::string& out);

// The MTL text: the default material, then `materials` with their colour and image ("map_Kd"). A colour
// that is not finite fails (kExitRuntime), naming its material.
AppError FormatMtl(const std::vector<ExportedMaterial>& materials, std::string& out);

}  // namespace vxhost
