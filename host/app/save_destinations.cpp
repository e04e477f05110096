/*
 * Decides whether the files a scene saves may be written where it says. RefuseUnsafeSaves resolves
 * the places of the outputs, the texture folder and the allowed folder once, then takes each save
 * through the checks against inputs, against outputs and against leaving the scene's folder,
 * stopping at the first failure. Files that exist are compared by identity; those not there yet
 * are compared by resolved path.
 */
#include "save_destinations.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "quoted_input.h"
#include "system_io.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// `path` as the system finds it: absolute, with every link and ".." of the part that is there resolved
// (a link at its end too, when what it leads to is there, as a save writes through it); empty when
// that cannot be told.
fs::path Resolved(const fs::path& path) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  if (ec) return {};
  // weakly_canonical accepts a path whose last parts do not exist, which a save to a new file
  // needs.
  fs::path resolved = fs::weakly_canonical(absolute, ec);
  return ec ? fs::path() : resolved;
}

// Whether the resolved `path` is `folder` or below it.
bool IsInside(const fs::path& path, const fs::path& folder) {
  if (path.empty() || folder.empty()) return false;
  // Compares whole path components, not characters: "/a/bc" is not inside "/a/b", while "/a/b"
  // itself and "/a/b/c" are.
  return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

// How the save leaves its scene's folder, or "" when it stays inside.
std::string WayOut(const SaveDestination& save) {
  const fs::path given(save.given);
  if (given.has_root_path()) return "is an absolute path";
  // Works on the spelling alone: "x/../y" becomes "y" and passes, "x/../../y" becomes "../y" and
  // is refused. What still resolves outside after this got there through a link.
  const fs::path normal = given.lexically_normal();
  if (!normal.empty() && *normal.begin() == "..") return "leads out of the scene's folder through '..'";
  if (!IsInside(Resolved(save.path), Resolved(save.sceneFolder))) {
    return "leads out of the scene's folder through a link";
  }
  return "";
}

// The places the run's outputs go, resolved: their folders resolved once each.
std::set<fs::path> PlacesOf(const std::vector<std::string>& outputs) {
  std::map<fs::path, fs::path> folders;
  std::set<fs::path> places;
  for (const std::string& output : outputs) {
    const fs::path path(output);
    // Many frames usually share one folder, so the folder is resolved when first met and looked up
    // afterwards.
    auto [it, added] = folders.try_emplace(path.parent_path());
    if (added) it->second = Resolved(path.parent_path().empty() ? fs::path(".") : path.parent_path());
    // A folder that could not be resolved is left out, as an empty path would turn the file name
    // into a relative place.
    if (!it->second.empty()) places.insert(it->second / path.filename());
  }
  return places;
}

std::string Saving(const SaveDestination& save) {
  return save.where + ".file: the user preset " + QuotedInput(save.given) + " it saves";
}

AppError RefuseOverInputs(const SaveDestination& save, const std::vector<SceneInput>& inputs) {
  FileIdentity saved;
  if (!IdentifyFile(save.path, saved)) return {};
  for (const SceneInput& input : inputs) {
    FileIdentity read;
    if (IdentifyFile(input.path, read) && read == saved) {
      return Fail(kExitUsage, Saving(save) + " is " + input.what + " '" + input.path +
                                  "' that the run reads; saving it would lose it");
    }
  }
  return {};
}

AppError RefuseOverOutputs(const SaveDestination& save, const std::vector<std::string>& outputs,
                           const std::set<fs::path>& places, const fs::path& textureFolder) {
  // Two tests are needed: identity finds an output that exists under another name, and the
  // resolved place finds one that this run has yet to create.
  const fs::path place = Resolved(save.path);
  FileIdentity saved;
  const bool there = IdentifyFile(save.path, saved);
  for (const std::string& output : outputs) {
    FileIdentity written;
    if (there && IdentifyFile(output, written) && written == saved) {
      return Fail(kExitUsage, Saving(save) + " is the output '" + output + "' of this run");
    }
  }
  if (places.contains(place) || IsInside(place, textureFolder)) {
    return Fail(kExitUsage, Saving(save) + " is where this run writes its output ('" + place.string() + "')");
  }
  return {};
}

}  // namespace

bool NameOneFile(const std::string& a, const std::string& b) {
  FileIdentity first;
  FileIdentity second;
  // Identity decides only when both files can be identified; otherwise the resolved places are
  // compared, and a path that cannot be resolved matches nothing.
  if (IdentifyFile(a, first) && IdentifyFile(b, second)) return first == second;
  const fs::path resolved = Resolved(a);
  return !resolved.empty() && resolved == Resolved(b);
}

AppError RefuseUnsafeSaves(const std::vector<SaveDestination>& saves, const std::vector<SceneInput>& inputs,
                           const std::vector<std::string>& outputs, const std::string& textureFolder,
                           const std::string& savesFolder) {
  if (saves.empty()) return {};
  const std::set<fs::path> places = PlacesOf(outputs);
  const fs::path textures = Resolved(textureFolder);
  // With no --saves-in this is empty, and IsInside answers false for an empty folder, so no save
  // is let through by it.
  const fs::path allowed = savesFolder.empty() ? fs::path() : Resolved(savesFolder);
  for (const SaveDestination& save : saves) {
    if (AppError e = RefuseOverInputs(save, inputs); e.Failed()) return e;
    if (AppError e = RefuseOverOutputs(save, outputs, places, textures); e.Failed()) return e;
    // Comes after the checks on inputs and outputs, so --saves-in frees a save from the scene's
    // folder but not from those.
    if (IsInside(Resolved(save.path), allowed)) continue;
    if (const std::string way = WayOut(save); !way.empty()) {
      return Fail(kExitUsage, Saving(save) + " " + way + (savesFolder.empty() ? "" : " and is not inside '" +
                                                          savesFolder + "' that --saves-in names") +
                                  "; a scene saves only inside its own folder, or inside the folder "
                                  "--saves-in DIR names");
    }
  }
  return {};
}

}  // namespace vxhost
