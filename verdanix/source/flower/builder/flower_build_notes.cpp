#include "flower/builder/flower_build_notes.h"

#include <array>
#include <cstdio>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "flower/builder/flower_start.h"
#include "flower/builder/part_param_ids.h"
#include "flower/flower_param_table.h"
#include "flower/flower_params.h"

namespace verdanix::flower {
namespace {

// The parts as a user names them, in part order.
constexpr std::array<std::string_view, kPartCount> kPartNames = {
    "grass blades", "stems",    "stem blades",  "leaves",        "stigmas",        "filaments",        "sepals",
    "petals",       "branches", "sub-branches", "branch leaves", "branch stigmas", "branch filaments", "branch petals",
};

// The counts a part needs at 1 or more to have an instance, beside those of the part it grows on.
constexpr std::int32_t kGrassCounts[] = {FLOWER_COUNT, FLOWER_COUNT_MULTIPLIER, FLOWER_RENDER_COUNT_MULTIPLIER};
constexpr std::int32_t kStemCounts[] = {FLOWER_STEM_PLANT_COUNT, FLOWER_RENDER_STEM_PLANT_MULTIPLIER,
                                        FLOWER_STEM_SIDES};
constexpr std::int32_t kBladeCounts[] = {FLOWER_BLADES_PER_STEM};
constexpr std::int32_t kLeafCounts[] = {FLOWER_LEAF_COUNT, FLOWER_LEAF_PER_NODE};
constexpr std::int32_t kFilamentCounts[] = {FLOWER_FILAMENT_COUNT};
constexpr std::int32_t kSepalCounts[] = {FLOWER_SEPAL_COUNT};
constexpr std::int32_t kPetalCounts[] = {FLOWER_PETAL_COUNT};
constexpr std::int32_t kBranchCounts[] = {FLOWER_BRANCH_COUNT, FLOWER_BRANCH_PER_NODE, FLOWER_BRANCH_SIDES};
constexpr std::int32_t kSubBranchCounts[] = {FLOWER_SUBBRANCH_COUNT, FLOWER_SUBBRANCH_PER_NODE};
constexpr std::int32_t kBranchLeafCounts[] = {FLOWER_BRANCH_LEAF_COUNT, FLOWER_BRANCH_LEAF_PER_NODE};
constexpr std::int32_t kBranchFilamentCounts[] = {FLOWER_BRANCH_FILAMENT_COUNT};
constexpr std::int32_t kBranchPetalCounts[] = {FLOWER_BRANCH_PETAL_COUNT};

// In part order; the stigmas need nothing of their own.
constexpr std::array<std::span<const std::int32_t>, kPartCount> kCounts = {
    kGrassCounts, kStemCounts,   kBladeCounts,     kLeafCounts,       {}, kFilamentCounts,       kSepalCounts,
    kPetalCounts, kBranchCounts, kSubBranchCounts, kBranchLeafCounts, {}, kBranchFilamentCounts, kBranchPetalCounts,
};

// The part another grows on: the stems carry the heads, leaves, blades and branches; the branch flowers
// sit on the sub-branch tips when the sub-branches are on.
std::optional<Part> ParentOf(const FlowerSettings& settings, Part part) {
  switch (part) {
    case Part::kGrass:
    case Part::kStem: return std::nullopt;
    case Part::kSubBranch:
    case Part::kBranchLeaf: return Part::kBranch;
    case Part::kBranchStigma:
    case Part::kBranchFilament:
    case Part::kBranchPetal: return settings[Part::kSubBranch].enabled ? Part::kSubBranch : Part::kBranch;
    default: return Part::kStem;
  }
}

std::string NameOf(std::int32_t id) {
  const FlowerParam* param = FindFlowerParam(id);
  return param != nullptr ? std::string(param->name) : std::to_string(id);
}

// "NAME is off" or "NAME is value" for the first thing `part` lacks to have an instance; empty when it
// lacks nothing.
std::string Lack(const FlowerSettings& settings, Part part, const host::BaseContainer& data) {
  if (!settings[part].enabled) return NameOf(PartParamIdsOf(part).enabled) + " is off";
  if (const std::optional<Part> parent = ParentOf(settings, part)) {
    std::string lack = Lack(settings, *parent, data);
    if (!lack.empty()) return lack;
  }
  for (std::int32_t id : kCounts[static_cast<std::size_t>(Index(part))]) {
    if (data.GetInt32(id) < 1) return NameOf(id) + " is " + std::to_string(data.GetInt32(id));
  }
  return {};
}

bool IsTube(Part part) { return part == Part::kStem || part == Part::kBranch || part == Part::kSubBranch; }

// "NAME is value" of the setting that scales a placement loop's test: the density, or for the grass
// plants placed by count that switch.
std::string PlacementSetting(const DistributionSettings& settings, bool grass) {
  if (grass && settings.byCount) return NameOf(FLOWER_DISTRIBUTION_BY_COUNT) + " is on";
  char value[32];
  std::snprintf(value, sizeof value, "%g", settings.density);
  return NameOf(FLOWER_DISTRIBUTION_DENSITY) + " is " + value;
}

std::int64_t KeptPlants(const PlantSet& plants) {
  std::int64_t kept = 0;
  for (std::int64_t i = 0; i < plants.keep.Count(); ++i) kept += plants.keep[i];
  return kept;
}

}  // namespace

std::vector<std::string> HeldSettingLines(const FlowerSettings& settings) {
  std::vector<std::string> lines;
  std::set<std::int32_t> named;  // the sub-branches share the branches' sides
  for (int p = 0; p < kPartCount; ++p) {
    const auto part = static_cast<Part>(p);
    const PartSettings& s = settings[part];
    if (!s.enabled) continue;
    const PartParamIds& ids = PartParamIdsOf(part);
    const std::array<std::pair<std::int32_t, std::int32_t>, 2> grid = {
        std::pair{ids.segments, s.segments},
        IsTube(part) ? std::pair{ids.sides, s.sides} : std::pair{ids.widthSegments, s.widthSegments}};
    for (const auto& [id, value] : grid) {
      if (value <= kMaxPartSubdivisions || !named.insert(id).second) continue;
      lines.push_back("Bloomweave: " + NameOf(id) + " is " + std::to_string(value) + ", beyond its ceiling of " +
                      std::to_string(kMaxPartSubdivisions) + "; the " + std::string(kPartNames[p]) +
                      " are built with " + std::to_string(kMaxPartSubdivisions));
    }
  }
  return lines;
}

std::vector<std::string> PlacementBoundLines(const DistributionSettings& settings, const PlantField& field) {
  std::vector<std::string> lines;
  for (const auto& [plants, grass, name] :
       {std::tuple{&field.grass, true, "grass"}, std::tuple{&field.stems, false, "stem"}}) {
    if (!plants->stoppedAtBound) continue;
    const std::string asked = std::to_string(plants->asked);
    const std::string found =
        plants->Count() == 0 ? "none of the " + asked : "only " + std::to_string(plants->Count()) + " of " + asked;
    lines.push_back("Bloomweave: " + found + " " + name +
                    " plants found a place on the distribution geometry; the placement stopped after " +
                    std::to_string(plants->attempts) + " attempts (" + PlacementSetting(settings, grass) + ")");
  }
  return lines;
}

namespace {

// The grid setting that leaves `part` without polygons and its value, or {0, 0}: a strip without segments
// or width segments, a tube without sides or with a spine of fewer than two points (a tube is swept along
// its spine, which needs a start and an end).
std::pair<std::int32_t, std::int32_t> GridLack(const FlowerSettings& settings, const FlowerStart& start, Part part) {
  const PartSettings& s = settings[part];
  const PartParamIds& ids = PartParamIdsOf(part);
  if (IsTube(part)) {
    if (s.sides < 1) return {ids.sides, s.sides};
    if (start.grids[Index(part)].spinePoints < 2) return {ids.segments, s.segments};
    return {0, 0};
  }
  if (s.segments < 1) return {ids.segments, s.segments};
  if (s.widthSegments < 1) return {ids.widthSegments, s.widthSegments};
  return {0, 0};
}

std::string NoPolygonsLine(Part part, std::int32_t id, const std::string& value) {
  return "Bloomweave: the " + std::string(kPartNames[Index(part)]) + " have no polygons (" + NameOf(id) + " is " +
         value + ")";
}

}  // namespace

std::vector<std::string> GridWithoutPolygonLines(const FlowerSettings& settings, const FlowerStart& start) {
  std::vector<std::string> lines;
  for (int p = 0; p < kPartCount; ++p) {
    const auto part = static_cast<Part>(p);
    if (!settings[part].enabled) continue;
    const auto [id, value] = GridLack(settings, start, part);
    if (id != 0) lines.push_back(NoPolygonsLine(part, id, std::to_string(value)));
  }
  return lines;
}

std::vector<std::string> CountWithoutInstanceLines(const FlowerSettings& settings, const FlowerStart& start,
                                                   const host::BaseContainer& data) {
  std::vector<std::string> lines;
  for (int p = 0; p < kPartCount; ++p) {
    const auto part = static_cast<Part>(p);
    if (!settings[part].enabled || GridLack(settings, start, part).first != 0) continue;
    // A part on another that has no instances is left unnamed: the other's line says why.
    if (const std::optional<Part> parent = ParentOf(settings, part); parent && !Lack(settings, *parent, data).empty()) {
      continue;
    }
    for (std::int32_t id : kCounts[static_cast<std::size_t>(p)]) {
      if (data.GetInt32(id) >= 1) continue;
      lines.push_back(NoPolygonsLine(part, id, std::to_string(data.GetInt32(id))));
      break;
    }
  }
  return lines;
}

std::string EmptyOutputLine(const FlowerSettings& settings, const PlantField& plants, const host::BaseContainer& data) {
  constexpr std::string_view kEmpty = "Bloomweave: the flower has no polygons; the output is empty (";
  // A part that lacks nothing was emptied by the filters or the memory; otherwise the first lack says why.
  std::string firstLack;
  bool anyOn = false;
  bool everyPartLacks = true;
  for (int p = 0; p < kPartCount; ++p) {
    const auto part = static_cast<Part>(p);
    if (!settings[part].enabled) continue;
    anyOn = true;
    const std::string lack = Lack(settings, part, data);
    everyPartLacks = everyPartLacks && !lack.empty();
    if (firstLack.empty()) firstLack = lack;
  }
  if (!anyOn) return std::string(kEmpty) + "no part is switched on)";
  if (everyPartLacks) return std::string(kEmpty) + firstLack + ")";
  if (plants.meshWithoutPolygons) return std::string(kEmpty) + "the distribution geometry has no polygons)";
  // Only the plants of parts that are on carry anything (the grass plants are placed with the grass off).
  const std::array<std::pair<const PlantSet*, bool>, 2> sets = {
      std::pair{settings[Part::kGrass].enabled ? &plants.grass : nullptr, true},
      std::pair{settings[Part::kStem].enabled ? &plants.stems : nullptr, false}};
  std::int64_t placed = 0, kept = 0;
  for (const auto& [set, grass] : sets) {
    if (set == nullptr) continue;
    placed += set->Count();
    kept += KeptPlants(*set);
  }
  if (placed > 0 && kept == 0) return std::string(kEmpty) + "the distribution filters keep no plant)";
  for (const auto& [set, grass] : sets) {
    if (placed > 0 || set == nullptr || !set->stoppedAtBound) continue;
    return std::string(kEmpty) + "no plant found a place on the distribution geometry in " +
           std::to_string(set->attempts) + " attempts; " + PlacementSetting(settings.distribution, grass) + ")";
  }
  return std::string(kEmpty) + "its points and polygons could not be allocated)";
}

}  // namespace verdanix::flower
