#include "host/data_types.h"

#include <atomic>

#include "host/bitmap_button.h"
#include "host/inexclude.h"
#include "host/spline_data.h"

namespace host {
namespace {

std::atomic<int> gFailuresPending{0};

bool ConsumeFailure() {
  int pending = gFailuresPending.load();
  while (pending > 0) {
    if (gFailuresPending.compare_exchange_weak(pending, pending - 1)) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<CustomData> AllocCustomData(std::int32_t typeId) {
  if (ConsumeFailure()) return nullptr;
  switch (typeId) {
    case ID_HOST_SPLINE_DATA:
      return std::make_unique<SplineData>();
    case ID_HOST_INEXCLUDE_DATA:
      return std::make_unique<InExcludeData>();
    case ID_HOST_BITMAP_BUTTON_DATA:
      return std::make_unique<BitmapButtonData>();
    default:
      return nullptr;
  }
}

void FailNextCustomDataAllocations(int count) {
  gFailuresPending = count > 0 ? count : 0;
}

}  // namespace host
