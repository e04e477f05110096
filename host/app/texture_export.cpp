#include "texture_export.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <iterator>

#include "obj_writer.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// `file` with "_<n>" before its extension.
std::string Numbered(const std::string& file, int n) {
  const fs::path path(file);
  return path.stem().string() + "_" + std::to_string(n) + path.extension().string();
}

bool ReadBytes(const std::string& path, std::string& out) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

class Planner {
 public:
  explicit Planner(const std::string& mtlPath)
      : folder_(TextureFolderFor(mtlPath)), folderName_(fs::path(folder_).filename().string()) {}

  // The path the MTL names for `source`.
  std::string Place(const std::string& source) {
    if (source.empty()) return source;
    if (const auto known = placed_.find(source); known != placed_.end()) return known->second;
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) {
      if (missingSeen_.insert(source).second) plan_.missing.push_back(source);
      return source;
    }
    const std::string base = ObjSafeName(fs::path(source).filename().string(), "image");
    std::string file = base;
    for (int n = 2; !taken_.insert(file).second; ++n) file = Numbered(base, n);
    plan_.copies.push_back({source, (fs::path(folder_) / file).string()});
    return placed_[source] = folderName_ + "/" + file;
  }

  TexturePlan Take() { return std::move(plan_); }

 private:
  std::string folder_;
  std::string folderName_;
  std::map<std::string, std::string> placed_;
  std::set<std::string> taken_;
  std::set<std::string> missingSeen_;
  TexturePlan plan_;
};

}  // namespace

std::string TextureFolderFor(const std::string& mtlPath) {
  const fs::path mtl(mtlPath);
  return (mtl.parent_path() / (mtl.stem().string() + "_textures")).string();
}

TexturePlan PlanTextureCopies(std::vector<ExportedMaterial>& materials, const std::string& mtlPath) {
  Planner planner(mtlPath);
  for (ExportedMaterial& material : materials) {
    material.texture = planner.Place(material.texture);
    material.alpha = planner.Place(material.alpha);
  }
  return planner.Take();
}

AppError StageTextureCopies(const TexturePlan& plan, OutputFiles& files) {
  for (const TextureCopy& copy : plan.copies) {
    std::string bytes;
    if (!ReadBytes(copy.source, bytes)) return Fail(kExitRuntime, "cannot read the image '" + copy.source + "'");
    if (AppError e = files.Stage(copy.destination, bytes); e.Failed()) return e;
  }
  return {};
}

}  // namespace vxhost
