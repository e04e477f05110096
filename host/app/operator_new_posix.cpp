// The host program's operator new and delete, in place of the C++ library's for the whole process, the
// modules included: under a resident memory budget (host::SetResidentMemoryBudget) what standard
// containers, strings and the parsed scene take is refused as the host allocator's requests are, with
// std::bad_alloc, instead of growing past the budget unseen until the system ends the process. Without a
// budget they take and give back the system heap's memory as the library's do.
//
// Every form of plain storage is replaced together: a sanitizer's runtime replaces them all too, and a
// block must go back to the family that gave it. The aligned forms stay the library's (or the
// sanitizer's), both their allocation and their release.
#include <cstddef>
#include <new>

#include "host/allocator.h"

void* operator new(std::size_t bytes) {
  for (;;) {
    if (void* block = host::AllocForTheRuntime(bytes == 0 ? 1 : bytes)) return block;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void* operator new[](std::size_t bytes) { return ::operator new(bytes); }

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  try {
    return ::operator new(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  return ::operator new(bytes, std::nothrow);
}

void operator delete(void* p) noexcept { host::FreeForTheRuntime(p); }
void operator delete[](void* p) noexcept { host::FreeForTheRuntime(p); }
void operator delete(void* p, std::size_t) noexcept { host::FreeForTheRuntime(p); }
void operator delete[](void* p, std::size_t) noexcept { host::FreeForTheRuntime(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { host::FreeForTheRuntime(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { host::FreeForTheRuntime(p); }
