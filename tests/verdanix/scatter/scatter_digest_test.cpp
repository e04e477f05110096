// Pins the exact output of whole scatter builds: a 64-bit digest over the output objects (names, matrices,
// instance matrices and colours) and the clone arrays (every clone's matrix, child and preview colour), for
// scatters that between them run every distribution mode, every output mode, relax with and without its
// projections, every keep test and every child choice. Speed work on the candidates, the keep tests, relax
// or the output assembly cannot alter one bit of a result unnoticed. A deliberate change of output re-pins
// the digest it moves, and says why in its commit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "host/inexclude.h"
#include "host/instance.h"
#include "host/selection_tag.h"
#include "host/vertex_map_tag.h"
#include "portable_math/portable_math.h"
#include "scatter_fixture.h"
#include "shared/build_noise.h"
#include "support/case_name.h"
#include "verdanix/shared/host_calls_held.h"
#include "verdanix/shared/pinned_digest.h"
#include "verdanix/tree/tree_digest.h"

namespace verdanix {
namespace {

// A grid of `cells` x `cells` quads over size x size, centred on the origin, lifted by `height(x, z)`.
template <typename Height>
std::unique_ptr<host::PolygonObject> Grid(std::int32_t cells, double size, Height height) {
  // Points are stored row by row, cells + 1 to a row, so the corner at row r and column c has
  // index r * (cells + 1) + c. With 30 cells that makes 961 points and 900 polygons.
  auto grid = host::PolygonObject::Alloc((cells + 1) * (cells + 1), cells * cells);
  for (std::int32_t r = 0; r <= cells; ++r) {
    for (std::int32_t c = 0; c <= cells; ++c) {
      // Runs from -size / 2 to size / 2, for example -500 to 500 for the ground. Rewriting the
      // formula can change the last bit of a coordinate, and with it the digests.
      const double x = size * (double(c) / cells - 0.5);
      const double z = size * (double(r) / cells - 0.5);
      grid->Points()[r * (cells + 1) + c] = {x, height(x, z), z};
    }
  }
  for (std::int32_t r = 0; r < cells; ++r) {
    for (std::int32_t c = 0; c < cells; ++c) {
      const std::int32_t a = r * (cells + 1) + c;
      // The corners go along z first and then along x: with 30 cells the first polygon is {0, 31,
      // 32, 1}. In this order (b - a) x (c - a) points up; reversing it would turn the normals
      // over.
      grid->Polygons()[r * cells + c] = {a, a + cells + 1, a + cells + 2, a + 1};
    }
  }
  return grid;
}

// A rolling ground of 30 x 30 quads, 1000 wide, so that slopes, heights and facing differ from place to place.
std::unique_ptr<host::PolygonObject> RollingGround() {
  // Heights lie between -80 and 80, and the steepest slope, along x, is 80 / 90 or about 42
  // degrees. std::sin and std::cos are avoided because their last bits may differ between standard
  // libraries, which a bit-exact digest would show.
  auto ground = Grid(30, 1000.0, [](double x, double z) { return 80.0 * portable::Sin(x / 90.0) * portable::Cos(z / 130.0); });
  ground->SetName("Ground");
  return ground;
}

// `ground` and `scatter` are plain pointers to objects handed over to `document`, so they must not
// be used once the scene is gone.
struct DigestScene {
  host::BaseDocument document;
  host::BaseObject* ground = nullptr;
  host::BaseObject* scatter = nullptr;
};

// The common start of all cases: the rolling ground as distribution object, 1500 clones and three
// children. A case changes only what it is about and leaves the other settings at their defaults,
// so a changed default can move many digests at once.
std::unique_ptr<DigestScene> NewScene() {
  auto scene = std::make_unique<DigestScene>();
  scene->ground = scene->document.InsertObject(RollingGround());
  scene->scatter = scene->document.InsertObject(host::AllocObject(ID_SCATTER_OBJECT));
  host::BaseContainer& data = scene->scatter->Data();
  data.SetLink(SCATTER_DISTRIBUTION_OBJECT, scene->ground->AsLink());
  data.SetInt32(SCATTER_COUNT, 1500);
  for (std::int32_t k = 0; k < 3; ++k) {
    // The sides are 10, 11 and 12 and the names differ, so that a different choice of child shows
    // in the digest.
    auto child = Grid(1, 10.0 + k, [](double, double) { return 0.0; });
    child->SetName("Child" + std::to_string(k));
    scene->scatter->InsertUnderLast(std::move(child));
  }
  return scene;
}

// An object at `at`, turned by `heading` about Y and then `pitch` about its own X.
host::Matrix Placed(host::Vector at, double heading, double pitch) {
  host::Matrix m = host::RotY(heading) * host::RotX(pitch);
  // Set after the rotations are multiplied, so that they do not turn the position itself.
  m.offset = at;
  return m;
}

// Returns the inserted object so that the caller can link a setting to it; the document keeps it.
host::BaseObject* AddNull(DigestScene& scene, const host::Matrix& placed) {
  auto object = std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT);
  object->SetMl(placed);
  return scene.document.InsertObject(std::move(object));
}

void VertexMap(DigestScene& scene) {
  auto& ground = static_cast<host::PolygonObject&>(*scene.ground);
  std::vector<float> weights;
  // Weights cycle through 0, 1/6, ... 1. A row has 31 points and 31 mod 7 is 3, so the pattern
  // shifts by three from row to row and the weights vary along both axes. The threshold of 0.2
  // falls between 1/6 and 2/6.
  for (std::int32_t i = 0; i < ground.GetPointCount(); ++i) weights.push_back(static_cast<float>(i % 7) / 6.0f);
  host::BaseTag* tag = ground.InsertTag(std::make_unique<host::VertexMapTag>(std::move(weights)));
  host::BaseContainer& data = scene.scatter->Data();
  data.SetLink(SCATTER_VERTEX_MAP, tag->AsLink());
  data.SetBool(SCATTER_USE_VERTEX_MAP, true);
  data.SetFloat(SCATTER_VERTEX_MAP_THRESHOLD, 0.2);
  data.SetFloat(SCATTER_VERTEX_MAP_SCALE_FALLOFF, 0.5);
}

void Selection(DigestScene& scene) {
  auto tag = std::make_unique<host::SelectionTag>();
  // Selects 300 of the 900 polygons. A row has 30, a multiple of 3, so the selection forms whole
  // columns; inverted, it leaves the other 600 polygons.
  for (std::int32_t i = 0; i < 900; i += 3) tag->Select(i);
  host::BaseTag* inserted = scene.ground->InsertTag(std::move(tag));
  host::BaseContainer& data = scene.scatter->Data();
  data.SetLink(SCATTER_DISTRIBUTION_SELECTION, inserted->AsLink());
  data.SetBool(SCATTER_USE_DISTRIBUTION_SELECTION, true);
  data.SetBool(SCATTER_INVERT_DISTRIBUTION_SELECTION, true);
}

// `cullSwitch` is the id of the setting to turn on, so one helper serves the view, facing and
// distance cases. The object stands at z = -900, 400 outside the edge of the ground.
void ViewObject(DigestScene& scene, std::int32_t cullSwitch, double height = 300.0) {
  host::BaseObject* view = AddNull(scene, Placed({0.0, height, -900.0}, 0.0, -0.3));
  host::BaseContainer& data = scene.scatter->Data();
  data.SetLink(SCATTER_VIEW_OBJECT, view->AsLink());
  data.SetBool(cullSwitch, true);
}

void Camera(DigestScene& scene) {
  auto camera = std::make_unique<host::BaseObject>(host::HOST_CAMERA_OBJECT);
  camera->SetMl(Placed({-200.0, 500.0, -800.0}, 0.4, -0.4));
  // The camera reaches the scatter through the document's active view and not through a link in
  // its settings, so it has to be inserted and made the scene camera before the document is
  // evaluated.
  scene.document.GetActiveView().SetSceneCamera(scene.document.InsertObject(std::move(camera)));
  scene.scatter->Data().SetBool(SCATTER_CAMERA_CULL, true);
}

// `points` chooses between the two list cases; everything else, the spacing included, is the same
// for both, so their digests differ through that switch alone.
void ObjectList(DigestScene& scene, bool points) {
  auto spline = std::make_unique<host::SplineObject>(3);
  spline->Points().assign({{-400.0, 0.0, -300.0}, {100.0, 0.0, 0.0}, {300.0, 0.0, 350.0}});
  spline->Segments().push_back({3, false});
  host::InExcludeData list;
  // The list stores a link to the spline, which therefore goes into the document first.
  list.Append(scene.document.InsertObject(std::move(spline))->AsLink());
  host::BaseContainer& data = scene.scatter->Data();
  data.SetCustomData(SCATTER_OBJECT_LIST, list);
  data.SetBool(SCATTER_USE_OBJECT_LIST, true);
  data.SetBool(SCATTER_OBJECT_LIST_POINTS, points);
  data.SetFloat(SCATTER_OBJECT_LIST_SPACING, 40.0);
  // X and Z get different amounts, so mixing up the two axes would change the result.
  data.SetVector(SCATTER_OBJECT_LIST_JITTER, {5.0, 0.0, 7.0});
}

// One row of the table: `prepare` changes a fresh scene before it is evaluated, and `digest` is
// the value the result must give.
struct DigestCase {
  const char* name;
  std::function<void(DigestScene&)> prepare;
  std::uint64_t digest;
};

// Taking the id and the value as template arguments makes each SetInt<...> a plain function that
// fits `prepare`, so cases that change one integer need no lambda.
template <std::int32_t Id, std::int32_t Value>
void SetInt(DigestScene& scene) {
  scene.scatter->Data().SetInt32(Id, Value);
}

// Shared by all the relax cases, which add their projection or output settings on top. Changing a
// number here moves the digest of each of them.
void Relax(DigestScene& scene) {
  host::BaseContainer& data = scene.scatter->Data();
  data.SetBool(SCATTER_RELAX, true);
  data.SetFloat(SCATTER_RELAX_RADIUS, 400.0);
  data.SetInt32(SCATTER_RELAX_ITERATIONS, 6);
}

// Each row runs on its own scene, so the order of the rows does not matter and a new row leaves
// the other digests alone. A change to NewScene or to the ground, however, moves them all.
const DigestCase kCases[] = {
    {"Default", [](DigestScene&) {}, 0x8451062f2b0b0595ull},
    {"PerClone", SetInt<SCATTER_OUTPUT_MODE, SCATTER_OUTPUT_PER_CLONE>, 0xa411b9c21c0f3a30ull},
    {"PerCloneRender", SetInt<SCATTER_OUTPUT_MODE, SCATTER_OUTPUT_PER_CLONE_RENDER>, 0x43ddc0933cbc53d4ull},
    {"Points", SetInt<SCATTER_DISTRIBUTION_MODE, SCATTER_MODE_POINTS>, 0x8bec64cd08544a87ull},
    {"PolygonCentres", SetInt<SCATTER_DISTRIBUTION_MODE, SCATTER_MODE_POLYGON_CENTERS>, 0x56263e7dd01f9fa9ull},
    {"ByDensity",
     [](DigestScene& s) {
       s.scatter->Data().SetBool(SCATTER_DISTRIBUTION_BY_COUNT, false);
       s.scatter->Data().SetFloat(SCATTER_DISTRIBUTION_DENSITY, 0.3);
     },
     0xf781c9e919ec92abull},
    {"Relax", Relax, 0xd1ac5bb8056bbfc1ull},
    {"RelaxProjected",
     [](DigestScene& s) {
       Relax(s);
       s.scatter->Data().SetBool(SCATTER_RELAX_PROJECT, true);
       // Both projection cases set the vertical switch outright, so neither depends on its
       // default.
       s.scatter->Data().SetBool(SCATTER_RELAX_PROJECT_VERTICAL, false);
     },
     0xf2809786662b1f8aull},
    {"RelaxProjectedVertically",
     [](DigestScene& s) {
       Relax(s);
       s.scatter->Data().SetBool(SCATTER_RELAX_PROJECT, true);
       s.scatter->Data().SetBool(SCATTER_RELAX_PROJECT_VERTICAL, true);
     },
     0xfd8882d0f0d4f73cull},
    {"RelaxPerCloneRenderMultiplied",
     [](DigestScene& s) {
       Relax(s);
       s.scatter->Data().SetInt32(SCATTER_OUTPUT_MODE, SCATTER_OUTPUT_PER_CLONE);
       s.scatter->Data().SetInt32(SCATTER_RENDER_MULTIPLIER, 2);
     },
     0x337c1b3fe5ca90cfull},
    {"VertexMap", VertexMap, 0x8909570cc9b4a43full},
    {"SelectionInverted", Selection, 0x1fd6b4e5fe2fa28aull},
    {"Slope",
     [](DigestScene& s) {
       s.scatter->Data().SetBool(SCATTER_SLOPE_LIMIT, true);
       s.scatter->Data().SetFloat(SCATTER_SLOPE_LIMIT_ANGLE, 20.0);
       s.scatter->Data().SetFloat(SCATTER_SLOPE_SCALE_FALLOFF, 30.0);
     },
     0x86c7ab8a1ad877c5ull},
    {"HeightInvertedAlongY",
     [](DigestScene& s) {
       host::BaseContainer& d = s.scatter->Data();
       d.SetBool(SCATTER_HEIGHT_LIMIT, true);
       d.SetBool(SCATTER_HEIGHT_LIMIT_USE_Y, true);
       d.SetBool(SCATTER_HEIGHT_LIMIT_INVERT, true);
       // The ground runs from -80 to 80, so a limit of 10 passes through it and the test has
       // clones on both sides.
       d.SetFloat(SCATTER_HEIGHT_LIMIT_VALUE, 10.0);
       d.SetFloat(SCATTER_HEIGHT_SCALE_FALLOFF, 40.0);
     },
     0x03af17d844faa227ull},
    {"HeightFromTheOrigin",
     [](DigestScene& s) {
       host::BaseContainer& d = s.scatter->Data();
       d.SetBool(SCATTER_HEIGHT_LIMIT, true);
       d.SetBool(SCATTER_HEIGHT_LIMIT_USE_Y, false);
       // No height on the ground comes near 350, but distances from the origin reach about 707 at
       // its corners. The limit divides the ground only when it is measured as a distance.
       d.SetFloat(SCATTER_HEIGHT_LIMIT_VALUE, 350.0);
       d.SetFloat(SCATTER_HEIGHT_SCALE_FALLOFF, 0.5);
     },
     0x4653e72172f4f0c3ull},
    {"NoiseMask",
     [](DigestScene& s) {
       host::BaseContainer& d = s.scatter->Data();
       d.SetBool(SCATTER_NOISE_MASK, true);
       d.SetFloat(SCATTER_NOISE_MASK_THRESHOLD, 0.4);
       d.SetFloat(SCATTER_NOISE_MASK_SCALE, 150.0);
       d.SetFloat(SCATTER_NOISE_MASK_SCALE_FALLOFF, 0.5);
     },
     0x10b9f3188e8de1aaull},
    {"ViewObjectCull", [](DigestScene& s) { ViewObject(s, SCATTER_VIEW_OBJECT_CULL); }, 0x724c5850ed6f1008ull},
    {"FacingCull",
     [](DigestScene& s) {
       ViewObject(s, SCATTER_FACING_CULL, -60.0);  // below the crests: their far sides face away
       s.scatter->Data().SetFloat(SCATTER_FACING_THRESHOLD, 0.9);
     },
     0x80c0a14f0f5e8c2eull},
    {"DistanceCull",
     [](DigestScene& s) {
       ViewObject(s, SCATTER_DISTANCE_CULL);
       // From the view object at (0, 300, -900) the far corners of the ground are about 1516 away
       // and the near edge about 500, so 1200 keeps one part and drops the other.
       s.scatter->Data().SetFloat(SCATTER_DISTANCE_LIMIT, 1200.0);
     },
     0xfc215c74c3b18174ull},
    {"CameraCull", Camera, 0x84a7f59685949456ull},
    {"ReferenceDistance",
     [](DigestScene& s) {
       host::BaseObject* reference = AddNull(s, Placed({150.0, 0.0, 100.0}, 0.0, 0.0));
       host::BaseContainer& d = s.scatter->Data();
       d.SetLink(SCATTER_REFERENCE_OBJECT, reference->AsLink());
       d.SetBool(SCATTER_REFERENCE_DISTANCE_LIMIT, true);
       // The farthest corner is about 884 from the reference object, so 450 cuts through the
       // ground. The falloff from 50 to 300 lies inside that limit and so acts on clones that are
       // kept.
       d.SetFloat(SCATTER_REFERENCE_DISTANCE_MAX, 450.0);
       d.SetFloat(SCATTER_REFERENCE_FALLOFF_START, 50.0);
       d.SetFloat(SCATTER_REFERENCE_FALLOFF_END, 300.0);
       d.SetFloat(SCATTER_REFERENCE_SCALE_FALLOFF, 1.0);
     },
     0xb32d9c2aaada46bcull},
    {"ChildByDistance", SetInt<SCATTER_CHILD_MODE, SCATTER_CHILD_BY_DISTANCE>, 0xd2b2c0ced2e173dfull},
    {"ChildLinear", SetInt<SCATTER_CHILD_MODE, SCATTER_CHILD_LINEAR>, 0xbce17340d1eaf33eull},
    {"ChildRadial", SetInt<SCATTER_CHILD_MODE, SCATTER_CHILD_RADIAL>, 0xd039a95b1ac1763aull},
    {"ObjectListAlongTheSpline", [](DigestScene& s) { ObjectList(s, false); }, 0xbabd741e8398830aull},
    {"ObjectListAtThePoints", [](DigestScene& s) { ObjectList(s, true); }, 0xc83ed9715c5e3630ull},
};

// GoogleTest finds this overload by the argument's type and prints the case by name; without it,
// it would print the raw bytes of the struct.
void PrintTo(const DigestCase& c, std::ostream* os) { *os << c.name; }

// The output objects, with every instance's matrices and colours, then the clone arrays.
std::uint64_t ScatterDigest(const host::BaseObject& output, const QvScatter& scatter) {
  // Each value fed in below is part of all the pinned digests, so adding, dropping or reordering
  // one means pinning every case again.
  Digest digest;
  AddObject(output, digest);
  for (const auto& child : output.Children()) {
    // The cast below is valid only for instance objects. Other children enter the digest through
    // AddObject alone.
    if (child->GetType() != host::HOST_INSTANCE_OBJECT) continue;
    const auto& instance = static_cast<const host::InstanceObject&>(*child);
    digest.Int(instance.Data().GetInt32(host::HOST_INSTANCE_MODE));
    digest.Int(instance.Data().GetInt32(host::HOST_INSTANCE_DISPLAY));
    const host::BaseObject* shown = instance.GetReferenceObject();
    // The shown object is recorded by name, since its address changes from run to run. An instance
    // without a reference gives an empty text.
    digest.Text(shown == nullptr ? std::string() : shown->GetName());
    // The count goes in before the matrices, so that moving a matrix from one instance to the next
    // cannot leave the same sequence of values.
    digest.Int(static_cast<std::int64_t>(instance.InstanceMatrices().size()));
    for (const host::Matrix& m : instance.InstanceMatrices()) {
      for (const host::Vector& v : {m.offset, m.xAxis, m.yAxis, m.zAxis}) digest.Vec(v);
    }
    for (const host::Vector& c : instance.InstanceColors()) digest.Vec(c);
    digest.Int(child->GetColorProperties().usage);
    digest.Vec(child->GetColorProperties().color);
  }
  // The clone arrays run in parallel: index i gives the matrix, the child and the colour of the
  // same clone.
  digest.Int(scatter.clones.Count());
  for (std::int64_t i = 0; i < scatter.clones.Count(); ++i) {
    const host::Matrix& m = scatter.clones.matrices[i];
    for (const host::Vector& v : {m.offset, m.xAxis, m.yAxis, m.zAxis}) digest.Vec(v);
    digest.Int(scatter.clones.childIndex[i]);
    digest.Vec(scatter.clones.colours[i]);
  }
  return digest.Value();
}

class ScatterBuildDigest : public ScatterFixture, public ::testing::WithParamInterface<DigestCase> {
 protected:
  // Builds a fresh scene, applies the case, evaluates the document and compares the digest of the
  // result. The ASSERT lines return from this helper only, not from the calling test, so a test
  // that does more after the call would carry on past a failure.
  void ExpectThePinnedDigest(const DigestCase& c) {
    const std::unique_ptr<DigestScene> scene = NewScene();
    c.prepare(*scene);
    ASSERT_TRUE(host::EvaluateDocument(scene->document));
    const host::BaseObject* output = scene->scatter->GetCache();
    ASSERT_NE(output, nullptr);
    // Read after the evaluation, which is what fills the clone arrays.
    const QvScatter& scatter = *Instance(*scene->scatter);
    // An EXPECT, so the digest is still compared and reported when a case places nothing.
    EXPECT_GT(scatter.clones.Count(), 0) << c.name << ": a case that places nothing pins nothing";
    const std::uint64_t digest = ScatterDigest(*output, scatter);
    testing::ExpectPinnedDigest(digest, c.digest, c.name);
  }
};

TEST_P(ScatterBuildDigest, MatchesThePinnedDigest) { ExpectThePinnedDigest(GetParam()); }

// The real host samples its noise one point per call; the scatter's noise then takes its plain path, which
// must build the same bytes as the stand-in's batched calls.
TEST_P(ScatterBuildDigest, MatchesThePinnedDigestWithPerSampleNoiseCalls) {
  // Must be a named variable: it holds the setting until the end of the test, whereas a temporary
  // would be gone before the scene is built. The digests are those of the test above, so the two
  // noise paths are held to the same bits.
  const testing::HostCallsHeld perSample(HostCalls::kOneValuePerCall);
  ExpectThePinnedDigest(GetParam());
}

// Feeds both tests above, so each row of the table runs twice, once per way of calling the noise.
INSTANTIATE_TEST_SUITE_P(Scatters, ScatterBuildDigest, ::testing::ValuesIn(kCases), vxtest::CaseName());

}  // namespace
}  // namespace verdanix
