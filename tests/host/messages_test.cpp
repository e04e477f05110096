#include "host/messages.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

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
  EXPECT_EQ(offsetof(DescriptionNoticeMessage, firstFlag), 8u);
  EXPECT_EQ(offsetof(DescriptionNoticeMessage, secondFlag), 10u);
}

TEST(Timer, ASourceReplacesTheClockUntilRemoved) {
  SetTimerSource([] { return 1234.5; });
  EXPECT_EQ(GetTimer(), 1234.5);
  SetTimerSource({});
  EXPECT_NE(GetTimer(), 1234.5);
}

TEST(Hierarchy, TopLevelObjectsWalkTheDocumentList) {
  BaseDocument document;
  BaseObject* last = document.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  BaseObject* first = document.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  EXPECT_EQ(first->GetNext(), last);
  EXPECT_EQ(last->GetNext(), nullptr);
  EXPECT_EQ(last->GetPred(), first);
  EXPECT_EQ(first->GetPred(), nullptr);
}

}  // namespace
}  // namespace host
