/*
 * Creates custom data objects by type id, and can make coming allocations fail on request.
 * FailNextCustomDataAllocations sets two counters under a mutex, and AllocCustomData runs them
 * down.
 */
#include "host/data_types.h"

#include <mutex>

#include "host/bitmap_button.h"
#include "host/inexclude.h"
#include "host/spline_data.h"

namespace host {
namespace {

std::mutex gMutex;
int gSuccessesBeforeFailure = 0;
int gFailuresPending = 0;

// With count 2 and after 1, one call passes, the next two fail and later ones pass again. Calls
// with an unknown type id use up a step too.
bool ConsumeFailure() {
  std::lock_guard lock(gMutex);
  if (gFailuresPending == 0) return false;
  if (gSuccessesBeforeFailure > 0) {
    --gSuccessesBeforeFailure;
    return false;
  }
  --gFailuresPending;
  return true;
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

void FailNextCustomDataAllocations(int count, int after) {
  std::lock_guard lock(gMutex);
  gFailuresPending = count > 0 ? count : 0;
  gSuccessesBeforeFailure = after > 0 ? after : 0;
}

}  // namespace host
