#include "activity.h"

#include <exception>
#include <utility>

namespace vxhost {
namespace {

std::string& Open() {
  static std::string doing = "running";
  return doing;
}

std::string& LeftByException() {
  static std::string doing;
  return doing;
}

}  // namespace

Activity::Activity(std::string doing)
    : previous_(std::exchange(Open(), std::move(doing))), uncaught_(std::uncaught_exceptions()) {}

// Only swaps strings: nothing is allocated while the stack unwinds from an allocation failure.
Activity::~Activity() {
  if (std::uncaught_exceptions() > uncaught_ && LeftByException().empty()) LeftByException().swap(Open());
  Open().swap(previous_);
}

const std::string& CurrentActivity() { return LeftByException().empty() ? Open() : LeftByException(); }

}  // namespace vxhost
