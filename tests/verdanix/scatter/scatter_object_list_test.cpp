// The scatter's object-list pass: spacing along splines, parameters, frames, child by index, and the
// host's spline length and sampler behind it.
#include "scatter/scatter_object_list.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/inexclude.h"
#include "host/spline_form.h"
#include "scatter_fixture.h"
#include "seeded_random.h"

namespace verdanix {
namespace {

using host::Vector;

// Checks the object-list pass from its arithmetic up to finished clones: first spacing and
// parameters as plain functions, then the host's spline length and sampler, then whole scenes. The
// fixture's scene has three children and a clone count of 0, so the clones come from the list
// alone. A test adds objects with AddToList, edits settings on the scatter, and then either calls
// Points, which runs only the collection, or Build, which evaluates the document and reads the
// clones from the scatter's instance.
std::unique_ptr<host::SplineObject> Spline(std::vector<Vector> points, bool closed = false) {
  auto spline = std::make_unique<host::SplineObject>(static_cast<std::int32_t>(points.size()));
  spline->Points().assign(points.begin(), points.end());
  spline->Segments().push_back({spline->GetPointCount(), closed});
  return spline;
}

TEST(ScatterListSpacing, TheSpacingIsCutToTheLengthAndCarriedOn) {
  // The count is the number of whole spacings that fit: 250 / 100 gives 2, and the spacing stays
  // 100 rather than being stretched to fill the length.
  const ScatterListSpacing a = ScatterListSpacingFor(250.0, 100.0);
  EXPECT_EQ(a.count, 2);
  EXPECT_DOUBLE_EQ(a.spacing, 100.0);
  const ScatterListSpacing b = ScatterListSpacingFor(250.0, 300.0);
  EXPECT_EQ(b.count, 1);
  EXPECT_DOUBLE_EQ(b.spacing, 250.0);
  const ScatterListSpacing first = ScatterListSpacingFor(50.0, 100.0);
  EXPECT_EQ(first.count, 1);
  // The spacing cut to 50 by the short spline is handed to the next one, which then takes 1000 /
  // 50 = 20 positions instead of 10.
  const ScatterListSpacing second = ScatterListSpacingFor(1000.0, first.spacing);
  EXPECT_DOUBLE_EQ(second.spacing, 50.0);
  EXPECT_EQ(second.count, 20);
  const ScatterListSpacing none = ScatterListSpacingFor(0.0, 100.0);
  EXPECT_EQ(none.count, 0);
  EXPECT_DOUBLE_EQ(none.spacing, 0.0);
  // A spacing of 0 left behind by a zero-length spline is raised to 0.1, so the next division has
  // a usable divisor.
  EXPECT_DOUBLE_EQ(ScatterListSpacingFor(10.0, none.spacing).spacing, 0.1);
}

TEST(ScatterListSpacing, ParametersSpanOpenSplinesAndStopShortOfTheClosingPoint) {
  EXPECT_EQ(ScatterListParameter(0, 2, false), 0.0);
  EXPECT_EQ(ScatterListParameter(1, 2, false), 1.0);
  // A closed spline divides by the count, not by the count less one: parameter 1 is the start
  // again and would put two positions on the same spot.
  for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(ScatterListParameter(k, 4, true), 0.25 * k);
  EXPECT_EQ(ScatterListParameter(0, 1, false), 0.0);  // one position on an open spline: its start
}

TEST(SplineServices, LengthAndEvenPositionsAlongIt) {
  auto open = Spline({{0, 0, 0}, {100, 0, 0}, {100, 0, 300}});
  host::SplineLengthData measure;
  ASSERT_TRUE(measure.Init(*open, 0, 0));
  EXPECT_DOUBLE_EQ(measure.GetLength(), 400.0);
  // The spline has a single segment, so asking for segment 1 must fail.
  EXPECT_FALSE(measure.Init(*open, 1, 0));
  auto closed = Spline({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}}, true);
  ASSERT_TRUE(measure.Init(*closed, 0, 0));
  EXPECT_DOUBLE_EQ(measure.GetLength(), 400.0);

  // Lifting the spline by 7 makes local and global positions differ, so the calls below show which
  // one was returned.
  open->SetMl({{0, 7, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  std::unique_ptr<host::SplineSampler> sampler = host::AllocSplineSampler();
  ASSERT_TRUE(sampler->Init(*open, host::HOST_SPLINE_SAMPLER_UNIFORM | host::HOST_SPLINE_SAMPLER_GLOBAL));
  EXPECT_FALSE(sampler->IsClosed(0));
  // Half of the length 400 is 200: 100 along X to the corner, then 100 along Z.
  ExpectNear(sampler->GetPosition(0.5, 0, true, true), {100, 7, 100});
  ExpectNear(sampler->GetPosition(0.5, 0, true, false), {100, 0, 100});
  ExpectNear(sampler->GetPosition(0.5, 0, false, true), {100, 7, 0});  // evenly in the point index

  host::SetSplineSamplerLibraryAvailable(false);
  EXPECT_EQ(host::AllocSplineSampler(), nullptr);
  // The switch is shared by the whole process and the fixture does not reset it, so each test that
  // turns it off must turn it on again.
  host::SetSplineSamplerLibraryAvailable(true);
  host::BaseObject null(host::HOST_NULL_OBJECT);
  EXPECT_EQ(host::GetSplineForm(null), nullptr);
  EXPECT_FALSE(host::SplineSampler().Init(null, 10));
}

class ScatterList : public ScatterFixture {
 protected:
  void SetUp() override {
    ScatterFixture::SetUp();
    scene_ = MakeScene(3);
    host::BaseContainer& d = scene_->scatter->Data();
    d.SetInt32(SCATTER_COUNT, 0);  // only list clones
    d.SetBool(SCATTER_USE_OBJECT_LIST, true);
    // Without projection the positions stay where the splines put them; the projection test turns
    // it on itself.
    d.SetBool(SCATTER_OBJECT_LIST_PROJECT, false);
    d.SetFloat(SCATTER_ROTATION_VARIATION_Y, 0.0);
  }
  // The document owns the object and the list holds only a link. The list is written to the
  // scatter after each addition because Points passes list_ itself, while Build works from the
  // scatter's settings.
  host::BaseObject* AddToList(std::unique_ptr<host::BaseObject> object) {
    host::BaseObject* added = scene_->document.InsertObject(std::move(object));
    list_.Append(added->AsLink());
    scene_->scatter->Data().SetCustomData(SCATTER_OBJECT_LIST, list_);
    return added;
  }
  const QvScatter& Build() {
    Evaluate(*scene_);
    return *Instance(*scene_->scatter);
  }
  // Settings are read anew on each call, so a test can edit the scatter and collect again without
  // evaluating the document.
  ScatterListPoints Points() {
    return CollectScatterListPoints(ReadScatterSettings(scene_->scatter->Data()), list_, scene_->document,
                                    host::Matrix{});
  }

  std::unique_ptr<Scene> scene_;
  host::InExcludeData list_;
};

TEST_F(ScatterList, PointsModeTakesEveryPointWithThePathDirectionAndTheLastRepeated) {
  scene_->scatter->Data().SetBool(SCATTER_OBJECT_LIST_POINTS, true);
  AddToList(Spline({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}}));
  const ScatterListPoints p = Points();
  ASSERT_EQ(p.positions.size(), 3u);
  // Each frame's Y axis follows the path to the next point. The last point has no next one and
  // takes the direction before it.
  ExpectNear(p.frames[0].yAxis, {1, 0, 0});
  ExpectNear(p.frames[1].yAxis, {0, 0, 1});
  ExpectNear(p.frames[2].yAxis, {0, 0, 1});
}

TEST_F(ScatterList, ASplineIsSampledEvenlyAlongItsLengthAndASinglePointGetsTheIdentityFrame) {
  AddToList(Spline({{0, 0, 0}, {250, 0, 0}}));
  ScatterListPoints p = Points();
  ASSERT_EQ(p.positions.size(), 2u);
  // Two positions on an open spline get the parameters 0 and 1, so the second lies at the far end,
  // 250, and not one spacing from the start.
  ExpectNear(p.positions[1], {250, 0, 0});
  // 300 is cut to the length 250, which leaves one position at the start. One point gives no
  // direction, hence the identity frame.
  scene_->scatter->Data().SetFloat(SCATTER_OBJECT_LIST_SPACING, 300.0);
  p = Points();
  ASSERT_EQ(p.positions.size(), 1u);
  ExpectNear(p.positions[0], {0, 0, 0});
  EXPECT_EQ(p.frames[0], host::Matrix{});
}

// The count the budget takes before anything is collected is the count collected, with the spacing
// carried from entry to entry as the collection carries it.
TEST_F(ScatterList, TheCountBeforeCollectingIsTheCountCollected) {
  AddToList(Spline({{0, 0, 0}, {250, 0, 0}}));
  AddToList(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  // This spline is shorter than the spacing of 100 and cuts it to 30. It stands before longer
  // entries so that a count which did not carry the spacing on would differ from the collected
  // one.
  AddToList(Spline({{0, 0, 0}, {0, 0, 30}}));
  AddToList(Spline({{0, 0, 0}, {0, 0, 0}}));
  AddToList(Spline({{0, 0, 0}, {1000, 0, 0}, {1000, 0, 700}}));
  struct Case {
    bool points;
    bool uniform;
    double spacing;
  };
  // The extreme spacings press on both bounds: 0 and -1e308 on the smallest spacing, 1e308 on the
  // cut to the spline's length.
  const Case cases[] = {{false, true, 100.0}, {false, false, 100.0}, {false, true, 0.0}, {false, true, -1e308},
                        {false, true, 1e308}, {false, false, 7.5},   {true, true, 100.0}};
  for (const Case& c : cases) {
    host::BaseContainer& d = scene_->scatter->Data();
    d.SetBool(SCATTER_OBJECT_LIST_POINTS, c.points);
    d.SetBool(SCATTER_OBJECT_LIST_UNIFORM, c.uniform);
    d.SetFloat(SCATTER_OBJECT_LIST_SPACING, c.spacing);
    const double counted = CountScatterListPositions(ReadScatterSettings(d), *scene_->scatter, scene_->document);
    EXPECT_EQ(counted, static_cast<double>(Points().positions.size())) << c.spacing;
  }
  // With the list switched off the count is 0, although its entries are still there.
  scene_->scatter->Data().SetBool(SCATTER_USE_OBJECT_LIST, false);
  EXPECT_EQ(CountScatterListPositions(ReadScatterSettings(scene_->scatter->Data()), *scene_->scatter, scene_->document),
            0.0);
}

TEST_F(ScatterList, ObjectsWithoutASplineFormAndAMissingSamplerAddNothing) {
  AddToList(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  EXPECT_TRUE(Points().positions.empty());
  AddToList(Spline({{0, 0, 0}, {250, 0, 0}}));
  host::SetSplineSamplerLibraryAvailable(false);
  EXPECT_TRUE(Points().positions.empty());
  host::SetSplineSamplerLibraryAvailable(true);
  // The same list yields its two positions once the sampler is back, so the failed attempt left
  // nothing behind that blocks a later one.
  EXPECT_EQ(Points().positions.size(), 2u);
}

TEST_F(ScatterList, WithoutTheGeometryLibraryEveryFrameIsTheIdentity) {
  scene_->scatter->Data().SetBool(SCATTER_OBJECT_LIST_POINTS, true);
  AddToList(Spline({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}}));
  // Only the frames need the geometry library. The positions come from the host, so all three
  // points must still be collected.
  shapeworks::testing::ForgetShapeworksTable();
  host::ResetRegistry();
  const ScatterListPoints p = Points();
  ASSERT_EQ(p.positions.size(), 3u);
  for (const host::Matrix& frame : p.frames) EXPECT_EQ(frame, host::Matrix{});
}

TEST_F(ScatterList, GlobalFramesAllCarryTheLastSplinesRotation) {
  scene_->scatter->Data().SetBool(SCATTER_OBJECT_LIST_GLOBAL, true);
  host::BaseObject* first = AddToList(Spline({{0, 0, 0}, {300, 0, 0}}));
  host::BaseObject* second = AddToList(Spline({{0, 0, 0}, {300, 0, 0}}));
  first->SetMl(host::RotY(0.3));
  second->SetMl(host::RotY(1.2));
  const ScatterListPoints p = Points();
  // Each spline gives 300 / 100 = 3 positions.
  ASSERT_EQ(p.positions.size(), 6u);
  // Each frame is its path's frame turned by the second spline's rotation.
  const Vector d0 = host::Normalize(p.positions[1] - p.positions[0]);
  const host::Matrix turned = host::RotY(1.2) * shapeworks::MatrixFromDirection(d0, {0.001, 1, 0.001});
  // Frame 0 belongs to the first spline, whose own rotation is 0.3, so matching 1.2 here shows
  // that the last rotation replaced it.
  ExpectNear(p.frames[0].yAxis, turned.yAxis);
}

TEST_F(ScatterList, ChildrenCycleByIndexAndTheMaskedPointsStillCount) {
  scene_->scatter->Data().SetBool(SCATTER_OBJECT_LIST_POINTS, true);
  std::vector<Vector> points;
  for (int i = 0; i < 10; ++i) points.push_back({i * 50.0, 0, 0});
  AddToList(Spline(points));
  const QvScatter& plain = Build();
  ASSERT_EQ(plain.clones.Count(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(plain.clones.childIndex[i], i % 3);

  scene_->scatter->Data().SetBool(SCATTER_NOISE_MASK, true);
  scene_->scatter->Data().SetFloat(SCATTER_NOISE_MASK_THRESHOLD, 0.5);
  // Both references name the same instance, so the checks on `plain` have to be finished before
  // this rebuild replaces its clones.
  const QvScatter& masked = Build();
  const std::unique_ptr<host::Noise> noise = host::AllocNoise(1234);
  std::vector<std::int32_t> expected;
  for (int k = 0; k < 10; ++k) {
    // The mask is sampled by the point's index, 1000 units apart along Y, and not at the point's
    // position.
    const double raw = noise->Sample(21, false, Vector{0, 1000.0 * k, 0} / 100.0, 0.0, 3.0, false, 0, 0, 0);
    // The child follows k, which also counts the dropped points: if only point 1 were masked, the
    // children would run 0, 2, 0, 1.
    if (std::clamp((raw - 0.25) / 0.5, 0.0, 1.0) >= 0.5) expected.push_back(k % 3);
  }
  // At least one point must be dropped, or the comparison would not tell k from the index among
  // the kept clones.
  ASSERT_LT(expected.size(), 10u);
  ASSERT_EQ(masked.clones.Count(), static_cast<std::int64_t>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(masked.clones.childIndex[static_cast<std::int64_t>(i)], expected[i]);
}

TEST_F(ScatterList, ChildRandomnessDrawsFromTheSeedPlus456) {
  scene_->scatter->Data().SetBool(SCATTER_OBJECT_LIST_POINTS, true);
  scene_->scatter->Data().SetFloat(SCATTER_CHILD_RANDOMNESS, 1.0);
  std::vector<Vector> points;
  for (int i = 0; i < 8; ++i) points.push_back({i * 50.0, 0, 0});
  AddToList(Spline(points));
  const QvScatter& s = Build();
  shapeworks::SeededRandom random;
  // 1690 is the default seed 1234 plus 456. Each clone takes one draw in order, and floor(u * 3)
  // picks child 0, 1 or 2.
  random.Seed(1690);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(s.clones.childIndex[i], static_cast<std::int32_t>(std::floor(random.Uniform() * 3)));
}

TEST_F(ScatterList, ProjectionLaysPointsOnTheGroundAndLeavesThoseOverNothing) {
  host::BaseContainer& d = scene_->scatter->Data();
  d.SetBool(SCATTER_OBJECT_LIST_PROJECT, true);
  d.SetBool(SCATTER_OBJECT_LIST_POINTS, true);
  // The ground is 1000 wide and centred on the origin, so it ends at x = 500.
  AddToList(Spline({{0, 80, 0}, {100, 80, 0}, {3000, 80, 0}}));  // the last is beyond the ground
  const QvScatter& s = Build();
  ASSERT_EQ(s.clones.Count(), 3);
  EXPECT_NEAR(s.clones.matrices[0].offset.y, 0.0, 1e-9);
  EXPECT_NEAR(s.clones.matrices[2].offset.y, 80.0, 1e-9);
  // The point that hits nothing still becomes a clone and keeps its place in the child cycle.
  EXPECT_EQ(s.clones.childIndex[2], 2);
}

}  // namespace
}  // namespace verdanix
