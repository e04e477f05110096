// Messages the host sends to objects and materials, their data records, and a log of every message sent
// so that tests can read back what reached whom.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/bitmap.h"
#include "host/description.h"

namespace host {

class BaseObject;

// Something an object depends on changed; no data.
constexpr std::int32_t HOST_MSG_UPDATE = 5;
// A material's channels or textures changed; no data.
constexpr std::int32_t HOST_MSG_MATERIAL_CHANGED = 7;
// A button of the object's description was pressed; data: the button's DescId.
constexpr std::int32_t HOST_MSG_BUTTON = 18;
// The attribute editor asks for the picture of a bitmap-button parameter; data: GetBitmapMessage.
constexpr std::int32_t HOST_MSG_GET_BITMAP = 27;
// A description notice (sent around rendering); data: DescriptionNoticeMessage.
constexpr std::int32_t HOST_MSG_DESCRIPTION_NOTICE = 1001071;

// Stand-in extension (docs/host.md): how large the generator's next build will be, asked before it runs
// (the host program sizes how many objects build side by side by it; a scatter counts a generator child's
// clones by it). A generator that can tell from its settings sets `answered` and the points and polygons
// of its whole output; one that cannot leaves the record as it is.
constexpr std::int32_t HOST_MSG_ESTIMATE_OUTPUT = 1990001;

struct EstimateOutputMessage {
  bool answered = false;
  double points = 0.0;
  double polygons = 0.0;
};

// The handler fills `bitmap`; the host owns what it finds there afterwards.
struct GetBitmapMessage {
  DescId id;
  std::unique_ptr<BaseBitmap> bitmap;
};

// The host's notice record. Receivers read two flags of it, at bytes 8 and 10.
struct DescriptionNoticeMessage {
  std::int32_t kind = 0;
  std::int32_t reserved = 0;
  bool firstFlag = false;
  bool unused = false;
  bool secondFlag = false;
};

// Sends a message to an object: to its plug-in instance's message operation, true for a host object.
bool SendObjectMessage(BaseObject& object, std::int32_t type, void* data = nullptr);

struct SentMessage {
  std::uint64_t receiver = 0;  // serial number of the object or material
  std::int32_t type = 0;
};
// Records a message sent to any host element (objects through SendObjectMessage, materials directly).
void RecordSentMessage(std::uint64_t receiver, std::int32_t type);
std::vector<SentMessage> SentMessages();
// How many messages of `type` reached element `receiver`.
std::int32_t CountSentMessages(std::uint64_t receiver, std::int32_t type);
void ClearSentMessages();

// The argument-less host service a notice receiver calls when the first flag is off and the second on.
// The stand-in only counts the calls.
void DescriptionNoticeService();
std::int32_t DescriptionNoticeServiceCalls();

}  // namespace host
