/*
 * Paints and writes the catalogue images that can be made without geometry: icons and titles from
 * a plug-in's emblem, textures from the recipe read from their path. The writer gathers one flat
 * job list from all modules, then several threads draw from it, each painting and saving the
 * images it takes.
 */
#include "static_images.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "emblem_painter.h"
#include "module_catalogue.h"
#include "shrub_pack_ids.h"
#include "tree_pack_ids.h"
#include "texture_painter.h"
#include "texture_recipe.h"

namespace resources {
namespace {

namespace fs = std::filesystem;

struct Job {
  fs::path file;
  const sdk::ModuleImage* entry;
};

bool IsTiff(const std::string& path) { return fs::path(path).extension() == ".tif"; }

}  // namespace

bool PaintStaticImage(const sdk::ModuleImage& entry, image_files::Image& image, std::string& error) {
  const bool emblemImage = entry.use == sdk::ImageUse::kIcon || entry.use == sdk::ImageUse::kTitle;
  // Looked up only for icons and titles; the early return below guarantees that both dereferences
  // in the switch find a value.
  const std::optional<sdk::Emblem> emblem = emblemImage ? EmblemOf(entry.plugin) : std::nullopt;
  if (emblemImage && !emblem) {
    error = "no emblem for the plug-in " + std::to_string(entry.plugin) + " of '" + entry.path + "'";
    return false;
  }
  switch (entry.use) {
    case sdk::ImageUse::kIcon: image = PaintIcon(*emblem); return true;
    case sdk::ImageUse::kTitle: image = PaintTitle(*emblem, IsTiff(entry.path) ? 4 : 3); return true;
    case sdk::ImageUse::kTexture: {
      std::optional<TextureRecipe> recipe = ReadTextureRecipe(entry.path);
      if (!recipe) {
        error = "no recipe for the texture '" + entry.path + "'";
        return false;
      }
      // The recipe is read from the path alone; the plug-in decides whose own colours and outlines
      // the painter may use.
      if (entry.plugin == sylvanset1::ID_TREE_PACK_COMMAND) recipe->owner = TextureOwner::kTreePack;
      if (entry.plugin == sylvanset2::ID_SHRUB_PACK_COMMAND) recipe->owner = TextureOwner::kShrubPack;
      image = PaintTexture(*recipe);
      return true;
    }
    case sdk::ImageUse::kThumbnail: break;
  }
  error = "'" + entry.path + "' is a thumbnail, made from its preset's mesh";
  return false;
}

std::size_t StaticImageCount() {
  std::size_t count = 0;
  for (const ModuleCatalogue& catalogue : AllModuleImages()) {
    for (const sdk::ModuleImage& entry : catalogue.images) count += entry.use != sdk::ImageUse::kThumbnail ? 1 : 0;
  }
  return count;
}

bool WriteStaticImages(const fs::path& plugins, unsigned threads, std::string& error) {
  // Kept in a local for the whole run, because the jobs hold pointers to entries reached through
  // it.
  const std::vector<ModuleCatalogue> catalogues = AllModuleImages();
  std::vector<Job> jobs;
  for (const ModuleCatalogue& catalogue : catalogues) {
    for (const sdk::ModuleImage& entry : catalogue.images) {
      if (entry.use != sdk::ImageUse::kThumbnail) jobs.push_back({plugins / catalogue.module / entry.path, &entry});
    }
  }
  std::atomic<std::size_t> next{0};
  std::mutex failure;
  auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      image_files::Image image;
      std::string why;
      if (PaintStaticImage(*jobs[i].entry, image, why) && image_files::WriteImage(jobs[i].file.string(), image, why)) continue;
      // A failed image does not stop the others, and only the first message is kept. The
      // function's result is read from this string, so the caller must pass it in empty.
      const std::lock_guard<std::mutex> lock(failure);
      if (error.empty()) error = why;
    }
  };
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread works too: a request for 4 starts 3 more, and 0 or 1
  // starts none.
  for (unsigned t = 1; t < std::max(1U, threads); ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  return error.empty();
}

}  // namespace resources
