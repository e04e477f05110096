/*
 * Decides which lane widths may run: a width must fit both the detected processor and a cap, which
 * starts from the environment and can be replaced at run time.
 */
#include "host/lanes/processor.h"

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace host::lanes {
namespace {

int AskProcessor() {
#if (defined(__x86_64__) || defined(_M_X64)) && (defined(__GNUC__) || defined(__clang__))
  // Fills the data the support queries read, in case a static initializer gets here first.
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl")) return kEight;
  if (__builtin_cpu_supports("avx2")) return kFour;
#endif
  return kPlain;
}

std::atomic<int>& Cap() {
  static std::atomic<int> cap{LanesAtMostFromEnvironment()};
  return cap;
}

}  // namespace

int ProcessorLanes() {
  static const int lanes = AskProcessor();
  return lanes;
}

bool Runs(int width) { return width <= ProcessorLanes() && width <= Cap().load(std::memory_order_relaxed); }

void SetLanesAtMost(int lanes) { Cap().store(lanes, std::memory_order_relaxed); }

int LanesAtMostFromEnvironment() {
  const char* text = std::getenv("VX_LANES_AT_MOST");
  if (text == nullptr) return kEight;
  const char* end = text + std::strlen(text);
  int lanes = 0;
  const auto [stop, error] = std::from_chars(text, end, lanes);
  // The whole text must be a number: "4x" stops at the x and gives kEight, as an unset variable
  // does.
  return error == std::errc{} && stop == end && lanes >= kPlain ? lanes : kEight;
}

}  // namespace host::lanes
