/*
 * Forwards plain function calls to a function table that another module registers with the host. A
 * wrapper passes the byte offset of its entry to Table, which returns the cached record if its
 * size covers that entry and otherwise goes through GetShapeworksTable to ServingLibrary and the
 * host lookup. The wrapper then tests the entry itself for null, since a record can be long enough
 * and still have an empty slot. The functions that take spans try a second, batch record first and
 * otherwise loop over the single-item wrappers. Calls share only the two cached pointers, so none
 * has to come before another.
 */
#include "shapeworks_client.h"

#include <algorithm>
#include <atomic>

#include "host/registry.h"
#include "shapeworks_batch_lib.h"

namespace shapeworks {
namespace {

// Null means "not found yet". Once set, later calls use the pointer without asking the host again,
// so the record must stay in place for as long as clients may call. Only ServingLibrary and
// ForgetShapeworksTable write it.
std::atomic<const ShapeworksLib*> gTable{nullptr};
// Cached apart from gTable because each record is looked up under its own id: one can be found
// while the other is not, and a missing batch record leaves the single-item calls working.
std::atomic<const ShapeworksBatchLib*> gBatch{nullptr};

// The library registered as `id` when it serves the entry at byte `offset`, else nullptr: looked up
// through the host until a lookup succeeds, then kept in `r_found`. An entry is served only when all of
// its bytes lie inside the library's declared size.
template <typename Library>
const Library* ServingLibrary(std::atomic<const Library*>& r_found, std::int32_t id, std::int32_t offset) {
  // Acquire pairs with the release store below: a thread that sees the pointer also sees the
  // record contents that were visible to the thread that stored it.
  const Library* library = r_found.load(std::memory_order_acquire);
  if (library == nullptr) {
    // Several threads may reach this lookup at once; there is no lock, and a later store replaces
    // an earlier one. The host's result is cast without a check, so `id` and Library must belong
    // to the same record.
    library = static_cast<const Library*>(host::FindLibrary(id));
    // A failed lookup is not remembered, so a library registered after the first call is still
    // picked up by a later one. Until then each call asks the host again.
    if (library == nullptr) return nullptr;
    r_found.store(library, std::memory_order_release);
  }
  // Tested on each call rather than once at lookup, because a record can serve early entries and
  // not later ones: with size 280, offset 272 passes (272 + 8 = 280) and offset 280 fails.
  // Widening to 64 bits first keeps offset + 8 from overflowing near the int32 maximum.
  if (offset < 0 || static_cast<std::int64_t>(offset) + 8 > library->size) return nullptr;
  return library;
}

// The batch record when it serves the entry at byte `offset`, else nullptr.
const ShapeworksBatchLib* Batch(std::int32_t offset) {
  return ServingLibrary(gBatch, ID_SHAPEWORKS_BATCH_LIBRARY, offset);
}

// GetShapeworksTable with its common case, a table already found that serves the entry, kept inside each
// client function: every call of the builders' inner loops passes here.
[[gnu::always_inline]] inline const ShapeworksLib* Table(std::int32_t offset) {
  const ShapeworksLib* table = gTable.load(std::memory_order_acquire);
  // The same test as in ServingLibrary, inverted; change both together. Failing it is not final:
  // GetShapeworksTable repeats the check, so a record too short for the entry takes the longer way
  // on each call and comes back as nullptr.
  if (table != nullptr && offset >= 0 && static_cast<std::int64_t>(offset) + 8 <= table->size) return table;
  return GetShapeworksTable(offset);
}

}  // namespace

const ShapeworksLib* GetShapeworksTable(std::int32_t offset) {
  // Fills the same gTable that Table reads, so one successful lookup here lets later wrapper calls
  // take the short path.
  return ServingLibrary(gTable, ID_SHAPEWORKS_LIBRARY, offset);
}

bool IsNot42(std::int32_t value, std::string text) {
  // The offset given to Table and the member called below must name the same entry. A mismatch
  // would still compile, but the size test would then vouch for a different slot.
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, IsNot42));
  // The order matters: lib->IsNot42 may be read only after Table has confirmed that the slot lies
  // inside the record.
  if (lib == nullptr || lib->IsNot42 == nullptr) return false;
  // `text` is the wrapper's own copy, so it can be moved into the entry's by-value parameter
  // instead of being copied a second time.
  return lib->IsNot42(value, std::move(text));
}

std::int32_t MaxInt(const IntArray& values) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, MaxInt));
  // The result alone does not tell a missing library from a real maximum of 0, and for {-3, -5}
  // the fallback is larger than every element.
  if (lib == nullptr || lib->MaxInt == nullptr) return 0;
  return lib->MaxInt(values);
}

double Lerp(double a, double b, double t) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, Lerp));
  // The fallback is 0.0 and not `a`: Lerp(5, 9, 0) gives 0 while the entry is unavailable.
  if (lib == nullptr || lib->Lerp == nullptr) return 0.0;
  return lib->Lerp(a, b, t);
}

Vector LerpVector(Vector a, Vector b, double t) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, LerpVector));
  if (lib == nullptr || lib->LerpVector == nullptr) return Vector{};
  return lib->LerpVector(a, b, t);
}

FloatArray LinspaceFloat(double a, double b, std::int32_t count) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, LinspaceFloat));
  if (lib == nullptr || lib->LinspaceFloat == nullptr) return FloatArray{};
  return lib->LinspaceFloat(a, b, count);
}

VectorArray LinspaceVector(Vector a, Vector b, std::int32_t count) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, LinspaceVector));
  if (lib == nullptr || lib->LinspaceVector == nullptr) return VectorArray{};
  return lib->LinspaceVector(a, b, count);
}

VectorArray LinspaceVectorEx(Vector a, Vector b, std::int32_t count, bool includeEnd, bool midpointWhenSingle) {
  // LinspaceVectorExEach in shapeworks_spacing.h walks the same points without an array. For count
  // 5 from x = 0 to x = 10 the divisor is 4 with includeEnd (0, 2.5, 5, 7.5, 10) and 5 without (0,
  // 2, 4, 6, 8). By that rule a count of 1 or less still gives one point.
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, LinspaceVectorEx));
  if (lib == nullptr || lib->LinspaceVectorEx == nullptr) return VectorArray{};
  return lib->LinspaceVectorEx(a, b, count, includeEnd, midpointWhenSingle);
}

Matrix BlendMatrix(Matrix a, Matrix b, double t) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, BlendMatrix));
  if (lib == nullptr || lib->BlendMatrix == nullptr) return Matrix{};
  return lib->BlendMatrix(a, b, t);
}

void PrintVector(Vector v) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, PrintVector));
  // With no result to hand back, the test is turned round: the call is made only if the entry is
  // there, and otherwise the function just ends.
  if (lib != nullptr && lib->PrintVector != nullptr) lib->PrintVector(v);
}

void PrintVectorArray(const VectorArray& values) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, PrintVectorArray));
  if (lib != nullptr && lib->PrintVectorArray != nullptr) lib->PrintVectorArray(values);
}

void PrintFloatArray(const FloatArray& values) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, PrintFloatArray));
  if (lib != nullptr && lib->PrintFloatArray != nullptr) lib->PrintFloatArray(values);
}

void PrintIntArray(const IntArray& values) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, PrintIntArray));
  if (lib != nullptr && lib->PrintIntArray != nullptr) lib->PrintIntArray(values);
}

FloatArray SegmentFractions(double progress, std::int32_t count) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, SegmentFractions));
  if (lib == nullptr || lib->SegmentFractions == nullptr) return FloatArray{};
  return lib->SegmentFractions(progress, count);
}

FloatArray PowerRamp(double base, std::int32_t count, double power, double steps) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, PowerRamp));
  if (lib == nullptr || lib->PowerRamp == nullptr) return FloatArray{};
  return lib->PowerRamp(base, count, power, steps);
}

double MapRangeClamped(double value, double inMin, double inMax, double outMin, double outMax) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, MapRangeClamped));
  // The fallback ignores the output range: with outMin 1 and outMax 2 a caller can still receive
  // 0, which matters if it divides by the result.
  if (lib == nullptr || lib->MapRangeClamped == nullptr) return 0.0;
  return lib->MapRangeClamped(value, inMin, inMax, outMin, outMax);
}

VectorArray PolylineDirections(const VectorArray& points) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, PolylineDirections));
  if (lib == nullptr || lib->PolylineDirections == nullptr) return VectorArray{};
  return lib->PolylineDirections(points);
}

VectorArray PolylineDirectionsBack(const VectorArray& points) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, PolylineDirectionsBack));
  if (lib == nullptr || lib->PolylineDirectionsBack == nullptr) return VectorArray{};
  return lib->PolylineDirectionsBack(points);
}

double DegreesToRadians(double degrees) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, DegreesToRadians));
  if (lib == nullptr || lib->DegreesToRadians == nullptr) return 0.0;
  return lib->DegreesToRadians(degrees);
}

VectorArray OrientPoints(const VectorArray& points, Vector direction, Vector up) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, OrientPoints));
  if (lib == nullptr || lib->OrientPoints == nullptr) return VectorArray{};
  return lib->OrientPoints(points, direction, up);
}

Matrix MatrixFromDirection(Vector direction, Vector up) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, MatrixFromDirection));
  // The identity does not depend on `direction`. MatricesFromDirections passes it on unchanged for
  // each frame when it has to loop over this function.
  if (lib == nullptr || lib->MatrixFromDirection == nullptr) return Matrix{};
  return lib->MatrixFromDirection(direction, up);
}

void MatricesFromDirections(std::span<const Vector> directions, std::span<const Vector> ups,
                            std::span<Matrix> r_frames) {
  // The shortest span sets the count: sizes 5, 4 and 6 give 4 frames, and r_frames[4] and
  // r_frames[5] keep their old values.
  const std::size_t count = std::min({directions.size(), ups.size(), r_frames.size()});
  if (count == 0) return;
  const ShapeworksBatchLib* batch = Batch(offsetof(ShapeworksBatchLib, MatricesFromDirections));
  if (batch != nullptr && batch->MatricesFromDirections != nullptr) {
    batch->MatricesFromDirections(directions.data(), ups.data(), static_cast<std::int64_t>(count), r_frames.data());
    return;
  }
  // Unlike the sweeps below, this path reports no failure: without the library the first `count`
  // frames are filled with the identity.
  for (std::size_t i = 0; i < count; ++i) r_frames[i] = MatrixFromDirection(directions[i], ups[i]);
}

VectorArray RingSweep(const VectorArray& path, std::int32_t N, double radius, double taperAmount, double taperExponent,
                      double frameBlend) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, RingSweep));
  if (lib == nullptr || lib->RingSweep == nullptr) return VectorArray{};
  return lib->RingSweep(path, N, radius, taperAmount, taperExponent, frameBlend);
}

VectorArray RingSweepB(const VectorArray& path, std::int32_t N, double radius, double taperAmount, double taperExponent,
                       double frameBlend, double frameAngle) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, RingSweepB));
  if (lib == nullptr || lib->RingSweepB == nullptr) return VectorArray{};
  return lib->RingSweepB(path, N, radius, taperAmount, taperExponent, frameBlend, frameAngle);
}

bool RingSweepsB(std::span<const Vector> paths, std::int32_t n, std::int32_t N, double radius, double taperAmount,
                 double taperExponent, double frameBlend, double frameAngle, std::span<Vector> r_points) {
  // Must come before the divisions and casts below: n = 0 would divide by zero, and a negative
  // value would turn into a huge size_t.
  if (n < 1 || N < 0) return false;
  // Whole paths only: 10 points with n = 4 give 2 paths, and the last 2 points are ignored.
  const std::size_t count = paths.size() / static_cast<std::size_t>(n);
  const std::size_t perPath = (static_cast<std::size_t>(n) + 1) * static_cast<std::size_t>(N);
  if (count == 0) return true;
  // Dividing avoids the product count * perPath, which could overflow. With n = 4 and N = 8 a path
  // takes 5 * 8 = 40 points, so 2 paths need 80; 79 / 40 = 1 is too few. The max keeps N = 0 from
  // dividing by zero.
  if (r_points.size() / std::max<std::size_t>(perPath, 1) < count) return false;
  const ShapeworksBatchLib* batch = Batch(offsetof(ShapeworksBatchLib, RingSweepsB));
  if (batch != nullptr && batch->RingSweepsB != nullptr) {
    return batch->RingSweepsB(paths.data(), n, static_cast<std::int64_t>(count), N, radius, taperAmount, taperExponent,
                              frameBlend, frameAngle, r_points.data());
  }
  VectorArray path;
  for (std::size_t t = 0; t < count; ++t) {
    // One array serves all paths, so it is emptied first; otherwise the second sweep would also
    // run through the points of the first path.
    path.Clear();
    for (const Vector& p : paths.subspan(t * static_cast<std::size_t>(n), static_cast<std::size_t>(n))) {
      if (!path.Append(p)) return false;
    }
    const VectorArray rings = RingSweepB(path, N, radius, taperAmount, taperExponent, frameBlend, frameAngle);
    // An unavailable RingSweepB shows up here as an empty array. With N = 0 an empty array would
    // match perPath, so that case is refused separately. The check also keeps the copy below
    // within the room measured above.
    if (static_cast<std::size_t>(rings.Count()) != perPath || perPath == 0) return false;
    std::copy(rings.begin(), rings.end(), r_points.begin() + static_cast<std::ptrdiff_t>(t * perPath));
  }
  return true;
}

VectorArray RingSweepCapped(const VectorArray& path, std::int32_t N, double radius, const FloatArray& profile,
                            double reserved1, bool shapeOn, const VectorArray& shape, double shapeFadeExponent,
                            double twist, double twistScale, std::int32_t reserved2, double reserved3, double reserved4,
                            std::int32_t ribCount, double ribDepth, double ribFadeExponent, double sectionAngle,
                            bool sideAxisZ) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, RingSweepCapped));
  if (lib == nullptr || lib->RingSweepCapped == nullptr) return VectorArray{};
  // Many neighbouring parameters are doubles, so two swapped arguments would still compile; keep
  // this order equal to RingSweepCappedFn, the reserved ones included.
  return lib->RingSweepCapped(path, N, radius, profile, reserved1, shapeOn, shape, shapeFadeExponent, twist, twistScale,
                              reserved2, reserved3, reserved4, ribCount, ribDepth, ribFadeExponent, sectionAngle,
                              sideAxisZ);
}

VectorArray ArcSweep(const VectorArray& spine, std::int32_t N, double width, const FloatArray& profile,
                     double foldAngle, double fadeStart, double fadeEnd, double tipFactor, Matrix frame,
                     double sectionAngle, double profileAmount, bool centre) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, ArcSweep));
  if (lib == nullptr || lib->ArcSweep == nullptr) return VectorArray{};
  return lib->ArcSweep(spine, N, width, profile, foldAngle, fadeStart, fadeEnd, tipFactor, frame, sectionAngle,
                       profileAmount, centre);
}

bool ArcSweeps(const ArcStripArguments& shared, std::span<const Vector> spines, std::span<const double> widths,
               std::span<const Matrix> frames, Vector* r_points) {
  const std::size_t count = frames.size();
  const std::int64_t R = shared.spinePoints;
  // `frames` sets the number of strips; widths and spines may be longer but not shorter. These
  // tests come before the empty case, so a negative spinePoints or a null profile gives false even
  // for zero strips. The room behind r_points cannot be tested, as it is a bare pointer.
  if (R < 0 || shared.profile == nullptr || widths.size() < count ||
      spines.size() < count * static_cast<std::size_t>(R))
    return false;
  if (count == 0) return true;
  const ShapeworksBatchLib* batch = Batch(offsetof(ShapeworksBatchLib, ArcSweeps));
  if (batch != nullptr && batch->ArcSweeps != nullptr) {
    return batch->ArcSweeps(shared, spines.data(), widths.data(), frames.data(), static_cast<std::int64_t>(count),
                            r_points);
  }
  VectorArray spine;
  // Sized once, since every strip has R points and the copy in the loop overwrites all of them.
  if (!spine.Resize(R)) return false;
  const std::int64_t points = R * shared.N;
  for (std::size_t i = 0; i < count; ++i) {
    std::copy_n(spines.begin() + static_cast<std::ptrdiff_t>(i * static_cast<std::size_t>(R)), R, spine.Span().begin());
    const VectorArray grid = ArcSweep(spine, shared.N, widths[i], *shared.profile, shared.foldAngle, shared.fadeStart,
                                      shared.fadeEnd, shared.tipFactor, frames[i], shared.sectionAngle,
                                      shared.profileAmount, shared.centre);
    // Catches both an unavailable ArcSweep, which gives an empty grid, and R or N of 0, where an
    // empty grid would otherwise count as a match.
    if (points < 1 || grid.Count() != points) return false;
    // Strips are packed without gaps: with R = 6 and N = 4 each takes 24 points, and strip 2
    // starts at point 48.
    std::copy_n(grid.Data(), points, r_points + static_cast<std::int64_t>(i) * points);
  }
  return true;
}

VectorArray SampleSpline(const host::SplineObject& spline, std::int32_t n, std::int32_t count, double tMax) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, SampleSpline));
  if (lib == nullptr || lib->SampleSpline == nullptr) return VectorArray{};
  return lib->SampleSpline(spline, n, count, tMax);
}

Vector PolygonCenter(const host::PointObject& object, const host::Polygon& polygon) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, PolygonCenter));
  if (lib == nullptr || lib->PolygonCenter == nullptr) return Vector{};
  return lib->PolygonCenter(object, polygon);
}

VectorArray GoldenAngleDisc(std::int32_t count, double scale, double angle) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, GoldenAngleDisc));
  if (lib == nullptr || lib->GoldenAngleDisc == nullptr) return VectorArray{};
  return lib->GoldenAngleDisc(count, scale, angle);
}

Vector HsvToRgb(double h, double s, double v) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, HsvToRgb));
  if (lib == nullptr || lib->HsvToRgb == nullptr) return Vector{};
  return lib->HsvToRgb(h, s, v);
}

void PrintSeparator() {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, PrintSeparator));
  if (lib != nullptr && lib->PrintSeparator != nullptr) lib->PrintSeparator();
}

IntArray LinspaceInt(std::int32_t a, std::int32_t b, std::int32_t count, bool includeEnd) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, LinspaceInt));
  if (lib == nullptr || lib->LinspaceInt == nullptr) return IntArray{};
  return lib->LinspaceInt(a, b, count, includeEnd);
}

void ShuffleIndices(IntArray& values, std::int32_t seed) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, ShuffleIndices));
  // Works on the caller's array in place, so nothing tells the caller whether the shuffle took
  // place.
  if (lib != nullptr && lib->ShuffleIndices != nullptr) lib->ShuffleIndices(values, seed);
}

void SortInts(IntArray& values) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, SortInts));
  // A caller that goes on to rely on ascending order, for a binary search for example, gets no
  // sign that the array was left as it was.
  if (lib != nullptr && lib->SortInts != nullptr) lib->SortInts(values);
}

VectorArray VertexNormals(const host::PolygonObject& object) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, VertexNormals));
  if (lib == nullptr || lib->VertexNormals == nullptr) return VectorArray{};
  return lib->VertexNormals(object);
}

Vector RgbToHsv(double r, double g, double b) {
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, RgbToHsv));
  if (lib == nullptr || lib->RgbToHsv == nullptr) return Vector{};
  return lib->RgbToHsv(r, g, b);
}

IntArray LinspaceIntEx(std::int32_t a, std::int32_t b, std::int32_t count, bool includeEnd) {
  // The last slot of the table, at offset 280, so it needs the full size of 288. A record of size
  // 280 gives an empty array here while LinspaceInt, at offset 240, still works.
  const ShapeworksLib* lib = Table(offsetof(ShapeworksLib, LinspaceIntEx));
  if (lib == nullptr || lib->LinspaceIntEx == nullptr) return IntArray{};
  return lib->LinspaceIntEx(a, b, count, includeEnd);
}

namespace testing {
void ForgetShapeworksTable() {
  // Both pointers are cleared so that the next call of either kind asks the host again. A call
  // already running keeps the pointer it has loaded.
  gTable.store(nullptr);
  gBatch.store(nullptr);
}
}  // namespace testing

}  // namespace shapeworks
