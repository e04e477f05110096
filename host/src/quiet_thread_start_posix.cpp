/*
 * Blocks all signals for threads started meanwhile, which inherit the mask; destroy it on the
 * constructing thread, since pthread_sigmask changes only the caller's mask.
 */
#include <pthread.h>
#include <signal.h>

#include <cstring>

#include "quiet_thread_start.h"

namespace host {

static_assert(sizeof(sigset_t) <= QuietThreadStart::kMaskBytes);

QuietThreadStart::QuietThreadStart() {
  sigset_t all;
  sigfillset(&all);
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &all, &before);
  std::memcpy(saved_, &before, sizeof before);
}

QuietThreadStart::~QuietThreadStart() {
  sigset_t before;
  std::memcpy(&before, saved_, sizeof before);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace host
