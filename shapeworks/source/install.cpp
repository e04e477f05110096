#include "install.h"

#include "host/registry.h"
#include "shapeworks_lib.h"

namespace shapeworks {
namespace {

// The host keeps a pointer to this record for as long as the module is loaded.
ShapeworksLib gLibrary{};

}  // namespace

bool InstallShapeworks() {
  gLibrary.version = SHAPEWORKS_LIB_VERSION;
  gLibrary.size = SHAPEWORKS_LIB_SIZE;
  return host::RegisterLibrary(ID_SHAPEWORKS_LIBRARY, &gLibrary);
}

}  // namespace shapeworks
