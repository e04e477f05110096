// The client side of the function table: one function per entry, with the entry's name and signature.
// Each finds the table through the host (once found, it is kept), calls the entry, and gives a neutral
// result (0, false, the zero vector, the identity matrix, an empty array, nothing printed, the array
// unchanged) while the library is missing or does not serve the entry.
#pragma once

#include <cstdint>
#include <span>

#include "shapeworks_batch_lib.h"
#include "shapeworks_lib.h"

namespace shapeworks {

// The table when it serves the entry at byte `offset` (all 8 bytes of the entry inside its size field),
// else nullptr. Looks the library up through the host until a lookup succeeds.
const ShapeworksLib* GetShapeworksTable(std::int32_t offset);

bool IsNot42(std::int32_t value, std::string text);
std::int32_t MaxInt(const IntArray& values);
double Lerp(double a, double b, double t);
Vector LerpVector(Vector a, Vector b, double t);
FloatArray LinspaceFloat(double a, double b, std::int32_t count);
VectorArray LinspaceVector(Vector a, Vector b, std::int32_t count);
VectorArray LinspaceVectorEx(Vector a, Vector b, std::int32_t count, bool includeEnd, bool midpointWhenSingle);
Matrix BlendMatrix(Matrix a, Matrix b, double t);
void PrintVector(Vector v);
void PrintVectorArray(const VectorArray& values);
void PrintFloatArray(const FloatArray& values);
void PrintIntArray(const IntArray& values);
FloatArray SegmentFractions(double progress, std::int32_t count);
FloatArray PowerRamp(double base, std::int32_t count, double power, double steps);
double MapRangeClamped(double value, double inMin, double inMax, double outMin, double outMax);
VectorArray PolylineDirections(const VectorArray& points);
VectorArray PolylineDirectionsBack(const VectorArray& points);
double DegreesToRadians(double degrees);
VectorArray OrientPoints(const VectorArray& points, Vector direction, Vector up);
Matrix MatrixFromDirection(Vector direction, Vector up);
// MatrixFromDirection of every direction with its up into `r_frames` (as many as all three spans hold), in
// one call where the library offers its batch record (shapeworks_batch_lib.h), else one call each.
void MatricesFromDirections(std::span<const Vector> directions, std::span<const Vector> ups,
                            std::span<Matrix> r_frames);
VectorArray RingSweep(const VectorArray& path, std::int32_t N, double radius, double taperAmount, double taperExponent,
                      double frameBlend);
VectorArray RingSweepB(const VectorArray& path, std::int32_t N, double radius, double taperAmount, double taperExponent,
                       double frameBlend, double frameAngle);
// RingSweepB of each of the paths of `n` points laid one after another in `paths` (as many as it holds
// whole), written one after another to `r_points`, (n + 1) N points a path; in one call where the library
// offers its batch record (shapeworks_batch_lib.h), else one call each. False where the library gives no
// sweep of these arguments or `r_points` is too short for them all: then none, or only the sweeps of the
// first paths, are written.
bool RingSweepsB(std::span<const Vector> paths, std::int32_t n, std::int32_t N, double radius, double taperAmount,
                 double taperExponent, double frameBlend, double frameAngle, std::span<Vector> r_points);
VectorArray RingSweepCapped(const VectorArray& path, std::int32_t N, double radius, const FloatArray& profile,
                            double reserved1, bool shapeOn, const VectorArray& shape, double shapeFadeExponent,
                            double twist, double twistScale, std::int32_t reserved2, double reserved3, double reserved4,
                            std::int32_t ribCount, double ribDepth, double ribFadeExponent, double sectionAngle,
                            bool sideAxisZ);
VectorArray ArcSweep(const VectorArray& spine, std::int32_t N, double width, const FloatArray& profile,
                     double foldAngle, double fadeStart, double fadeEnd, double tipFactor, Matrix frame,
                     double sectionAngle, double profileAmount, bool centre);
// ArcSweep of `frames.size()` strips that share every argument but their spines (shared.spinePoints points
// each, one after the other in `spines`), widths and frames, written one strip after the other into
// r_points, which holds room for all of them: in one call where the library offers its batch record
// (shapeworks_batch_lib.h), else one ArcSweep per strip. False where a strip's sweep gives no grid of
// spinePoints * N points (then r_points may hold the grids of the strips before it).
bool ArcSweeps(const ArcStripArguments& shared, std::span<const Vector> spines, std::span<const double> widths,
               std::span<const Matrix> frames, Vector* r_points);
VectorArray SampleSpline(const host::SplineObject& spline, std::int32_t n, std::int32_t count, double tMax);
Vector PolygonCenter(const host::PointObject& object, const host::Polygon& polygon);
VectorArray GoldenAngleDisc(std::int32_t count, double scale, double angle);
Vector HsvToRgb(double h, double s, double v);
void PrintSeparator();
IntArray LinspaceInt(std::int32_t a, std::int32_t b, std::int32_t count, bool includeEnd);
void ShuffleIndices(IntArray& values, std::int32_t seed);
void SortInts(IntArray& values);
VectorArray VertexNormals(const host::PolygonObject& object);
Vector RgbToHsv(double r, double g, double b);
IntArray LinspaceIntEx(std::int32_t a, std::int32_t b, std::int32_t count, bool includeEnd);

namespace testing {
// Forgets the cached table and batch record so a test can start again from "never looked up".
void ForgetShapeworksTable();
}  // namespace testing

}  // namespace shapeworks
