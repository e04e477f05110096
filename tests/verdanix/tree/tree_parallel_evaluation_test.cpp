// Evaluating a forest on several threads gives, object for object, the bytes of the serial evaluation, and
// the timings come in the serial order; a tree that lists another object keeps its place in the order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "host/document.h"
#include "host/evaluation.h"
#include "host/inexclude.h"
#include "host/selection_tag.h"
#include "host/uvw_tag.h"
#include "tree/tree_params.h"
#include "verdanix/tree/tree_fixture.h"

namespace verdanix {
namespace {

// Two objects are the same when their points, polygons, UVW entries, selections and children are.
bool SameObject(const host::BaseObject& a, const host::BaseObject& b) {
  // The type check comes first because the polygon casts below trust it for both objects. The name
  // and matrix must match too, so a correct mesh in the wrong place still counts as different.
  if (a.GetType() != b.GetType() || a.GetName() != b.GetName() || !(a.GetMl() == b.GetMl())) return false;
  if (a.GetType() == host::HOST_POLYGON_OBJECT) {
    const auto& pa = static_cast<const host::PolygonObject&>(a);
    const auto& pb = static_cast<const host::PolygonObject&>(b);
    if (pa.GetPointCount() != pb.GetPointCount() || pa.GetPolygonCount() != pb.GetPolygonCount()) return false;
    // The length comes from the first object alone, so the count check above has to run before
    // this read. Raw bytes are compared instead of values, which makes 0.0 and -0.0 different
    // here.
    if (std::memcmp(pa.GetPointR(), pb.GetPointR(), pa.Points().size() * sizeof(host::Vector)) != 0) return false;
    if (pa.Polygons() != pb.Polygons()) return false;
  }
  // Both sizes are settled before the loops, which use one index for both objects.
  if (a.Tags().size() != b.Tags().size() || a.Children().size() != b.Children().size()) return false;
  for (std::size_t t = 0; t < a.Tags().size(); ++t) {
    const host::BaseTag& ta = *a.Tags()[t];
    const host::BaseTag& tb = *b.Tags()[t];
    // Equal types let one test of ta choose the cast for both tags. A tag that is neither UVW nor
    // polygon selection is compared by type and name alone.
    if (ta.GetType() != tb.GetType() || ta.GetName() != tb.GetName()) return false;
    if (ta.GetType() == host::HOST_UVW_TAG) {
      const auto& ua = static_cast<const host::UVWTag&>(ta);
      const auto& ub = static_cast<const host::UVWTag&>(tb);
      if (ua.GetPolygonCount() != ub.GetPolygonCount()) return false;
      for (std::int32_t i = 0; i < ua.GetPolygonCount(); ++i) {
        if (!(ua.Get(i) == ub.Get(i))) return false;
      }
    } else if (ta.GetType() == host::HOST_POLYGON_SELECTION_TAG) {
      if (static_cast<const host::SelectionTag&>(ta).Selected() !=
          static_cast<const host::SelectionTag&>(tb).Selected()) {
        return false;
      }
    }
  }
  // Children are paired by position and compared to full depth, so the same children in another
  // order fail.
  for (std::size_t c = 0; c < a.Children().size(); ++c) {
    if (!SameObject(*a.Children()[c], *b.Children()[c])) return false;
  }
  return true;
}

class ParallelEvaluation : public TreeBuildFixture {
 protected:
  // A forest of small trees of several species and seeds; the fifth lists the first tree as a fruit.
  static void Plant(host::BaseDocument& document) {
    const auto species = SpeciesRows();
    // These are indices into the rows of SpeciesRows(), one for each pass of the loop below. The
    // list length and the loop bound of 8 have to change together.
    constexpr std::size_t kSmallSpecies[] = {2, 6, 8, 14, 18, 48, 49, 55};
    for (std::int32_t i = 0; i < 8; ++i) {
      host::BaseObject* tree = document.InsertObject(NewTree());
      ApplyTreePreset(species[kSmallSpecies[i]], Instance(*tree), *tree);
      // The seed is set after the preset, because a preset writes a seed of its own and would
      // replace this one. The trees get seeds 100 to 107.
      tree->Data().SetInt32(TREE_SEED, 100 + i);
    }
    // The link points at the first tree of the same document, so the serial and the parallel
    // forest stay independent of each other.
    host::InExcludeData list;
    list.Append(document.Objects().front()->AsLink());
    // Four steps from the first tree reach the fifth. This gives the parallel run one tree that
    // refers to another tree in the same evaluation.
    host::BaseObject& listing = **std::next(document.Objects().begin(), 4);
    listing.Data().SetCustomData(TREE_FRUIT_OBJECTS, list);
    listing.Data().SetBool(TREE_FRUITS_ON, true);
  }
};

TEST_F(ParallelEvaluation, GivesTheSerialResultsAndTimingsOrder) {
  // The results are read from the trees' own caches, so two identically planted documents are
  // needed to hold both sets at once.
  host::BaseDocument serial;
  host::BaseDocument parallel;
  Plant(serial);
  Plant(parallel);
  std::vector<host::OutputTiming> serialTimings;
  std::vector<host::OutputTiming> parallelTimings;
  // The thread count is not tied to a document, so it is set right before the evaluation it is
  // meant for.
  host::SetEvaluationThreads(1);
  ASSERT_TRUE(host::EvaluateDocument(serial, &serialTimings));
  host::SetEvaluationThreads(4);
  ASSERT_TRUE(host::EvaluateDocument(parallel, &parallelTimings));
  // The loop tests only the serial iterator for its end and relies on equal sizes to keep the
  // other one in range.
  ASSERT_EQ(serial.Objects().size(), parallel.Objects().size());
  for (auto s = serial.Objects().begin(), p = parallel.Objects().begin(); s != serial.Objects().end(); ++s, ++p) {
    const auto i = std::distance(serial.Objects().begin(), s);
    const host::BaseObject* a = (*s)->GetCache();
    const host::BaseObject* b = (*p)->GetCache();
    // A null cache stops the test here, since SameObject takes references.
    ASSERT_NE(a, nullptr) << i;
    ASSERT_NE(b, nullptr) << i;
    EXPECT_TRUE(SameObject(*a, *b)) << "tree " << i;
  }
  ASSERT_EQ(serialTimings.size(), parallelTimings.size());
  for (std::size_t i = 0; i < serialTimings.size(); ++i) {
    // The two documents hold different objects, so pointers cannot be compared across them. The
    // position in the document is compared instead: the fifth tree gives 4 in both. A pointer that
    // is not in the list gives the list size, 8 here.
    const auto indexOf = [](const host::BaseDocument& d, const host::BaseObject* o) {
      const auto& objects = d.Objects();
      return std::distance(objects.begin(), std::find_if(objects.begin(), objects.end(),
                                                         [o](const auto& held) { return held.get() == o; }));
    };
    EXPECT_EQ(indexOf(serial, serialTimings[i].object), indexOf(parallel, parallelTimings[i].object)) << i;
    EXPECT_EQ(serialTimings[i].rebuilt, parallelTimings[i].rebuilt) << i;
  }
}

TEST_F(ParallelEvaluation, ThreadsAreAtLeastOne) {
  // Zero is raised to one thread, while 6 is kept as given.
  host::SetEvaluationThreads(0);
  EXPECT_EQ(host::EvaluationThreads(), 1u);
  host::SetEvaluationThreads(6);
  EXPECT_EQ(host::EvaluationThreads(), 6u);
}

}  // namespace
}  // namespace verdanix
