#include "module_catalogue.h"

#include <array>

#include "grass/grass.h"
#include "rock/rock.h"
#include "scatter/qv_scatter.h"
#include "shrub_pack_ids.h"
#include "shrub_pack_images.h"
#include "tree/verdanix.h"
#include "tree_pack_ids.h"
#include "tree_pack_images.h"
#include "verdanix_images.h"

namespace resources {
namespace {

struct PluginEmblem {
  std::int32_t plugin;
  Emblem emblem;
};

constexpr std::array<PluginEmblem, 6> kEmblems{{
    {verdanix::ID_TREE_OBJECT, Emblem::kTree},
    {verdanix::ID_FLOWER_OBJECT, Emblem::kFlower},
    {verdanix::ID_SCATTER_OBJECT, Emblem::kScatter},
    {verdanix::ID_ROCK_OBJECT, Emblem::kRock},
    {sylvanset1::ID_TREE_PACK_COMMAND, Emblem::kTreeStand},
    {sylvanset2::ID_SHRUB_PACK_COMMAND, Emblem::kBush},
}};

}  // namespace

std::vector<ModuleCatalogue> AllModuleImages() {
  return {
      {"verdanix", verdanix::VerdanixImages()},
      {"sylvanset1", sylvanset1::TreePackImages()},
      {"sylvanset2", sylvanset2::ShrubPackImages()},
  };
}

Emblem EmblemOf(std::int32_t plugin) {
  for (const PluginEmblem& row : kEmblems) {
    if (row.plugin == plugin) return row.emblem;
  }
  return Emblem::kTree;
}

}  // namespace resources
