/*
 * Turns the polygon counts of a flower build into named selection tags on the output object. A
 * running offset walks the parts in the order their polygons lie in the mesh, so the calls in
 * MakeFlowerSelections must keep that order. Grass comes first and is divided by plant; leaf and
 * filament each gather two separate runs in one tag.
 */
#include "flower/flower_selections.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace verdanix {
namespace {

// Reads the polygon count once, at construction, so the mesh must have its final size by then. The
// object owns the tags; tags_ only points at them.
class SelectionMaker {
 public:
  explicit SelectionMaker(host::PolygonObject& output) : output_(output), limit_(output.GetPolygonCount()) {}

  host::SelectionTag* Make(FlowerSelection slot, const char* name) {
    auto tag = std::make_unique<host::SelectionTag>();
    tag->SetName(name);
    auto* made = static_cast<host::SelectionTag*>(output_.InsertTag(std::move(tag)));
    tags_[static_cast<int>(slot)] = made;
    return made;
  }
  // Selects polygons first .. first + count - 1 that the object has.
  void Select(host::SelectionTag& tag, std::int64_t first, std::int64_t count) const {
    // Clips in 64 bits before narrowing: with 100 polygons, first 90 and count 20 select just 90
    // to 99.
    const std::int64_t from = std::max<std::int64_t>(first, 0);
    const std::int64_t to = std::min<std::int64_t>(first + count, limit_);
    if (to > from) tag.SelectRange(static_cast<std::int32_t>(from), static_cast<std::int32_t>(to - from));
  }
  // Makes a tag for one part run and moves the running offset past it.
  void Run(FlowerSelection slot, const char* name, std::int64_t count, std::int64_t& r_offset) {
    // An empty part gets no tag, and its slot stays null.
    if (count < 1) return;
    Select(*Make(slot, name), r_offset, count);
    r_offset += count;
  }
  host::SelectionTag* Tag(FlowerSelection slot) const { return tags_[static_cast<int>(slot)]; }
  const FlowerSelectionTags& Tags() const { return tags_; }

 private:
  host::PolygonObject& output_;
  std::int64_t limit_;
  FlowerSelectionTags tags_{};
};

// With 2 plants, 8 polygons per blade, blocks of 80 and shares of 8 and 2 blades, grass1 takes
// 0-63 and 80-143, grass2 takes 64-79 and 144-159.
void SelectGrass(SelectionMaker& maker, const FlowerPolygonRuns& runs, const GrassSplit& split) {
  const std::int64_t perBlade =
      2 * static_cast<std::int64_t>(std::max(split.segments, 0)) * std::max(split.widthSegments, 0);
  // At least 1, since it divides the grass run below.
  const std::int64_t plants = std::max(split.plants, 1);
  const std::int64_t block = runs.grass / plants;
  const GrassShares shares = SplitGrass(split);
  // Each plant's runs stay inside its own block.
  const std::int64_t g1 = std::min(shares.first * perBlade, block);
  const std::int64_t g2 = std::min(shares.second * perBlade, block - g1);
  host::SelectionTag* grass1 = maker.Make(FlowerSelection::kGrass1, "grass1");
  for (std::int64_t j = 0; j < plants; ++j) maker.Select(*grass1, j * block, g1);
  if (split.mode != kGrassSplitMode) return;
  host::SelectionTag* grass2 = maker.Make(FlowerSelection::kGrass2, "grass2");
  for (std::int64_t j = 0; j < plants; ++j) maker.Select(*grass2, j * block + g1, g2);
}

}  // namespace

GrassShares SplitGrass(const GrassSplit& split) {
  const std::int64_t blades = std::max(split.blades, 0);
  if (split.mode != kGrassSplitMode) return {blades, 0};
  const double share = std::clamp(split.share, 0.0, 1.0);
  // Truncation leaves the odd blade in the first group: 10 blades at share 0.75 give 2.5, so 2 go
  // second and 8 first.
  const auto second = static_cast<std::int64_t>(std::trunc((1.0 - share) * static_cast<double>(blades)));
  return {blades - second, second};
}

FlowerSelectionTags MakeFlowerSelections(host::PolygonObject& output, const FlowerPolygonRuns& runs,
                                         const GrassSplit& split) {
  SelectionMaker maker(output);
  std::int64_t offset = 0;
  if (runs.grass >= 1) {
    SelectGrass(maker, runs, split);
    // Skips the whole grass run, even polygons no grass selection took, so the stem starts in the
    // right place.
    offset = runs.grass;
  }
  maker.Run(FlowerSelection::kStem, "stem", runs.stem, offset);
  maker.Run(FlowerSelection::kBlade, "blade", runs.blade, offset);
  // Made here even when only branch leaves exist, so the later branch leaf step can use the tag
  // without a null test.
  if (runs.leaf >= 1 || runs.branchLeaf >= 1) maker.Make(FlowerSelection::kLeaf, "leaf");
  if (runs.leaf >= 1) {
    maker.Select(*maker.Tag(FlowerSelection::kLeaf), offset, runs.leaf);
    offset += runs.leaf;
  }
  maker.Run(FlowerSelection::kStigma, "stigma", runs.stigma, offset);
  maker.Run(FlowerSelection::kFilament, "filament", runs.filament, offset);
  maker.Run(FlowerSelection::kSepal, "sepal", runs.sepal, offset);
  maker.Run(FlowerSelection::kPetal, "petal", runs.petal, offset);
  maker.Run(FlowerSelection::kBranch, "branch", runs.branch, offset);
  if (runs.branchLeaf >= 1) {
    maker.Select(*maker.Tag(FlowerSelection::kLeaf), offset, runs.branchLeaf);
    offset += runs.branchLeaf;
  }
  maker.Run(FlowerSelection::kBranchStigma, "branchStigma", runs.branchStigma, offset);
  if (runs.branchFilament >= 1) {
    // The main filament run makes this tag only when it has polygons; reusing it avoids a second
    // "filament" tag.
    if (maker.Tag(FlowerSelection::kFilament) == nullptr) maker.Make(FlowerSelection::kFilament, "filament");
    maker.Select(*maker.Tag(FlowerSelection::kFilament), offset, runs.branchFilament);
    offset += runs.branchFilament;
  }
  maker.Run(FlowerSelection::kBranchPetal, "branchPetal", runs.branchPetal, offset);
  return maker.Tags();
}

}  // namespace verdanix
