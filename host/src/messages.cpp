#include "host/messages.h"

#include <algorithm>
#include <mutex>

#include "host/objects.h"
#include "host/plugin_objects.h"

namespace host {
namespace {

std::mutex gMutex;
std::vector<SentMessage> gSent;
std::int32_t gNoticeServiceCalls = 0;

}  // namespace

bool SendObjectMessage(BaseObject& object, std::int32_t type, void* data) {
  RecordSentMessage(object.Serial(), type);
  NodeData* instance = GetNodeData(object);
  return instance == nullptr || instance->Message(&object, type, data);
}

void RecordSentMessage(std::uint64_t receiver, std::int32_t type) {
  std::lock_guard lock(gMutex);
  gSent.push_back({receiver, type});
}

std::vector<SentMessage> SentMessages() {
  std::lock_guard lock(gMutex);
  return gSent;
}

std::int32_t CountSentMessages(std::uint64_t receiver, std::int32_t type) {
  std::lock_guard lock(gMutex);
  return static_cast<std::int32_t>(std::count_if(
      gSent.begin(), gSent.end(), [&](const SentMessage& m) { return m.receiver == receiver && m.type == type; }));
}

void ClearSentMessages() {
  std::lock_guard lock(gMutex);
  gSent.clear();
  gNoticeServiceCalls = 0;
}

void DescriptionNoticeService() {
  std::lock_guard lock(gMutex);
  ++gNoticeServiceCalls;
}

std::int32_t DescriptionNoticeServiceCalls() {
  std::lock_guard lock(gMutex);
  return gNoticeServiceCalls;
}

}  // namespace host
