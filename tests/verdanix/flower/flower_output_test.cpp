// The flower object's output pass and wind time step, through the host's evaluation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flat_grid.h"
#include "flower/flower_params.h"
#include "flower/flower_selections.h"
#include "host/button_press.h"
#include "host/console.h"
#include "host/document.h"
#include "host/evaluation.h"
#include "host/noise.h"
#include "host/selection_tag.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "install.h"
#include "shapeworks_client.h"
#include "verdanix/flower/flower_fixture.h"
#include "verdanix/shared/library_fixture.h"

namespace verdanix {
namespace {

// Keeps one flower in a document and evaluates the document, so that the host itself runs the
// flower's output pass. The document owns the object and flower_ only points at it. FreshFlower
// swaps the object, so references taken from Data() or Flower() before it must not be used
// afterwards.
class GrassOutput : public FlowerFixture {
 protected:
  void SetUp() override {
    FlowerFixture::SetUp();
    // A fatal failure inside a called function only returns from that function; the wrapper ends
    // SetUp as well.
    ASSERT_NO_FATAL_FAILURE(testing::InstallLibraries());
    flower_ = document_.InsertObject(NewFlower());
    ASSERT_NE(flower_, nullptr);
  }
  void TearDown() override {
    // The injected copy failures and the remembered geometry table live outside the fixture, so
    // they are cleared here to keep them from the next test.
    host::FailNextTagCopies(0);
    shapeworks::testing::ForgetShapeworksTable();
    FlowerFixture::TearDown();
  }

  Grass& Flower() { return *Instance(*flower_); }
  // Replaces the flower object by a new one with the default settings.
  void FreshFlower() {
    document_.RemoveObject(flower_);
    flower_ = document_.InsertObject(NewFlower());
  }
  host::BaseContainer& Data() { return flower_->Data(); }
  // Evaluates at `frame` and answers whether the flower's output was rebuilt.
  bool EvaluateAt(std::int32_t frame) {
    document_.SetTime(host::BaseTime::FromFrame(frame, document_.GetFps()));
    // A rebuild is recognised by the address of the cache. A first build, from null to an object,
    // counts as one, while a build that fails with no cache before it answers false.
    const host::BaseObject* before = flower_->GetCache();
    EXPECT_TRUE(host::EvaluateDocument(document_));
    return flower_->GetCache() != before;
  }
  // Names come in the order the tags stand on the output. The cache must not be null, so a test
  // evaluates before it calls this.
  std::vector<std::string> SelectionNames() const {
    std::vector<std::string> names;
    for (const auto& tag : flower_->GetCache()->Tags()) {
      if (tag->GetType() == host::HOST_POLYGON_SELECTION_TAG) names.push_back(tag->GetName());
    }
    return names;
  }

  host::BaseDocument document_;
  host::BaseObject* flower_ = nullptr;
};

TEST_F(GrassOutput, TheDefaultObjectBuildsOneTuftOfThirtyBladesWithAGrassSelection) {
  EXPECT_TRUE(EvaluateAt(0));
  const host::BaseObject* output = flower_->GetCache();
  ASSERT_NE(output, nullptr);
  ASSERT_EQ(output->GetType(), host::HOST_POLYGON_OBJECT);
  // 30 blades of 20 polygons each give the 600 that the part count and the grass1 selection below
  // must agree with.
  EXPECT_EQ(static_cast<const host::PolygonObject*>(output)->GetPolygonCount(), 30 * 20);
  EXPECT_EQ(Flower().lastBuild.PolygonsOf(flower::Part::kGrass), 600);
  EXPECT_EQ(Flower().lastBuild.grassBladeCount, 30);
  EXPECT_EQ(Flower().lastBuild.plantTotal, 30);
  EXPECT_TRUE(Flower().fullDetail);
  EXPECT_EQ(SelectionNames(), std::vector<std::string>{"grass1"});
  // The slots are indexed by FlowerSelection and hold base tags, hence the cast; the null check
  // comes before the first use.
  const auto* grass1 =
      static_cast<const host::SelectionTag*>(Flower().selectionTags[static_cast<int>(FlowerSelection::kGrass1)]);
  ASSERT_NE(grass1, nullptr);
  EXPECT_EQ(grass1->SelectedCount(), 600);
  EXPECT_FALSE(EvaluateAt(0)) << "nothing changed: the cache is handed back";
}

TEST_F(GrassOutput, WindStampsEveryEvaluatedFrameAndRebuildsOncePerFrame) {
  Data().SetBool(FLOWER_WIND_ANIMATE, true);
  Data().SetFloat(FLOWER_WIND_SPEED, 0.35);
  EXPECT_TRUE(EvaluateAt(1));
  EXPECT_EQ(Data().GetInt32(FLOWER_WIND_FRAME_STAMP), 1);
  EXPECT_FALSE(EvaluateAt(1)) << "a second evaluation of the same frame is cached";
  EXPECT_EQ(Data().GetInt32(FLOWER_WIND_FRAME_STAMP), 1);
  EXPECT_TRUE(EvaluateAt(2));
  EXPECT_EQ(Data().GetInt32(FLOWER_WIND_FRAME_STAMP), 2);
  EXPECT_TRUE(EvaluateAt(3));
  // Four evaluations but three steps, as the repeated frame 1 was cached and added nothing. The
  // exact comparison holds because adding 0.35 three times in doubles ends just below 1.05.
  EXPECT_EQ(Flower().wind.accumulatedTime, 1.0499999999999998) << "three rebuilds of 0.35";
  EXPECT_EQ(Flower().wind.time, Flower().wind.accumulatedTime);
}

TEST_F(GrassOutput, WindTimeStep) {
  host::BaseContainer& data = Data();
  data.SetBool(FLOWER_WIND_ANIMATE, true);
  data.SetFloat(FLOWER_WIND_SPEED, 0.35);
  Grass& grass = Flower();
  for (std::int32_t frame : {1, 2, 3}) {
    // Sets the frame and calls the step directly, without an evaluation between, so the sum can be
    // followed call by call and no cache can skip a step.
    grass.currentFrame = frame;
    grass.StepWindTime(*flower_);
  }
  EXPECT_EQ(grass.wind.accumulatedTime, 1.0499999999999998);
  // Frame 0 clears the sum. The 0.35 found after the next step at frame 5 is therefore one step
  // from zero; the jump of five frames does not add five times the speed.
  grass.currentFrame = 0;
  grass.StepWindTime(*flower_);
  EXPECT_EQ(grass.wind.accumulatedTime, 0.0) << "at or before the first frame of the bake";
  grass.currentFrame = 5;
  data.SetBool(FLOWER_USE_BAKED_WIND, true);
  data.SetFloat(FLOWER_BAKED_WIND_TIME, 7.5);
  grass.StepWindTime(*flower_);
  EXPECT_EQ(grass.wind.time, 7.5);
  EXPECT_EQ(grass.wind.accumulatedTime, 0.35) << "the sum goes on while the baked time drives the build";
  // With the animation off a step adds nothing, so the sum stays at 0.35 and does not go on to
  // 0.7.
  data.SetBool(FLOWER_WIND_ANIMATE, false);
  grass.StepWindTime(*flower_);
  EXPECT_EQ(grass.wind.accumulatedTime, 0.35);
}

TEST_F(GrassOutput, ThirteenTextureTagsGiveTwelveCopiesInReverseOrder) {
  for (int i = 0; i < 13; ++i) {
    auto tag = std::make_unique<host::BaseTag>(host::HOST_TEXTURE_TAG);
    tag->SetName("texture " + std::to_string(i));
    flower_->InsertTagLast(std::move(tag));
  }
  ASSERT_TRUE(EvaluateAt(0));
  std::vector<std::string> copies;
  for (const auto& tag : flower_->GetCache()->Tags()) {
    if (tag->GetType() == host::HOST_TEXTURE_TAG && copies.size() < 12) copies.push_back(tag->GetName());
  }
  ASSERT_EQ(copies.size(), 12u);
  // copies[0] is "texture 11" and copies[11] is "texture 0"; "texture 12", the last tag on the
  // flower, is not among them.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(copies[i], "texture " + std::to_string(11 - i));
  EXPECT_EQ(flower_->GetCache()->GetFirstTag()->GetName(), "grass1") << "the selections stand before the copies";
}

TEST_F(GrassOutput, AFailedTextureTagCopyGivesNoOutputAndLeavesNothingBehind) {
  flower_->InsertTag(std::make_unique<host::BaseTag>(host::HOST_TEXTURE_TAG));
  host::FailNextTagCopies(1);
  // The answer is not used, since the null cache below is the result that matters. EvaluateAt
  // still expects the document's evaluation to succeed: the lost copy costs the flower its output,
  // not the whole pass.
  EvaluateAt(0);
  EXPECT_EQ(flower_->GetCache(), nullptr);
  // Neither the frame nor a setting has changed, so this build shows that a failed one is not
  // taken for up to date.
  EXPECT_TRUE(EvaluateAt(0)) << "the next evaluation builds again";
}

TEST_F(GrassOutput, AnEditedDistributionMeshRebuildsEvenWhileNotInUse) {
  auto mesh = host::PolygonObject::Alloc(4, 1);
  mesh->Points() = {{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}};
  mesh->Polygons()[0] = {0, 1, 2, 3};
  host::BaseObject* ground = document_.InsertObject(std::move(mesh));
  // Only the link is set here, not FLOWER_USE_DISTRIBUTION_OBJECT, so the mesh is watched although
  // the plants do not stand on it.
  Data().SetLink(FLOWER_DISTRIBUTION_OBJECT, ground->AsLink());
  EXPECT_TRUE(EvaluateAt(0));
  EXPECT_FALSE(EvaluateAt(0));
  static_cast<host::PolygonObject*>(ground)->Points()[0].y = 3.0;
  // Frame and settings stay the same, so this mark on the mesh is what sets off the next build.
  ground->MarkChanged(host::HOST_DIRTY_POINTS);
  EXPECT_TRUE(EvaluateAt(0));
  EXPECT_TRUE(Flower().distributionChanged);
}

TEST_F(GrassOutput, ADistributionObjectThatIsNoMeshReportsAndGivesAnEmptyObject) {
  host::BaseObject* spline = document_.InsertObject(std::make_unique<host::SplineObject>(3));
  Data().SetBool(FLOWER_USE_DISTRIBUTION_OBJECT, true);
  Data().SetLink(FLOWER_DISTRIBUTION_OBJECT, spline->AsLink());
  // Cleared after the setup so that the lines read below come from this evaluation.
  host::ClearConsole();
  ASSERT_TRUE(EvaluateAt(0));
  ASSERT_NE(flower_->GetCache(), nullptr);
  EXPECT_EQ(flower_->GetCache()->GetType(), host::HOST_NULL_OBJECT);
  const std::vector<std::string> lines = host::ConsoleLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Bloomweave Error: Please select a polygon mesh as a distribution geometry!");
  EXPECT_EQ(Flower().lastBuild.PolygonsOf(flower::Part::kGrass), 0)
      << "no counts of an earlier build survive a failed one";
  // Every slot must be null after the failed build, so that nobody follows one to a tag that the
  // output does not have.
  for (host::BaseTag* slot : Flower().selectionTags) EXPECT_EQ(slot, nullptr);
}

// A polygon object of `pointCount` points along x and no polygons.
std::unique_ptr<host::PolygonObject> PointsWithoutPolygons(std::int32_t pointCount) {
  auto mesh = host::PolygonObject::Alloc(pointCount, 0);
  for (std::int32_t i = 0; i < pointCount; ++i) mesh->Points()[i] = {10.0 * i, 0.0, 0.0};
  return mesh;
}

// A mesh of fewer than three points ends the build with an empty object and not a word; one with enough
// points but no polygons gives an empty output that names the polygons it lacks.
TEST_F(GrassOutput, ADistributionMeshOfTooFewPointsIsSilentAndOneWithoutPolygonsSaysSo) {
  const struct Case {
    std::int32_t points;
    std::vector<std::string> lines;
  } cases[] = {
      {0, {}},
      {2, {}},
      {3, {"Bloomweave: the flower has no polygons; the output is empty (the distribution geometry has no polygons)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.points) + " points");
    // A new flower for each case, so that neither settings nor results of the case before can
    // stand in for a build.
    FreshFlower();
    host::BaseObject* ground = document_.InsertObject(PointsWithoutPolygons(c.points));
    Data().SetBool(FLOWER_USE_DISTRIBUTION_OBJECT, true);
    Data().SetLink(FLOWER_DISTRIBUTION_OBJECT, ground->AsLink());
    host::ClearConsole();
    ASSERT_TRUE(EvaluateAt(0));
    ASSERT_NE(flower_->GetCache(), nullptr);
    EXPECT_EQ(host::ConsoleLines(), c.lines);
    const host::BaseObject& output = *flower_->GetCache();
    // The cases may end differently: a null object and a polygon object with no polygons both
    // count as empty. The type is tested first because the cast is valid only for a polygon
    // object.
    EXPECT_TRUE(output.GetType() == host::HOST_NULL_OBJECT ||
                static_cast<const host::PolygonObject&>(output).GetPolygonCount() == 0);
    document_.RemoveObject(ground);
  }
}

// Stem plants at the default density and count over grids of 1, 4, 64 and 4,096 quads: the three stems
// stand on the mesh, each with its polygons.
TEST_F(GrassOutput, StemPlantsAtTheDefaultsGrowOverGridsOfManyQuads) {
  for (std::int32_t cells : {1, 2, 8, 64}) {
    SCOPED_TRACE(std::to_string(cells * cells) + " quads");
    FreshFlower();
    host::BaseObject* ground = document_.InsertObject(testing_support::FlatGrid(cells, 1000.0));
    Data().SetBool(FLOWER_USE_DISTRIBUTION_OBJECT, true);
    Data().SetLink(FLOWER_DISTRIBUTION_OBJECT, ground->AsLink());
    Data().SetBool(FLOWER_STEM_ENABLED, true);
    host::ClearConsole();
    ASSERT_TRUE(EvaluateAt(0));
    // The count stays at 3 from 1 quad to 4,096, so it does not grow with the number of polygons
    // in the mesh.
    EXPECT_EQ(Flower().lastBuild.stemCount, 3);
    EXPECT_GT(Flower().lastBuild.PolygonsOf(flower::Part::kStem), 0);
    EXPECT_EQ(host::ConsoleLines(), std::vector<std::string>{});
    document_.RemoveObject(ground);
  }
}

TEST_F(GrassOutput, AGrassFieldOnAMeshSplitsItsSelectionsPerPlant) {
  auto mesh = host::PolygonObject::Alloc(4, 1);
  mesh->Points() = {{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}};
  mesh->Polygons()[0] = {0, 1, 2, 3};
  host::BaseObject* ground = document_.InsertObject(std::move(mesh));
  host::BaseContainer& data = Data();
  data.SetBool(FLOWER_USE_DISTRIBUTION_OBJECT, true);
  data.SetLink(FLOWER_DISTRIBUTION_OBJECT, ground->AsLink());
  data.SetBool(FLOWER_DISTRIBUTION_BY_COUNT, true);
  // With distribution by count, the multiplier of 5 gives five plants on the single quad, each
  // with the 30 blades of 20 polygons seen in the default object.
  data.SetInt32(FLOWER_COUNT_MULTIPLIER, 5);
  data.SetInt32(FLOWER_GRASS_SELECTION_MODE, 2);
  data.SetFloat(FLOWER_GRASS1_SHARE, 0.5);
  ASSERT_TRUE(EvaluateAt(0));
  EXPECT_EQ(Flower().lastBuild.plantPositionCount, 5);
  EXPECT_EQ(Flower().lastBuild.PolygonsOf(flower::Part::kGrass), 5 * 30 * 20);
  EXPECT_EQ(SelectionNames(), (std::vector<std::string>{"grass2", "grass1"}));
  const auto* grass2 =
      static_cast<const host::SelectionTag*>(Flower().selectionTags[static_cast<int>(FlowerSelection::kGrass2)]);
  EXPECT_EQ(grass2->SelectedCount(), 5 * 15 * 20);
  // Each plant takes 600 polygons in a row, and a share of 0.5 gives its first 300 to grass1 and
  // the rest to grass2. In the second plant, which starts at 600, polygon 899 is the last of
  // grass1 and 900 the first of grass2.
  EXPECT_TRUE(grass2->IsSelected(600 + 300));
  EXPECT_FALSE(grass2->IsSelected(600 + 299));
}

TEST_F(GrassOutput, OutOfRangeCountsBuildSoundObjects) {
  struct Case {
    const char* what;
    std::function<void(host::BaseContainer&)> set;
    // The expected type tells two kinds of nothing apart: zero blades still give a polygon object,
    // with no polygons, while counts past the ceiling give a null object.
    std::int32_t type;
    std::int32_t polygons;
  };
  const Case cases[] = {
      {"no blades per plant", [](host::BaseContainer& d) { d.SetInt32(FLOWER_COUNT, 0); }, host::HOST_POLYGON_OBJECT,
       0},
      {"negative blades per plant", [](host::BaseContainer& d) { d.SetInt32(FLOWER_COUNT, -4); },
       host::HOST_POLYGON_OBJECT, 0},
      {"blades of one spine point", [](host::BaseContainer& d) { d.SetInt32(FLOWER_GRASS1_SEGMENTS, 0); },
       host::HOST_POLYGON_OBJECT, 0},
      {"a profile setting without a curve", [](host::BaseContainer& d) { d.Remove(FLOWER_GRASS1_PROFILE); },
       host::HOST_POLYGON_OBJECT, 600},
      {"counts whose product passes the ceiling",
       [](host::BaseContainer& d) {
         // Each value fits in 32 bits, but their product of 4,000,000,000,000,000,000 does not, so
         // it must be caught before it can wrap round to a small count that looks valid.
         d.SetInt32(FLOWER_COUNT_MULTIPLIER, 2000000000);
         d.SetInt32(FLOWER_RENDER_COUNT_MULTIPLIER, 2000000000);
       },
       host::HOST_NULL_OBJECT, 0},
      {"periodic wind over a period of no frames",
       [](host::BaseContainer& d) {
         d.SetBool(FLOWER_WIND_ANIMATE, true);
         d.SetBool(FLOWER_WIND_ALT_MODE, true);
         // A period of 0 cannot be divided by; the build must still give all 600 polygons with
         // finite points.
         d.SetInt32(FLOWER_WIND_ALT_PERIOD, 0);
       },
       host::HOST_POLYGON_OBJECT, 600},
      {"noise and gust scales of 0",
       [](host::BaseContainer& d) {
         d.SetBool(FLOWER_WIND_ANIMATE, true);
         d.SetFloat(FLOWER_WIND_GUST_SCALE, 0.0);
         d.SetFloat(FLOWER_GRASS1_NOISE_SCALE, 0.0);
       },
       host::HOST_POLYGON_OBJECT, 600},
  };
  for (const Case& c : cases) {
    c.set(Data());
    // Frame 3 and not 0, because a wind step at frame 0 clears the accumulated time and the wind
    // cases would then run without any.
    ASSERT_TRUE(EvaluateAt(3)) << c.what;
    const host::BaseObject* output = flower_->GetCache();
    ASSERT_NE(output, nullptr) << c.what;
    EXPECT_EQ(output->GetType(), c.type) << c.what;
    if (c.type == host::HOST_POLYGON_OBJECT) {
      const auto& mesh = static_cast<const host::PolygonObject&>(*output);
      EXPECT_EQ(mesh.GetPolygonCount(), c.polygons) << c.what;
      // An infinite or NaN coordinate makes the sum infinite or NaN, so one test covers all three.
      for (const host::Vector& p : mesh.Points()) ASSERT_TRUE(std::isfinite(p.x + p.y + p.z)) << c.what;
    }
    EXPECT_EQ(Flower().lastBuild.PolygonsOf(flower::Part::kGrass), c.polygons) << c.what;
    EXPECT_EQ(SelectionNames().empty(), c.polygons == 0) << c.what;
    // Puts the defaults back, so that each case changes only its own settings.
    FreshFlower();
  }
}

TEST_F(GrassOutput, ARebuildWithoutMemoryForItsMeshLeavesNoPartCountsForTheButtons) {
  ASSERT_TRUE(EvaluateAt(0));
  ASSERT_EQ(Flower().lastBuild.PolygonsOf(flower::Part::kGrass), 600);
  // A changed seed forces a rebuild; with the same settings the cache would be handed back and the
  // allocation never tried.
  Data().SetInt32(FLOWER_SEED, Data().GetInt32(FLOWER_SEED) + 1);
  host::FailNextPolygonObjectAllocations(1);
  ASSERT_TRUE(EvaluateAt(0));
  host::FailNextPolygonObjectAllocations(0);
  EXPECT_EQ(flower_->GetCache()->GetType(), host::HOST_NULL_OBJECT);
  EXPECT_EQ(Flower().lastBuild.PolygonsOf(flower::Part::kGrass), 0) << "not the 600 of the build before";
  EXPECT_TRUE(SelectionNames().empty());
  // The button works from the counts in lastBuild. Had the 600 survived the failed build, it would
  // add a grass tag here for an output without grass.
  ASSERT_TRUE(host::PressButton(*flower_, FLOWER_CREATE_PART_TEXTURE_TAGS));
  for (const auto& tag : flower_->Tags()) EXPECT_NE(tag->GetType(), host::HOST_TEXTURE_TAG) << "no part to texture";
}

TEST_F(GrassOutput, WithoutTheGeometryLibraryTheOutputIsAnEmptyObject) {
  // The reset takes the flower's own plugin away with the library, so the flower alone is
  // registered again. The remembered table is dropped too, or the flower could go on using the
  // library through it.
  host::ResetRegistry();
  shapeworks::testing::ForgetShapeworksTable();
  ASSERT_TRUE(host::RegisterObjectPlugin(ID_FLOWER_OBJECT, "Bloomweave", host::HOST_OBJECT_GENERATOR, &Grass::Alloc,
                                         "ograss", nullptr, 0));
  ASSERT_TRUE(EvaluateAt(0));
  EXPECT_EQ(flower_->GetCache()->GetType(), host::HOST_NULL_OBJECT);
  EXPECT_EQ(Flower().lastBuild.PolygonsOf(flower::Part::kGrass), 0);
}

}  // namespace
}  // namespace verdanix
