/*
 * Dispatches a host message by its type, casting the untyped data to the structure that belongs to
 * that type. Button presses are passed to the generator's callback, and bitmap requests and
 * description notices are handled by the helpers here. The generator's differences all come in
 * through the handling record.
 */
#include "shared/generator_messages.h"

#include "host/description.h"
#include "host/messages.h"
#include "module_state.h"
#include "shared/bitmap_buttons.h"

namespace verdanix {
namespace {

void AnswerBitmapRequest(const GeneratorMessageHandling& handling, host::GetBitmapMessage& request) {
  // A button without a picture leaves the request as it came.
  const std::string image = handling.bitmapImage(request.id.id);
  if (!image.empty()) HandOverBitmap(request, sdk::ModulePath(image));
}

// The toggle flips even when the notice is null or its flags rule out the service call. Inverting
// the stored switch guarantees a changed value each time.
void AnswerDescriptionNotice(const GeneratorMessageHandling& handling, host::BaseObject& op,
                             const host::DescriptionNoticeMessage* notice) {
  if (handling.servesNotices && notice != nullptr && !notice->firstFlag && notice->secondFlag) {
    host::DescriptionNoticeService();
  }
  host::BaseContainer& data = op.Data();
  data.SetBool(handling.noticeToggle, !data.GetBool(handling.noticeToggle));
}

}  // namespace

bool AnswerGeneratorMessage(const GeneratorMessageHandling& handling, host::BaseObject* op, std::int32_t type,
                            void* data) {
  if (op == nullptr) return true;
  switch (type) {
    case host::HOST_MSG_BUTTON:
      if (data == nullptr) return true;
      return handling.pressButton(*op, static_cast<const host::DescId*>(data)->id);
    case host::HOST_MSG_GET_BITMAP:
      if (data != nullptr) AnswerBitmapRequest(handling, *static_cast<host::GetBitmapMessage*>(data));
      return true;
    case host::HOST_MSG_DESCRIPTION_NOTICE:
      AnswerDescriptionNotice(handling, *op, static_cast<const host::DescriptionNoticeMessage*>(data));
      return true;
    default: return true;
  }
}

}  // namespace verdanix
