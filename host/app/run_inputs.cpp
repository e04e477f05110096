/*
 * Lists what a run reads and what it would write, and refuses the run when the two meet.
 * RefuseFilesTheRunWouldLose joins the parts: it gathers both lists once, compares them by file
 * identity, hands the same lists to the check of the saves, and ends with the check of derived
 * names. The first failure is the answer. The lists show the document and the disk as they are at
 * the call.
 */
#include "run_inputs.h"

#include <filesystem>
#include <map>
#include <set>

#include "derived_names.h"
#include "save_destinations.h"
#include "scene_runner.h"
#include "system_io.h"
#include "texture_export.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// Images are told apart by spelling here; two spellings of one file both stay in the list and meet
// later by identity.
void AddImage(const std::string& path, std::set<std::string>& seen, std::vector<SceneInput>& r_inputs) {
  if (!path.empty() && seen.insert(path).second) r_inputs.push_back({path, "the image", std::nullopt});
}

}  // namespace

std::vector<SceneInput> ImagesOf(const std::vector<ExportedMaterial>& materials) {
  std::vector<SceneInput> images;
  std::set<std::string> seen;
  for (const ExportedMaterial& material : materials) {
    for (const std::string* image : {&material.texture, &material.alpha, &material.bump}) {
      AddImage(*image, seen, images);
    }
  }
  return images;
}

std::vector<SceneInput> FilesTheSceneReads(const Scene& scene) {
  std::vector<SceneInput> inputs = scene.inputs;
  for (SceneInput& image : ImagesOf(CollectMaterials(*scene.document))) inputs.push_back(std::move(image));
  return inputs;
}

std::vector<std::string> FilesInTextureFolder(const std::string& mtlPath) {
  std::vector<std::string> files;
  std::error_code ec;
  // A folder that cannot be opened, such as one not made yet, sets `ec` and gives an empty list;
  // increment(ec) likewise ends the loop instead of throwing.
  for (fs::directory_iterator it(TextureFolderFor(mtlPath), ec), end; !ec && it != end; it.increment(ec)) {
    files.push_back(it->path().string());
  }
  return files;
}

std::vector<std::string> FilesTheRunWrites(const Scene& scene, const std::string& objPath) {
  std::vector<std::string> outputs;
  if (scene.outputFrames) {
    // Both ends are included: a range of 3 to 5 gives three files.
    for (std::int32_t frame = scene.outputFrames->first; frame <= scene.outputFrames->last; ++frame) {
      outputs.push_back(FramePath(objPath, frame));
    }
  } else {
    outputs.push_back(objPath);
  }
  const std::string mtlPath = MtlPathFor(objPath);
  outputs.push_back(mtlPath);
  for (std::string& file : FilesInTextureFolder(mtlPath)) outputs.push_back(std::move(file));
  return outputs;
}

AppError RefuseOutputsOverInputs(const std::vector<SceneInput>& inputs, const std::vector<std::string>& outputs) {
  // Keyed by identity, so each output needs one lookup; where two inputs are one file, emplace
  // keeps the first and the message names that one.
  std::map<FileIdentity, const SceneInput*> read;
  for (const SceneInput& input : inputs) {
    FileIdentity identity;
    if (input.identity) {
      read.emplace(*input.identity, &input);
    } else if (IdentifyFile(input.path, identity)) {
      read.emplace(identity, &input);
    }
  }
  if (read.empty()) return {};
  for (const std::string& output : outputs) {
    FileIdentity identity;
    // An output that cannot be identified, as when it does not exist yet, cannot be matched with
    // an input and is passed over.
    if (!IdentifyFile(output, identity)) continue;
    if (const auto it = read.find(identity); it != read.end()) {
      return Fail(kExitUsage, "the output '" + output + "' is " + it->second->what + " '" + it->second->path +
                                  "' that the run reads; writing it would lose it: choose another --out");
    }
  }
  return {};
}

AppError RefuseFilesTheRunWouldLose(const Scene& scene, const std::string& objPath, const std::string& savesFolder) {
  const std::vector<SceneInput> inputs = FilesTheSceneReads(scene);
  const std::vector<std::string> outputs = FilesTheRunWrites(scene, objPath);
  if (AppError e = RefuseOutputsOverInputs(inputs, outputs); e.Failed()) return e;
  const std::string textureFolder = TextureFolderFor(MtlPathFor(objPath));
  if (AppError e = RefuseUnsafeSaves(scene.saves, inputs, outputs, textureFolder, savesFolder); e.Failed()) return e;
  return RefuseDerivedNamesOfAnother(objPath);
}

}  // namespace vxhost
