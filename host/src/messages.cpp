/*
 * Records messages by receiver serial and type, so sends can be listed and counted later, and
 * passes object messages on to the object's plugin data.
 */
#include "host/messages.h"

#include <atomic>

#include "host/objects.h"
#include "host/plugin_objects.h"
#include "recorded_list.h"

namespace host {
namespace {

RecordedList<SentMessage> gSent;
std::atomic<std::int32_t> gNoticeServiceCalls = 0;

}  // namespace

bool SendObjectMessage(BaseObject& object, std::int32_t type, void* data) {
  // Recorded before delivery, so a refused message still counts and messages sent while handling
  // it come later.
  RecordSentMessage(object.Serial(), type);
  NodeData* instance = GetNodeData(object);
  // An object without plugin data counts as having accepted the message.
  return instance == nullptr || instance->Message(&object, type, data);
}

void RecordSentMessage(std::uint64_t receiver, std::int32_t type) { gSent.Add({receiver, type}); }

std::vector<SentMessage> SentMessages() { return gSent.Copy(); }

std::int32_t CountSentMessages(std::uint64_t receiver, std::int32_t type) {
  return static_cast<std::int32_t>(
      gSent.CountIf([&](const SentMessage& m) { return m.receiver == receiver && m.type == type; }));
}

void ClearSentMessages() {
  gSent.Clear();
  gNoticeServiceCalls = 0;
}

void DescriptionNoticeService() { ++gNoticeServiceCalls; }

std::int32_t DescriptionNoticeServiceCalls() { return gNoticeServiceCalls; }

}  // namespace host
