// The tree's output pass, its cache and the builds behind it, with the function table installed in this
// process: what a build leaves on the object, when the cached result is reused, and the viewport preview.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

#include "host/console.h"
#include "host/document.h"
#include "host/draw.h"
#include "host/evaluation.h"
#include "host/inexclude.h"
#include "host/mesh_command.h"
#include "host/noise.h"
#include "host/selection_tag.h"
#include "install.h"
#include "shapeworks_client.h"
#include "support/object_probes.h"
#include "tree/builder/output_budget.h"
#include "tree/tree_output_check.h"
#include "tree/tree_params.h"
#include "tree/tree_viewport.h"
#include "verdanix/tree/tree_fixture.h"

namespace verdanix {
namespace {

using vxtest::ChildNamed;
using vxtest::SelectionNamed;

// A missing child counts as 0 polygons. The cast is unchecked, so an object passed in must be a
// polygon object.
std::int32_t PolygonsOf(const host::BaseObject* object) {
  return object == nullptr ? 0 : static_cast<const host::PolygonObject*>(object)->GetPolygonCount();
}

// Holds a document with one tree and reads both the result and the record of the last build on its
// instance. The document owns the tree, and the two pointers only refer to it.
class TreeOutput : public TreeBuildFixture {
 protected:
  void SetUp() override {
    TreeBuildFixture::SetUp();
    document_.SetFps(30);
    tree_ = document_.InsertObject(NewTree());
    instance_ = Instance(*tree_);
  }
  void TearDown() override {
    // Clears a failure that was requested but not used up, so that it cannot hit a modelling
    // command of a later test.
    host::FailNextModelingCommands(0);
    TreeBuildFixture::TearDown();
  }
  // Evaluates the document and tells whether the tree's output was rebuilt.
  bool Evaluate() {
    // The timings tell for each listed object whether it was rebuilt. A tree without an entry
    // counts as not rebuilt.
    std::vector<host::OutputTiming> timings;
    EXPECT_TRUE(host::EvaluateDocument(document_, &timings));
    for (const host::OutputTiming& t : timings) {
      if (t.object == tree_) return t.rebuilt;
    }
    return false;
  }
  const host::BaseObject* Result() const { return tree_->GetCache(); }

  host::BaseDocument document_;
  host::BaseObject* tree_ = nullptr;
  Verdanix* instance_ = nullptr;
};

TEST_F(TreeOutput, TwoPassesWithoutChangeReuseTheCache) {
  EXPECT_TRUE(Evaluate());
  const host::BaseObject* first = Result();
  EXPECT_FALSE(Evaluate());
  // The same address shows that the old result was kept rather than replaced by an equal one.
  EXPECT_EQ(Result(), first);
}

TEST_F(TreeOutput, EachKindOfChangeRebuildsExactlyOnce) {
  host::BaseObject* listed = document_.InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  host::InExcludeData list;
  list.Append(listed->AsLink());
  tree_->Data().SetCustomData(TREE_ATTACH_A_OBJECTS, list);
  // Keeps the removed object alive, so the last case tests its removal from the document and not
  // its destruction.
  std::unique_ptr<host::BaseObject> removed;
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a setting of the tree", [&] { tree_->Data().SetFloat(TREE_TRUNK_RADIUS, 21.0); }},
      {"an object in the attachment list", [&] { listed->MarkChanged(host::HOST_DIRTY_DATA); }},
      {"a new frame while the wind animates",
       [&] {
         // Switching the wind on is a change of its own, so it is evaluated here; only the new
         // frame is left for the rebuild that is checked.
         tree_->Data().SetBool(TREE_WIND_ANIMATE, true);
         Evaluate();
         document_.SetTime(host::BaseTime::FromFrame(7, 30));
       }},
      {"the listed object removed from the document", [&] { removed = document_.RemoveObject(listed); }},
  };
  Evaluate();
  for (const Case& c : cases) {
    // Brings the tree up to date first, so that the rebuild below can come from this case's change
    // alone. The second evaluation after it must find nothing left to do.
    Evaluate();
    c.change();
    EXPECT_TRUE(Evaluate()) << c.what;
    EXPECT_FALSE(Evaluate()) << c.what;
  }
}

// The frame must appear both in the tree's own data and in the record of the build, also when
// frames are skipped, as from 4 to 12.
TEST_F(TreeOutput, WhileTheWindAnimatesEveryPassStampsTheFrame) {
  tree_->Data().SetBool(TREE_WIND_ANIMATE, true);
  for (std::int32_t frame : {3, 4, 12}) {
    document_.SetTime(host::BaseTime::FromFrame(frame, 30));
    Evaluate();
    EXPECT_EQ(tree_->Data().GetInt32(TREE_FRAME_STAMP), frame);
    EXPECT_EQ(instance_->lastBuild.frames.current, frame);
  }
}

TEST_F(TreeOutput, WithoutTheLibraryTheOutputIsAnEmptyNullObject) {
  // The reset drops the tree generator together with the libraries, so only the generator is
  // registered again. The function table is forgotten as well, so that the build has to look for
  // the library anew.
  host::ResetRegistry();
  ASSERT_TRUE(host::RegisterObjectPlugin(ID_TREE_OBJECT, "Verdanix", host::HOST_OBJECT_GENERATOR, &Verdanix::Alloc,
                                         "oVerdanix", nullptr, 0));
  shapeworks::testing::ForgetShapeworksTable();
  Evaluate();
  ASSERT_NE(Result(), nullptr);
  EXPECT_EQ(Result()->GetType(), host::HOST_NULL_OBJECT);
  EXPECT_TRUE(Result()->Children().empty());
  EXPECT_FALSE(instance_->lastBuild.keepSkeleton);
}

TEST_F(TreeOutput, AFailingModellingCommandLeavesAnEmptyNullObject) {
  struct Case {
    bool fail;
    std::int32_t type;
  };
  for (const Case c : {Case{false, host::HOST_POLYGON_OBJECT}, Case{true, host::HOST_NULL_OBJECT}}) {
    tree_->Data().SetBool(TREE_APPLY_MESH_COMMAND, true);
    // The seed differs between the two cases so that the second one rebuilds. With equal settings
    // the good result of the first would be reused and the failure never reached.
    tree_->Data().SetInt32(TREE_SEED, c.fail ? 2 : 1);
    host::FailNextModelingCommands(c.fail ? 1 : 0);
    Evaluate();
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->GetType(), c.type);
    // No children in either case: a successful command leaves a single polygon object without the
    // usual child objects.
    EXPECT_TRUE(Result()->Children().empty());
  }
}

// Compares the record of the last build with the objects it made. Every branch holds P points, so
// the counts per level fix the sizes of the skeletons, the snow points and the branch mesh.
TEST_F(TreeOutput, TheDefaultTreeFillsTheObjectsFields) {
  tree_->Data().SetBool(TREE_KEEP_SKELETON, true);
  Evaluate();
  const host::BaseObject* trunk = Result();
  ASSERT_NE(trunk, nullptr);
  const Verdanix& v = *instance_;
  const std::int32_t P = v.lastBuild.storedBranchPoints;
  ASSERT_GE(P, 2);
  ASSERT_EQ(v.lastBuild.levelBranchCounts.Count(), 7);
  std::int64_t snow = 0;
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(v.lastBuild.levelSkeletons[static_cast<std::size_t>(k)].Count(),
              std::int64_t{v.lastBuild.levelBranchCounts[k]} * P)
        << k;
    snow += std::int64_t{v.lastBuild.levelBranchCounts[k]} * P;
  }
  EXPECT_EQ(v.lastBuild.snowPoints.Count(), snow);
  // The sum is made of multiples of P, so the division is exact and gives the number of branches
  // over all seven levels.
  const std::int64_t branches = snow / P;
  const host::BaseObject* branchObject = ChildNamed(*trunk, "Branches");
  const std::int32_t sides = tree_->Data().GetInt32(TREE_BRANCH_SIDES);
  // Each branch has P rows of `sides` polygons, one row more than the P - 1 gaps between its
  // points.
  EXPECT_EQ(v.lastBuild.branchPolygonCount, branches * sides * P);
  EXPECT_EQ(PolygonsOf(branchObject), v.lastBuild.branchPolygonCount);
  EXPECT_EQ(v.lastBuild.trunkPolygonCount, PolygonsOf(trunk));
  // Without caps the trunk consists of full rows, so its polygon count divides evenly by the
  // sides.
  EXPECT_EQ(v.lastBuild.trunkPolygonCount % tree_->Data().GetInt32(TREE_TRUNK_SIDES), 0);
  EXPECT_EQ(v.lastBuild.capPolygonCount, 0);
  EXPECT_GT(v.lastBuild.leafCount, 0);
  EXPECT_EQ(v.lastBuild.leafPolygonCount, 10);
  EXPECT_EQ(PolygonsOf(ChildNamed(*trunk, "Leaves")), v.lastBuild.leafCount * v.lastBuild.leafPolygonCount);
  // Compared by address: the recorded selection has to be the very tag on the result, not a copy
  // of it.
  EXPECT_EQ(v.lastBuild.trunkSelection, SelectionNamed(*trunk, "trunk"));
  EXPECT_EQ(v.lastBuild.branchSelection, SelectionNamed(*branchObject, "branch"));
  EXPECT_TRUE(v.lastBuild.keepSkeleton);
  EXPECT_LE(v.lastBuild.extentsMin.y, 0.0);
  EXPECT_GT(v.lastBuild.extentsMax.y, 0.0);
  for (const host::Vector& p : static_cast<const host::PolygonObject*>(branchObject)->Points()) {
    ASSERT_TRUE(p.x >= v.lastBuild.extentsMin.x && p.x <= v.lastBuild.extentsMax.x && p.y >= v.lastBuild.extentsMin.y &&
                p.y <= v.lastBuild.extentsMax.y);
  }
}

// Turns one switch at a time away from the common start. Without branch growth the leaves go too,
// though their own switch stays on, while the trunk and its selection remain in every case.
TEST_F(TreeOutput, SwitchesDecideWhichChildrenAndSelectionsExist) {
  struct Case {
    const char* what;
    std::int32_t id;
    bool value;
    bool branches;
    bool leaves;
    bool cap;
  };
  const Case cases[] = {
      {"branch growth off", TREE_BUILD_GEOMETRY, false, false, false, false},
      {"leaves off", TREE_LEAVES_ON, false, true, false, false},
      {"caps on", TREE_TRUNK_CAPS, true, true, true, true},
  };
  for (const Case& c : cases) {
    // Restores all three switches first, so the previous case cannot leak into this one.
    tree_->Data().SetBool(TREE_BUILD_GEOMETRY, true);
    tree_->Data().SetBool(TREE_LEAVES_ON, true);
    tree_->Data().SetBool(TREE_TRUNK_CAPS, false);
    tree_->Data().SetBool(c.id, c.value);
    Evaluate();
    const host::BaseObject* trunk = Result();
    ASSERT_NE(trunk, nullptr) << c.what;
    EXPECT_EQ(ChildNamed(*trunk, "Branches") != nullptr, c.branches) << c.what;
    EXPECT_EQ(ChildNamed(*trunk, "Leaves") != nullptr, c.leaves) << c.what;
    EXPECT_NE(SelectionNamed(*trunk, "trunk"), nullptr) << c.what;
    EXPECT_EQ(SelectionNamed(*trunk, "cap") != nullptr, c.cap) << c.what;
    if (c.cap) {
      EXPECT_EQ(SelectionNamed(*trunk, "cap")->SelectedCount(), instance_->lastBuild.capPolygonCount);
    }
    // Without branches the arrays must be empty, rather than hold seven levels with a count of 0.
    if (!c.branches) {
      EXPECT_EQ(instance_->lastBuild.branchPolygonCount, 0);
      EXPECT_TRUE(instance_->lastBuild.snowPoints.Empty());
      EXPECT_TRUE(instance_->lastBuild.levelBranchCounts.Empty());
      for (const host::VectorArray& level : instance_->lastBuild.levelSkeletons) EXPECT_TRUE(level.Empty());
    }
    if (c.branches && !c.leaves) {
      EXPECT_EQ(instance_->lastBuild.leafCount, 0);
    }
  }
}

// Walks the subtree and checks that every coordinate is finite and every corner index lies from 0
// to the point count less one. A failed assertion leaves only the current call, so the walk goes
// on with the siblings.
void ExpectSoundObjects(const host::BaseObject& object, const char* what) {
  if (object.GetType() == host::HOST_POLYGON_OBJECT) {
    const auto& mesh = static_cast<const host::PolygonObject&>(object);
    for (const host::Vector& p : mesh.Points()) {
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << what;
    }
    for (const host::Polygon& q : mesh.Polygons()) {
      for (std::int32_t index : {q.a, q.b, q.c, q.d}) {
        ASSERT_TRUE(index >= 0 && index < mesh.GetPointCount()) << what << " " << object.GetName();
      }
    }
  }
  for (const auto& child : object.Children()) ExpectSoundObjects(*child, what);
}

// Each case gives settings outside the useful range, such as 0 columns or a negative gap. The
// build must still give a polygon object with sound geometry, and `expect` adds what is special to
// the case.
TEST_F(TreeOutput, SettingsOutsideTheirRangeStillBuildSoundGeometry) {
  host::BaseObject* notASpline = document_.InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  struct Case {
    const char* what;
    std::function<void(host::BaseContainer&)> set;
    std::function<void(const Verdanix&, const host::BaseObject&)> expect;
  };
  const Case cases[] = {
      {"caps on two trunk sides",
       [](host::BaseContainer& d) {
         d.SetBool(TREE_TRUNK_CAPS, true);
         d.SetInt32(TREE_TRUNK_SIDES, 2);
         d.SetInt32(TREE_TRUNK_RENDER_DETAIL, 1);
       },
       [](const Verdanix& v, const host::BaseObject& trunk) {
         // Two sides enclose no area, so no cap polygon and no cap selection may appear although
         // caps are on.
         EXPECT_EQ(v.lastBuild.capPolygonCount, 0);
         EXPECT_EQ(SelectionNamed(trunk, "cap"), nullptr);
       }},
      {"nodes with spacing 0",
       [](host::BaseContainer& d) {
         d.SetBool(TREE_TRUNK_NODES_ON, true);
         d.SetInt32(TREE_TRUNK_NODE_SPACING, 0);
         d.SetFloat(TREE_TRUNK_NODE_AMOUNT, 1.0);
       },
       [](const Verdanix&, const host::BaseObject&) {}},
      {"a trunk shape link to an object that is no spline",
       [&](host::BaseContainer& d) {
         d.SetBool(TREE_TRUNK_SHAPE_ON, true);
         d.SetLink(TREE_TRUNK_SHAPE, notASpline->AsLink());
       },
       [](const Verdanix&, const host::BaseObject&) {}},
      {"leaf interval 0 and a negative base gap",
       [](host::BaseContainer& d) {
         d.SetInt32(TREE_LEAF_INTERVAL, 0);
         d.SetInt32(TREE_LEAF_BASE_GAP, -4);
       },
       [](const Verdanix& v, const host::BaseObject&) { EXPECT_GT(v.lastBuild.leafCount, 0); }},
      {"seven leaf groups", [](host::BaseContainer& d) { d.SetInt32(TREE_LEAF_GROUP_COUNT, 7); },
       [](const Verdanix& v, const host::BaseObject& trunk) {
         const host::BaseObject* leaves = ChildNamed(trunk, "Leaves");
         ASSERT_NE(leaves, nullptr);
         // The selections together must cover as many polygons as the leaf mesh has; a polygon
         // left out or selected twice would shift the sum.
         std::int32_t grouped = 0;
         for (const host::BaseTag* tag : v.lastBuild.leafSelections) {
           ASSERT_NE(tag, nullptr);
           grouped += static_cast<const host::SelectionTag*>(tag)->SelectedCount();
         }
         EXPECT_EQ(grouped, PolygonsOf(leaves));
       }},
      {"no leaf per segment", [](host::BaseContainer& d) { d.SetInt32(TREE_LEAF_PER_SEGMENT, 0); },
       [](const Verdanix& v, const host::BaseObject&) { EXPECT_GT(v.lastBuild.leafCount, 0); }},
      {"a leaf grid without columns", [](host::BaseContainer& d) { d.SetInt32(TREE_LEAF_WIDTH_SEGMENTS, 0); },
       [](const Verdanix& v, const host::BaseObject&) { EXPECT_EQ(v.lastBuild.leafCount, 0); }},
  };
  for (const Case& c : cases) {
    // Starts from the data of a fresh tree, since a case sets only a few values and would
    // otherwise inherit the rest from the one before.
    tree_->Data() = host::AllocObject(ID_TREE_OBJECT)->Data();
    c.set(tree_->Data());
    // The result must come from a rebuild; a reused one would test the settings of the previous
    // case.
    ASSERT_TRUE(Evaluate()) << c.what;
    ASSERT_NE(Result(), nullptr) << c.what;
    ASSERT_EQ(Result()->GetType(), host::HOST_POLYGON_OBJECT) << c.what;
    ExpectSoundObjects(*Result(), c.what);
    c.expect(*instance_, *Result());
  }
}

TEST_F(TreeOutput, ATrunkShapeLinkThatIsNoSplineLeavesTheRoundSection) {
  host::BaseObject* notASpline = document_.InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  tree_->Data().SetBool(TREE_TRUNK_SHAPE_ON, true);
  Evaluate();
  // Copies the points, because the next evaluation replaces the object that holds them. The shape
  // is already on here but has no link, so the link is the only difference between the two builds.
  const host::PointList round = static_cast<const host::PolygonObject*>(Result())->Points();
  tree_->Data().SetLink(TREE_TRUNK_SHAPE, notASpline->AsLink());
  EXPECT_TRUE(Evaluate());
  EXPECT_EQ(static_cast<const host::PolygonObject*>(Result())->Points(), round);
}

// A level pass raises a negative trunk radius to 0; with branch growth off no pass runs and the radius
// reaches the trunk rings as it is.
TEST_F(TreeOutput, ANegativeTrunkRadiusCountsAsZeroOnlyWhenALevelPassRuns) {
  // Builds with the given radius and returns a copy of the trunk's points, so that two calls can
  // be compared after the first result is gone.
  const auto trunkPoints = [this](bool branches, double radius) {
    tree_->Data().SetBool(TREE_BUILD_GEOMETRY, branches);
    tree_->Data().SetFloat(TREE_TRUNK_RADIUS, radius);
    Evaluate();
    return static_cast<const host::PolygonObject*>(Result())->Points();
  };
  EXPECT_EQ(trunkPoints(true, -10.0), trunkPoints(true, 0.0));
  // Without a level pass the radius of -10 stays, so the rings differ from those of radius 0.
  EXPECT_NE(trunkPoints(false, -10.0), trunkPoints(false, 0.0));
}

// Lists an object's own points first and then those of its children in order, so two trees compare
// equal only if their points come in the same order too.
std::vector<host::Vector> AllPoints(const host::BaseObject& object) {
  std::vector<host::Vector> points;
  if (object.GetType() == host::HOST_POLYGON_OBJECT) {
    const host::PointList& own = static_cast<const host::PolygonObject&>(object).Points();
    points.assign(own.begin(), own.end());
  }
  for (const auto& child : object.Children()) {
    const std::vector<host::Vector> more = AllPoints(*child);
    points.insert(points.end(), more.begin(), more.end());
  }
  return points;
}

// A negative exponent of a position along the trunk or a branch would raise its zero to infinity; it
// counts as 0, so -1 builds the tree of 0 (each would write "nan" points otherwise).
TEST_F(TreeOutput, NegativeExponentsCountAsZero) {
  // Wind and bark are switched on so that their exponents take part in the build.
  tree_->Data().SetBool(TREE_WIND_ANIMATE, true);
  tree_->Data().SetFloat(TREE_TRUNK_BARK_AMOUNT, 1.0);
  for (std::int32_t id : {TREE_GRAVITY_EXPONENT, TREE_TRUNK_WAVE_EXPONENT, TREE_TRUNK_NOISE_FALLOFF_EXPONENT,
                          TREE_WIND_TRUNK_EXPONENT, TREE_TRUNK_DISPLACE_FALLOFF_EXPONENT}) {
    tree_->Data().SetFloat(id, 0.0);
    Evaluate();
    const std::vector<host::Vector> zero = AllPoints(*Result());
    tree_->Data().SetFloat(id, -1.0);
    Evaluate();
    ASSERT_FALSE(zero.empty()) << id;
    // The comparison is exact, and it also catches points that are not a number, since such a
    // value does not even equal itself.
    EXPECT_EQ(AllPoints(*Result()), zero) << id;
    // Puts the exponent back to 1, so only one of them is out of range at a time.
    tree_->Data().SetFloat(id, 1.0);
  }
}

// The estimate bounds what the build makes, closely enough that the budget refuses only what would not fit.
TEST_F(TreeOutput, TheOutputEstimateBoundsTheBuild) {
  // A lambda cannot name itself, so it receives itself as `self`. The recursive call also needs
  // the return type written out, because it could not be deduced at that point.
  const auto count = [](const host::BaseObject& o, auto&& self, std::int64_t& points, std::int64_t& polygons) -> void {
    if (o.GetType() == host::HOST_POLYGON_OBJECT) {
      points += static_cast<const host::PolygonObject&>(o).GetPointCount();
      polygons += static_cast<const host::PolygonObject&>(o).GetPolygonCount();
    }
    for (const auto& child : o.Children()) self(*child, self, points, polygons);
  };
  for (bool caps : {false, true}) {
    tree_->Data().SetBool(TREE_TRUNK_CAPS, caps);
    Evaluate();
    std::int64_t points = 0;
    std::int64_t polygons = 0;
    count(*Result(), count, points, polygons);
    // Read after the evaluation with nothing changed in between, so the estimate is made from the
    // same settings as the build it is compared with.
    const BuilderSettings settings = ReadBuilderSettings(*tree_, document_);
    const MeshSettings mesh = ReadMeshSettings(*tree_, document_);
    const OutputEstimate e = EstimateTreeOutput(settings, mesh, StartBuild(settings, {}));
    const double estimatedPoints = e.trunk.points + e.branches.points + e.leaves.points;
    const double estimatedPolygons = e.trunk.polygons + e.branches.polygons + e.leaves.polygons;
    EXPECT_GE(estimatedPoints, static_cast<double>(points)) << caps;
    EXPECT_GE(estimatedPolygons, static_cast<double>(polygons)) << caps;
    // At most a hundredth too high: for 200000 points the estimate may say 202000. A looser bound
    // would refuse builds that fit.
    EXPECT_LE(estimatedPoints, points * 1.01) << caps;
    EXPECT_LE(estimatedPolygons, polygons * 1.01) << caps;
  }
}

// Settings that would need more than the budget, or carry points beyond the range of numbers, build
// nothing and name the setting on the console.
TEST_F(TreeOutput, ABuildBeyondItsLimitsBuildsNothingAndNamesTheSetting) {
  // The value is a double so that one field can hold both 2147483647 and 1e308; `integer` chooses
  // the setter. Integer cases must fit 32 bits, as they are cast.
  struct Case {
    std::int32_t id;
    const char* name;
    bool integer;
    double value;
  };
  const Case cases[] = {
      {TREE_TRUNK_RENDER_DETAIL, "TREE_TRUNK_RENDER_DETAIL", true, 2147483647.0},
      {TREE_BRANCH_RENDER_DETAIL, "TREE_BRANCH_RENDER_DETAIL", true, 1e9},
      {TREE_BRANCH_SIDES, "TREE_BRANCH_SIDES", true, 2147483647.0},
      {TREE_BRANCH_SEGMENTS, "TREE_BRANCH_SEGMENTS", true, 4096.0},
      {TREE_LEAF_WIDTH_SEGMENTS, "TREE_LEAF_WIDTH_SEGMENTS", true, 1e9},
      {TREE_LEAF_PER_SEGMENT, "TREE_LEAF_PER_SEGMENT", true, 2147483647.0},
      {TREE_SCALE, "TREE_SCALE", false, 1e308},
      {TREE_TRUNK_HEIGHT, "TREE_TRUNK_HEIGHT", false, 1e308},
  };
  for (const Case& c : cases) {
    // Fresh data, so that only this case's setting is too large and the console names it and not
    // an earlier one.
    tree_->Data() = host::AllocObject(ID_TREE_OBJECT)->Data();
    if (c.integer) {
      tree_->Data().SetInt32(c.id, static_cast<std::int32_t>(c.value));
    } else {
      tree_->Data().SetFloat(c.id, c.value);
    }
    // Emptied just before the build, so the single line expected below must come from this case.
    host::ClearConsole();
    ASSERT_TRUE(Evaluate()) << c.name;
    ASSERT_NE(Result(), nullptr) << c.name;
    EXPECT_EQ(Result()->GetType(), host::HOST_NULL_OBJECT) << c.name;
    EXPECT_TRUE(Result()->Children().empty()) << c.name;
    const std::vector<std::string> lines = host::ConsoleLines();
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_NE(lines[0].find("nothing is built"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.name), std::string::npos) << lines[0];
  }
}

TEST_F(TreeOutput, TheDimensionSpansTheExtents) {
  // Starts at 1 so that the zeros expected before the first build must have been written by the
  // call.
  host::Vector centre{1.0, 1.0, 1.0};
  host::Vector radius{1.0, 1.0, 1.0};
  instance_->GetDimension(tree_, &centre, &radius);
  EXPECT_EQ(centre, host::Vector{});
  EXPECT_EQ(radius, host::Vector{});
  Evaluate();
  instance_->GetDimension(tree_, &centre, &radius);
  // The radius is half the extents on each axis: from -2 to 10 it is 6, and the centre lies at -2
  // + 6 = 4.
  EXPECT_EQ(radius, (instance_->lastBuild.extentsMax - instance_->lastBuild.extentsMin) / 2.0);
  EXPECT_EQ(centre, instance_->lastBuild.extentsMin + radius);
  EXPECT_GT(radius.y, 0.0);
}

TEST(SkeletonColours, ShadesOfTheSkeletonColourAndTheHighlight) {
  struct Case {
    bool highlight;
    std::int32_t editLevel;
    // The level expected in white. Only a highlight with an edit level from 1 to 7 gives one; 0
    // and 8 lie outside and leave every shade plain.
    std::int32_t whiteLevel;  // 0: none
  };
  const Case cases[] = {{false, 3, 0}, {true, 3, 3}, {true, 0, 0}, {true, 8, 0}, {true, 7, 7}};
  const host::Vector colour{0.2, 0.1, 0.0};
  for (const Case& c : cases) {
    const auto colours = SkeletonLevelColours(colour, c.highlight, c.editLevel);
    for (int k = 1; k <= 7; ++k) {
      // Level k has the skeleton colour times k and sits at index k - 1.
      const host::Vector expected = k == c.whiteLevel ? host::Vector{1.0, 1.0, 1.0} : colour * k;
      EXPECT_EQ(colours[static_cast<std::size_t>(k - 1)], expected) << k;
    }
  }
  const auto plain = SkeletonLevelColours(colour, false, 0);
  // Index 4 is level 5: 0.2 * 5 = 1.0 and 0.1 * 5 = 0.5. Level 7 reaches 1.4, so the shades are
  // not cut off at 1; it is compared closely because 0.2 has no exact binary form.
  EXPECT_EQ(plain[4], (host::Vector{1.0, 0.5, 0.0}));
  EXPECT_NEAR(plain[6].x, 1.4, 1e-15);
  EXPECT_NEAR(plain[6].y, 0.7, 1e-15);
}

// A chain of n points needs n - 1 lines, so a level with 12 points in branches of 4 gives 12 / 4 *
// 3 = 9. The trunk needs at least one stored point, and n must not be 0 when branches are counted.
std::size_t ExpectedLines(const Verdanix& v, bool branches) {
  std::size_t lines = static_cast<std::size_t>(v.lastBuild.trunkSkeleton.Count() - 1);
  if (!branches) return lines;
  const std::int64_t n = v.lastBuild.storedBranchPoints;
  for (const host::VectorArray& level : v.lastBuild.levelSkeletons) {
    lines += static_cast<std::size_t>(level.Count() / n * (n - 1));
  }
  return lines;
}

TEST_F(TreeOutput, TheViewportDrawsTheSkeletonOfTheLastBuild) {
  const host::DrawContext context(host::Matrix{{5.0, 0.0, 0.0}});
  {
    // Before any build there is no skeleton, yet the object pass still reports that it has drawn.
    host::BaseDraw view;
    EXPECT_EQ(instance_->Draw(tree_, host::HOST_DRAW_PASS_OBJECT, view, context), host::HOST_DRAW_RESULT_DRAWN);
    EXPECT_TRUE(view.Lines().empty());
  }
  tree_->Data().SetBool(TREE_KEEP_SKELETON, true);
  Evaluate();
  struct Case {
    std::int32_t pass;
    bool allPasses;
    bool buildAllowed;
    std::int32_t result;
    bool drawn;
    bool branches;
  };
  const Case cases[] = {
      {host::HOST_DRAW_PASS_OBJECT, false, true, host::HOST_DRAW_RESULT_DRAWN, true, true},
      {0, false, true, host::HOST_DRAW_RESULT_SKIP, false, false},
      {0, true, true, host::HOST_DRAW_RESULT_DRAWN, true, true},
      {host::HOST_DRAW_PASS_OBJECT, false, false, host::HOST_DRAW_RESULT_DRAWN, true, false},
  };
  for (const Case& c : cases) {
    // The switches are changed without a new evaluation, so every case draws from the same stored
    // skeleton. When building is not allowed, only the trunk is drawn although the branches are
    // still stored.
    tree_->Data().SetBool(TREE_DRAW_ALL_PASSES, c.allPasses);
    tree_->Data().SetBool(TREE_BUILD_ALLOWED, c.buildAllowed);
    // A new view for each case, so its lines and pens are not added to those of the case before.
    host::BaseDraw view;
    EXPECT_EQ(instance_->Draw(tree_, c.pass, view, context), c.result);
    const std::size_t lines = c.drawn ? ExpectedLines(*instance_, c.branches) : 0;
    EXPECT_EQ(view.Lines().size(), lines) << c.pass << " " << c.buildAllowed;
    if (c.drawn) {
      EXPECT_EQ(view.DrawingMatrix(), context.GetMg());
      // One pen for the trunk and one for each of the seven levels, or the trunk's alone.
      EXPECT_EQ(view.Pens().size(), c.branches ? 8u : 1u);
    }
  }
}

TEST_F(TreeOutput, TheViewportSkeletonHasPointsPerBranchOfTheBuild) {
  tree_->Data().SetInt32(TREE_BRANCH_RENDER_DETAIL, 2);
  tree_->Data().SetBool(TREE_KEEP_SKELETON, true);
  Evaluate();
  const std::int32_t segments = tree_->Data().GetInt32(TREE_BRANCH_SEGMENTS);
  // A detail of 2 doubles the points of a branch: 5 segments would give (5 + 1) * 2 = 12.
  EXPECT_EQ(instance_->lastBuild.storedBranchPoints, (segments + 1) * 2);
  const std::int32_t n = instance_->lastBuild.storedBranchPoints;
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(instance_->lastBuild.levelSkeletons[static_cast<std::size_t>(k)].Count(),
              std::int64_t{instance_->lastBuild.levelBranchCounts[k]} * n);
  }
  // Changed after the build and not evaluated. The setting would now give 0 points per branch, so
  // the drawing has to group the stored points by the count recorded with them.
  tree_->Data().SetInt32(TREE_BRANCH_SEGMENTS, -1);
  host::BaseDraw view;
  instance_->Draw(tree_, host::HOST_DRAW_PASS_OBJECT, view, host::DrawContext(host::Matrix{}));
  EXPECT_EQ(view.Lines().size(), ExpectedLines(*instance_, true));
}

}  // namespace
}  // namespace verdanix
