#include <windows.h>

#include "interrupt_cleanup.h"

namespace vxhost {
namespace {

struct InterruptEvent {
  DWORD event;
  InterruptKind kind;
};

constexpr InterruptEvent kInterruptEvents[] = {
    {CTRL_C_EVENT, InterruptKind::kInterrupted},      {CTRL_BREAK_EVENT, InterruptKind::kTerminated},
    {CTRL_CLOSE_EVENT, InterruptKind::kHungUp},       {CTRL_LOGOFF_EVENT, InterruptKind::kTerminated},
    {CTRL_SHUTDOWN_EVENT, InterruptKind::kTerminated},
};

// Taken by every hold and by the handler: the handler runs on a thread of its own, so it waits here until
// the lists are whole. A critical section may be entered again by the thread that holds it, so holds nest.
CRITICAL_SECTION& HoldLock() {
  static CRITICAL_SECTION* lock = [] {
    auto* section = new CRITICAL_SECTION;
    InitializeCriticalSection(section);
    return section;
  }();
  return *lock;
}

BOOL WINAPI OnConsoleEvent(DWORD event) {
  for (const InterruptEvent& e : kInterruptEvents) {
    if (e.event != event) continue;
    EnterCriticalSection(&HoldLock());
    // Ends at once, as _exit does on POSIX systems: no other thread runs on, and no exit handler.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(CleanUpAfter(e.kind)));
  }
  return FALSE;
}

}  // namespace

// Ctrl-C ignored from the start (a process started with it ignored, as `start /b` or a parent that
// ignores it arranges) stays ignored: the system then calls no handler for it.
void InstallInterruptCleanup() {
  HoldLock();
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

InterruptsHeld::InterruptsHeld() { EnterCriticalSection(&HoldLock()); }

InterruptsHeld::~InterruptsHeld() { LeaveCriticalSection(&HoldLock()); }

}  // namespace vxhost
