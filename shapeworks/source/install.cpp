#include "install.h"

#include <new>
#include <type_traits>
#include <utility>

#include "host/allocator.h"
#include "host/registry.h"
#include "ops.h"
#include "shapeworks_batch_lib.h"
#include "shapeworks_lib.h"

namespace shapeworks {
namespace {

// The host keeps a pointer to this record for as long as the module is loaded.
ShapeworksLib gLibrary{};
ShapeworksBatchLib gBatchLibrary{};

// An operation as the table hands it out: exceptions never cross the module boundary, so memory running
// out anywhere inside it (a working array, a table a thread keeps) is its failure result, as a request
// the host refuses is: an empty array, false, a zero value; the host counts the failure.
template <auto Operation>
struct Guarded;

template <typename Result, typename... Arguments, Result (*Operation)(Arguments...)>
struct Guarded<Operation> {
  static Result Call(Arguments... arguments) {
    try {
      return Operation(std::forward<Arguments>(arguments)...);
    } catch (const std::bad_alloc&) {
      host::ReportAllocationFailure();
      if constexpr (!std::is_void_v<Result>) return Result{};
    }
  }
};

}  // namespace

bool InstallShapeworks() {
  gLibrary.version = SHAPEWORKS_LIB_VERSION;
  gLibrary.size = SHAPEWORKS_LIB_SIZE;
  // The 35 operations, in the order of the table.
  gLibrary.IsNot42 = Guarded<ops::IsNot42>::Call;
  gLibrary.MaxInt = Guarded<ops::MaxInt>::Call;
  gLibrary.Lerp = Guarded<ops::Lerp>::Call;
  gLibrary.LerpVector = Guarded<ops::LerpVector>::Call;
  gLibrary.LinspaceFloat = Guarded<ops::LinspaceFloat>::Call;
  gLibrary.LinspaceVector = Guarded<ops::LinspaceVector>::Call;
  gLibrary.LinspaceVectorEx = Guarded<ops::LinspaceVectorEx>::Call;
  gLibrary.BlendMatrix = Guarded<ops::BlendMatrix>::Call;
  gLibrary.PrintVector = Guarded<ops::PrintVector>::Call;
  gLibrary.PrintVectorArray = Guarded<ops::PrintVectorArray>::Call;
  gLibrary.PrintFloatArray = Guarded<ops::PrintFloatArray>::Call;
  gLibrary.PrintIntArray = Guarded<ops::PrintIntArray>::Call;
  gLibrary.SegmentFractions = Guarded<ops::SegmentFractions>::Call;
  gLibrary.PowerRamp = Guarded<ops::PowerRamp>::Call;
  gLibrary.MapRangeClamped = Guarded<ops::MapRangeClamped>::Call;
  gLibrary.PolylineDirections = Guarded<ops::PolylineDirections>::Call;
  gLibrary.PolylineDirectionsBack = Guarded<ops::PolylineDirectionsBack>::Call;
  gLibrary.DegreesToRadians = Guarded<ops::DegreesToRadians>::Call;
  gLibrary.OrientPoints = Guarded<ops::OrientPoints>::Call;
  gLibrary.MatrixFromDirection = Guarded<ops::MatrixFromDirection>::Call;
  gLibrary.RingSweep = Guarded<ops::RingSweep>::Call;
  gLibrary.RingSweepB = Guarded<ops::RingSweepB>::Call;
  gLibrary.RingSweepCapped = Guarded<ops::RingSweepCapped>::Call;
  gLibrary.ArcSweep = Guarded<ops::ArcSweep>::Call;
  gLibrary.SampleSpline = Guarded<ops::SampleSpline>::Call;
  gLibrary.PolygonCenter = Guarded<ops::PolygonCenter>::Call;
  gLibrary.GoldenAngleDisc = Guarded<ops::GoldenAngleDisc>::Call;
  gLibrary.HsvToRgb = Guarded<ops::HsvToRgb>::Call;
  gLibrary.PrintSeparator = Guarded<ops::PrintSeparator>::Call;
  gLibrary.LinspaceInt = Guarded<ops::LinspaceInt>::Call;
  gLibrary.ShuffleIndices = Guarded<ops::ShuffleIndices>::Call;
  gLibrary.SortInts = Guarded<ops::SortInts>::Call;
  gLibrary.VertexNormals = Guarded<ops::VertexNormals>::Call;
  gLibrary.RgbToHsv = Guarded<ops::RgbToHsv>::Call;
  gLibrary.LinspaceIntEx = Guarded<ops::LinspaceIntEx>::Call;
  gBatchLibrary.version = SHAPEWORKS_BATCH_LIB_VERSION;
  gBatchLibrary.size = SHAPEWORKS_BATCH_LIB_SIZE;
  gBatchLibrary.MatricesFromDirections = Guarded<ops::MatricesFromDirections>::Call;
  gBatchLibrary.RingSweepsB = Guarded<ops::RingSweepsB>::Call;
  gBatchLibrary.ArcSweeps = Guarded<ops::ArcSweeps>::Call;
  return host::RegisterLibrary(ID_SHAPEWORKS_LIBRARY, &gLibrary) &&
         host::RegisterLibrary(ID_SHAPEWORKS_BATCH_LIBRARY, &gBatchLibrary);
}

}  // namespace shapeworks
