#include "obj_writer.h"

#include <cctype>
#include <cstdio>
#include <map>

namespace vxhost {
namespace {

void AppendVector(std::string& out, const char* keyword, double x, double y, double z) {
  char line[128];
  std::snprintf(line, sizeof line, "%s %.9g %.9g %.9g\n", keyword, x, y, z);
  out += line;
}

void AppendUv(std::string& out, const host::Vector& uvw) {
  char line[96];
  std::snprintf(line, sizeof line, "vt %.9g %.9g\n", uvw.x, 1.0 - uvw.y);
  out += line;
}

// The group of each polygon: the index of the first selection holding it, or -1.
std::vector<int> GroupOfPolygons(const ExportedMesh& mesh) {
  std::vector<int> group(mesh.polygons.size(), -1);
  for (std::size_t s = 0; s < mesh.selections.size(); ++s) {
    for (std::int32_t index : mesh.selections[s].polygons) {
      if (group[static_cast<std::size_t>(index)] < 0) group[static_cast<std::size_t>(index)] = static_cast<int>(s);
    }
  }
  return group;
}

void AppendFace(std::string& out, const host::Polygon& polygon, long long pointBase, long long uvBase, bool withUv) {
  const std::int32_t corners[] = {polygon.a, polygon.b, polygon.c, polygon.d};
  const int count = polygon.IsTriangle() ? 3 : 4;
  out += "f";
  for (int k = 0; k < count; ++k) {
    out += " " + std::to_string(pointBase + corners[k]);
    if (withUv) out += "/" + std::to_string(uvBase + k);
  }
  out += "\n";
}

// A path kept on one line: control characters become '_' (spaces stay, as image paths have them).
std::string OneLine(const std::string& text) {
  std::string line;
  for (const char c : text) line += std::iscntrl(static_cast<unsigned char>(c)) ? '_' : c;
  return line;
}

}  // namespace

std::string ObjSafeName(const std::string& name, const std::string& fallback) {
  std::string safe;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    safe += std::isspace(u) || std::iscntrl(u) ? '_' : c;
  }
  return safe.empty() ? fallback : safe;
}

std::string FormatObj(const std::vector<ExportedMesh>& meshes, const std::string& mtlFileName) {
  std::string out = "# written by vxhost\nmtllib " + ObjSafeName(mtlFileName, "scene.mtl") + "\n";
  long long pointBase = 1;  // OBJ indices count from 1 across the whole file
  long long uvBase = 1;
  for (const ExportedMesh& mesh : meshes) {
    const std::string name = ObjSafeName(mesh.name, "object");
    out += "o " + name + "\n";
    for (const host::Vector& p : mesh.points) AppendVector(out, "v", p.x, p.y, p.z);
    const bool withUv = !mesh.uvw.empty();
    for (const host::UVWPolygon& corners : mesh.uvw) {
      for (const host::Vector& uv : {corners.a, corners.b, corners.c, corners.d}) AppendUv(out, uv);
    }
    const std::vector<int> group = GroupOfPolygons(mesh);
    int current = -2;
    for (std::size_t i = 0; i < mesh.polygons.size(); ++i) {
      if (group[i] != current) {
        current = group[i];
        const std::string& material = current < 0 || mesh.selections[current].material.empty()
                                          ? mesh.material
                                          : mesh.selections[current].material;
        out += "g " + (current < 0 ? name : ObjSafeName(mesh.selections[current].name, "selection")) + "\n";
        out += "usemtl " + (material.empty() ? std::string(kDefaultMaterialName) : material) + "\n";
      }
      AppendFace(out, mesh.polygons[i], pointBase, uvBase + 4 * static_cast<long long>(i), withUv);
    }
    pointBase += static_cast<long long>(mesh.points.size());
    uvBase += 4 * static_cast<long long>(mesh.uvw.size());
  }
  return out;
}

std::string FormatMtl(const std::vector<ExportedMaterial>& materials) {
  std::string out = "# written by vxhost\n";
  auto append = [&out](const std::string& name, const host::Vector& color, const std::string& texture) {
    out += "newmtl " + name + "\n";
    AppendVector(out, "Kd", color.x, color.y, color.z);
    out += "Ka 0 0 0\nKs 0 0 0\nd 1\n";
    if (!texture.empty()) out += "map_Kd " + OneLine(texture) + "\n";
  };
  append(kDefaultMaterialName, {0.8, 0.8, 0.8}, {});
  for (const ExportedMaterial& m : materials) append(m.name, m.color, m.texture);
  return out;
}

}  // namespace vxhost
