// A call made on a thread as it ends, handed the value that thread gave it. The value comes to the call
// directly, never found again through a thread_local variable: where the compiler emulates thread_local
// storage (mingw-w64), a thread's thread_local variables are freed before its thread_local destructors
// run, so such a destructor reads a fresh, zeroed variable. One implementation is built, chosen by the
// build for the target system.
#pragma once

namespace host {

class ThreadEndCall {
 public:
  using Call = void (*)(void* value);

  // A call for every thread that hands it a value; made once per process and kept for its whole life.
  explicit ThreadEndCall(Call atEnd);
  ThreadEndCall(const ThreadEndCall&) = delete;
  ThreadEndCall& operator=(const ThreadEndCall&) = delete;

  // Makes `atEnd(value)` on the calling thread when it ends (a null value may or may not be handed on, so
  // `atEnd` takes null as nothing to do). A later value replaces an earlier one of the same thread.
  void Watch(void* value) const;

 private:
  Call atEnd_;
  unsigned long key_;  // the system's key of the value each thread holds
};

}  // namespace host
