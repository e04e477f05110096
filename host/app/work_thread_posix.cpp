#include <pthread.h>
#include <signal.h>

#include "work_thread.h"

namespace vxhost {
namespace {

struct WorkCall {
  const std::function<int()>* work;
  sigset_t mask;  // the calling thread's signal mask before the wait, which the work thread takes
  int exitCode;
};

void* RunWork(void* context) {
  auto* call = static_cast<WorkCall*>(context);
  pthread_sigmask(SIG_SETMASK, &call->mask, nullptr);
  call->exitCode = (*call->work)();
  return nullptr;
}

}  // namespace

std::optional<int> RunOnWorkThread(const std::function<int()>& work) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return std::nullopt;
  pthread_attr_setstacksize(&attributes, kThreadStackBytes);
  // The threads started later without a size (std::thread's, the host runtime's) take these too.
  pthread_setattr_default_np(&attributes);
  WorkCall call{&work, {}, 0};
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &call.mask);
  pthread_t thread;
  const bool started = pthread_create(&thread, &attributes, RunWork, &call) == 0;
  pthread_attr_destroy(&attributes);
  if (started) pthread_join(thread, nullptr);
  pthread_sigmask(SIG_SETMASK, &call.mask, nullptr);
  if (!started) return std::nullopt;
  return call.exitCode;
}

}  // namespace vxhost
