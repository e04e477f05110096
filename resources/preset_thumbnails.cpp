/*
 * Draws preset thumbnails by playing each preset as a small scene in the host and rendering the
 * meshes it yields. Catalogue entries become jobs; a job's scene text is loaded, its actions run
 * and its document evaluated, then the meshes are measured, given preset images and rendered to
 * the job's file. Shards pick jobs by index, so separate processes share the work without talking
 * to each other, provided each of them lists the jobs in the same order.
 */
#include "preset_thumbnails.h"

#include <algorithm>
#include <optional>
#include <set>

#include "flower/flower_materials.h"
#include "flower/flower_preset_buttons.h"
#include "flower/grass.h"
#include "host/evaluation.h"
#include "host/modules.h"
#include "host/registry.h"
#include "scene.h"
#include "scene_loader.h"
#include "scene_runner.h"
#include "shrub_pack_ids.h"
#include "thumbnail_renderer.h"
#include "tree/tree_materials.h"
#include "tree/tree_preset_table.h"
#include "tree/verdanix.h"
#include "tree_pack_ids.h"

namespace resources {
namespace {

namespace fs = std::filesystem;

// The pack dialog's render engine combo and material button: engine 0 is the host's standard material,
// whose images a picture can show.
constexpr const char* kStandardMaterialsAdded = R"("set": {"10710": 0}, "press": 10780)";

// The action finds its object by name, so "Preset" must be spelled the same in both places.
std::string GeneratorScene(std::int32_t generator, std::int32_t button) {
  return R"({"objects": [{"type": )" + std::to_string(generator) + R"(, "name": "Preset"}], "actions": [{"press": )" +
         std::to_string(button) + R"(, "object": "Preset"}]})";
}

// Three actions on one command, in array order: the command alone, the preset's button, then the
// material button, which therefore comes after the preset has been pressed.
std::string PackScene(std::int32_t command, std::int32_t button) {
  const std::string id = std::to_string(command);
  return R"({"actions": [{"command": )" + id + R"(}, {"command": )" + id + R"(, "press": )" + std::to_string(button) +
         R"(}, {"command": )" + id + ", " + kStandardMaterialsAdded + "}]}";
}

// The image, relative to the module folder, that a generator preset gives the part of `selection`; ""
// for none.
std::string PresetImageFor(const sdk::ModuleImage& entry, const std::string& selection) {
  if (entry.plugin == verdanix::ID_TREE_OBJECT) {
    const verdanix::TreePresetRow* row = verdanix::FindTreePresetRow(entry.button);
    if (row == nullptr) return {};
    const std::string image = verdanix::TreePresetImageForSelection(row->barkImage, row->leafImage, selection);
    // An empty name is passed on as it is, so that "no image" is not turned into a path.
    return image.empty() ? image : verdanix::TreeTextureImage(image);
  }
  if (entry.plugin == verdanix::ID_FLOWER_OBJECT) {
    const verdanix::FlowerPresetButton* preset = verdanix::FindFlowerPresetButton(entry.button);
    const std::optional<verdanix::FlowerTextureImage> part = verdanix::FlowerPresetImageForSelection(selection);
    if (preset == nullptr || !part) return {};
    return verdanix::FlowerTexturePath(std::string(preset->textures[*part]));
  }
  // Pack presets end here: with no image named, their selections keep the materials collected from
  // the document.
  return {};
}

// A tree's preset press puts its images only on materials a user made with a placeholder name; its own
// "Trunk" and "Leaf" stay plain. The picture shows the preset as such a user sees it: each part with the
// preset's image for it (the images a flower's press already put on its own part materials).
void DressWithPresetImages(const sdk::ModuleImage& entry, const fs::path& moduleFolder,
                           std::vector<vxhost::ExportedMesh>& meshes, std::vector<vxhost::ExportedMaterial>& materials) {
  std::set<std::string> added;
  for (vxhost::ExportedMesh& mesh : meshes) {
    for (vxhost::ExportedSelection& selection : mesh.selections) {
      const std::string image = PresetImageFor(entry, selection.name);
      if (image.empty()) continue;
      // A selection refers to its material by name, and the name is built from the image, so parts
      // with the same image share one material. The set makes sure that material is appended once.
      selection.material = "preset " + image;
      if (added.insert(image).second) {
        materials.push_back(
            {selection.material, {1.0, 1.0, 1.0}, (moduleFolder / image).string(), {}, {}, std::nullopt});
      }
    }
  }
}

// Sums points and polygons over the meshes and takes the height as the span of world-space y. The
// first point sets both ends, so a model reaching from 2 to 5 measures 3 rather than 5 from the
// origin. Without points the height stays 0.
PresetMeasure Measure(const std::vector<vxhost::ExportedMesh>& meshes) {
  PresetMeasure measure;
  double lowest = 0.0;
  double highest = 0.0;
  bool any = false;
  for (const vxhost::ExportedMesh& mesh : meshes) {
    measure.points += mesh.PointCount();
    measure.polygons += mesh.PolygonCount();
    const host::Vector* points = mesh.geometry->GetPointR();
    for (std::int64_t i = 0; i < mesh.PointCount(); ++i) {
      const double y = (mesh.world * points[i]).y;
      lowest = any ? std::min(lowest, y) : y;
      highest = any ? std::max(highest, y) : y;
      any = true;
    }
  }
  measure.height = highest - lowest;
  return measure;
}

// Runs one job from scene text to image file and stops at the first step that fails. The scene is
// local, so nothing of one preset carries over into the next, while the renderer is shared between
// jobs.
bool MakeThumbnail(const ThumbnailJob& job, ThumbnailRenderer& renderer, PresetMeasure& r_measure, std::string& error) {
  vxhost::Scene scene;
  const std::string where = job.entry.path;
  if (vxhost::AppError e = vxhost::LoadSceneText(PresetScene(job.entry), where, ".", scene); e.Failed()) {
    error = where + ": " + e.message;
    return false;
  }
  if (vxhost::AppError e = vxhost::RunActions(scene); e.Failed()) {
    error = where + ": " + e.message;
    return false;
  }
  // Evaluation follows the actions, so the meshes collected below come from the document as the
  // preset's button left it.
  if (!host::EvaluateDocument(*scene.document)) {
    error = where + ": the preset's document could not be evaluated";
    return false;
  }
  vxhost::UniqueObjectNames names;
  std::vector<vxhost::ExportedMesh> meshes = vxhost::CollectMeshes(*scene.document, names);
  std::vector<vxhost::ExportedMaterial> materials = vxhost::CollectMaterials(*scene.document);
  r_measure = Measure(meshes);
  // Dressing changes only the materials of selections, so the measure taken above is unaffected by
  // it.
  DressWithPresetImages(job.entry, job.moduleFolder, meshes, materials);
  const image_files::Image picture = renderer.Render(meshes, materials);
  return image_files::WriteImage(job.file.string(), picture, error);
}

}  // namespace

std::vector<ThumbnailJob> AllThumbnails(const fs::path& plugins) {
  std::vector<ThumbnailJob> jobs;
  for (const ModuleCatalogue& catalogue : AllModuleImages()) {
    for (const sdk::ModuleImage& entry : catalogue.images) {
      if (entry.use != sdk::ImageUse::kThumbnail) continue;
      // The module folder is kept beside the file because preset images are named relative to it.
      jobs.push_back({plugins / catalogue.module / entry.path, plugins / catalogue.module, entry});
    }
  }
  return jobs;
}

std::string PresetScene(const sdk::ModuleImage& entry) {
  switch (entry.plugin) {
    case verdanix::ID_TREE_OBJECT:
    case verdanix::ID_FLOWER_OBJECT: return GeneratorScene(entry.plugin, entry.button);
    case sylvanset1::ID_TREE_PACK_COMMAND:
    case sylvanset2::ID_SHRUB_PACK_COMMAND: return PackScene(entry.plugin, entry.button);
    // Any other plug-in has no scene to play and gets an empty text.
    default: return {};
  }
}

// Draws every job whose index is shard plus a multiple of shards: of 10 jobs in 3 shards, shard 1
// draws 1, 4 and 7. Shard counts from 0 and shards must be at least 1, or the index would not
// advance. Measures are appended in job order, and those made before a failure stay in r_measures.
bool MakeThumbnails(const fs::path& plugins, int shard, int shards, std::vector<PresetMeasure>& r_measures,
                    std::string& error) {
  host::ResetRegistry();
  host::ModuleSet modules;
  const std::vector<std::string> refused = modules.LoadFolder(plugins.string());
  // One refused module ends the whole shard before anything is drawn, and only the first refusal
  // is reported.
  if (!refused.empty()) {
    error = refused.front();
    return false;
  }
  ThumbnailRenderer renderer;
  if (!renderer.Ready(error)) return false;
  const std::vector<ThumbnailJob> jobs = AllThumbnails(plugins);
  for (std::size_t i = static_cast<std::size_t>(shard); i < jobs.size(); i += static_cast<std::size_t>(shards)) {
    PresetMeasure measure;
    if (!MakeThumbnail(jobs[i], renderer, measure, error)) return false;
    measure.thumbnail = jobs[i].file.lexically_relative(plugins).generic_string();
    r_measures.push_back(measure);
  }
  // Each scene ended with its MakeThumbnail call, so none is left when the modules are unloaded.
  modules.UnloadAll();
  return true;
}

}  // namespace resources
