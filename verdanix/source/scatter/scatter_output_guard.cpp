// The boundary of the scatter's output pass: no allocation failure leaves the module; a build that runs
// out of memory gives an empty null object and a console line.
#include <memory>
#include <new>
#include <string>

#include "host/allocator.h"
#include "host/console.h"
#include "scatter/qv_scatter.h"
#include "scatter/scatter_reports.h"
#include "shared/build_memory.h"

namespace verdanix {

host::BaseObject* QvScatter::GenerateOutput(host::BaseObject* op, const host::HierarchyContext& context) {
  const BuildMemoryWatch memory;
  try {
    host::BaseObject* output = BuildOutput(op, context);
    if (!memory.RanShort()) return output;
    // A build that ran short anywhere gives nothing of itself, not even the clones that found room.
    if (op == nullptr || output != op->GetCache()) std::unique_ptr<host::BaseObject>(output).reset();
  } catch (const std::bad_alloc&) {
    host::ReportAllocationFailure();
  }
  // Everything the build held is given back by now; the clone arrays go too, so that the preview shows no
  // clones of a build that did not finish.
  clones = {};
  try {
    host::ConsolePrint(ScatterOutOfMemoryLine(op != nullptr ? op->GetName() : std::string()));
    return std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT).release();
  } catch (const std::bad_alloc&) {
    // Not even an empty output fits: the missing output is the only sign.
    return nullptr;
  }
}

}  // namespace verdanix
