/*
 * Checks the document model: time to frame conversion, the top-level object list, links, generator
 * outputs, include lists and phong tags. Most tests build a small BaseDocument, keep raw pointers
 * to the objects it owns, and then compare what the document and the objects say about each other.
 * Ownership moves with the unique_ptr: inserting hands an object to the document, and removing
 * hands it back, after which it reports no document. A raw pointer is therefore good only while
 * the document or a local unique_ptr still holds the object.
 */
#include "host/document.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/inexclude.h"
#include "host/objects.h"
#include "host/tags.h"

namespace host {
namespace {

TEST(BaseTime, FramesFollowTheRationalTime) {
  struct Case {
    double numerator;
    double denominator;
    std::int32_t fps;
    std::int32_t frame;
  };
  // The frame is the time multiplied by the rate, without its fraction: 1/3 at 25 fps is 8.33 and
  // gives 8, and -1/2 at 24 gives -12. With the denominator 0 taken as 1, 5/0 at 10 fps gives 50.
  const Case cases[] = {
      {0.0, 1.0, 30, 0}, {1.0, 1.0, 30, 30},   {1.0, 30.0, 30, 1}, {45.0, 30.0, 30, 45},
      {1.0, 3.0, 25, 8}, {-1.0, 2.0, 24, -12}, {5.0, 0.0, 10, 50},  // a denominator below 1 counts as 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BaseTime(c.numerator, c.denominator).GetFrame(c.fps), c.frame)
        << c.numerator << "/" << c.denominator;
  }
  // 17/24 has no exact binary form, so this round trip would show a frame lost to rounding.
  EXPECT_EQ(BaseTime::FromFrame(17, 24).GetFrame(24), 17);
}

TEST(BaseDocument, FpsStaysPositive) {
  BaseDocument doc;
  // Zero and negative rates both end up as 1, which keeps the rate usable as a divisor.
  doc.SetFps(0);
  EXPECT_EQ(doc.GetFps(), 1);
  doc.SetFps(-5);
  EXPECT_EQ(doc.GetFps(), 1);
}

TEST(BaseDocument, LinksResolveAnywhereInTheHierarchyAndNotWhenDangling) {
  BaseDocument doc;
  BaseObject* top = doc.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  BaseObject* child = top->InsertUnder(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  EXPECT_EQ(doc.ResolveLink(top->AsLink()), top);
  EXPECT_EQ(doc.ResolveLink(child->AsLink()), child);
  EXPECT_EQ(child->GetDocument(), &doc);
  EXPECT_EQ(doc.ResolveLink(Link{}), nullptr);

  // The link is taken while the child still exists, because the result of RemoveChild is not kept
  // and the pointer must not be used afterwards.
  const Link gone = child->AsLink();
  top->RemoveChild(child);
  EXPECT_EQ(doc.ResolveLink(gone), nullptr);

  // This object is alive but was never inserted, so being in the document is what makes a link
  // resolve, not merely existing.
  BaseObject second(HOST_NULL_OBJECT);
  EXPECT_EQ(doc.ResolveLink(second.AsLink()), nullptr);
}

// A generator's output belongs to the generator's document, down to the objects under it and the outputs
// of generators inside it; an output of an object in no document belongs to none.
TEST(BaseDocument, ObjectsInAnOutputBelongToTheDocumentOfTheirGenerator) {
  BaseDocument doc;
  BaseObject* generator = doc.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  BaseObject* underGenerator = generator->InsertUnder(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  // Builds a chain that alternates between children and caches. From `nestedOutput` the way to the
  // document leads through inOutput, output, underGenerator and generator, so the test fails if
  // either kind of step is not followed.
  underGenerator->SetCache(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  BaseObject* output = underGenerator->GetCache();
  BaseObject* inOutput = output->InsertUnder(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  inOutput->SetCache(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  BaseObject* nestedOutput = inOutput->GetCache();
  for (const BaseObject* object : {output, inOutput, nestedOutput}) EXPECT_EQ(object->GetDocument(), &doc);

  BaseObject loose(HOST_NULL_OBJECT);
  loose.SetCache(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  EXPECT_EQ(loose.GetCache()->GetDocument(), nullptr);
  // A copy taken out of an output is in no document until it is inserted into one.
  auto taken = output->RemoveChild(inOutput);
  EXPECT_EQ(taken->GetDocument(), nullptr);
}

TEST(BaseDocument, NewObjectsGoToTheTop) {
  BaseDocument doc;
  doc.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT))->SetName("first");
  doc.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT))->SetName("second");
  EXPECT_EQ(doc.GetFirstObject()->GetName(), "second");
  auto taken = doc.RemoveObject(doc.GetFirstObject());
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->GetDocument(), nullptr);
  EXPECT_EQ(doc.GetFirstObject()->GetName(), "first");
}

TEST(BaseDocument, ManyObjectsGoToTheTopInTheirOrderAndBelongToTheDocument) {
  BaseDocument doc;
  doc.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT))->SetName("there");
  std::vector<std::unique_ptr<BaseObject>> objects;
  for (const char* name : {"a", "b", "c"}) {
    objects.push_back(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
    objects.back()->SetName(name);
  }
  // The null entry must be skipped: four names come out, not five. The batch also keeps its own
  // order above "there", whereas inserting a, b and c singly would have left c on top.
  objects.push_back(nullptr);
  doc.InsertObjects(std::move(objects));
  std::vector<std::string> names;
  for (const auto& object : doc.Objects()) {
    names.push_back(object->GetName());
    EXPECT_EQ(object->GetDocument(), &doc);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "there"}));
}

// Taking top-level objects out anywhere in the list, in any order, keeps the others in order and linked
// to their neighbours; an object taken out, never inserted or below another is not the list's to give.
TEST(BaseDocument, ObjectsTakenOutAnywhereLeaveTheOthersInOrderAndLinked) {
  BaseDocument doc;
  std::vector<BaseObject*> inserted;  // from the top
  // InsertObject puts each object on top, so inserting at the front of the vector keeps it equal
  // to the document's list, with inserted[0] as the first object.
  for (int i = 0; i < 6; ++i) {
    inserted.insert(inserted.begin(), doc.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT)));
  }
  // The child is in the document but not in its top-level list, so RemoveObject has to refuse it
  // just as it refuses the outsider.
  BaseObject* child = inserted[2]->InsertUnderLast(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  BaseObject outsider(HOST_NULL_OBJECT);
  EXPECT_EQ(doc.RemoveObject(&outsider), nullptr);
  EXPECT_EQ(doc.RemoveObject(child), nullptr);
  std::vector<BaseObject*> left = inserted;
  // The positions count in the shrinking `left`: 5 of six, 0 of five, then 2 of four, which is
  // inserted[3].
  for (const std::size_t at : {5u, 0u, 2u}) {  // the last, the first, one between
    BaseObject* object = left[at];
    std::unique_ptr<BaseObject> taken = doc.RemoveObject(object);
    ASSERT_EQ(taken.get(), object);
    EXPECT_EQ(taken->GetNext(), nullptr);
    // `taken` still owns the object here, so asking for it a second time passes a live pointer and
    // must give null.
    EXPECT_EQ(doc.RemoveObject(object), nullptr);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    std::vector<BaseObject*> listed;
    for (const auto& held : doc.Objects()) listed.push_back(held.get());
    ASSERT_EQ(listed, left);
    EXPECT_EQ(doc.GetFirstObject(), left.front());
    for (std::size_t i = 0; i < left.size(); ++i) {
      EXPECT_EQ(left[i]->GetPred(), i == 0 ? nullptr : left[i - 1]) << i;
      EXPECT_EQ(left[i]->GetNext(), i + 1 == left.size() ? nullptr : left[i + 1]) << i;
    }
  }
  // Puts the last object back on top, which checks that one taken out can be inserted again and is
  // linked to the former first.
  doc.InsertObject(doc.RemoveObject(left.back()));
  EXPECT_EQ(doc.GetFirstObject(), left.back());
  EXPECT_EQ(doc.GetFirstObject()->GetNext(), left.front());
}

TEST(InExcludeData, EntriesResolveInTheDocumentAndDeletesOutOfRangeDoNothing) {
  BaseDocument doc;
  BaseObject* a = doc.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  BaseObject dangling(HOST_NULL_OBJECT);
  InExcludeData list;
  list.Append(a->AsLink());
  list.Append(dangling.AsLink());
  EXPECT_EQ(list.ObjectAt(0, &doc), a);
  EXPECT_EQ(list.ObjectAt(1, &doc), nullptr);
  EXPECT_EQ(list.ObjectAt(2, &doc), nullptr);
  // Links are looked up through the document passed in, so even a good entry gives null when there
  // is none.
  EXPECT_EQ(list.ObjectAt(0, nullptr), nullptr);
  list.Delete(5);
  list.Delete(-1);
  EXPECT_EQ(list.Count(), 2);
  list.Delete(0);
  EXPECT_EQ(list.Count(), 1);
}

TEST(Tags, APhongTagReplacesEveryPhongTagAndGoesFirst) {
  BaseObject object(HOST_POLYGON_OBJECT);
  object.InsertTag(std::make_unique<BaseTag>(HOST_PHONG_TAG));
  object.InsertTag(std::make_unique<BaseTag>(5616));
  object.InsertTag(std::make_unique<BaseTag>(HOST_PHONG_TAG));
  // Of the three tags both phong tags go and one new one comes, which leaves two. The new tag
  // starts with the angle limit off and the default angle.
  BaseTag* phong = MakePhongTag(object);
  ASSERT_EQ(object.Tags().size(), 2u);
  EXPECT_EQ(object.GetFirstTag(), phong);
  EXPECT_EQ(object.Tags()[1]->GetType(), 5616);
  EXPECT_FALSE(phong->Data().GetBool(HOST_PHONG_ANGLE_LIMIT));
  EXPECT_EQ(phong->Data().GetFloat(HOST_PHONG_ANGLE), HOST_PHONG_DEFAULT_ANGLE);
}

}  // namespace
}  // namespace host
