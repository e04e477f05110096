#include "module_catalogue.h"

#include "shrub_pack_ids.h"
#include "shrub_pack_images.h"
#include "tree_pack_ids.h"
#include "tree_pack_images.h"
#include "verdanix_images.h"

namespace resources {
namespace {

// The packs' commands: a stand of trees and a bush.
constexpr sdk::Emblem kTreePackEmblem{sdk::EmblemFigure::kTreeStand, {0.12, 0.26, 0.3}, {0.5, 0.8, 0.55}};
constexpr sdk::Emblem kShrubPackEmblem{sdk::EmblemFigure::kBush, {0.35, 0.18, 0.22}, {0.95, 0.6, 0.5}};

}  // namespace

std::vector<ModuleCatalogue> AllModuleImages() {
  return {
      {"verdanix", verdanix::VerdanixImages()},
      {"sylvanset1", sylvanset1::TreePackImages()},
      {"sylvanset2", sylvanset2::ShrubPackImages()},
  };
}

std::optional<sdk::Emblem> EmblemOf(std::int32_t plugin) {
  static const std::vector<sdk::ModuleEmblem> kEmblems = [] {
    std::vector<sdk::ModuleEmblem> emblems = verdanix::VerdanixEmblems();
    emblems.push_back({sylvanset1::ID_TREE_PACK_COMMAND, kTreePackEmblem});
    emblems.push_back({sylvanset2::ID_SHRUB_PACK_COMMAND, kShrubPackEmblem});
    return emblems;
  }();
  for (const sdk::ModuleEmblem& emblem : kEmblems) {
    if (emblem.plugin == plugin) return emblem.emblem;
  }
  return std::nullopt;
}

}  // namespace resources
