#include "input_geometry.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>

#include "input_file.h"
#include "obj_statements.h"

namespace vxhost {
namespace {

constexpr std::int64_t kMaxMeshFileBytes = std::int64_t{1} << 30;

// The point index of an OBJ face corner "i", "i/t", "i//n" or "i/t/n" as written; false when it is no whole
// number other than 0.
bool ReadCornerIndex(const std::string& token, std::int64_t& r_written) {
  const std::string_view number = std::string_view(token).substr(0, token.find('/'));
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), r_written);
  return ec == std::errc{} && end == number.data() + number.size() && r_written != 0;
}

// The point of `pointCount` that the index `written` names (negative indices count back from the last
// point); false when it names none of them.
bool PointOfIndex(std::int64_t written, std::int64_t pointCount, std::int32_t& r_index) {
  const std::int64_t zeroBased = written > 0 ? written - 1 : pointCount + written;
  if (zeroBased < 0 || zeroBased >= pointCount) return false;
  r_index = static_cast<std::int32_t>(zeroBased);
  return true;
}

// Whether `line` holds a byte that OBJ text never holds: a control character other than white space.
bool HoldsBinaryData(const std::string& line) {
  return std::any_of(line.begin(), line.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t' && c != '\r' && c != '\f' && c != '\v') || byte == 0x7F;
  });
}

// A line of what should be OBJ text named by the kind of content it holds ("binary data"). No byte of it is
// shown: the scene may name any file of the user's (a list of users, a key), and its line number lets
// whoever may read the file find it.
AppError NotObjText(const std::string& path, int lineNumber, const std::string& holds) {
  return Fail(kExitScene,
              path + ":" + std::to_string(lineNumber) + ": a mesh file must be OBJ text, and this line holds " + holds);
}

std::string PointCount(std::size_t count) { return std::to_string(count) + (count == 1 ? " point" : " points"); }

// The warning for the statements of `path` the host does not make, named in the order first met.
std::string NotMadeWarning(const std::string& path, const std::vector<std::string>& keywords) {
  std::string names;
  for (const std::string& k : keywords) names += (names.empty() ? "" : ", ") + k;
  return "the mesh file '" + path + "' holds OBJ statements the host makes no polygons of, skipped: " + names;
}

}  // namespace

std::unique_ptr<host::PolygonObject> MakeGrid(double width, double depth, std::int32_t columns, std::int32_t rows) {
  if (columns < 1 || rows < 1 || !(width > 0.0) || !(depth > 0.0)) return nullptr;
  const std::int64_t points = std::int64_t{columns + 1} * (rows + 1);
  const std::int64_t polygons = std::int64_t{columns} * rows;
  if (points > INT32_MAX) return nullptr;
  auto grid = host::PolygonObject::Alloc(static_cast<std::int32_t>(points), static_cast<std::int32_t>(polygons));
  if (!grid) return nullptr;
  for (std::int32_t r = 0; r <= rows; ++r) {
    for (std::int32_t c = 0; c <= columns; ++c) {
      grid->Points()[r * (columns + 1) + c] = {width * (double(c) / columns - 0.5), 0.0,
                                               depth * (0.5 - double(r) / rows)};
    }
  }
  for (std::int32_t r = 0; r < rows; ++r) {
    for (std::int32_t c = 0; c < columns; ++c) {
      const std::int32_t a = r * (columns + 1) + c;
      const std::int32_t below = a + columns + 1;
      // Counter-clockwise seen from +Y (rows run towards -Z), so the faces' normals point up.
      grid->Polygons()[r * columns + c] = {a, a + 1, below + 1, below};
    }
  }
  return grid;
}

std::unique_ptr<host::PolygonObject> ReadObjMesh(const std::string& path, AppError& error,
                                                 std::vector<std::string>& r_warnings) {
  std::string text;
  if (error = ReadInputFile(path, "the mesh file", kMaxMeshFileBytes, text); error.Failed()) return nullptr;
  std::istringstream in(std::move(text));
  host::PointList points;
  host::PolygonList polygons;
  std::vector<std::string> notMade;
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    if (HoldsBinaryData(line)) {
      error = NotObjText(path, lineNumber, "binary data");
      return nullptr;
    }
    std::istringstream fields(line);
    std::string keyword;
    fields >> keyword;
    const ObjStatement statement = ClassifyObjStatement(keyword);
    if (statement == ObjStatement::kUnknown) {
      error = NotObjText(path, lineNumber, "text that is no OBJ statement");
      return nullptr;
    }
    if (statement == ObjStatement::kNotMade) {
      if (std::find(notMade.begin(), notMade.end(), keyword) == notMade.end()) notMade.push_back(keyword);
    } else if (statement == ObjStatement::kPoint) {
      host::Vector p;
      if (!(fields >> p.x >> p.y >> p.z)) {
        error = Fail(kExitScene, path + ":" + std::to_string(lineNumber) + ": a point needs three numbers");
        return nullptr;
      }
      points.push_back(p);
    } else if (statement == ObjStatement::kFace) {
      std::vector<std::int32_t> corners;
      for (std::string token; fields >> token;) {
        const std::string corner =
            path + ":" + std::to_string(lineNumber) + ": face corner " + std::to_string(corners.size() + 1);
        std::int64_t written = 0;
        std::int32_t index = 0;
        if (!ReadCornerIndex(token, written)) {
          error = Fail(kExitScene, corner + " is no point index");
          return nullptr;
        }
        if (!PointOfIndex(written, static_cast<std::int64_t>(points.size()), index)) {
          error = Fail(kExitScene, corner + " names point " + std::to_string(written) + ", and the file gives " +
                                       PointCount(points.size()) + " before this line");
          return nullptr;
        }
        corners.push_back(index);
      }
      if (corners.size() < 3) {
        error = Fail(kExitScene, path + ":" + std::to_string(lineNumber) + ": a face needs at least three corners");
        return nullptr;
      }
      if (corners.size() == 4) {
        polygons.push_back({corners[0], corners[1], corners[2], corners[3]});
      } else {
        for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
          polygons.push_back({corners[0], corners[i], corners[i + 1], corners[i + 1]});
        }
      }
    }
  }
  if (!notMade.empty()) r_warnings.push_back(NotMadeWarning(path, notMade));
  if (points.size() > INT32_MAX || polygons.size() > INT32_MAX) {
    error = Fail(kExitInput, "the mesh file '" + path + "' is too large");
    return nullptr;
  }
  // Made empty and handed the lists read: sized to them, it would hold them twice for a moment.
  auto mesh = host::PolygonObject::Alloc(0, 0);
  if (!mesh) {
    error = Fail(kExitRuntime, "out of memory while reading the mesh file '" + path + "'");
    return nullptr;
  }
  mesh->Points() = std::move(points);
  mesh->Polygons() = std::move(polygons);
  return mesh;
}

std::unique_ptr<host::SplineObject> MakeSpline(const std::vector<host::Vector>& points, bool closed) {
  auto spline = std::make_unique<host::SplineObject>(static_cast<std::int32_t>(points.size()));
  spline->Points().assign(points.begin(), points.end());
  spline->Segments().push_back({static_cast<std::int32_t>(points.size()), closed});
  return spline;
}

}  // namespace vxhost
