#include <pthread.h>
#include <unistd.h>

#include <csignal>

#include "interrupt_cleanup.h"

namespace vxhost {
namespace {

struct InterruptSignal {
  int signal;
  InterruptKind kind;
};

constexpr InterruptSignal kInterruptSignals[] = {
    {SIGINT, InterruptKind::kInterrupted},
    {SIGTERM, InterruptKind::kTerminated},
    {SIGHUP, InterruptKind::kHungUp},
    // The soft CPU time limit (`ulimit -t`, `prlimit --cpu`); the hard one kills outright, which nothing handles.
    {SIGXCPU, InterruptKind::kCpuTimeLimit},
    // A write to a pipe or socket no one reads any more: the reader (`| head`) has gone.
    {SIGPIPE, InterruptKind::kBrokenPipe},
};

sigset_t InterruptSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const InterruptSignal& s : kInterruptSignals) sigaddset(&signals, s.signal);
  return signals;
}

// Only async-signal-safe calls: unlink, rmdir, write, _exit.
void OnInterrupt(int signal) {
  for (const InterruptSignal& s : kInterruptSignals) {
    if (s.signal == signal) ::_exit(CleanUpAfter(s.kind));
  }
  ::_exit(128 + signal);
}

// The holds of this thread, and the signal mask the outermost one found.
thread_local int tHolds = 0;
thread_local sigset_t tMaskBeforeHolds;

}  // namespace

void InstallInterruptCleanup() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  action.sa_mask = InterruptSignals();
  for (const InterruptSignal& s : kInterruptSignals) {
    // A signal ignored from the start stays ignored: `nohup vxhost ...` must outlive its terminal.
    struct sigaction current {};
    if (sigaction(s.signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    sigaction(s.signal, &action, nullptr);
  }
}

InterruptsHeld::InterruptsHeld() {
  if (tHolds++ > 0) return;
  const sigset_t interrupts = InterruptSignals();
  pthread_sigmask(SIG_BLOCK, &interrupts, &tMaskBeforeHolds);
}

InterruptsHeld::~InterruptsHeld() {
  if (--tHolds > 0) return;
  pthread_sigmask(SIG_SETMASK, &tMaskBeforeHolds, nullptr);
}

}  // namespace vxhost
