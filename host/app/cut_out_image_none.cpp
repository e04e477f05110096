/*
 * Reports that cut-outs cannot be made and refuses each request without reading either image.
 */
#include "cut_out_image.h"

namespace vxhost {

bool CanMakeCutOutImages() { return false; }

AppError MakeCutOutPng(const std::string&, const std::string&, std::string&) {
  return Fail(kExitRuntime, "this build of the program cannot write images");
}

}  // namespace vxhost
