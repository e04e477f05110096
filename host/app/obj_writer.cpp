/*
 * Turns meshes and materials into OBJ and MTL text. The ObjText constructor does everything that
 * depends on order: it walks the meshes once, takes or makes their shapes, fixes where each one's
 * points, texture coordinates and normals start counting, and lists the pieces in file order.
 * FormatPiece then only reads that layout, so pieces can be formatted side by side as long as each
 * call has a chunk of its own. Numbers are checked while a piece is formatted, so a bad one shows
 * up as that piece's error and not when the text is laid out. FormatObj runs all the pieces in
 * order into one chunk; FormatMtl is separate and shares the name of the default material with the
 * face groups.
 */
#include "obj_writer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <span>

#include "derived_names.h"
#include "host/thread_kept.h"
#include "quoted_input.h"

namespace vxhost {
namespace {

// Elements per piece: about a megabyte of text each, small enough to hold a few per thread.
constexpr std::int64_t kPointsPerPiece = 1 << 15;
constexpr std::int64_t kUvsPerPiece = 1 << 15;
// Half as many as points: a face line can hold twelve numbers where a point line holds three.
constexpr std::int64_t kFacesPerPiece = 1 << 14;

constexpr std::size_t kPointLineChars = 3 * (TextChunk::kMaxNumberChars + 1) + 2;
constexpr std::size_t kUvLineChars = 2 * (TextChunk::kMaxNumberChars + 1) + 3;
// The longest face: 'f' and the newline, and four corners of a space, three numbers and two
// slashes, with one character to spare per corner.
constexpr std::size_t kFaceLineChars = 4 * (3 * TextChunk::kMaxNumberChars + 4) + 2;

// What ShapeOf answers for a mesh laid out with kNoShape. It returns a reference, so the empty
// shape has to outlive the call, and it is shared by every such mesh.
const MeshShape kEmptyShape;

// The normals of a run of points, in a list each thread keeps from one piece to the next: at 32,768
// points it is too large for the C heap's own blocks, and a list mapped afresh for every piece costs its
// page faults and, once several threads run, a stop of every core the process runs on to unmap it.
struct RunNormals {
  std::vector<host::Vector> values;
};

bool Finite(const host::Vector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Names the scene object the mesh belongs to, and the mesh when it has a name of its own (the rock's "Rock",
// a clone's numbered name).
AppError NotFinite(const ExportedMesh& mesh, const char* what, std::int64_t index) {
  // A mesh without a source object, or whose source has no name, is reported under its own name.
  // The index in the message counts from 0 within the mesh, unlike the indices in the file; for a
  // texture coordinate it is a corner's number.
  const bool owned = mesh.source != nullptr && !mesh.source->GetName().empty();
  const std::string object(owned ? std::string_view(mesh.source->GetName()) : mesh.name);
  const std::string of = object == mesh.name ? "the object" : "its mesh " + QuotedInput(std::string(mesh.name));
  return Fail(kExitRuntime, QuotedInput(object) + " has a " + what + " that is not a finite number (" + what + " " +
                                std::to_string(index) + " of " + of + "); nothing was written");
}

// A path kept on one line: control characters become '_' (spaces stay, as image paths have them).
std::string OneLine(const std::string& text) {
  std::string line;
  // The cast matters: std::iscntrl is undefined for a negative value, which a byte above 0x7f
  // gives where char is signed.
  for (const char c : text) line += std::iscntrl(static_cast<unsigned char>(c)) ? '_' : c;
  return line;
}

// The group of polygon `index`: the first selection holding it, or -1.
int GroupOf(const ExportedMesh& mesh, std::int64_t index) {
  // Where selections overlap, the earliest in the list wins. GroupedFaceOrder and FormatFaces both
  // ask here, so the order of the faces and the headers written between them agree.
  for (std::size_t s = 0; s < mesh.selections.size(); ++s) {
    if (mesh.selections[s].tag->IsSelected(static_cast<std::int32_t>(index))) return static_cast<int>(s);
  }
  return -1;
}

// The polygons of `mesh` group by group, groups in the order of their first polygon, polygons in their
// own order within a group; empty when every group's polygons already follow each other.
std::vector<std::int32_t> GroupedFaceOrder(const ExportedMesh& mesh) {
  if (mesh.selections.empty()) return {};  // one group
  const std::int64_t count = mesh.PolygonCount();
  // Slot 0 counts the polygons in no selection (group -1), slot s + 1 those of selection s.
  std::vector<std::int64_t> sizes(mesh.selections.size() + 1, 0);  // by group + 1
  std::vector<std::size_t> firstSeen;                              // groups + 1, by their first polygon
  int previous = -2;
  bool interleaved = false;
  for (std::int64_t i = 0; i < count; ++i) {
    const int group = GroupOf(mesh, i);
    const auto slot = static_cast<std::size_t>(group + 1);
    if (sizes[slot] == 0) {
      firstSeen.push_back(slot);
    } else if (group != previous) {
      // The group was seen before but another came in between: groups 0, 1, 0 interleave at the
      // third polygon, while 0, 0, 1 never do.
      interleaved = true;
    }
    ++sizes[slot];
    previous = group;
  }
  if (!interleaved) return {};
  // Each group gets a block of places, blocks in the order the groups first appear. Polygons of
  // groups 1, -1, 1, 0 give firstSeen {2, 0, 1}, so slot 2 starts at 0, slot 0 at 2 and slot 1 at
  // 3, and the order comes out as {0, 2, 1, 3}.
  std::vector<std::int64_t> next(sizes.size(), 0);  // by group + 1: where its next polygon goes
  std::int64_t start = 0;
  for (const std::size_t slot : firstSeen) {
    next[slot] = start;
    start += sizes[slot];
  }
  std::vector<std::int32_t> order(static_cast<std::size_t>(count));
  // This pass must find the same groups as the counting pass: the blocks are exactly as long as
  // the counts, and a polygon that changed group would run into the next block.
  for (std::int64_t i = 0; i < count; ++i) {
    const auto slot = static_cast<std::size_t>(GroupOf(mesh, i) + 1);
    order[static_cast<std::size_t>(next[slot]++)] = static_cast<std::int32_t>(i);
  }
  return order;
}

// Writes `normals`, the normals from `first` on.
AppError WriteNormals(const ExportedMesh& mesh, std::span<const host::Vector> normals, std::int64_t first,
                      TextChunk& out) {
  char* at = out.Room(normals.size() * kPointLineChars);
  for (std::size_t i = 0; i < normals.size(); ++i) {
    const host::Vector& n = normals[i];
    // Reported by its number in the mesh, not in the run: the third normal of a run from 32,768 on
    // is normal 32,770.
    if (!Finite(n)) return NotFinite(mesh, "normal", first + static_cast<std::int64_t>(i));
    at = WriteRealsLine(at, "vn", {n.x, n.y, n.z});
  }
  out.Advance(at);
  return {};
}

// A whitespace or control character in the C locale, the program's: every code up to the space, and DEL.
bool UnsafeInName(char c) {
  // Compared unsigned, so that the bytes of UTF-8 letters, negative in a signed char, do not count
  // as below the space and names keep them.
  const auto u = static_cast<unsigned char>(c);
  return u <= ' ' || u == 0x7f;
}

// Starts a group of faces: its name and material (empty: the default one).
void AppendGroupHeader(std::string_view group, const std::string& material, TextChunk& out) {
  // Both names go out as given. The group's must already be safe for a line, and the material's
  // must be spelled exactly as in the "newmtl" line FormatMtl writes, or readers will not find it.
  out.Append("g ");
  out.Append(group);
  out.Append("\nusemtl ");
  out.Append(material.empty() ? std::string_view(kDefaultMaterialName) : std::string_view(material));
  out.Append("\n");
}

// Made once per selection when the mesh is laid out; FormatFaces then copies the finished text, in
// whichever pieces need it.
std::string GroupHeader(const std::string& group, const std::string& material) {
  TextChunk header;
  AppendGroupHeader(group, material, header);
  return std::string(header.View());
}

}  // namespace

bool IsObjSafe(std::string_view name) { return !name.empty() && std::none_of(name.begin(), name.end(), UnsafeInName); }

// Replaces byte for byte, so "my rock" becomes "my_rock" and a name of two spaces becomes "__",
// not the fallback. The fallback is returned unchanged and must be safe itself.
std::string ObjSafeName(const std::string& name, const std::string& fallback) {
  if (name.empty()) return fallback;
  std::string safe = name;
  std::replace_if(safe.begin(), safe.end(), UnsafeInName, '_');
  return safe;
}

MeshShape::MeshShape(const ExportedMesh& mesh)
    : uvs(mesh.uvw != nullptr ? UvIndex(*mesh.uvw, mesh.geometry->GetPolygonR()) : UvIndex()),
      faceOrder(GroupedFaceOrder(mesh)) {
  const Smoothing& smoothing = mesh.smoothing;
  if (smoothing.smooth && smoothing.limitAngle) {
    cornerNormals.emplace(*mesh.geometry, mesh.world, *smoothing.limitAngle);
  } else if (smoothing.smooth) {
    // The run length has to be the one AddRuns cuts normals by, since FormatNormals finds its run
    // by dividing the piece's first point by kPointsPerPiece.
    pointNormals.emplace(*mesh.geometry, mesh.world, kPointsPerPiece);
  }
}

// Must be true whenever the constructor would fill something in: a mesh refused here gets the
// empty shape, and FormatNormals would then find no normals for a smooth one. Selections count
// even where the face order turns out empty.
bool MeshShape::Needed(const ExportedMesh& mesh) {
  return mesh.uvw != nullptr || !mesh.selections.empty() || mesh.smoothing.smooth;
}

// Includes the shapes that hold nothing, because ObjText takes them by the mesh's place in the
// list.
std::vector<MeshShape> MeshShapes(std::span<const ExportedMesh> meshes) {
  std::vector<MeshShape> shapes;
  shapes.reserve(meshes.size());
  for (const ExportedMesh& mesh : meshes) shapes.emplace_back(mesh);
  return shapes;
}

ObjText::ObjText(std::span<const ExportedMesh> meshes, const std::string& mtlFileName, double scale,
                 const ObjPosition& from, std::span<MeshShape> shapes)
    : meshes_(meshes),
      scale_(scale),
      fileHeader_("# written by vxhost\nmtllib " + ObjSafeName(mtlFileName, "scene.mtl") + "\n") {
  layouts_.reserve(meshes.size());
  pieces_.reserve(1 + 4 * meshes.size());  // a small mesh's header, points, faces and maybe one more run
  if (from.fileStart) pieces_.push_back({Part::kFileHeader, 0, 0, 0});
  std::int64_t firstPoint = from.nextPoint;
  std::int64_t firstUv = from.nextUv;
  std::int64_t firstNormal = from.nextNormal;
  for (std::size_t m = 0; m < meshes.size(); ++m) {
    const ExportedMesh& mesh = meshes[m];
    const Smoothing& smoothing = mesh.smoothing;
    std::size_t shapeIndex = kNoShape;
    if (MeshShape::Needed(mesh)) {
      shapeIndex = shapes_.size();
      // Shapes that are passed in are picked by mesh index, so there must be one for each mesh,
      // needed or not. They are moved from, so the caller's are spent afterwards.
      shapes_.push_back(shapes.empty() ? MeshShape(mesh) : std::move(shapes[m]));
    }
    MeshLayout layout{IsObjSafe(mesh.name) ? std::string() : ObjSafeName(std::string(mesh.name), "object"),
                      firstPoint,
                      firstUv,
                      firstNormal,
                      mesh.uvw != nullptr,
                      smoothing.smooth,
                      shapeIndex,
                      {}};
    for (const ExportedSelection& s : mesh.selections) {
      // A selection without a material falls back to the mesh's, and where that is empty too, the
      // header names the default material.
      layout.selectionHeaders.push_back(
          GroupHeader(ObjSafeName(s.name, "selection"), s.material.empty() ? mesh.material : s.material));
    }
    layouts_.push_back(std::move(layout));
    // Only after the layout is pushed, since ShapeOf looks the shape up through it. The reference
    // is good for this round only: shapes_ may move its elements when the next one is added.
    const MeshShape& shape = ShapeOf(m);
    const auto uvCount = static_cast<std::int64_t>(shape.uvs.Values().size());
    const std::int64_t normalCount = !smoothing.smooth ? 0
                                     : shape.cornerNormals
                                         ? static_cast<std::int64_t>(shape.cornerNormals->Values().size())
                                         : mesh.PointCount();
    // An index that failed still gets a piece: the one that reports it.
    const bool uvsFailed = shape.uvs.Failed();
    pieces_.push_back({Part::kObjectHeader, m, 0, 0});
    AddRuns(Part::kPoints, m, mesh.PointCount(), kPointsPerPiece);
    if (uvsFailed) {
      // Pushed directly because AddRuns makes no piece for a count of 0. The empty range does no
      // harm: FormatUvs reports the failure before it looks at the range.
      pieces_.push_back({Part::kUvs, m, 0, 0});
    } else {
      AddRuns(Part::kUvs, m, uvCount, kUvsPerPiece);
    }
    AddRuns(Part::kNormals, m, normalCount, kPointsPerPiece);
    AddRuns(Part::kFaces, m, mesh.PolygonCount(), kFacesPerPiece);
    // OBJ indices run on through the file: after a first mesh of 8 points, the next one's points
    // start at 9. Texture coordinates and normals advance separately, as a mesh may have none.
    firstPoint += mesh.PointCount();
    firstUv += uvCount;
    firstNormal += normalCount;
  }
  // Not the file's start any more, so a text that goes on from here leaves out the header.
  end_ = {false, firstPoint, firstUv, firstNormal};
}

// Ranges are half-open and the last may be short: 40,000 points at 32,768 per piece give 0 to
// 32,768 and 32,768 to 40,000. A count of 0 gives no piece.
void ObjText::AddRuns(Part part, std::size_t mesh, std::int64_t count, std::int64_t perPiece) {
  for (std::int64_t begin = 0; begin < count; begin += perPiece) {
    pieces_.push_back({part, mesh, begin, std::min(count, begin + perPiece)});
  }
}

std::string_view ObjText::NameOf(std::size_t mesh) const {
  return layouts_[mesh].safeName.empty() ? meshes_[mesh].name : layouts_[mesh].safeName;
}

const MeshShape& ObjText::ShapeOf(std::size_t mesh) const {
  const std::size_t shape = layouts_[mesh].shape;
  return shape == kNoShape ? kEmptyShape : shapes_[shape];
}

std::int64_t ObjText::PieceLines(std::size_t index) const {
  const Piece& piece = pieces_[index];
  return std::max<std::int64_t>(piece.end - piece.begin, 1);
}

const ExportedMesh* ObjText::MeshOfPiece(std::size_t index) const {
  const Piece& piece = pieces_[index];
  return piece.part == Part::kFileHeader ? nullptr : &meshes_[piece.mesh];
}

AppError ObjText::FormatPiece(std::size_t index, TextChunk& out) const {
  const Piece& piece = pieces_[index];
  switch (piece.part) {
    case Part::kFileHeader: out.Append(fileHeader_); return {};
    case Part::kObjectHeader:
      out.Append("o ");
      out.Append(NameOf(piece.mesh));
      out.Append(layouts_[piece.mesh].smooth ? "\ns 1\n" : "\ns off\n");
      return {};
    case Part::kPoints: return FormatPoints(piece, out);
    case Part::kUvs: return FormatUvs(piece, out);
    case Part::kNormals: return FormatNormals(piece, out);
    case Part::kFaces: FormatFaces(piece, out); return {};
  }
  return {};
}

AppError ObjText::FormatPoints(const Piece& piece, TextChunk& out) const {
  const ExportedMesh& mesh = meshes_[piece.mesh];
  const host::Vector* points = mesh.geometry->GetPointR();
  char* at = out.Room(static_cast<std::size_t>(piece.end - piece.begin) * kPointLineChars);
  for (std::int64_t i = piece.begin; i < piece.end; ++i) {
    const host::Vector world = mesh.world * points[i];
    // Scaled after the world matrix, so distances between objects scale along with their sizes.
    // The check below sees the scaled point and so also catches one that the scale made overflow.
    const host::Vector p = scale_ == 1.0 ? world : world * scale_;
    if (!Finite(p)) return NotFinite(mesh, "point", i);
    at = WriteRealsLine(at, "v", {p.x, p.y, p.z});
  }
  out.Advance(at);
  return {};
}

AppError ObjText::FormatUvs(const Piece& piece, TextChunk& out) const {
  const ExportedMesh& mesh = meshes_[piece.mesh];
  const UvIndex& uvs = ShapeOf(piece.mesh).uvs;
  if (uvs.Failed()) return NotFinite(mesh, "texture coordinate", uvs.FirstBadCorner());
  char* at = out.Room(static_cast<std::size_t>(piece.end - piece.begin) * kUvLineChars);
  for (std::int64_t i = piece.begin; i < piece.end; ++i) {
    const ObjUv& uv = uvs.Values()[static_cast<std::size_t>(i)];
    at = WriteRealsLine(at, "vt", {uv.u, uv.v});
  }
  out.Advance(at);
  return {};
}

AppError ObjText::FormatNormals(const Piece& piece, TextChunk& out) const {
  const ExportedMesh& mesh = meshes_[piece.mesh];
  const MeshShape& shape = ShapeOf(piece.mesh);
  const auto count = static_cast<std::size_t>(piece.end - piece.begin);
  if (shape.cornerNormals) {
    const std::span<const host::Vector> all(shape.cornerNormals->Values());
    return WriteNormals(mesh, all.subspan(static_cast<std::size_t>(piece.begin), count), piece.begin, out);
  }
  // The run's normals, counted from its first point; in a list of the call's own where the thread cannot
  // keep one (no memory for it).
  RunNormals own;
  RunNormals* kept = host::ThreadKeptOf<RunNormals>();
  std::vector<host::Vector>& normals = (kept != nullptr ? *kept : own).values;
  // Pieces begin at multiples of kPointsPerPiece, so the division is exact: the piece from point
  // 65,536 on is run 2.
  shape.pointNormals->Run(piece.begin / kPointsPerPiece, normals);
  return WriteNormals(mesh, normals, piece.begin, out);
}

void ObjText::FormatFaces(const Piece& piece, TextChunk& out) const {
  const ExportedMesh& mesh = meshes_[piece.mesh];
  const MeshLayout& layout = layouts_[piece.mesh];
  const MeshShape& shape = ShapeOf(piece.mesh);
  const host::Polygon* polygons = mesh.geometry->GetPolygonR();
  const auto polygonAt = [&shape](std::int64_t place) {
    return shape.faceOrder.empty() ? place : std::int64_t{shape.faceOrder[static_cast<std::size_t>(place)]};
  };
  // The group of the face just before this piece, so a piece that starts in the middle of a group
  // does not repeat its header. The mesh's first piece starts from -2, which no group has (-1 is
  // the faces in no selection), so its first face always gets a header.
  int current = piece.begin == 0 ? -2 : GroupOf(mesh, polygonAt(piece.begin - 1));
  UvIndex::Reader uvs(shape.uvs);
  for (std::int64_t place = piece.begin; place < piece.end; ++place) {
    // `place` is only where the face stands in the file; selections, corners, texture coordinates
    // and normals all go by the polygon's own index.
    const std::int64_t i = polygonAt(place);
    const auto polygonIndex = static_cast<std::int32_t>(i);
    const int group = GroupOf(mesh, i);
    if (group != current) {
      current = group;
      if (group < 0) {
        AppendGroupHeader(NameOf(piece.mesh), mesh.material, out);
      } else {
        out.Append(layout.selectionHeaders[static_cast<std::size_t>(group)]);
      }
    }
    const host::Polygon& polygon = polygons[i];
    const std::int32_t corners[] = {polygon.a, polygon.b, polygon.c, polygon.d};
    const int count = polygon.IsTriangle() ? 3 : 4;
    char* at = out.Room(kFaceLineChars);
    *at++ = 'f';
    for (int k = 0; k < count; ++k) {
      *at++ = ' ';
      at = WriteWhole(at, layout.firstPoint + corners[k]);
      if (layout.withUv) {
        *at++ = '/';
        at = WriteWhole(at, layout.firstUv + uvs.ValueOf(polygonIndex, k));
      }
      if (layout.smooth) {
        *at++ = '/';
        // The texture coordinate's place is left empty, not dropped: with firstPoint 9 and
        // firstNormal 1, corner point 2 of a mesh with point normals reads "11//3". With a single
        // slash, the normal would be read as a texture coordinate.
        if (!layout.withUv) *at++ = '/';
        // Point normals are written one per point in point order, so a corner's normal has the
        // same number as its point; corner normals have a numbering of their own.
        const std::int64_t normal = shape.cornerNormals ? shape.cornerNormals->ValueOf(polygonIndex, k) : corners[k];
        at = WriteWhole(at, layout.firstNormal + normal);
      }
    }
    *at++ = '\n';
    out.Advance(at);
  }
}

AppError FormatObj(const std::vector<ExportedMesh>& meshes, const std::string& mtlFileName, std::string& out,
                   double scale) {
  const ObjText text(meshes, mtlFileName, scale);
  TextChunk chunk;
  for (std::size_t i = 0; i < text.PieceCount(); ++i) {
    // The first piece that fails ends it, and `out` keeps what it held, as it is assigned only
    // after the last piece.
    if (AppError e = text.FormatPiece(i, chunk); e.Failed()) return e;
  }
  out = chunk.View();
  return {};
}

AppError FormatMtl(const std::vector<ExportedMaterial>& materials, const std::string& objFileName, std::string& out) {
  TextChunk text;
  text.Append(MtlFirstLine(objFileName));
  auto append = [&text](const ExportedMaterial& m) {
    // Checked even where an image is about to replace the colour with white, so such a material
    // still fails.
    if (!Finite(m.color)) {
      return Fail(kExitRuntime, "the material '" + m.name + "' has a colour that is not a finite number");
    }
    if (m.bumpStrength && !std::isfinite(*m.bumpStrength)) {
      return Fail(kExitRuntime, "the material '" + m.name + "' has a bump strength that is not a finite number");
    }
    // Readers multiply the colour and the image: with an image, the colour is white.
    const host::Vector color = m.texture.empty() ? m.color : host::Vector{1, 1, 1};
    text.Append("newmtl " + m.name + "\n");
    char* at = text.Room(4 * (TextChunk::kMaxNumberChars + 1) + 16);
    at = WriteRealsLine(at, "Kd", {color.x, color.y, color.z});
    text.Advance(at);
    text.Append("Ka 0 0 0\nKs 0 0 0\nd 1\n");
    // The path runs to the end of the line, so a line break inside it would start a new statement;
    // OneLine prevents that.
    if (!m.texture.empty()) text.Append("map_Kd " + OneLine(m.texture) + "\n");
    if (!m.alpha.empty()) text.Append("map_d " + OneLine(m.alpha) + "\n");
    if (!m.bump.empty()) {
      text.Append("bump ");
      if (m.bumpStrength) {
        text.Append("-bm ");
        at = text.Room(TextChunk::kMaxNumberChars + 1);
        at = WriteReal(at, *m.bumpStrength);
        *at++ = ' ';
        text.Advance(at);
      }
      text.Append(OneLine(m.bump) + "\n");
    }
    // Spelled out because the lambda's return type is deduced, which a bare {} does not allow.
    return AppError{};
  };
  // Written even when no group uses it, under the same name AppendGroupHeader puts in "usemtl" for
  // an empty material.
  if (AppError e = append({kDefaultMaterialName, {0.8, 0.8, 0.8}, {}, {}, {}, {}}); e.Failed()) return e;
  for (const ExportedMaterial& m : materials) {
    if (AppError e = append(m); e.Failed()) return e;
  }
  out = text.View();
  return {};
}

}  // namespace vxhost
