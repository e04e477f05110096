// Console printing. Doubles go through the host's decimal conversion (host::FloatToString),
// integers through host::IntToString; lines go to the host console, the separator to the host's
// application-output channel with the source position of the call.
#include <string>

#include "host/console.h"
#include "ops.h"

namespace shapeworks::ops {
namespace {

std::string VectorLine(const Vector& v) {
  return "Vector(" + host::FloatToString(v.x) + "," + host::FloatToString(v.y) + "," +
         host::FloatToString(v.z) + ")";
}

}  // namespace

void PrintVector(Vector v) {
  host::ConsolePrint(VectorLine(v));
}

void PrintVectorArray(const VectorArray& values) {
  for (const Vector& v : values) host::ConsolePrint(VectorLine(v));
}

void PrintFloatArray(const FloatArray& values) {
  for (double v : values) host::ConsolePrint(host::FloatToString(v));
}

void PrintIntArray(const IntArray& values) {
  for (std::int32_t v : values) host::ConsolePrint(host::IntToString(v));
}

void PrintSeparator() {
  host::ApplicationOutput("-----", __FILE__, __LINE__);
}

}  // namespace shapeworks::ops
