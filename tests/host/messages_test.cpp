/*
 * Checks the message log, the replaceable clock, and the order of objects in a document and under
 * a parent. The log and the clock's source outlive a single test, so a test clears the log before
 * counting and takes its source away again. An insert takes ownership of an object and returns a
 * plain pointer for comparing, and removing a child hands the ownership back.
 */
#include "host/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <random>
#include <vector>

#include "host/document.h"
#include "host/objects.h"
#include "host/timer.h"

namespace host {
namespace {

TEST(Messages, HostObjectsAnswerTrueAndEveryMessageIsLogged) {
  ClearSentMessages();
  BaseObject a(HOST_NULL_OBJECT);
  BaseObject b(HOST_NULL_OBJECT);
  EXPECT_TRUE(SendObjectMessage(a, HOST_MSG_UPDATE));
  EXPECT_TRUE(SendObjectMessage(a, HOST_MSG_UPDATE));
  EXPECT_TRUE(SendObjectMessage(b, HOST_MSG_BUTTON));
  EXPECT_EQ(CountSentMessages(a.Serial(), HOST_MSG_UPDATE), 2);
  EXPECT_EQ(CountSentMessages(b.Serial(), HOST_MSG_UPDATE), 0);
  EXPECT_EQ(SentMessages().size(), 3u);
}

TEST(Messages, TheNoticeRecordKeepsItsFlagsAtBytesEightAndTen) {
  // This pins the memory layout: a member added before the flags, or one of another size, moves
  // these offsets.
  EXPECT_EQ(offsetof(DescriptionNoticeMessage, firstFlag), 8u);
  EXPECT_EQ(offsetof(DescriptionNoticeMessage, secondFlag), 10u);
}

TEST(Timer, ASourceReplacesTheClockUntilRemoved) {
  SetTimerSource([] { return 1234.5; });
  EXPECT_EQ(GetTimer(), 1234.5);
  // An empty source brings the real clock back.
  SetTimerSource({});
  EXPECT_NE(GetTimer(), 1234.5);
}

TEST(Hierarchy, TopLevelObjectsWalkTheDocumentList) {
  BaseDocument document;
  BaseObject* last = document.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  // Inserting puts the object at the front, so the second one inserted comes first.
  BaseObject* first = document.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  EXPECT_EQ(first->GetNext(), last);
  EXPECT_EQ(last->GetNext(), nullptr);
  EXPECT_EQ(last->GetPred(), first);
  EXPECT_EQ(first->GetPred(), nullptr);
}

// Children put in first and last and taken out at the front, the back and the middle, in a fixed random
// order, beside a plain list of what the order must be: the parent's list, each child's neighbours and the
// first child agree with it after every step.
TEST(Hierarchy, ChildrenKeepTheirOrderAndNeighboursThroughInsertsAndRemovals) {
  BaseObject parent(HOST_NULL_OBJECT);
  std::vector<BaseObject*> expected;
  // Removed children are kept alive so that no new object can get the address of an old one, which
  // would blur the pointer comparisons.
  std::vector<std::unique_ptr<BaseObject>> taken;
  std::mt19937 random(11);
  for (int step = 0; step < 400; ++step) {
    // With children present, 0 inserts at the front, 1 at the back, and 2, 3 and 4 remove the
    // first, the last and a random one. An empty list always gets an insert, so the removal branch
    // never takes a remainder by zero or an index before the start.
    const unsigned choice = random() % 5;
    if (choice == 0 || expected.empty()) {
      expected.insert(expected.begin(), parent.InsertUnder(std::make_unique<BaseObject>(HOST_NULL_OBJECT)));
    } else if (choice == 1) {
      expected.push_back(parent.InsertUnderLast(std::make_unique<BaseObject>(HOST_NULL_OBJECT)));
    } else {
      const std::size_t at = choice == 2 ? 0 : choice == 3 ? expected.size() - 1 : random() % expected.size();
      taken.push_back(parent.RemoveChild(expected[at]));
      ASSERT_EQ(taken.back().get(), expected[at]);
      // A removed child must forget its parent as well as leave the list.
      EXPECT_EQ(taken.back()->GetUp(), nullptr);
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
    }
    ASSERT_EQ(parent.Children().size(), expected.size());
    EXPECT_EQ(parent.GetDown(), expected.empty() ? nullptr : expected.front());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(parent.Children()[i].get(), expected[i]);
      EXPECT_EQ(expected[i]->GetNext(), i + 1 < expected.size() ? expected[i + 1] : nullptr);
      EXPECT_EQ(expected[i]->GetPred(), i > 0 ? expected[i - 1] : nullptr);
    }
  }
  EXPECT_EQ(parent.RemoveChild(taken.front().get()), nullptr);  // no longer its child
  BaseObject stranger(HOST_NULL_OBJECT);
  EXPECT_EQ(parent.RemoveChild(&stranger), nullptr);
}

}  // namespace
}  // namespace host
