// The thumbnail of a preset button: the preset built as a user builds it (a tree or flower object's
// button pressed, or a pack's dialog button clicked and its standard materials added), then rendered.
#pragma once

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
// Loads the modules of `plugins` and makes the thumbnails of jobs shard, shard + shards, ...
bool MakeThumbnails(const std::filesystem::path& plugins, int shard, int shards, std::string& error);

}  // namespace resources
