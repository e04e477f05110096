#include "module_catalogue.h"

#include "shrub_pack_command.h"
#include "shrub_pack_images.h"
#include "tree_pack_command.h"
#include "tree_pack_images.h"
#include "verdanix_images.h"

namespace resources {
namespace {

// A content pack as the resource tool sees it: its folder, its definition (its command and the emblem of
// the command's images) and the images it lists.
struct PackModule {
  const char* folder;
  const sylvanset::PackDefinition& (*definition)();
  sdk::ModuleImages (*images)();
};

constexpr PackModule kPackModules[] = {
    {"sylvanset1", &sylvanset1::TreePack, &sylvanset1::TreePackImages},
    {"sylvanset2", &sylvanset2::ShrubPack, &sylvanset2::ShrubPackImages},
};

}  // namespace

std::vector<ModuleCatalogue> AllModuleImages() {
  std::vector<ModuleCatalogue> catalogues = {{"verdanix", verdanix::VerdanixImages()}};
  for (const PackModule& pack : kPackModules) catalogues.push_back({pack.folder, pack.images()});
  return catalogues;
}

std::optional<sdk::Emblem> EmblemOf(std::int32_t plugin) {
  static const std::vector<sdk::ModuleEmblem> kEmblems = [] {
    std::vector<sdk::ModuleEmblem> emblems = verdanix::VerdanixEmblems();
    for (const PackModule& pack : kPackModules) {
      const sylvanset::PackDefinition& definition = pack.definition();
      emblems.push_back({definition.commandId, definition.emblem});
    }
    return emblems;
  }();
  for (const sdk::ModuleEmblem& emblem : kEmblems) {
    if (emblem.plugin == plugin) return emblem.emblem;
  }
  return std::nullopt;
}

}  // namespace resources
