#include <windows.h>

#include <cstdlib>

#include "thread_end.h"

namespace host {

namespace {

// A fiber-local slot's callback gets only the slot's value, so the value names the call as well.
struct CallAndValue {
  ThreadEndCall::Call call;
  void* value;
};

void NTAPI AtThreadEnd(void* slot) {
  if (slot == nullptr) return;
  const CallAndValue callAndValue = *static_cast<CallAndValue*>(slot);
  std::free(slot);
  callAndValue.call(callAndValue.value);
}

}  // namespace

ThreadEndCall::ThreadEndCall(Call atEnd) : atEnd_(atEnd), key_(FlsAlloc(AtThreadEnd)) {
  if (key_ == FLS_OUT_OF_INDEXES) std::abort();
}

void ThreadEndCall::Watch(void* value) const {
  std::free(FlsGetValue(key_));
  auto* slot = static_cast<CallAndValue*>(std::malloc(sizeof(CallAndValue)));
  if (slot == nullptr) std::abort();
  *slot = {atEnd_, value};
  FlsSetValue(key_, slot);
}

}  // namespace host
