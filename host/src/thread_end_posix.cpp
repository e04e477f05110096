#include <pthread.h>

#include <cstdlib>

#include "thread_end.h"

namespace host {

// A thread-specific key's destructor gets the thread's value when the thread ends.
ThreadEndCall::ThreadEndCall(Call atEnd) : atEnd_(atEnd) {
  pthread_key_t key;
  if (pthread_key_create(&key, atEnd_) != 0) std::abort();
  key_ = key;
}

void ThreadEndCall::Watch(void* value) const {
  pthread_setspecific(static_cast<pthread_key_t>(key_), value);
}

}  // namespace host
