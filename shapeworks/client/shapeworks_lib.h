// The function table of the geometry library: one 288-byte record that the shapeworks module fills and
// registers with the host, and that every caller reads in place through the client side. The layout is
// fixed byte for byte: version, size, then 35 function entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/array.h"
#include "host/math.h"
#include "host/objects.h"

namespace shapeworks {

using host::FloatArray;
using host::IntArray;
using host::Matrix;
using host::Vector;
using host::VectorArray;

// The client functions do not compare this number; whether an entry may be called depends on the
// record's size field and on the slot being non-null.
constexpr std::int32_t SHAPEWORKS_LIB_VERSION = 1000;
// 8 bytes for the two leading integers plus 35 entries of 8 bytes: 8 + 280 = 288. It has to grow
// by 8 with each entry added.
constexpr std::int32_t SHAPEWORKS_LIB_SIZE = 288;
// The key under which GetShapeworksTable asks the host for the record, so the registering side
// must use the same value. The batch record has an id of its own.
constexpr std::int32_t ID_SHAPEWORKS_LIBRARY = 1034620;

using IsNot42Fn = bool (*)(std::int32_t value, std::string text);
using MaxIntFn = std::int32_t (*)(const IntArray& values);
using LerpFn = double (*)(double a, double b, double t);
using LerpVectorFn = Vector (*)(Vector a, Vector b, double t);
using LinspaceFloatFn = FloatArray (*)(double a, double b, std::int32_t count);
using LinspaceVectorFn = VectorArray (*)(Vector a, Vector b, std::int32_t count);
using LinspaceVectorExFn = VectorArray (*)(Vector a, Vector b, std::int32_t count, bool includeEnd,
                                           bool midpointWhenSingle);
using BlendMatrixFn = Matrix (*)(Matrix a, Matrix b, double t);
using PrintVectorFn = void (*)(Vector v);
using PrintVectorArrayFn = void (*)(const VectorArray& values);
using PrintFloatArrayFn = void (*)(const FloatArray& values);
using PrintIntArrayFn = void (*)(const IntArray& values);
using SegmentFractionsFn = FloatArray (*)(double progress, std::int32_t count);
using PowerRampFn = FloatArray (*)(double base, std::int32_t count, double power, double steps);
using MapRangeClampedFn = double (*)(double value, double inMin, double inMax, double outMin, double outMax);
using PolylineDirectionsFn = VectorArray (*)(const VectorArray& points);
using PolylineDirectionsBackFn = VectorArray (*)(const VectorArray& points);
using DegreesToRadiansFn = double (*)(double degrees);
using OrientPointsFn = VectorArray (*)(const VectorArray& points, Vector direction, Vector up);
using MatrixFromDirectionFn = Matrix (*)(Vector direction, Vector up);
using RingSweepFn = VectorArray (*)(const VectorArray& path, std::int32_t N, double radius, double taperAmount,
                                    double taperExponent, double frameBlend);
using RingSweepBFn = VectorArray (*)(const VectorArray& path, std::int32_t N, double radius, double taperAmount,
                                     double taperExponent, double frameBlend, double frameAngle);
using RingSweepCappedFn = VectorArray (*)(const VectorArray& path, std::int32_t N, double radius,
                                          const FloatArray& profile, double reserved1, bool shapeOn,
                                          const VectorArray& shape, double shapeFadeExponent, double twist,
                                          double twistScale, std::int32_t reserved2, double reserved3, double reserved4,
                                          std::int32_t ribCount, double ribDepth, double ribFadeExponent,
                                          double sectionAngle, bool sideAxisZ);
using ArcSweepFn = VectorArray (*)(const VectorArray& spine, std::int32_t N, double width, const FloatArray& profile,
                                   double foldAngle, double fadeStart, double fadeEnd, double tipFactor, Matrix frame,
                                   double sectionAngle, double profileAmount, bool centre);
using SampleSplineFn = VectorArray (*)(const host::SplineObject& spline, std::int32_t n, std::int32_t count,
                                       double tMax);
using PolygonCenterFn = Vector (*)(const host::PointObject& object, const host::Polygon& polygon);
using GoldenAngleDiscFn = VectorArray (*)(std::int32_t count, double scale, double angle);
using HsvToRgbFn = Vector (*)(double h, double s, double v);
using PrintSeparatorFn = void (*)();
using LinspaceIntFn = IntArray (*)(std::int32_t a, std::int32_t b, std::int32_t count, bool includeEnd);
using ShuffleIndicesFn = void (*)(IntArray& values, std::int32_t seed);
using SortIntsFn = void (*)(IntArray& values);
using VertexNormalsFn = VectorArray (*)(const host::PolygonObject& object);
using RgbToHsvFn = Vector (*)(double r, double g, double b);
using LinspaceIntExFn = IntArray (*)(std::int32_t a, std::int32_t b, std::int32_t count, bool includeEnd);

// Callers reach an entry by its fixed offset, so a new entry belongs at the end; inserting or
// moving one would make callers that are already built call the wrong function. Strings, arrays
// and matrices cross this boundary as C++ objects, so both sides must agree on their layout and on
// the calling convention, not just on this record.
struct ShapeworksLib {
  std::int32_t version;
  // Bytes the registered record really has, which may differ from the size the caller was built
  // with. An entry counts as served only if its offset + 8 does not exceed this value: at 168 the
  // entries up to MatrixFromDirection (160 + 8) are served and RingSweep is not.
  std::int32_t size;
  // Any entry may be null even inside the declared size; the client functions test for that before
  // they call.
  IsNot42Fn IsNot42;
  MaxIntFn MaxInt;
  LerpFn Lerp;
  LerpVectorFn LerpVector;
  LinspaceFloatFn LinspaceFloat;
  LinspaceVectorFn LinspaceVector;
  LinspaceVectorExFn LinspaceVectorEx;
  BlendMatrixFn BlendMatrix;
  PrintVectorFn PrintVector;
  PrintVectorArrayFn PrintVectorArray;
  PrintFloatArrayFn PrintFloatArray;
  PrintIntArrayFn PrintIntArray;
  SegmentFractionsFn SegmentFractions;
  PowerRampFn PowerRamp;
  MapRangeClampedFn MapRangeClamped;
  PolylineDirectionsFn PolylineDirections;
  PolylineDirectionsBackFn PolylineDirectionsBack;
  DegreesToRadiansFn DegreesToRadians;
  OrientPointsFn OrientPoints;
  MatrixFromDirectionFn MatrixFromDirection;
  // RingSweep and RingSweepB differ in type only by the trailing frameAngle, so each needs its own
  // slot and signature.
  RingSweepFn RingSweep;
  RingSweepBFn RingSweepB;
  // The reserved parameters hold their places in the signature; dropping one would shift the
  // arguments after it for callers already built.
  RingSweepCappedFn RingSweepCapped;
  ArcSweepFn ArcSweep;
  SampleSplineFn SampleSpline;
  PolygonCenterFn PolygonCenter;
  GoldenAngleDiscFn GoldenAngleDisc;
  HsvToRgbFn HsvToRgb;
  PrintSeparatorFn PrintSeparator;
  LinspaceIntFn LinspaceInt;
  // This entry and SortInts take a non-const reference and return nothing: the caller's own array
  // is the result.
  ShuffleIndicesFn ShuffleIndices;
  SortIntsFn SortInts;
  VertexNormalsFn VertexNormals;
  RgbToHsvFn RgbToHsv;
  LinspaceIntExFn LinspaceIntEx;
};

// Also stops a build for a target with 4-byte pointers, where the record would shrink to 8 + 35 *
// 4 = 148 bytes.
static_assert(sizeof(ShapeworksLib) == SHAPEWORKS_LIB_SIZE);
static_assert(offsetof(ShapeworksLib, version) == 0);
// The client reads `size` before it touches an entry, so this field has to keep its place whatever
// else is added to the record.
static_assert(offsetof(ShapeworksLib, size) == 4);
// The two 4-byte integers fill the first 8 bytes exactly, so the first pointer follows without
// padding. From here entry i, counted from 0, sits at 8 + 8 * i.
static_assert(offsetof(ShapeworksLib, IsNot42) == 8);
static_assert(offsetof(ShapeworksLib, MaxInt) == 16);
static_assert(offsetof(ShapeworksLib, Lerp) == 24);
static_assert(offsetof(ShapeworksLib, LerpVector) == 32);
static_assert(offsetof(ShapeworksLib, LinspaceFloat) == 40);
static_assert(offsetof(ShapeworksLib, LinspaceVector) == 48);
static_assert(offsetof(ShapeworksLib, LinspaceVectorEx) == 56);
static_assert(offsetof(ShapeworksLib, BlendMatrix) == 64);
static_assert(offsetof(ShapeworksLib, PrintVector) == 72);
static_assert(offsetof(ShapeworksLib, PrintVectorArray) == 80);
static_assert(offsetof(ShapeworksLib, PrintFloatArray) == 88);
static_assert(offsetof(ShapeworksLib, PrintIntArray) == 96);
static_assert(offsetof(ShapeworksLib, SegmentFractions) == 104);
static_assert(offsetof(ShapeworksLib, PowerRamp) == 112);
static_assert(offsetof(ShapeworksLib, MapRangeClamped) == 120);
// The total size cannot reveal two swapped entries, and neither can the compiler where their types
// are equal, as with PolylineDirections and PolylineDirectionsBack or HsvToRgb and RgbToHsv. These
// single offsets do.
static_assert(offsetof(ShapeworksLib, PolylineDirections) == 128);
static_assert(offsetof(ShapeworksLib, PolylineDirectionsBack) == 136);
static_assert(offsetof(ShapeworksLib, DegreesToRadians) == 144);
static_assert(offsetof(ShapeworksLib, OrientPoints) == 152);
// Entry 19 counted from 0: 8 + 8 * 19 = 160.
static_assert(offsetof(ShapeworksLib, MatrixFromDirection) == 160);
static_assert(offsetof(ShapeworksLib, RingSweep) == 168);
static_assert(offsetof(ShapeworksLib, RingSweepB) == 176);
static_assert(offsetof(ShapeworksLib, RingSweepCapped) == 184);
static_assert(offsetof(ShapeworksLib, ArcSweep) == 192);
static_assert(offsetof(ShapeworksLib, SampleSpline) == 200);
static_assert(offsetof(ShapeworksLib, PolygonCenter) == 208);
static_assert(offsetof(ShapeworksLib, GoldenAngleDisc) == 216);
static_assert(offsetof(ShapeworksLib, HsvToRgb) == 224);
static_assert(offsetof(ShapeworksLib, PrintSeparator) == 232);
static_assert(offsetof(ShapeworksLib, LinspaceInt) == 240);
static_assert(offsetof(ShapeworksLib, ShuffleIndices) == 248);
static_assert(offsetof(ShapeworksLib, SortInts) == 256);
static_assert(offsetof(ShapeworksLib, VertexNormals) == 264);
static_assert(offsetof(ShapeworksLib, RgbToHsv) == 272);
// The end of this last entry, 280 + 8, is the record size of 288; an entry added after it would
// start at 288.
static_assert(offsetof(ShapeworksLib, LinspaceIntEx) == 280);

}  // namespace shapeworks
