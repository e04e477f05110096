// Host services of the scatter generator: instance objects, the ray collider, rotations and inverses,
// colour conversion, tag links, the document's view and its active object.
#include <gtest/gtest.h>

#include <cmath>

#include "portable_math/portable_math.h"
#include "host/allocator.h"
#include "host/base_select.h"
#include "host/colour.h"
#include "host/document.h"
#include "host/instance.h"
#include "host/plugin_objects.h"
#include "host/ray_collider.h"
#include "host/vertex_map_tag.h"
#include "host/view.h"

namespace host {
namespace {

// Compares axis by axis, so the tolerance bounds each component and not the distance between the
// points.
void ExpectNear(const Vector& a, const Vector& b, double tolerance = 1e-12) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// The corner order makes the face look up: with size 10 the first two edges are (0, 0, 20) and
// (20, 0, 0), whose cross product is (0, 400, 0). Reversing the order would turn the front face
// down, and one-sided rays from above would miss.
std::unique_ptr<PolygonObject> UpFacingQuad(double size, double height) {
  auto quad = PolygonObject::Alloc(4, 1);
  quad->Points() = {{-size, height, -size}, {-size, height, size}, {size, height, size}, {size, height, -size}};
  quad->Polygons() = {{0, 1, 2, 3}};
  return quad;
}

TEST(InstanceObjects, TheReferenceIsFoundBesideTheInstanceInAnOutput) {
  BaseObject root(HOST_NULL_OBJECT);
  BaseObject* group = root.InsertUnderLast(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  // The reference sits inside a group beside the instance, neither above nor below it, so finding
  // it takes more than a look at the instance's own parents or children.
  BaseObject* reference = group->InsertUnderLast(std::make_unique<BaseObject>(HOST_POLYGON_OBJECT));
  std::unique_ptr<InstanceObject> made = AllocInstanceObject();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Data().GetInt32(HOST_INSTANCE_MODE), HOST_INSTANCE_MODE_SINGLE);
  made->SetReferenceObject(reference);
  // The tree takes ownership and leaves made null, so the test goes on with the returned pointer.
  auto* instance = static_cast<InstanceObject*>(root.InsertUnderLast(std::move(made)));
  EXPECT_EQ(instance->GetReferenceObject(), reference);
  // Single mode gives one placement although no matrices were set; in multi mode below, each of
  // the two matrices gives one.
  EXPECT_EQ(instance->Placements().size(), 1u);
  instance->Data().SetInt32(HOST_INSTANCE_MODE, HOST_INSTANCE_MODE_MULTI);
  instance->SetInstanceMatrices({Matrix{}, Matrix{{1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}});
  EXPECT_EQ(instance->Placements().size(), 2u);
  instance->SetReferenceObject(nullptr);
  EXPECT_EQ(instance->GetReferenceObject(), nullptr);
}

TEST(InstanceObjects, CopiesKeepTheListsAndAllocationsCanFail) {
  InstanceObject instance;
  instance.SetInstanceMatrices({Matrix{}, Matrix{}});
  instance.SetInstanceColors({{1, 0, 0}});
  instance.SetRenderMode(HOST_MODE_OFF);
  std::unique_ptr<BaseObject> copy = CopyObject(instance);
  ASSERT_NE(copy, nullptr);
  // The cast proves that the copy is a full InstanceObject and not just a BaseObject with the same
  // type number.
  auto* copied = dynamic_cast<InstanceObject*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->InstanceMatrices().size(), 2u);
  EXPECT_EQ(copied->InstanceColors().size(), 1u);
  EXPECT_EQ(copied->GetRenderMode(), HOST_MODE_OFF);
  // Arms exactly one failure: the first allocation returns null and the second works again.
  FailNextInstanceAllocations(1);
  EXPECT_EQ(AllocInstanceObject(), nullptr);
  EXPECT_NE(AllocInstanceObject(), nullptr);
}

// The lists come from the host allocator (counted while they live) and a freed large list goes to its
// reserve, so the next output's lists find their pages mapped.
TEST(InstanceObjects, TheListsComeFromTheHostAllocator) {
  // Empties the reserve first, so that the reserved bytes measured at the end come from the lists
  // freed here.
  ReleaseReserve();
  const AllocatorStats before = GetAllocatorStats();
  {
    InstanceObject instance;
    instance.SetInstanceMatrices(InstanceMatrixList(10000));
    instance.SetInstanceColors(InstanceColourList(10000));
    // Each list takes one block, whatever its length.
    EXPECT_EQ(GetAllocatorStats().live, before.live + 2);
  }
  const AllocatorStats after = GetAllocatorStats();
  EXPECT_EQ(after.live, before.live);
  EXPECT_GE(after.reservedBytes, static_cast<std::int64_t>(10000 * sizeof(Matrix)));  // the colours are too few
  ReleaseReserve();
}

TEST(RenderVisibility, AHiddenAncestorHidesItsChildren) {
  BaseObject root(HOST_NULL_OBJECT);
  BaseObject* child = root.InsertUnder(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  EXPECT_FALSE(child->IsHiddenInRender());
  root.SetRenderMode(HOST_MODE_OFF);
  // The child's own mode was never touched, so the answer comes from its parent.
  EXPECT_TRUE(child->IsHiddenInRender());
}

TEST(RayColliders, TheNearestFrontFaceIsHit) {
  auto mesh = PolygonObject::Alloc(8, 2);
  const auto low = UpFacingQuad(10, 0);
  const auto high = UpFacingQuad(10, 5);
  mesh->Points() = low->Points();
  // The upper quad's points follow the lower quad's four, which is why its polygon uses corners 4
  // to 7 and is reported as polygon 1.
  mesh->Points().insert(mesh->Points().end(), high->Points().begin(), high->Points().end());
  mesh->Polygons() = {{0, 1, 2, 3}, {4, 5, 6, 7}};
  std::unique_ptr<RayCollider> collider = AllocRayCollider();
  ASSERT_NE(collider, nullptr);
  ASSERT_TRUE(collider->Init(*mesh, true));
  ASSERT_TRUE(collider->Intersect({1, 100, 2}, {0, -1, 0}, 1000, false));
  RayHit hit;
  ASSERT_TRUE(collider->GetNearestIntersection(&hit));
  // From y = 100 straight down the ray meets the upper face after 95 and the lower after 100; the
  // nearer one wins although it is second in the list.
  ExpectNear(hit.point, {1, 5, 2});
  EXPECT_EQ(hit.faceNormal, (Vector{0, 1, 0}));
  EXPECT_EQ(hit.polygon, 1);
  EXPECT_DOUBLE_EQ(hit.distance, 95.0);
  // Too short, outside, or from below through the back faces: no hit.
  EXPECT_FALSE(collider->Intersect({1, 100, 2}, {0, -1, 0}, 50, false));
  EXPECT_FALSE(collider->Intersect({30, 100, 2}, {0, -1, 0}, 1000, false));
  EXPECT_FALSE(collider->Intersect({1, -3, 2}, {0, 1, 0}, 1000, false));
  // A miss also discards the earlier hit, so a caller cannot read a stale one.
  EXPECT_FALSE(collider->GetNearestIntersection(&hit));
  // Two-sided, the back of the lower face counts.
  ASSERT_TRUE(collider->Intersect({1, -3, 2}, {0, 2, 0}, 1000, true));
  // The direction has length 2 and the hit still lies on the face at y = 0, so callers need not
  // normalise it.
  ASSERT_TRUE(collider->GetNearestIntersection(&hit));
  ExpectNear(hit.point, {1, 0, 2});
}

TEST(RayColliders, ManyFacesAgreeWithTheirPlanes) {
  // A bumpy 40 x 40 grid: every vertical ray lands on its own face's height.
  auto mesh = PolygonObject::Alloc(41 * 41, 40 * 40);
  for (int r = 0; r <= 40; ++r) {
    for (int c = 0; c <= 40; ++c)
      mesh->Points()[r * 41 + c] = {double(c), portable::Sin(c * 0.3) * portable::Cos(r * 0.2), double(r)};
  }
  for (int r = 0; r < 40; ++r) {
    for (int c = 0; c < 40; ++c) {
      const int a = r * 41 + c;
      // Runs along z first and then along x, the same turn as in UpFacingQuad, so every face shows
      // its front to the rays from above.
      mesh->Polygons()[r * 40 + c] = {a, a + 41, a + 42, a + 1};
    }
  }
  RayCollider collider;
  ASSERT_TRUE(collider.Init(*mesh, true));
  int hits = 0;
  // Starting at 0.25 with steps of 1.7 and 1.3 keeps the rays off the grid lines, where two faces
  // would meet and the expected polygon would be ambiguous.
  for (double x = 0.25; x < 40; x += 1.7) {
    for (double z = 0.25; z < 40; z += 1.3) {
      RayHit hit;
      if (!collider.Intersect({x, 50, z}, {0, -1, 0}, 1000, false) || !collider.GetNearestIntersection(&hit)) continue;
      ++hits;
      EXPECT_NEAR(hit.point.x, x, 1e-9);
      EXPECT_NEAR(hit.point.z, z, 1e-9);
      // Truncation gives the cell: x = 1.95 and z = 1.55 fall in column 1 of row 1, polygon 1 * 40
      // + 1 = 41.
      EXPECT_EQ(hit.polygon, static_cast<int>(z) * 40 + static_cast<int>(x));
    }
  }
  // Misses are skipped in the loop, so this keeps the test from passing on hardly any hits; 24 by
  // 31 rays are cast, 744 in all.
  EXPECT_GT(hits, 500);
}

TEST(RayColliders, TheLibraryCanBeMissingAndBadCornersAreRefused) {
  SetRayColliderLibraryAvailable(false);
  EXPECT_EQ(AllocRayCollider(), nullptr);
  // The switch outlives this test and must be on again for later ones.
  SetRayColliderLibraryAvailable(true);
  auto bad = PolygonObject::Alloc(3, 1);
  // Corner 7 lies beyond the three points, so Init must refuse the mesh, and the collider then has
  // nothing to hit.
  bad->Polygons() = {{0, 1, 7, 7}};
  RayCollider collider;
  EXPECT_FALSE(collider.Init(*bad, true));
  EXPECT_FALSE(collider.Intersect({0, 1, 0}, {0, -1, 0}, 10, true));
}

TEST(Rotations, InverseUndoesAMatrixAndRotationVectorsRoundTrip) {
  const Matrix m = Matrix{{3, -2, 7}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}} * Matrix{};
  // The uneven scale matters: for a pure rotation a transposed matrix would pass as the inverse,
  // here it would not.
  const Matrix r = HpbToMatrix({0.3, -0.4, 1.1}) * ScaleMatrix({2, 3, 0.5});
  Matrix placed = r;
  placed.offset = {3, -2, 7};
  const Matrix inverse = Inverse(placed);
  ExpectNear(inverse * (placed * Vector{1, 2, 3}), {1, 2, 3});
  ExpectNear(MatrixToHpb(HpbToMatrix({0.3, -0.4, 1.1})), {0.3, -0.4, 1.1});
  // With three zero axes m cannot be inverted; the result is a zero axis instead of a division by
  // zero.
  EXPECT_EQ(Inverse(m).xAxis, (Vector{}));
}

TEST(Colours, HueIsAFractionOfATurnAndWraps) {
  ExpectNear(RgbToHsv({1, 0, 0}), {0, 1, 1});
  ExpectNear(RgbToHsv({0, 1, 0}), {1.0 / 3.0, 1, 1});
  ExpectNear(RgbToHsv({0, 0, 0.5}), {2.0 / 3.0, 1, 0.5});
  // Grey has no hue of its own, and 0 is the value agreed for it.
  ExpectNear(RgbToHsv({0.2, 0.2, 0.2}), {0, 0, 0.2});
  const Vector colour{100.0 / 255.0, 140.0 / 255.0, 40.0 / 255.0};
  // A colour between the primaries: green is largest, so its hue is (2 + (40 - 100) / 100) / 6,
  // about 0.233.
  ExpectNear(HsvToRgb(RgbToHsv(colour)), colour);
  ExpectNear(HsvToRgb({1.0 / 3.0 + 2.0, 1, 1}), {0, 1, 0});
  // A negative hue wraps upwards: -1/3 becomes 2/3, which is blue.
  ExpectNear(HsvToRgb({-1.0 / 3.0, 1, 1}), {0, 0, 1});
}

TEST(TagLinks, ATagResolvesInItsDocumentAndACopyIsAnotherTag) {
  BaseDocument document;
  BaseObject* object = document.InsertObject(std::make_unique<BaseObject>(HOST_POLYGON_OBJECT));
  BaseObject* child = object->InsertUnder(std::make_unique<BaseObject>(HOST_POLYGON_OBJECT));
  BaseTag* tag = child->InsertTag(std::make_unique<VertexMapTag>(std::vector<float>{0.5f}));
  // The tag hangs on a child object, so resolving the link has to search below the document's top
  // level.
  EXPECT_EQ(document.ResolveTagLink(tag->AsLink()), tag);
  EXPECT_EQ(document.ResolveTagLink(Link{}), nullptr);
  const std::unique_ptr<BaseTag> copy = tag->Clone();
  EXPECT_NE(copy->Serial(), tag->Serial());
  EXPECT_EQ(static_cast<VertexMapTag&>(*copy).GetDataCount(), 1);
}

TEST(PointSelections, SelectAndTest) {
  BaseSelect selection;
  selection.Select(3);
  selection.Select(3);
  selection.Select(-1);
  EXPECT_TRUE(selection.IsSelected(3));
  EXPECT_FALSE(selection.IsSelected(2));
  EXPECT_FALSE(selection.IsSelected(100));
  // Selecting 3 twice counts once and the negative index is ignored, which leaves one.
  EXPECT_EQ(selection.GetCount(), 1);
}

TEST(DocumentViews, TheSceneCameraOrElseTheEditorCameraAndTheActiveObject) {
  BaseDocument document;
  BaseView& view = document.GetActiveView();
  // A new document has an editor camera but no scene camera, so callers must be ready for null
  // here.
  EXPECT_EQ(view.GetSceneCamera(document), nullptr);
  ASSERT_NE(view.GetEditorCamera(), nullptr);
  EXPECT_EQ(view.GetEditorCamera()->GetType(), HOST_CAMERA_OBJECT);
  BaseObject* camera = document.InsertObject(std::make_unique<BaseObject>(HOST_CAMERA_OBJECT));
  view.SetSceneCamera(camera);
  EXPECT_EQ(view.GetSceneCamera(document), camera);
  document.SetActiveObject(camera);
  EXPECT_EQ(document.GetActiveObject(), camera);
  // Removal must clear both references to the camera; the raw pointer is not used again after
  // this.
  document.RemoveObject(camera);
  EXPECT_EQ(document.GetActiveObject(), nullptr);
  EXPECT_EQ(view.GetSceneCamera(document), nullptr);
}

}  // namespace
}  // namespace host
