// The objects of an OBJ file the host program wrote, read back by name.
#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vxhost {

// What follows `prefix` (as "o " or "g ") on each line of an OBJ text that starts with it, in order.
inline std::vector<std::string> ObjLinesAfter(const std::string& obj, const std::string& prefix) {
  std::vector<std::string> found;
  std::istringstream lines(obj);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
  }
  return found;
}

// One written object: its points and face count.
struct ObjObject {
  std::vector<std::array<double, 3>> points;
  long long faces = 0;
};

// The smallest box, along the axes, that holds an object's points.
struct PointBox {
  std::array<double, 3> low{1e300, 1e300, 1e300};
  std::array<double, 3> high{-1e300, -1e300, -1e300};

  double Size(int axis) const { return high[axis] - low[axis]; }
  double Middle(int axis) const { return (low[axis] + high[axis]) / 2; }
};

inline PointBox BoxOf(const ObjObject& object) {
  PointBox box;
  for (const auto& p : object.points) {
    for (int a = 0; a < 3; ++a) {
      box.low[a] = std::min(box.low[a], p[a]);
      box.high[a] = std::max(box.high[a], p[a]);
    }
  }
  return box;
}

// The name a copy was written under before the writer made it unique: "Tree/Stone_3" is a copy of
// "Tree/Stone" when that name came first; any other name is its own.
inline std::string CopiedName(const std::string& name, const std::map<std::string, std::vector<ObjObject>>& seen) {
  const std::size_t cut = name.find_last_of('_');
  if (cut == std::string::npos || cut + 1 == name.size()) return name;
  if (name.find_first_not_of("0123456789", cut + 1) != std::string::npos) return name;
  const std::string base = name.substr(0, cut);
  return seen.count(base) != 0 ? base : name;
}

// The objects of an OBJ file by name; an object written several times (copies placed on a tree, which
// the writer names "Tree/Stone", "Tree/Stone_2", ...) has one entry per copy under the first's name.
inline std::map<std::string, std::vector<ObjObject>> ReadObjects(const std::filesystem::path& path) {
  std::map<std::string, std::vector<ObjObject>> objects;
  std::ifstream lines(path);
  ObjObject* current = nullptr;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("o ")) {
      auto& copies = objects[CopiedName(line.substr(2), objects)];
      copies.emplace_back();
      current = &copies.back();
    } else if (current != nullptr && line.starts_with("v ")) {
      std::istringstream fields(line.substr(2));
      std::array<double, 3> p{};
      fields >> p[0] >> p[1] >> p[2];
      current->points.push_back(p);
    } else if (current != nullptr && line.starts_with("f ")) {
      ++current->faces;
    }
  }
  return objects;
}

}  // namespace vxhost
