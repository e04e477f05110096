// The 35 operations of the geometry function library. InstallShapeworks stores them in the function table;
// everything else reaches them through the client side (shapeworks_client.h). Operations that use other
// operations call those through the client side too, so the table must be registered for them to give
// their documented results (without it they see the client side's neutral results).
//
// Every array result is a host array (storage from the host allocator). Inputs are left unchanged, apart
// from ShuffleIndices and SortInts, which reorder their array in place.
//
// Input that the callers never pass but a user setting can reach (too few points, a short profile, counts
// that would divide by zero) gets a defined, safe result, marked "Mended" at its operation below: never a
// read outside an array, never a NaN. Results for valid input are unaffected.
#pragma once

#include <cstdint>
#include <string>

#include "shapeworks_batch_lib.h"
#include "shapeworks_lib.h"

namespace shapeworks::ops {

// --- Interpolation, spacing and ranges (ops_interpolation.cpp)

bool IsNot42(std::int32_t value, std::string text);
// Mended: an empty array gives 0.
std::int32_t MaxInt(const IntArray& values);
double Lerp(double a, double b, double t);
Vector LerpVector(Vector a, Vector b, double t);
FloatArray LinspaceFloat(double a, double b, std::int32_t count);
VectorArray LinspaceVector(Vector a, Vector b, std::int32_t count);
VectorArray LinspaceVectorEx(Vector a, Vector b, std::int32_t count, bool includeEnd,
                             bool midpointWhenSingle);
IntArray LinspaceInt(std::int32_t a, std::int32_t b, std::int32_t count, bool includeEnd);
IntArray LinspaceIntEx(std::int32_t a, std::int32_t b, std::int32_t count, bool includeEnd);
// Calls Lerp through the client side.
FloatArray SegmentFractions(double progress, std::int32_t count);
// Calls LinspaceFloat through the client side.
FloatArray PowerRamp(double base, std::int32_t count, double power, double steps);
double MapRangeClamped(double value, double inMin, double inMax, double outMin, double outMax);
// degrees * 0.01745329238474369 (the single-precision value of pi/180, bit pattern 0x3F91DF46A0000000).
double DegreesToRadians(double degrees);
// Calls LerpVector through the client side.
Matrix BlendMatrix(Matrix a, Matrix b, double t);

// The angle helpers of BlendMatrix, exposed for tests.
Vector MatrixToAngles(const Matrix& m);
Matrix AnglesToMatrix(const Vector& angles);

// --- Console printing (ops_print.cpp)

void PrintVector(Vector v);
void PrintVectorArray(const VectorArray& values);
void PrintFloatArray(const FloatArray& values);
void PrintIntArray(const IntArray& values);
void PrintSeparator();

// --- Directions and frames (ops_frames.cpp)

// Mended: one point gives one zero direction, no point gives an empty array.
VectorArray PolylineDirections(const VectorArray& points);
// The backward mirror of PolylineDirections (no caller in the system uses it),
// element i = normalise(P[i-1] - P[i]) for i >= 1 and element 0 = element 1; one point gives one zero
// direction, none an empty array.
VectorArray PolylineDirectionsBack(const VectorArray& points);
// Calls DegreesToRadians through the client side.
VectorArray OrientPoints(const VectorArray& points, Vector direction, Vector up);
Matrix MatrixFromDirection(Vector direction, Vector up);
// The batch record's entry (shapeworks_batch_lib.h): MatrixFromDirection of `count` directions and ups.
void MatricesFromDirections(const Vector* directions, const Vector* ups, std::int64_t count, Matrix* r_frames);

// --- Tube ring sweeps (ops_tube_sweeps.cpp)

// Mended: a path of fewer than two points gives an empty result.
VectorArray RingSweep(const VectorArray& path, std::int32_t N, double radius, double taperAmount,
                      double taperExponent, double frameBlend);
// Mended: a path of fewer than two points gives an empty result; a profile value missing for a ring counts
// as 1.0; with shapeOn, shape points missing below N count as (0, 0, 0).
VectorArray RingSweepCapped(const VectorArray& path, std::int32_t N, double radius, const FloatArray& profile,
                            double reserved1, bool shapeOn, const VectorArray& shape,
                            double shapeFadeExponent, double twist, double twistScale, std::int32_t reserved2,
                            double reserved3, double reserved4, std::int32_t ribCount, double ribDepth,
                            double ribFadeExponent, double sectionAngle, bool sideAxisZ);

// --- Blade and stem sweeps (ops_blade_sweeps.cpp)

// Mended: a path of fewer than two points gives an empty result.
VectorArray RingSweepB(const VectorArray& path, std::int32_t N, double radius, double taperAmount,
                       double taperExponent, double frameBlend, double frameAngle);
// The batch record's entry (shapeworks_batch_lib.h): RingSweepB of `count` paths of `n` points each, laid
// one after another in `paths`, written one after another to `r_points`, (n + 1) N points a path. False,
// nothing written, for arguments of which RingSweepB gives nothing.
bool RingSweepsB(const Vector* paths, std::int64_t n, std::int64_t count, std::int32_t N, double radius,
                 double taperAmount, double taperExponent, double frameBlend, double frameAngle, Vector* r_points);
// Mended: a spine of fewer than two points gives an empty result; a profile value missing for a spine point
// counts as 1.0; N = 1 puts its single cross point at t = 0.5 (on the spine) instead of dividing by zero;
// a width of 0 with a fold gives fold angles of 0 instead of 0/0.
VectorArray ArcSweep(const VectorArray& spine, std::int32_t N, double width, const FloatArray& profile,
                     double foldAngle, double fadeStart, double fadeEnd, double tipFactor, Matrix frame,
                     double sectionAngle, double profileAmount, bool centre);
// The batch record's entry (shapeworks_batch_lib.h): ArcSweep of `count` strips sharing all arguments but
// their spines, widths and frames, written one strip after the other into r_points. The strips' directions
// are formed as PolylineDirections forms them, inside the library; the frames of many strips are made side
// by side.
bool ArcSweeps(const ArcStripArguments& shared, const Vector* spines, const double* widths, const Matrix* frames,
               std::int64_t count, Vector* r_points);

// --- Spline samples, surface points and normals (ops_samples.cpp)

// Mended: fewer than two samples gives an empty result; n = 1 gives the first sample; a zero-length span
// between the two samples bracketing a target gives weight 0 (the earlier sample).
VectorArray SampleSpline(const host::SplineObject& spline, std::int32_t n, std::int32_t count, double tMax);
// Mended: a polygon with a corner index outside the object's points gives (0, 0, 0).
Vector PolygonCenter(const host::PointObject& object, const host::Polygon& polygon);
VectorArray GoldenAngleDisc(std::int32_t count, double scale, double angle);
VectorArray VertexNormals(const host::PolygonObject& object);

// --- Colour conversion, shuffling and sorting (ops_colour.cpp)

Vector HsvToRgb(double h, double s, double v);
Vector RgbToHsv(double r, double g, double b);
void ShuffleIndices(IntArray& values, std::int32_t seed);
void SortInts(IntArray& values);

}  // namespace shapeworks::ops
