#include "host/thread_kept.h"

#include <cstddef>
#include <mutex>

#include "host/allocator.h"
#include "thread_end.h"

namespace host {
namespace {

// One kept storage of a thread, its value after the header: in its thread's list, and in the list of
// every thread's storage.
struct KeptNode {
  KeptNode* next;
  const ThreadKeptKind* kind;
  KeptNode* earlierOfAll;
  KeptNode* laterOfAll;
};
constexpr std::size_t kValueOffset =
    (sizeof(KeptNode) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

void* ValueOf(KeptNode* node) { return reinterpret_cast<unsigned char*>(node) + kValueOffset; }

// The calling thread's list, newest first. A plain pointer in the host's own thread storage,
// which the system sets up with the thread: nothing is allocated to reach it.
[[gnu::tls_model("initial-exec")]] constinit thread_local KeptNode* tKept = nullptr;

// Every thread's kept storage, so that what a thread still holds is reachable from the process and not
// only from that thread's own storage (a leak checker does not look there; the first thread's storage is
// held until the process ends). Taken only when storage is made or given back, never to find it.
std::mutex gAllMutex;
constinit KeptNode* gAll = nullptr;

void AddToAll(KeptNode* node) {
  const std::lock_guard<std::mutex> lock(gAllMutex);
  node->earlierOfAll = nullptr;
  node->laterOfAll = gAll;
  if (gAll != nullptr) gAll->earlierOfAll = node;
  gAll = node;
}

void RemoveFromAll(KeptNode* node) {
  const std::lock_guard<std::mutex> lock(gAllMutex);
  if (node->earlierOfAll != nullptr) node->earlierOfAll->laterOfAll = node->laterOfAll;
  if (node->laterOfAll != nullptr) node->laterOfAll->earlierOfAll = node->earlierOfAll;
  if (gAll == node) gAll = node->laterOfAll;
}

void ReleaseList(KeptNode* node) {
  while (node != nullptr) {
    KeptNode* next = node->next;
    RemoveFromAll(node);
    node->kind->destroy(ValueOf(node));
    Free(node);
    node = next;
  }
}

// Handed the list's head as the thread-end call's value (null after ReleaseThreadKept).
void ReleaseAtThreadEnd(void* head) {
  tKept = nullptr;
  ReleaseList(static_cast<KeptNode*>(head));
}

// Never destroyed: threads may end while the process exits.
const ThreadEndCall& KeptEnd() {
  static const auto* end = new ThreadEndCall(ReleaseAtThreadEnd);
  return *end;
}

}  // namespace

void* ThreadKept(const ThreadKeptKind& kind) {
  for (KeptNode* node = tKept; node != nullptr; node = node->next) {
    if (node->kind == &kind) return ValueOf(node);
  }
  // The host's own storage: a test's failing of the next allocations aims past it, as past the lists.
  auto* node = static_cast<KeptNode*>(AllocStorage(kValueOffset + kind.bytes));
  if (node == nullptr) return nullptr;
  node->kind = &kind;
  kind.construct(ValueOf(node));
  node->next = tKept;
  AddToAll(node);
  tKept = node;
  KeptEnd().Watch(tKept);
  return ValueOf(node);
}

void ReleaseThreadKept() {
  KeptNode* head = tKept;
  tKept = nullptr;
  KeptEnd().Watch(nullptr);
  ReleaseList(head);
}

}  // namespace host
