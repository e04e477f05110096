#include "install.h"

#include "host/registry.h"
#include "ops.h"
#include "shapeworks_batch_lib.h"
#include "shapeworks_lib.h"

namespace shapeworks {
namespace {

// The host keeps a pointer to this record for as long as the module is loaded.
ShapeworksLib gLibrary{};
ShapeworksBatchLib gBatchLibrary{};

}  // namespace

bool InstallShapeworks() {
  gLibrary.version = SHAPEWORKS_LIB_VERSION;
  gLibrary.size = SHAPEWORKS_LIB_SIZE;
  // The 35 operations, in the order of the table.
  gLibrary.IsNot42 = ops::IsNot42;
  gLibrary.MaxInt = ops::MaxInt;
  gLibrary.Lerp = ops::Lerp;
  gLibrary.LerpVector = ops::LerpVector;
  gLibrary.LinspaceFloat = ops::LinspaceFloat;
  gLibrary.LinspaceVector = ops::LinspaceVector;
  gLibrary.LinspaceVectorEx = ops::LinspaceVectorEx;
  gLibrary.BlendMatrix = ops::BlendMatrix;
  gLibrary.PrintVector = ops::PrintVector;
  gLibrary.PrintVectorArray = ops::PrintVectorArray;
  gLibrary.PrintFloatArray = ops::PrintFloatArray;
  gLibrary.PrintIntArray = ops::PrintIntArray;
  gLibrary.SegmentFractions = ops::SegmentFractions;
  gLibrary.PowerRamp = ops::PowerRamp;
  gLibrary.MapRangeClamped = ops::MapRangeClamped;
  gLibrary.PolylineDirections = ops::PolylineDirections;
  gLibrary.PolylineDirectionsBack = ops::PolylineDirectionsBack;
  gLibrary.DegreesToRadians = ops::DegreesToRadians;
  gLibrary.OrientPoints = ops::OrientPoints;
  gLibrary.MatrixFromDirection = ops::MatrixFromDirection;
  gLibrary.RingSweep = ops::RingSweep;
  gLibrary.RingSweepB = ops::RingSweepB;
  gLibrary.RingSweepCapped = ops::RingSweepCapped;
  gLibrary.ArcSweep = ops::ArcSweep;
  gLibrary.SampleSpline = ops::SampleSpline;
  gLibrary.PolygonCenter = ops::PolygonCenter;
  gLibrary.GoldenAngleDisc = ops::GoldenAngleDisc;
  gLibrary.HsvToRgb = ops::HsvToRgb;
  gLibrary.PrintSeparator = ops::PrintSeparator;
  gLibrary.LinspaceInt = ops::LinspaceInt;
  gLibrary.ShuffleIndices = ops::ShuffleIndices;
  gLibrary.SortInts = ops::SortInts;
  gLibrary.VertexNormals = ops::VertexNormals;
  gLibrary.RgbToHsv = ops::RgbToHsv;
  gLibrary.LinspaceIntEx = ops::LinspaceIntEx;
  gBatchLibrary.version = SHAPEWORKS_BATCH_LIB_VERSION;
  gBatchLibrary.size = SHAPEWORKS_BATCH_LIB_SIZE;
  gBatchLibrary.MatricesFromDirections = ops::MatricesFromDirections;
  gBatchLibrary.RingSweepsB = ops::RingSweepsB;
  gBatchLibrary.ArcSweeps = ops::ArcSweeps;
  return host::RegisterLibrary(ID_SHAPEWORKS_LIBRARY, &gLibrary) &&
         host::RegisterLibrary(ID_SHAPEWORKS_BATCH_LIBRARY, &gBatchLibrary);
}

}  // namespace shapeworks
