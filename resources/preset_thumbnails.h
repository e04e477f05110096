// The thumbnail of a preset button: the preset built as a user builds it (a tree or flower object's
// button pressed, or a pack's dialog button clicked and its standard materials added), then rendered.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "module_catalogue.h"

namespace resources {

struct ThumbnailJob {
  std::filesystem::path file;
  std::filesystem::path moduleFolder;
  sdk::ModuleImage entry;
};

// Every thumbnail of every module, in catalogue order.
std::vector<ThumbnailJob> AllThumbnails(const std::filesystem::path& plugins);
// The scene (host program format) that builds the preset the thumbnail shows; empty for a plug-in that
// has no presets.
std::string PresetScene(const sdk::ModuleImage& entry);
// What a thumbnail's preset built, as its OBJ export would count it: the figures the docs give of the
// presets are read from these.
struct PresetMeasure {
  std::string thumbnail;  // the thumbnail's file, relative to the plug-in folder
  std::int64_t points = 0;
  std::int64_t polygons = 0;
  double height = 0.0;  // from the lowest point to the highest, in world units
};

// Loads the modules of `plugins` and makes the thumbnails of jobs shard, shard + shards, ..., measuring
// each preset into `r_measures`.
bool MakeThumbnails(const std::filesystem::path& plugins, int shard, int shards, std::vector<PresetMeasure>& r_measures,
                    std::string& error);

}  // namespace resources
