// The scatter's budget and its reasons through the real modules: a build that would place too many clones
// or too many child points is refused with a line naming the setting; an empty or reduced output says why
// on the console, and an output with clones stays silent.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "host/evaluation.h"
#include "modules/loaded_modules_fixture.h"
#include "modules/scatter_module_scene.h"
#include "scatter/scatter_budget.h"

namespace verdanix {
namespace {

using testing::LinesWith;
using testing::ScatterModuleScene;
using testing::ShownClones;

// Drives the scatter through whole document evaluations and judges it by two outputs: the clones
// it shows and the lines it leaves on the console. The table test builds a fresh scene per case,
// changes its settings, clears the console, evaluates and compares both outputs with the case. The
// relax test instead evaluates one scene with three pass counts and compares the clone matrices.
// In both, the settings must be made before the evaluation, and the scene's raw pointers last only
// as long as the current document_.
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

// One row of the table. setUp receives a finished scene with one small child and changes only what
// the case is about; the rest stays at its defaults. The text in line may be just a part of the
// expected console line, but exactly one line must contain it.
struct ScatterCase {
  const char* name;
  std::function<void(ScatterModuleScene&, host::BaseDocument&)> setUp;
  const char* line;  // a line that must be on the console; nullptr: no scatter line at all
  bool clones;       // whether the output shows clones
};

const ScatterCase kCases[] = {
    {"a count at the top of its range",
     [](ScatterModuleScene& s, host::BaseDocument&) { s.scatter->Data().SetInt32(SCATTER_COUNT, kMaxInt); },
     "'Scatter' would place 2147483647 clones, beyond the budget of 250000; nothing is built (SCATTER_COUNT is "
     "2147483647)",
     false},
    {"a render multiplier at the top of its range",
     [](ScatterModuleScene& s, host::BaseDocument&) { s.scatter->Data().SetInt32(SCATTER_RENDER_MULTIPLIER, kMaxInt); },
     "nothing is built (SCATTER_RENDER_MULTIPLIER is 2147483647)", false},
    {"one clone beyond the budget",
     [](ScatterModuleScene& s, host::BaseDocument&) {
       // The smallest refused count: the budget is 250000, so 250001 shows that the limit is not
       // off by one in the lenient direction.
       s.scatter->Data().SetInt32(SCATTER_COUNT, static_cast<std::int32_t>(kMaxScatterClones) + 1);
     },
     "would place 250001 clones", false},
    {"few clones of a child with many points",
     [](ScatterModuleScene& s, host::BaseDocument&) {
       // The grid has 251 x 251 = 63001 points and joins the scene's one-cell child. The budget
       // charges the largest child for every clone, 200 x 63001 = 12600200, although an even split
       // between the two children would stay below 10000000.
       auto heavy = testing_support::FlatGrid(250, 10.0);  // 63001 points
       s.scatter->InsertUnderLast(std::move(heavy));
       s.scatter->Data().SetInt32(SCATTER_COUNT, 200);
     },
     "would place 200 clones of children with up to 63001 points, 12600200 points in all, beyond the budget of "
     "10000000; nothing is built (SCATTER_COUNT is 200)",
     false},
    {"a clone at every point of a large mesh",
     [](ScatterModuleScene& s, host::BaseDocument& document) {
       // 511 x 511 = 261121 points, one clone for each. The count plays no part in this mode, so
       // the line must blame the distribution mode.
       host::BaseObject* large = document.InsertObject(testing_support::FlatGrid(510, 1000.0));  // 261121 points
       s.scatter->Data().SetLink(SCATTER_DISTRIBUTION_OBJECT, large->AsLink());
       s.scatter->Data().SetInt32(SCATTER_DISTRIBUTION_MODE, SCATTER_MODE_POINTS);
     },
     "would place 261121 clones, beyond the budget of 250000; nothing is built (SCATTER_DISTRIBUTION_MODE is 10077",
     false},
    {"a list spacing that fills a long path",
     [](ScatterModuleScene& s, host::BaseDocument&) {
       // Moves the last of the path's three points far out, making the path about 100000 units
       // long, before the spacing is set to 0.
       static_cast<host::SplineObject*>(s.path)->Points()[2] = {100000, 50, 100};
       s.ListThePath();
       s.scatter->Data().SetFloat(SCATTER_OBJECT_LIST_SPACING, 0.0);
     },
     "nothing is built (SCATTER_OBJECT_LIST_SPACING is 0)", false},
    {"a count of 0", [](ScatterModuleScene& s, host::BaseDocument&) { s.scatter->Data().SetInt32(SCATTER_COUNT, 0); },
     "'Scatter' places no clones: SCATTER_COUNT is 0", false},
    {"a negative count with an object list that places none",
     [](ScatterModuleScene& s, host::BaseDocument&) {
       // The list is switched on but nothing is put in it, so neither source places a clone and
       // the line has to mention both.
       s.scatter->Data().SetInt32(SCATTER_COUNT, -1);
       s.scatter->Data().SetBool(SCATTER_USE_OBJECT_LIST, true);
     },
     "places no clones: SCATTER_COUNT is -1, and the object list places none", false},
    {"a count of 0 with an object list that places clones",
     [](ScatterModuleScene& s, host::BaseDocument&) {
       // The path alone supplies the clones here, so a count of 0 is no reason for a console line.
       s.scatter->Data().SetInt32(SCATTER_COUNT, 0);
       s.ListThePath();
     },
     nullptr, true},
    {"a height limit above every candidate",
     [](ScatterModuleScene& s, host::BaseDocument&) {
       s.scatter->Data().SetBool(SCATTER_HEIGHT_LIMIT, true);
       s.scatter->Data().SetFloat(SCATTER_HEIGHT_LIMIT_VALUE, 1000.0);
     },
     "'Scatter' places no clones: the keep tests (height limit) removed all 100 candidates", false},
    {"a view object facing away and a projection that misses",
     [](ScatterModuleScene& s, host::BaseDocument&) {
       // Two keep tests are on together, and the line must name both of them with one total, the
       // 100 candidates of the default count.
       host::BaseContainer& d = s.scatter->Data();
       d.SetLink(SCATTER_VIEW_OBJECT, s.viewer->AsLink());
       d.SetBool(SCATTER_VIEW_OBJECT_CULL, true);
       d.SetFloat(SCATTER_VIEW_THRESHOLD, -1.0);
       d.SetBool(SCATTER_RELAX, true);
       d.SetFloat(SCATTER_RELAX_RADIUS, 100.0);
       d.SetBool(SCATTER_RELAX_PROJECT, true);
     },
     "the keep tests (view object, relax projection) removed all 100 candidates", false},
    {"a density that accepts no candidate",
     [](ScatterModuleScene& s, host::BaseDocument&) {
       // Placing by count is turned off so that the density decides. 1e308 is still a finite
       // double, close to the top of the type's range.
       s.scatter->Data().SetBool(SCATTER_DISTRIBUTION_BY_COUNT, false);
       s.scatter->Data().SetFloat(SCATTER_DISTRIBUTION_DENSITY, 1e308);
     },
     "places no clones: no candidate was accepted on the distribution surface (SCATTER_DISTRIBUTION_DENSITY is "
     "1e+308)",
     false},
    {"a distribution mode that is none of its entries",
     [](ScatterModuleScene& s, host::BaseDocument&) { s.scatter->Data().SetInt32(SCATTER_DISTRIBUTION_MODE, -1); },
     "places no clones: SCATTER_DISTRIBUTION_MODE is -1, none of its entries", false},
    {"an output mode that is none of its entries",
     [](ScatterModuleScene& s, host::BaseDocument&) { s.scatter->Data().SetInt32(SCATTER_OUTPUT_MODE, 0); },
     "'Scatter' shows none of its 100 clones: SCATTER_OUTPUT_MODE is 0, none of its entries", false},
    {"the defaults", [](ScatterModuleScene&, host::BaseDocument&) {}, nullptr, true},
};

class ScatterBudgetModule : public testing::LoadedModules<> {};

TEST_F(ScatterBudgetModule, EveryEmptyOrRefusedOutputSaysWhyAndEveryFullOneIsSilent) {
  for (const ScatterCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new document for each case keeps settings and extra objects from leaking into the next
    // one.
    document_ = std::make_unique<host::BaseDocument>();
    ScatterModuleScene scene(*document_, 1);
    ASSERT_NE(scene.scatter, nullptr);
    c.setUp(scene, *document_);
    // Cleared after setUp, so that the lines checked below come from this evaluation alone.
    host::ClearConsole();
    ASSERT_TRUE(host::EvaluateDocument(*document_));
    // A missing output counts as 0 clones, so a refused build needs no separate check.
    const std::int64_t clones = ShownClones(scene.scatter->GetCache());
    EXPECT_EQ(clones > 0, c.clones) << clones;
    EXPECT_LE(clones, kMaxScatterClones);
    if (c.line == nullptr) {
      // The streamed front() is evaluated only when the expectation fails, and then the list is
      // not empty.
      EXPECT_TRUE(LinesWith("Scatterlace").empty()) << LinesWith("Scatterlace").front();
    } else {
      // Requiring exactly one match also catches a reason that is reported twice. The message
      // guards against an empty console, which is a likely way for this to fail.
      EXPECT_EQ(LinesWith(c.line).size(), 1u) << (host::ConsoleLines().empty() ? "" : host::ConsoleLines().front());
    }
  }
}

// Relaxed candidates come to rest; the passes after the first that moves nothing are skipped, so endless
// passes end at once with the clones of any other count of passes beyond that one, and without a line.
TEST_F(ScatterBudgetModule, EndlessRelaxPassesEndOnceTheCandidatesRest) {
  host::InstanceMatrixList placed[3];
  // The first value could not finish if every pass ran. 5000 gives a finite result to compare it
  // with, and 1 shows that the passes do move the candidates.
  const std::int32_t iterations[3] = {kMaxInt, 5000, 1};
  for (int k = 0; k < 3; ++k) {
    document_ = std::make_unique<host::BaseDocument>();
    ScatterModuleScene scene(*document_, 1);
    host::BaseContainer& d = scene.scatter->Data();
    d.SetInt32(SCATTER_COUNT, 300);
    d.SetBool(SCATTER_RELAX, true);
    // 300 clones on the 1000 x 1000 ground have about 3333 square units each, a spacing of about
    // 58. With a reach of 60, neighbours are close enough to push each other.
    d.SetFloat(SCATTER_RELAX_RADIUS, 3600.0);  // a reach of 60 units among clones some 58 apart
    d.SetInt32(SCATTER_RELAX_ITERATIONS, iterations[k]);
    host::ClearConsole();
    ASSERT_TRUE(host::EvaluateDocument(*document_));
    const host::BaseObject* output = scene.scatter->GetCache();
    // This must stop the test on failure: 300 shown clones also prove that the output exists and
    // has children, which the next statement relies on.
    ASSERT_EQ(ShownClones(output), 300);
    // With a single child, the clones are read from one multi-instance, the last part of the
    // output. The matrices are kept outside the loop because the next round replaces the document
    // that owns them.
    placed[k] = static_cast<const host::InstanceObject&>(*output->Children().back()).InstanceMatrices();
    EXPECT_TRUE(LinesWith("Scatterlace").empty());
  }
  // Exact equality is intended: once a pass moves nothing, further passes may not change a single
  // matrix.
  EXPECT_EQ(placed[0], placed[1]);
  EXPECT_NE(placed[1], placed[2]);  // one pass does not bring them to rest
}

}  // namespace
}  // namespace verdanix
