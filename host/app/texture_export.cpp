/*
 * Plans which image files go beside an MTL, then stages them as output. PlanTextureCopies walks
 * the materials with one Planner, which rewrites their paths and remembers what it has placed, so
 * that materials sharing an image share its file. StageTextureCopies later takes the finished
 * plan, reads or makes each image and hands the bytes to the output files, stopping at the first
 * failure.
 */
#include "texture_export.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "cut_out_image.h"
#include "image_content.h"
#include "obj_writer.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// `file` with "_<n>" before its extension.
std::string Numbered(const std::string& file, int n) {
  const fs::path path(file);
  return path.stem().string() + "_" + std::to_string(n) + path.extension().string();
}

// Names differing only in case are one file on some systems.
std::string Folded(const std::string& name) {
  std::string folded = name;
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char above 127 can be.
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return folded;
}

// The file name an image is written under: the source's name without any folder, safe for one MTL
// line, and not read as an option of the line ("-bm.jpg").
std::string SafeFileName(const std::string& name) {
  std::string safe = ObjSafeName(name, "image");
  if (safe.front() == '-' || safe == "." || safe == "..") safe = "image" + safe;
  return safe;
}

class Planner {
 public:
  explicit Planner(const std::string& mtlPath)
      : folder_(TextureFolderFor(mtlPath)), folderName_(fs::path(folder_).filename().string()) {}

  // The path the MTL names for `source`.
  std::string Place(const std::string& source) {
    // An empty path means no image: it stays empty and is not listed as missing.
    if (source.empty()) return source;
    if (const auto known = placed_.find(source); known != placed_.end()) return known->second;
    if (!Exists(source)) return source;
    // Only the last part of the path is kept, so "a/leaf.png" and "b/leaf.png" both ask for
    // "leaf.png" and the second becomes "leaf_2.png".
    const std::string file = FreeName(SafeFileName(fs::path(source).filename().string()));
    plan_.copies.push_back({source, (fs::path(folder_) / file).string()});
    // The MTL gets a relative path with a forward slash, while the plan above keeps the full
    // destination in the system's own form.
    return placed_[source] = folderName_ + "/" + file;
  }

  // The path the MTL names for the cut-out of `colour` and `alpha`, both on disk.
  std::string PlaceCutOut(const std::string& colour, const std::string& alpha) {
    const auto pair = std::make_pair(colour, alpha);
    if (const auto known = cutOuts_.find(pair); known != cutOuts_.end()) return known->second;
    // Cut-outs draw on the same taken names as plain copies: a cut-out of "leaf.jpg" becomes
    // "leaf_2.png" if a copied "leaf.png" came first.
    const std::string file = FreeName(SafeFileName(fs::path(colour).stem().string() + ".png"));
    plan_.cutOuts.push_back({colour, alpha, (fs::path(folder_) / file).string()});
    return cutOuts_[pair] = folderName_ + "/" + file;
  }

  // Whether `source` is on disk; a missing one is listed once.
  bool Exists(const std::string& source) {
    std::error_code ec;
    if (fs::is_regular_file(source, ec)) return true;
    if (missingSeen_.insert(source).second) plan_.missing.push_back(source);
    return false;
  }

  TexturePlan Take() { return std::move(plan_); }

 private:
  std::string FreeName(const std::string& base) {
    std::string file = base;
    // The insert both tests and claims the name. Numbers go on the base, not on the last try, so a
    // third "leaf.png" is "leaf_3.png" and not "leaf_2_3.png".
    for (int n = 2; !taken_.insert(Folded(file)).second; ++n) file = Numbered(base, n);
    return file;
  }

  std::string folder_;
  std::string folderName_;
  std::map<std::string, std::string> placed_;
  std::map<std::pair<std::string, std::string>, std::string> cutOuts_;
  std::set<std::string> taken_;  // folded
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
  const bool cutOuts = CanMakeCutOutImages();
  for (ExportedMaterial& material : materials) {
    // Both images must exist for a cut-out. If either is missing, the branch below places each by
    // itself, so the one on disk is still copied and the other is listed.
    if (cutOuts && !material.texture.empty() && !material.alpha.empty() && planner.Exists(material.texture) &&
        planner.Exists(material.alpha)) {
      material.texture = material.alpha = planner.PlaceCutOut(material.texture, material.alpha);
    } else {
      material.texture = planner.Place(material.texture);
      material.alpha = planner.Place(material.alpha);
    }
    material.bump = planner.Place(material.bump);
  }
  return planner.Take();
}

AppError StageTextureCopies(const TexturePlan& plan, OutputFiles& files) {
  for (const TextureCopy& copy : plan.copies) {
    std::string bytes;
    std::string fault;
    // Two kinds of failure come back: an AppError is passed on as it is, while a fault text is
    // joined to the image's path here.
    if (AppError e = ReadImageFile(copy.source, bytes, fault); e.Failed()) return e;
    if (!fault.empty()) return Fail(kExitScene, "cannot copy the image '" + copy.source + "', " + fault);
    if (AppError e = files.Stage(copy.destination, bytes); e.Failed()) return e;
  }
  for (const CutOutImage& cut : plan.cutOuts) {
    std::string png;
    if (AppError e = MakeCutOutPng(cut.colour, cut.alpha, png); e.Failed()) return e;
    if (AppError e = files.Stage(cut.destination, png); e.Failed()) return e;
  }
  return {};
}

}  // namespace vxhost
