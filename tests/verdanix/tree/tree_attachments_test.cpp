/*
 * Exercises PlaceTreeAttachments, which hangs copies of listed objects under a trunk mesh, and
 * IsValidAttachment, which turns down objects whose copy would contain the tree. The fixture
 * builds no real tree: it writes settings into the tree's container, fills lastBuild by hand and
 * makes a matching mesh, so expected positions can be worked out from indices. A test normally
 * sets the trunk first, then enables one block of attachments, adjusts its settings, calls Place
 * and reads the copies back from the mesh's children. Replacing the trunk also replaces the mesh,
 * and with it the copies placed so far.
 */
#include "portable_math/portable_math.h"
#include "tree/tree_attachments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "host/inexclude.h"
#include "seeded_random.h"
#include "tree/tree_params.h"
#include "verdanix/tree/tree_buttons_fixture.h"

namespace verdanix {
namespace {

constexpr double kRadius = 10.0;
constexpr double kRingHeight = 50.0;

// A trunk mesh as the builder lays it out: `rings` + 1 rings of `sides` points, ring-major quads.
std::unique_ptr<host::PolygonObject> TrunkMesh(std::int32_t sides, std::int32_t rings) {
  // The seam column isn't duplicated: 4 sides and 3 rings give 16 points and 12 polygons. Polygon
  // j * sides + k therefore belongs to row j and column k, which the expected indices in the tests
  // depend on.
  auto mesh = host::PolygonObject::Alloc((rings + 1) * sides, rings * sides);
  for (std::int32_t j = 0; j <= rings; ++j) {
    for (std::int32_t k = 0; k < sides; ++k) {
      const double a = 2.0 * std::numbers::pi * k / sides;
      mesh->Points()[j * sides + k] = {kRadius * portable::Cos(a), j * kRingHeight, kRadius * portable::Sin(a)};
    }
  }
  for (std::int32_t j = 0; j < rings; ++j) {
    for (std::int32_t k = 0; k < sides; ++k) {
      // Wraps the last column back to the first, so with 4 sides the quad at k = 3 joins points 3
      // and 0 of its ring.
      const std::int32_t n = (k + 1) % sides;
      mesh->Polygons()[j * sides + k] = {j * sides + k, j * sides + n, (j + 1) * sides + n, (j + 1) * sides + k};
    }
  }
  return mesh;
}

// Mean of the four corners, which is where a copy is expected to sit when the offset of its block
// is 0.
host::Vector Centre(const host::PolygonObject& mesh, std::int32_t p) {
  const host::Polygon& q = mesh.Polygons()[p];
  const auto& pts = mesh.Points();
  return (pts[q.a] + pts[q.b] + pts[q.c] + pts[q.d]) * 0.25;
}

// Entry name `prefix` followed by the entry's index.
std::string EntryName(const char* prefix, std::size_t index) {
  std::string name = prefix;
  name += std::to_string(index);
  return name;
}

// Absolute tolerance, enough to absorb rounding in the averaged corners while neighbouring polygon
// centres stay many units apart.
bool Near(const host::Vector& a, const host::Vector& b) { return host::Length(a - b) < 1e-9; }

class TreeAttachments : public TreeButtons {
 protected:
  void SetUp() override {
    TreeButtons::SetUp();
    SetTrunk(4, 3, 1);
    // All five blocks start switched off, so every copy a test counts comes from a block it
    // enabled itself.
    for (std::int32_t id :
         {TREE_ATTACH_A_ON, TREE_ATTACH_B_ON, TREE_ATTACH_TOP_ON, TREE_ATTACH_TRUNK_ON, TREE_FRUITS_ON}) {
      tree->Data().SetBool(id, false);
    }
    // The two scales multiply to an overall factor of 2. A value other than 1 makes a missing
    // scale visible: fruit points at height 100 must land at 200, and trunk skeleton points are
    // doubled as well.
    tree->Data().SetFloat(TREE_SCALE, 1.0);
    tree->Data().SetFloat(TREE_PRESET_SCALE, 2.0);
  }

  void SetTrunk(std::int32_t sides, std::int32_t segments, std::int32_t detail) {
    tree->Data().SetInt32(TREE_TRUNK_SIDES, sides);
    tree->Data().SetInt32(TREE_TRUNK_SEGMENTS, segments);
    tree->Data().SetInt32(TREE_TRUNK_RENDER_DETAIL, detail);
    Verdanix* instance = Instance(*tree);
    // The arrays are emptied first because SetUp has already filled them once, and a test calling
    // this again would otherwise append to the old rings.
    instance->lastBuild.trunkDirections = {};
    instance->lastBuild.trunkProfile = {};
    instance->lastBuild.trunkSkeleton = {};
    // One entry per ring of points, hence the inclusive bound: 3 segments at detail 1 give 4
    // entries, at heights 0, 50, 100 and 150. The mesh below uses the same products, so ring j and
    // entry j stay at the same height.
    for (std::int32_t j = 0; j <= segments * detail; ++j) {
      instance->lastBuild.trunkDirections.Append({0.0, 1.0, 0.0});
      instance->lastBuild.trunkProfile.Append(1.0);
      instance->lastBuild.trunkSkeleton.Append({0.0, j * kRingHeight, 0.0});
    }
    // Drops the previous mesh together with any copies under it, so pointers obtained from Placed
    // must not be used after this.
    mesh = TrunkMesh(sides * detail, segments * detail);
  }

  host::BaseObject* AddNamed(const std::string& name) {
    auto object = std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT);
    object->SetName(name);
    // The document takes ownership and the returned pointer stays usable for building lists. The
    // name is what lets a test tell which entry a copy came from.
    return document->InsertObject(std::move(object));
  }

  static void SetList(host::BaseObject& owner, std::int32_t id, const std::vector<host::BaseObject*>& entries) {
    host::InExcludeData list;
    // Entries are stored as links in the given order, duplicates included, and the owner may be
    // any tree, not just the fixture's.
    for (host::BaseObject* entry : entries) list.Append(entry->AsLink());
    owner.Data().SetCustomData(id, list);
  }

  // Discards the returned refusal text; the budget test calls the function directly to check it.
  void Place() { PlaceTreeAttachments(*Instance(*tree), *tree, *mesh); }

  // The placed copies in the order they were placed (each insert goes first under the result).
  std::vector<const host::BaseObject*> Placed() const {
    std::vector<const host::BaseObject*> placed;
    for (const auto& child : mesh->Children()) placed.push_back(child.get());
    std::reverse(placed.begin(), placed.end());
    return placed;
  }

  // Sets full density, full height range, no offset and the pivot at the base, so every polygon
  // that group A considers gets a copy at its centre. Tests that vary one of these settings must
  // do so after this call, or it is overwritten.
  void EnableGroupA(const std::vector<host::BaseObject*>& entries) {
    host::BaseContainer& data = tree->Data();
    data.SetBool(TREE_ATTACH_A_ON, true);
    data.SetFloat(TREE_ATTACH_A_DENSITY, 1.0);
    data.SetFloat(TREE_ATTACH_A_HEIGHT_MIN, 0.0);
    data.SetFloat(TREE_ATTACH_A_HEIGHT_MAX, 1.0);
    data.SetFloat(TREE_ATTACH_A_OFFSET, 0.0);
    data.SetInt32(TREE_ATTACH_A_PIVOT_MODE, TREE_ATTACH_A_PIVOT_AT_BASE);
    SetList(*tree, TREE_ATTACH_A_OBJECTS, entries);
  }

  // Writes the settings and the lastBuild points that the fruit block reads. Each point carries
  // its index as x, so a copy's x divided by the overall scale of 2 tells which point it sits on.
  void EnableFruits(const std::vector<host::BaseObject*>& entries, std::int32_t points, double count) {
    host::BaseContainer& data = tree->Data();
    data.SetBool(TREE_FRUITS_ON, true);
    data.SetBool(TREE_BUILD_GEOMETRY, true);
    data.SetBool(TREE_BUILD_ALLOWED, true);
    data.SetBool(TREE_FRUIT_TIPS_ONLY, false);
    data.SetFloat(TREE_FRUIT_COUNT, count);
    data.SetFloat(TREE_FRUIT_OFFSET, 0.0);
    SetList(*tree, TREE_FRUIT_OBJECTS, entries);
    Verdanix* instance = Instance(*tree);
    // Points and frames are refilled together and keep equal counts, since entry i of one belongs
    // to entry i of the other.
    instance->lastBuild.fruitPoints = {};
    instance->lastBuild.fruitFrames = {};
    for (std::int32_t i = 0; i < points; ++i) {
      instance->lastBuild.fruitPoints.Append({double(i), 100.0, 0.0});
      instance->lastBuild.fruitFrames.Append(host::Matrix{});
    }
  }

  std::unique_ptr<host::PolygonObject> mesh;
};

TEST_F(TreeAttachments, GroupAPlacesTheEntriesInTurnOnTheUsedPolygons) {
  EnableGroupA({AddNamed("e0"), AddNamed("e1"), AddNamed("e2")});
  Place();
  const auto placed = Placed();
  ASSERT_EQ(placed.size(), 11u);  // every polygon but the first
  for (std::size_t i = 0; i < placed.size(); ++i) {
    // Entries rotate with the number of copies placed, not with the polygon index: the first copy
    // is e0 on polygon 1, and the fourth is e0 again on polygon 4.
    EXPECT_EQ(placed[i]->GetName(), EntryName("e", i % 3)) << i;
    EXPECT_TRUE(Near(placed[i]->GetMl().offset, Centre(*mesh, static_cast<std::int32_t>(i) + 1))) << i;
  }
}

// One set of group A settings with the number of copies expected on a trunk of 4 sides and 3
// segments.
struct DensityCase {
  double density;
  double heightMin;
  double heightMax;
  std::int32_t detail;
  std::size_t placed;
};

class TreeAttachmentDensity : public TreeAttachments, public ::testing::WithParamInterface<DensityCase> {};

TEST_P(TreeAttachmentDensity, CountsTheUsedPolygons) {
  const DensityCase c = GetParam();
  SetTrunk(4, 3, c.detail);
  EnableGroupA({AddNamed("e")});
  tree->Data().SetFloat(TREE_ATTACH_A_DENSITY, c.density);
  tree->Data().SetFloat(TREE_ATTACH_A_HEIGHT_MIN, c.heightMin);
  tree->Data().SetFloat(TREE_ATTACH_A_HEIGHT_MAX, c.heightMax);
  Place();
  EXPECT_EQ(Placed().size(), c.placed);
}

// A polygon is used when its shuffled index divided by the total is at least 1 minus the density.
// At density 0 that bound is 1, while the largest of 12 indices gives 11/12, so nothing is placed;
// at density 1 the bound is 0 and everything passes. Detail 2 makes 8 sides and 6 rings, 48
// polygons in all.
INSTANTIATE_TEST_SUITE_P(Cases, TreeAttachmentDensity,
                         ::testing::Values(DensityCase{0.0, 0.0, 1.0, 1, 0}, DensityCase{1.0, 0.0, 1.0, 1, 11},
                                           // rows 0 and 1 of three: 0 and 1/3 lie in [0, 0.4]
                                           DensityCase{1.0, 0.0, 0.4, 1, 7},
                                           // every second row and column of the finer mesh: 3 x 4 less polygon 0
                                           DensityCase{1.0, 0.0, 1.0, 2, 11}));

// Above 4096 polygons a spaced integer list built in single precision repeats and skips indices; the
// shuffled order must be a permutation of every polygon index, so the density picks exactly these polygons.
TEST_F(TreeAttachments, GroupAShufflesEveryPolygonIndexOnLargeTrunks) {
  constexpr std::int32_t kSides = 100;
  constexpr std::int32_t kSegments = 60;
  constexpr std::int32_t kSeed = 77;
  // The threshold sits just below index 2999, one that the single-precision list replaces by 2998.
  constexpr double kDensity = 1.0 - 2998.5 / 6000.0;
  SetTrunk(kSides, kSegments, 1);
  EnableGroupA({AddNamed("e")});
  tree->Data().SetFloat(TREE_ATTACH_A_DENSITY, kDensity);
  tree->Data().SetInt32(TREE_ATTACH_SEED, kSeed);
  Place();

  constexpr std::int32_t kTotal = kSides * kSegments;
  host::IntArray order;
  for (std::int32_t i = 0; i < kTotal; ++i) order.Append(i);
  // Repeats the shuffle with the seed given to the tree, so order[p] is the shuffled index that
  // decides whether polygon p is used.
  shapeworks::ShuffleIndices(order, kSeed);
  std::vector<std::int32_t> expected;
  for (std::int32_t p = 1; p < kTotal; ++p) {
    // The bound is 2998.5 / 6000, so shuffled index 2999 passes and 2998 does not. Polygons are
    // visited in rising order, which is also the order the copies are compared in below.
    if (1.0 - kDensity <= static_cast<float>(order[p]) / static_cast<float>(kTotal)) expected.push_back(p);
  }
  const auto placed = Placed();
  ASSERT_EQ(placed.size(), expected.size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_TRUE(Near(placed[i]->GetMl().offset, Centre(*mesh, expected[i]))) << i;
  }
}

TEST_F(TreeAttachments, GroupBFillsTheFirstPolygons) {
  host::BaseContainer& data = tree->Data();
  data.SetBool(TREE_ATTACH_B_ON, true);
  data.SetInt32(TREE_ATTACH_B_RINGS, 2);
  // Two rows of this trunk hold 8 polygons, so the maximum of 6 is what ends the run, part-way
  // through the second row.
  data.SetInt32(TREE_ATTACH_B_MAX_COUNT, 6);
  data.SetFloat(TREE_ATTACH_B_OFFSET, 0.0);
  SetList(*tree, TREE_ATTACH_B_OBJECTS, {AddNamed("b0"), AddNamed("b1")});
  Place();
  const auto placed = Placed();
  ASSERT_EQ(placed.size(), 6u);
  for (std::size_t q = 0; q < placed.size(); ++q) {
    EXPECT_EQ(placed[q]->GetName(), EntryName("b", q % 2));
    // Unlike group A, this block starts at polygon 0, so copy q sits on polygon q.
    EXPECT_TRUE(Near(placed[q]->GetMl().offset, Centre(*mesh, static_cast<std::int32_t>(q))));
  }
}

// Pairs the setting, counted down from the top, with the index into trunkSkeleton it must resolve
// to.
struct TopCase {
  std::int32_t topPoint;
  std::int32_t skeletonPoint;
};

class TreeTopAttachment : public TreeAttachments, public ::testing::WithParamInterface<TopCase> {};

TEST_P(TreeTopAttachment, SitsOnTheTrunkPointCountedFromTheTop) {
  tree->Data().SetBool(TREE_ATTACH_TOP_ON, true);
  tree->Data().SetInt32(TREE_ATTACH_TOP_POINT, GetParam().topPoint);
  tree->Data().SetLink(TREE_ATTACH_TOP_OBJECT, AddNamed("top")->AsLink());
  Place();
  const auto placed = Placed();
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_TRUE(
      Near(placed[0]->GetMl().offset, Instance(*tree)->lastBuild.trunkSkeleton[GetParam().skeletonPoint] * 2.0));
}

// The skeleton has points 0 to 3, and the result is 3 minus the setting, held between 1 and 3.
// Setting 1 gives point 2, 50 stops at point 1 rather than the base, and -4 stays at the top.
INSTANTIATE_TEST_SUITE_P(Cases, TreeTopAttachment,
                         ::testing::Values(TopCase{0, 3}, TopCase{1, 2}, TopCase{2, 1}, TopCase{50, 1},
                                           TopCase{-4, 3}));

struct FruitCountCase {
  double count;
  std::int32_t points;
  std::size_t placed;
};

class TreeFruitCount : public TreeAttachments, public ::testing::WithParamInterface<FruitCountCase> {};

TEST_P(TreeFruitCount, PlacesTheWholeCountAtMostOncePerPoint) {
  const FruitCountCase c = GetParam();
  EnableFruits({AddNamed("f")}, c.points, c.count);
  Place();
  const auto placed = Placed();
  ASSERT_EQ(placed.size(), c.placed);
  std::vector<double> xs;
  for (const host::BaseObject* fruit : placed) {
    const host::Vector at = fruit->GetMl().offset;
    EXPECT_EQ(at.y, 200.0);  // the fruit point scaled by the overall scale
    xs.push_back(at.x / 2.0);
  }
  // Sorting brings equal values together, so one pass over neighbours finds any point used twice.
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(std::adjacent_find(xs.begin(), xs.end()), xs.end());  // no point twice
}

// The count is cut to a whole number, so 2.9 gives 2, and is limited by the points available, so
// 10 on 5 points gives 5. Zero, a negative count or no points at all place nothing.
INSTANTIATE_TEST_SUITE_P(Cases, TreeFruitCount,
                         ::testing::Values(FruitCountCase{2.9, 5, 2}, FruitCountCase{10.0, 5, 5},
                                           FruitCountCase{0.0, 5, 0}, FruitCountCase{-3.0, 5, 0},
                                           FruitCountCase{3.0, 0, 0}));

TEST_F(TreeAttachments, FruitsFollowTheDrawnOrderOfPoints) {
  constexpr std::int32_t kPoints = 37;
  EnableFruits({AddNamed("f")}, kPoints, kPoints);
  tree->Data().SetInt32(TREE_FRUIT_SEED, 913);
  // The order the placement draws: each uniform draw picks one of the points still left, by position.
  shapeworks::SeededRandom random;
  random.Seed(913);
  std::vector<double> left;
  for (std::int32_t i = 0; i < kPoints; ++i) left.push_back(i);
  std::vector<double> expected;
  while (!left.empty()) {
    const auto j = static_cast<std::size_t>(random.Uniform() * static_cast<double>(left.size()));
    expected.push_back(left[j]);
    // Erasing keeps the remaining points in order. Filling the gap with the last one instead would
    // make later draws pick different points.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(j));
  }
  Place();
  const auto placed = Placed();
  ASSERT_EQ(placed.size(), expected.size());
  for (std::size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(placed[i]->GetMl().offset.x / 2.0, expected[i]) << i;
}

// The copies count against the tree's output budget with its own mesh (here 12 points and 11 polygons): a
// fruit whose output is large (a generator's built output of 4 million points, which its copies build
// again) fits twice, and a third refuses the tree by the setting that asks for the copies; each copy is
// counted before it is made.
TEST_F(TreeAttachments, CopiesPastTheOutputBudgetRefuseTheTreeByTheirSetting) {
  host::BaseObject* large = AddNamed("Large fruit");
  large->SetCache(host::PolygonObject::Alloc(4'000'000, 1));
  const struct {
    double count;
    std::size_t placed;
    const char* refusal;
  } cases[] = {
      {2.0, 2, ""},
      {3.0, 2,
       "Verdanix: the tree with its attachments and fruits would need 12000012 points and 11 polygons, beyond the "
       "budget of 10000000 each; nothing is built (TREE_FRUIT_COUNT is 3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    // A fresh mesh for each case, so copies from the previous one are not counted. It has 12
    // points and 8 polygons; three copies add 12,000,000 points and 3 polygons, giving the totals
    // in the message, while two copies stay at 8,000,012 points.
    SetTrunk(4, 2, 1);
    EnableFruits({large}, 5, c.count);
    EXPECT_EQ(PlaceTreeAttachments(*Instance(*tree), *tree, *mesh), c.refusal);
    // On refusal the two copies that fitted are still under the mesh; the caller learns of the
    // failure from the returned text.
    EXPECT_EQ(Placed().size(), c.placed);
  }
}

TEST_F(TreeAttachments, FruitsNeedTheBuildSwitches) {
  EnableFruits({AddNamed("f")}, 4, 4.0);
  // Only this switch is cleared; TREE_BUILD_GEOMETRY stays on, so either one being off is not
  // masked by the other.
  tree->Data().SetBool(TREE_BUILD_ALLOWED, false);
  Place();
  EXPECT_TRUE(Placed().empty());
}

TEST_F(TreeAttachments, TipsOnlyKeepsTheLastPointOfEachBranch) {
  EnableFruits({AddNamed("f")}, 6, 10.0);
  tree->Data().SetBool(TREE_FRUIT_TIPS_ONLY, true);
  // One segment means two points per branch, so the 6 points form three branches whose last points
  // are 1, 3 and 5.
  tree->Data().SetInt32(TREE_BRANCH_SEGMENTS, 1);
  Place();
  const Verdanix* instance = Instance(*tree);
  // Placement trims the stored points and frames themselves, not just its own choice of them, and
  // the count of 10 is then limited to the 3 that remain.
  ASSERT_EQ(instance->lastBuild.fruitPoints.Count(), 3);
  ASSERT_EQ(instance->lastBuild.fruitFrames.Count(), 3);
  for (std::int64_t i = 0; i < 3; ++i) EXPECT_EQ(instance->lastBuild.fruitPoints[i].x, double(2 * i + 1));
  EXPECT_EQ(Placed().size(), 3u);
}

TEST_F(TreeAttachments, TipsOnlyUsesThePointCountTheBuildRecorded) {
  EnableFruits({AddNamed("f")}, 6, 10.0);
  tree->Data().SetBool(TREE_FRUIT_TIPS_ONLY, true);
  tree->Data().SetInt32(TREE_BRANCH_SEGMENTS, -1);
  // With three points recorded per branch, the 6 points form two branches ending at 2 and 5. The
  // recorded number has to win, because the segment setting of -1 gives no usable branch length.
  Instance(*tree)->lastBuild.storedBranchPoints = 3;
  Place();
  const Verdanix* instance = Instance(*tree);
  ASSERT_EQ(instance->lastBuild.fruitPoints.Count(), 2);
  EXPECT_EQ(instance->lastBuild.fruitPoints[0].x, 2.0);
  EXPECT_EQ(instance->lastBuild.fruitPoints[1].x, 5.0);
}

TEST_F(TreeAttachments, AnInvalidEntryStopsItsBlockWithAConsoleLine) {
  host::BaseObject* valid = AddNamed("ok");
  // The tree itself is the invalid entry, placed second so that one copy succeeds before the block
  // stops; the valid third entry must not be reached.
  EnableGroupA({valid, tree, valid});
  host::BaseContainer& data = tree->Data();
  data.SetBool(TREE_ATTACH_B_ON, true);
  data.SetInt32(TREE_ATTACH_B_RINGS, 1);
  data.SetInt32(TREE_ATTACH_B_MAX_COUNT, 2);
  SetList(*tree, TREE_ATTACH_B_OBJECTS, {valid});
  EnableFruits({tree}, 3, 3.0);
  Place();
  // Group A places its first copy and stops at the tree; group B still runs; the fruits stop at once.
  EXPECT_EQ(Placed().size(), 3u);
  EXPECT_EQ(host::ConsoleLines(),
            (std::vector<std::string>{"Verdanix: Invalid Attachment", "Verdanix: Invalid Fruit Attachment"}));
}

class TreeAttachmentCheck : public TreeAttachments {};

TEST_F(TreeAttachmentCheck, RefusesCopiesThatWouldContainTheTree) {
  host::BaseObject* plain = AddNamed("plain");
  EXPECT_TRUE(IsValidAttachment(plain, *tree));
  EXPECT_FALSE(IsValidAttachment(nullptr, *tree));
  EXPECT_FALSE(IsValidAttachment(tree, *tree));

  // A tree listing this one, directly or through a chain of trees.
  host::BaseObject* second = AddTree();
  host::BaseObject* third = AddTree();
  SetList(*second, TREE_ATTACH_B_OBJECTS, {third});
  // A chain of trees is acceptable as long as it does not lead back to this one; the same chain is
  // refused once its far end lists the tree.
  EXPECT_TRUE(IsValidAttachment(second, *tree));
  SetList(*third, TREE_FRUIT_OBJECTS, {tree});
  EXPECT_FALSE(IsValidAttachment(third, *tree));
  EXPECT_FALSE(IsValidAttachment(second, *tree));
  // Clears the fruit list so that the next refusal can come only from the trunk object link, which
  // is a single link rather than a list.
  third->Data().Remove(TREE_FRUIT_OBJECTS);
  third->Data().SetLink(TREE_ATTACH_TRUNK_OBJECT, tree->AsLink());
  EXPECT_FALSE(IsValidAttachment(second, *tree));

  // Two trees listing each other: neither may carry the other, and the check ends.
  third->Data().Remove(TREE_ATTACH_TRUNK_OBJECT);
  SetList(*third, TREE_ATTACH_A_OBJECTS, {second});
  // The loop between the two trees does not include this one, so the answer is true; a walk that
  // did not remember visited trees would never return.
  EXPECT_TRUE(IsValidAttachment(second, *tree));

  // An object holding the tree in its hierarchy.
  host::BaseObject* holder = AddNamed("holder");
  host::BaseObject* inner = holder->InsertUnder(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  // Moves the tree out of the document's top level to two levels below holder, so both its parent
  // and its grandparent must be refused. The tree pointer stays valid because the object is moved,
  // not copied.
  inner->InsertUnder(document->RemoveObject(tree));
  EXPECT_FALSE(IsValidAttachment(holder, *tree));
  EXPECT_FALSE(IsValidAttachment(inner, *tree));
  EXPECT_TRUE(IsValidAttachment(plain, *tree));
}

}  // namespace
}  // namespace verdanix
