// The scatter's output pass: rebuild or cache, the checks on the distribution object with their console
// lines, the output modes, and what a build leaves on the generator.
#include "scatter/scatter_output.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <numeric>

#include "host/animation.h"
#include "host/evaluation.h"
#include "host/inexclude.h"
#include "host/instance.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "scatter_fixture.h"

namespace verdanix {
namespace {

using host::Vector;

// Evaluates small scenes and compares what the output pass leaves in two places: the object tree
// cached on the generator, and the clone arrays on its QvScatter instance. The tests change a
// setting, link or matrix, evaluate again and read both back; the result of Evaluate tells whether
// the pass rebuilt (true) or kept its cache (false). Evaluate has to run before Instances, which
// follows the cache without a null check. Console lines and the count of failing allocations are
// shared host state, so they are cleared or reset between steps.
class ScatterOutput : public ScatterFixture {
 protected:
  void TearDown() override {
    // The count belongs to the host and not to a scene, so failures a test leaves unused would
    // otherwise hit the instances of the next test.
    host::FailNextInstanceAllocations(0);
    ScatterFixture::TearDown();
  }
  static const host::BaseObject* Output(const Scene& scene) { return scene.scatter->GetCache(); }
  // The hidden group is a child of the output too and is passed over by its type. The pointers are
  // borrowed from the cached tree and hold only as long as that tree does.
  static std::vector<const host::InstanceObject*> Instances(const Scene& scene) {
    std::vector<const host::InstanceObject*> instances;
    for (const auto& child : Output(scene)->Children()) {
      if (child->GetType() == host::HOST_INSTANCE_OBJECT) {
        instances.push_back(static_cast<const host::InstanceObject*>(child.get()));
      }
    }
    return instances;
  }
  // Counts the generator's own arrays, not the tree, so it still gives a number when the output is
  // empty.
  static std::int64_t Clones(const Scene& scene) { return Instance(*scene.scatter)->clones.Count(); }
};

TEST_F(ScatterOutput, ThreeChildrenAHundredClonesGiveTheGroupAndOneMultiInstancePerChild) {
  auto scene = MakeScene(3);
  EXPECT_TRUE(Evaluate(*scene));
  const host::BaseObject* output = Output(*scene);
  ASSERT_NE(output, nullptr);
  ASSERT_EQ(output->Children().size(), 4u);
  const host::BaseObject* group = output->GetDown();
  EXPECT_EQ(group->GetName(), "inputGroup");
  EXPECT_EQ(group->GetEditorMode(), host::HOST_MODE_OFF);
  EXPECT_EQ(group->GetRenderMode(), host::HOST_MODE_OFF);
  ASSERT_EQ(group->Children().size(), 3u);
  const QvScatter* scatter = Instance(*scene->scatter);
  ASSERT_EQ(scatter->clones.Count(), 100);
  // Child k takes the matrix of clone k, and shows in black.
  EXPECT_EQ(group->Children()[1]->GetMl(), scatter->clones.matrices[1]);
  EXPECT_EQ(group->Children()[1]->GetColorProperties().usage, host::HOST_COLOR_USAGE_OWN);

  std::size_t total = 0;
  const auto instances = Instances(*scene);
  ASSERT_EQ(instances.size(), 3u);
  for (std::size_t c = 0; c < 3; ++c) {
    const host::InstanceObject* instance = instances[c];
    EXPECT_EQ(instance->Data().GetInt32(host::HOST_INSTANCE_MODE), host::HOST_INSTANCE_MODE_MULTI);
    EXPECT_EQ(instance->Data().GetInt32(host::HOST_INSTANCE_DISPLAY), host::HOST_INSTANCE_DISPLAY_OBJECT);
    EXPECT_EQ(instance->GetReferenceObject(), group->Children()[c].get());
    // The instance itself stays at identity, since its matrix list already carries the placement
    // of each clone.
    EXPECT_EQ(instance->GetMl(), host::Matrix{});
    EXPECT_EQ(instance->InstanceMatrices().size(), instance->InstanceColors().size());
    total += instance->InstanceMatrices().size();
  }
  EXPECT_EQ(total, 100u);
  // The first clone of child 0's list is the first clone with child index 0.
  std::int64_t first = 0;
  while (scatter->clones.childIndex[first] != 0) ++first;
  ASSERT_FALSE(instances[0]->InstanceMatrices().empty());
  EXPECT_EQ(instances[0]->InstanceMatrices().front(), scatter->clones.matrices[first]);
}

// A lone mesh (a polygon object with nothing under it and no tracks) is read where it stands, without a
// conversion: the clones are those of the same mesh converted (with an object under it, with a track, in
// a document at another time).
TEST_F(ScatterOutput, ALoneMeshReadInPlaceGivesTheClonesOfItsConversion) {
  const auto clonesOf = [](Scene& scene) {
    EXPECT_TRUE(Evaluate(scene));
    const QvScatter& scatter = *Instance(*scene.scatter);
    // Raw bytes make the comparison exact to the bit, where comparing doubles would let 0.0 equal
    // -0.0, and the copy outlives the scene's next build.
    std::vector<unsigned char> bytes(static_cast<std::size_t>(scatter.clones.Count()) * sizeof(host::Matrix));
    // An empty vector may give a null pointer, which memcpy must not receive even for zero bytes.
    if (!bytes.empty()) std::memcpy(bytes.data(), scatter.clones.matrices.Data(), bytes.size());
    return bytes;
  };
  const auto placed = [](Scene& scene) {
    // Off the generator's place, so that the clones show the mesh's placement relative to it.
    scene.ground->SetMl({{30, -5, 12}, {1, 0, 0}, {0, 0.8, 0.6}, {0, -0.6, 0.8}});
    scene.scatter->SetMl({{-7, 2, 0}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}});
  };
  auto lone = MakeScene(2);
  placed(*lone);
  const std::vector<unsigned char> expected = clonesOf(*lone);
  // Without this, three builds that each place nothing would compare as equal.
  ASSERT_FALSE(expected.empty());
  auto withChild = MakeScene(2);
  placed(*withChild);
  withChild->ground->InsertUnderLast(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  EXPECT_EQ(clonesOf(*withChild), expected);
  auto withTrack = MakeScene(2);
  placed(*withTrack);
  host::InsertTrack(*withTrack->ground, host::DescId{1000})->GetCurve()->AddKey(0.0)->value = 1.0;
  withTrack->document.SetTime(host::BaseTime(1.0, 1.0));
  EXPECT_EQ(clonesOf(*withTrack), expected);
}

TEST_F(ScatterOutput, PerCloneModesGiveOneInstancePerClone) {
  for (const auto& [mode, instanceMode] :
       {std::pair{SCATTER_OUTPUT_PER_CLONE, host::HOST_INSTANCE_MODE_SINGLE},
        std::pair{SCATTER_OUTPUT_PER_CLONE_RENDER, host::HOST_INSTANCE_MODE_RENDER}}) {
    auto scene = MakeScene(3);
    scene->scatter->Data().SetInt32(SCATTER_OUTPUT_MODE, mode);
    Evaluate(*scene);
    const auto instances = Instances(*scene);
    ASSERT_EQ(instances.size(), 100u);
    const QvScatter* scatter = Instance(*scene->scatter);
    // Instances stand in clone order, so entry i of the list pairs with entry i of the clone
    // arrays; clone 42 is checked as a sample.
    EXPECT_EQ(instances[42]->Data().GetInt32(host::HOST_INSTANCE_MODE), instanceMode);
    EXPECT_EQ(instances[42]->GetMl(), scatter->clones.matrices[42]);
    EXPECT_EQ(instances[42]->GetColorProperties().color, scatter->clones.colours[42]);
    const host::BaseObject* group = Output(*scene)->GetDown();
    EXPECT_EQ(instances[42]->GetReferenceObject(),
              group->Children()[static_cast<std::size_t>(scatter->clones.childIndex[42])].get());
  }
}

TEST_F(ScatterOutput, AnUnknownOutputModeGivesOnlyTheHiddenGroup) {
  auto scene = MakeScene(2);
  scene->scatter->Data().SetInt32(SCATTER_OUTPUT_MODE, 4);
  Evaluate(*scene);
  ASSERT_EQ(Output(*scene)->Children().size(), 1u);
  EXPECT_EQ(Output(*scene)->GetDown()->GetName(), "inputGroup");
}

TEST_F(ScatterOutput, AnInstanceThatCannotBeMadeIsLeftOut) {
  auto scene = MakeScene(3);
  // Only one allocation fails, so of the three multi-instances one is missing and the other two
  // are still built.
  host::FailNextInstanceAllocations(1);
  Evaluate(*scene);
  EXPECT_EQ(Instances(*scene).size(), 2u);
}

TEST_F(ScatterOutput, TheRenderMultiplierMultipliesTheCountAndLowValuesActAsOne) {
  // On the scene's own count of 100, a multiplier of 3 gives 300, while 0 and -4 are lifted to 1
  // and give 100 again.
  const std::pair<std::int32_t, std::int64_t> cases[] = {{3, 300}, {1, 100}, {0, 100}, {-4, 100}, {2, 200}};
  for (const auto& [multiplier, clones] : cases) {
    auto scene = MakeScene(1);
    scene->scatter->Data().SetInt32(SCATTER_RENDER_MULTIPLIER, multiplier);
    Evaluate(*scene);
    EXPECT_EQ(Clones(*scene), clones) << multiplier;
  }
}

TEST_F(ScatterOutput, WithoutChildrenOrDistributionTheOutputIsAnEmptyNullAndSilent) {
  auto scene = MakeScene(0);
  Evaluate(*scene);
  ASSERT_NE(Output(*scene), nullptr);
  EXPECT_EQ(Output(*scene)->GetType(), host::HOST_NULL_OBJECT);
  EXPECT_TRUE(Output(*scene)->Children().empty());
  auto unlinked = MakeScene(2);
  unlinked->scatter->Data().SetLink(SCATTER_DISTRIBUTION_OBJECT, {});
  Evaluate(*unlinked);
  EXPECT_TRUE(Output(*unlinked)->Children().empty());
  // The console has not been cleared since the test began, so this covers both evaluations: a
  // scatter not yet set up is not reported as an error.
  EXPECT_TRUE(host::ConsoleLines().empty());
}

TEST_F(ScatterOutput, TheGeneratorOrAnyAncestorAsDistributionIsRefusedWithTheParentLine) {
  auto scene = MakeScene(2);
  Evaluate(*scene);
  const std::int64_t clones = Clones(*scene);
  ASSERT_GT(clones, 0);
  // Under a parent under a grandparent.
  auto grandparent = std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT);
  auto parent = std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT);
  // Taken before the moves below, which leave the unique pointers empty; the objects themselves
  // stay at their addresses, so these and scene->scatter remain valid.
  host::BaseObject* up = parent.get();
  host::BaseObject* top = grandparent.get();
  up->InsertUnder(scene->document.RemoveObject(scene->scatter));
  top->InsertUnder(std::move(parent));
  scene->document.InsertObject(std::move(grandparent));
  for (const host::BaseObject* link : std::vector<const host::BaseObject*>{up, top, scene->scatter}) {
    host::ClearConsole();
    scene->scatter->Data().SetLink(SCATTER_DISTRIBUTION_OBJECT, link->AsLink());
    Evaluate(*scene);
    EXPECT_EQ(host::ConsoleLines(), std::vector<std::string>{kScatterParentError});
    EXPECT_TRUE(Output(*scene)->Children().empty());
    // The preview keeps the clones of the last complete build.
    EXPECT_EQ(Clones(*scene), clones);
  }
}

TEST_F(ScatterOutput, ASplineGivesTheMeshLineAndAnEmptyMeshTheValidObjectLineExceptInPointsMode) {
  auto scene = MakeScene(1);
  auto spline = std::make_unique<host::SplineObject>(2);
  host::BaseObject* path = scene->document.InsertObject(std::move(spline));
  scene->scatter->Data().SetLink(SCATTER_DISTRIBUTION_OBJECT, path->AsLink());
  Evaluate(*scene);
  EXPECT_EQ(host::ConsoleLines(), std::vector<std::string>{kScatterMeshError});

  // Three points and no polygons: a mesh by type, so the mesh line does not apply, but without a
  // surface to scatter on.
  auto empty = host::PolygonObject::Alloc(3, 0);
  empty->Points() = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  host::BaseObject* points = scene->document.InsertObject(std::move(empty));
  scene->scatter->Data().SetLink(SCATTER_DISTRIBUTION_OBJECT, points->AsLink());
  host::ClearConsole();
  Evaluate(*scene);
  EXPECT_EQ(host::ConsoleLines(), std::vector<std::string>{kScatterInvalidError});
  EXPECT_EQ(Output(*scene)->GetType(), host::HOST_NULL_OBJECT);

  scene->scatter->Data().SetInt32(SCATTER_DISTRIBUTION_MODE, SCATTER_MODE_POINTS);
  host::ClearConsole();
  Evaluate(*scene);
  EXPECT_TRUE(host::ConsoleLines().empty());
  // One clone per point, on the very object that was refused a moment ago; this mode needs no
  // polygons.
  EXPECT_EQ(Clones(*scene), 3);
}

TEST_F(ScatterOutput, AnUnknownDistributionModeGivesNoClones) {
  auto scene = MakeScene(1);
  scene->scatter->Data().SetInt32(SCATTER_DISTRIBUTION_MODE, 12345);
  Evaluate(*scene);
  EXPECT_EQ(Clones(*scene), 0);
  // Not even the hidden group is made here, whereas an unknown output mode still leaves it.
  EXPECT_TRUE(Output(*scene)->Children().empty());
}

TEST_F(ScatterOutput, PointAndCentreModesGiveOneClonePerPointOrPolygon) {
  auto scene = MakeScene(1);
  scene->scatter->Data().SetInt32(SCATTER_DISTRIBUTION_MODE, SCATTER_MODE_POINTS);
  Evaluate(*scene);
  // The ground is a grid of 10 by 10 quads, so it has 11 x 11 = 121 points and 100 polygons. 121
  // is more than the 100 clones the scene gives by default, so the count setting does not limit
  // this mode.
  EXPECT_EQ(Clones(*scene), 121);
  scene->scatter->Data().SetInt32(SCATTER_DISTRIBUTION_MODE, SCATTER_MODE_POLYGON_CENTERS);
  Evaluate(*scene);
  EXPECT_EQ(Clones(*scene), 100);
}

TEST_F(ScatterOutput, TheCacheHoldsUntilAnInputMoves) {
  auto scene = MakeScene(2);
  EXPECT_TRUE(Evaluate(*scene));
  EXPECT_FALSE(Evaluate(*scene));
  // Each change is followed by two evaluations: the first must notice it, and the second must find
  // the new state remembered, or the pass would rebuild every time.
  scene->ground->SetMl({{0, 50, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  EXPECT_TRUE(Evaluate(*scene));
  EXPECT_FALSE(Evaluate(*scene));
  scene->scatter->GetDown()->SetMl({{5, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  EXPECT_TRUE(Evaluate(*scene));
  EXPECT_FALSE(Evaluate(*scene));
  scene->scatter->Data().SetInt32(SCATTER_SEED, 5);
  EXPECT_TRUE(Evaluate(*scene));
}

TEST_F(ScatterOutput, MovingTheDistributionsTopAncestorRebuilds) {
  auto scene = MakeScene(1);
  auto holder = std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT);
  host::BaseObject* top = holder.get();
  top->InsertUnder(scene->document.RemoveObject(scene->ground));
  scene->document.InsertObject(std::move(holder));
  EXPECT_TRUE(Evaluate(*scene));
  EXPECT_FALSE(Evaluate(*scene));
  // Only the holder's matrix changes. The ground's own local matrix stays as it was, so a
  // comparison of local matrices on the ground alone would miss the move.
  top->SetMl({{0, 0, 30}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  EXPECT_TRUE(Evaluate(*scene));
}

TEST_F(ScatterOutput, TheCameraCountsOnlyWithCameraCulling) {
  auto scene = MakeScene(1);
  auto camera = std::make_unique<host::BaseObject>(host::HOST_CAMERA_OBJECT);
  host::BaseObject* cam = scene->document.InsertObject(std::move(camera));
  scene->document.GetActiveView().SetSceneCamera(cam);
  Evaluate(*scene);
  cam->SetMl({{0, 0, -500}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  // With culling off the camera has no effect on the clones, so moving it must not cost a rebuild.
  EXPECT_FALSE(Evaluate(*scene));
  scene->scatter->Data().SetBool(SCATTER_CAMERA_CULL, true);
  EXPECT_TRUE(Evaluate(*scene));
  EXPECT_FALSE(Evaluate(*scene));
  cam->SetMl({{0, 0, -600}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  EXPECT_TRUE(Evaluate(*scene));
}

TEST_F(ScatterOutput, DeadListEntriesAreDeletedWithoutSkippingTheNext) {
  auto scene = MakeScene(1);
  host::BaseObject* a = scene->document.InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  host::BaseObject* b = scene->document.InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  host::InExcludeData list;
  // Ids that resolve to no object. Two dead entries stand side by side further down, because a
  // loop that steps on after deleting index 1 would skip the entry that slides into its place.
  list.Append(host::Link{999999999});
  list.Append(a->AsLink());
  list.Append(host::Link{999999998});
  list.Append(host::Link{999999997});
  list.Append(b->AsLink());
  scene->scatter->Data().SetCustomData(SCATTER_OBJECT_LIST, list);
  Evaluate(*scene);
  const auto* kept = static_cast<const host::InExcludeData*>(
      scene->scatter->Data().GetCustomData(SCATTER_OBJECT_LIST, host::ID_HOST_INEXCLUDE_DATA));
  ASSERT_EQ(kept->Count(), 2);
  EXPECT_EQ(kept->ObjectAt(0, &scene->document), a);
  EXPECT_EQ(kept->ObjectAt(1, &scene->document), b);
  // The clean-up changes the generator's own data during the build, and that change must not count
  // as a new input.
  EXPECT_FALSE(Evaluate(*scene));
  // b went from index 4 to index 1, and its moves still have to be noticed there.
  b->SetMl({{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  EXPECT_TRUE(Evaluate(*scene));
}

TEST_F(ScatterOutput, ClonesLandWhereTheDistributionIsRelativeToTheGenerator) {
  auto scene = MakeScene(1);
  scene->ground->SetMl({{0, 100, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  scene->scatter->SetMl({{0, 40, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  Evaluate(*scene);
  const QvScatter* scatter = Instance(*scene->scatter);
  ASSERT_GT(scatter->clones.Count(), 0);
  // The ground at 100 seen from a generator at 40 gives 100 - 40 = 60.
  for (const host::Matrix& m : scatter->clones.matrices) EXPECT_DOUBLE_EQ(m.offset.y, 60.0);
}

// A tag whose copy finds no memory, as any allocation of a build may.
class TagWithoutMemoryToCopy : public host::BaseTag {
 public:
  TagWithoutMemoryToCopy() : host::BaseTag(host::HOST_TEXTURE_TAG) {}
  std::unique_ptr<host::BaseTag> Clone() const override { throw std::bad_alloc(); }
};

TEST_F(ScatterOutput, ABuildThatRunsOutOfMemoryGivesAnEmptyOutputAndSaysSo) {
  auto scene = MakeScene(2);
  Evaluate(*scene);
  ASSERT_EQ(Clones(*scene), 100);
  scene->scatter->SetName("Field");
  host::BaseObject* child = scene->scatter->GetDown();
  host::BaseTag* tag = child->InsertTag(std::make_unique<TagWithoutMemoryToCopy>());
  host::ClearConsole();
  // The host learns of the failed request too, and abandons the evaluation after the pass.
  EXPECT_THROW(Evaluate(*scene), host::BuildOutOfMemory);
  ASSERT_NE(Output(*scene), nullptr);
  EXPECT_TRUE(Output(*scene)->Children().empty());
  // A refused distribution object leaves the earlier clones in place; running out of memory clears
  // them along with the output.
  EXPECT_EQ(Clones(*scene), 0);
  EXPECT_EQ(host::ConsoleLines(), std::vector<std::string>{"Scatterlace: 'Field' ran out of memory; nothing is built"});
  child->RemoveTag(tag);
  // Nothing of the failure sticks: with the tag gone the next evaluation builds all 100 clones
  // again.
  Evaluate(*scene);
  EXPECT_EQ(Clones(*scene), 100);
}

TEST_F(ScatterOutput, TheCountIsCappedInsteadOfOverflowing) {
  auto scene = MakeScene(1);
  // 2,000,000,000 x 4 is 8,000,000,000, far past the 32-bit limit of 2,147,483,647. Only the
  // settings are read and the scene is not evaluated, so the test does not build that many
  // candidates.
  scene->scatter->Data().SetInt32(SCATTER_COUNT, 2'000'000'000);
  scene->scatter->Data().SetInt32(SCATTER_RENDER_MULTIPLIER, 4);
  const ScatterSettings settings = ReadScatterSettings(scene->scatter->Data());
  EXPECT_EQ(settings.count, kMaxScatterCandidates);
}

}  // namespace
}  // namespace verdanix
