// Spline samples, surface points and normals. SampleSpline reaches LerpVector and GoldenAngleDisc
// reaches DegreesToRadians through the client side, like every caller of the table.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "host/array.h"
#include "host/lanes/compiled_for.h"
#include "host/lanes/processor.h"
#include "portable_math/portable_math.h"
#include "ops.h"
#include "ops_util.h"
#include "shapeworks_client.h"

namespace shapeworks::ops {

VectorArray SampleSpline(const host::SplineObject& spline, std::int32_t n, std::int32_t count, double tMax) {
  VectorArray result;
  // Mended: fewer than two samples would divide by count - 1 <= 0 and leave no span to interpolate.
  if (n <= 0 || count < 2) return result;

  // 1. Samples along segment 0.
  VectorArray S;
  FloatArray cum;
  if (!S.Resize(count) || !cum.Resize(count)) return result;
  for (std::int32_t i = 0; i < count; ++i) {
    const double t = detail::SingleQuotient(i, count - 1) * tMax;
    S[i] = spline.GetSplinePoint(t, 0);
  }
  // 2. Cumulative lengths; the total is their sum from 0 in order.
  cum[0] = 0.0;
  double total = 0.0;
  for (std::int32_t i = 0; i + 1 < count; ++i) {
    const double length = host::Length(S[i + 1] - S[i]);
    total = total + length;
    cum[i + 1] = cum[i] + length;
  }

  // 3.-4. Evenly spaced targets, each interpolated on the span that reaches it.
  detail::ReserveFor(result, n);
  for (std::int32_t k = 0; k < n; ++k) {
    // Mended: n = 1 would divide 0 by 0; its single target is the start, 0.
    const double g =
        n == 1 ? 0.0 : (static_cast<double>(static_cast<float>(k)) * total) / static_cast<double>(n - 1);
    std::int32_t off = count - 1;
    for (std::int32_t i = 0; i < count; ++i) {
      if (cum[i] >= g) {
        off = i;
        break;
      }
    }
    const std::int32_t hi = off == 0 ? 1 : off;
    const std::int32_t lo = off - 1 > 0 ? off - 1 : 0;
    const double span = cum[hi] - cum[lo];
    // Mended: a zero-length span (coinciding samples) would give 0/0; its weight is 0.
    const double weight = span == 0.0 ? 0.0 : (g - cum[lo]) / span;
    if (!result.Append(shapeworks::LerpVector(S[lo], S[hi], weight))) break;
  }
  return result;
}

Vector PolygonCenter(const host::PointObject& object, const host::Polygon& polygon) {
  std::int32_t indices[4] = {polygon.a, polygon.b, polygon.c, polygon.d};
  const int used = polygon.d != polygon.c ? 4 : 3;
  const std::int32_t pointCount = object.GetPointCount();
  Vector sum{};
  for (int i = 0; i < used; ++i) {
    // Mended: a corner outside the object's points would be read out of bounds.
    if (indices[i] < 0 || indices[i] >= pointCount) return Vector{};
    const Vector* points = object.GetPointR();
    sum = sum + points[indices[i]];
  }
  return sum / static_cast<double>(used);
}

VectorArray GoldenAngleDisc(std::int32_t count, double scale, double angle) {
  VectorArray result;
  if (count <= 0) return result;
  const double c = 0.01 / static_cast<double>(count);
  const Matrix turn = host::RotY(shapeworks::DegreesToRadians(angle));
  detail::ReserveFor(result, count);
  for (std::int32_t i = 0; i < count; ++i) {
    const double y = static_cast<double>(i) * c - 1.0 + c * 0.5;
    // y squared as the correctly rounded product: a power call is folded into this product by an optimising
    // build but stays a library call (one unit in the last place apart) in a debug build, and 1 - y*y
    // cancels so strongly that the difference grows to dozens of units in r.
    const double r = std::sqrt(1.0 - y * y);
    const double phi = shapeworks::DegreesToRadians(static_cast<double>(i) * 137.508);
    const portable::SineCosine around = portable::SinCos(phi);
    const Vector p{around.cosine * (r * 100.0) * scale, 0.0, around.sine * (r * 100.0) * scale};
    if (!result.Append(turn * p)) break;
  }
  return result;
}

namespace {

// The face normals are computed a block of polygons at a time, laid out component by component: the
// corners a, b, c and d (a triangle's d is its a) in, the normals out. The loop over a block's lanes
// becomes vector operations where the processor has them, each lane doing the scalar operations of one
// face in their order; the square roots and divisions are most of the work and cost as much a lane in
// vectors of four lanes as in wider ones, and a block of several vectors lets their chains overlap.
constexpr int kFaceLanes = 16;
constexpr int kFaceLaneStep = 4;
struct FaceBlock {
  double in[12][kFaceLanes];
  double out[3][kFaceLanes];
};

[[gnu::always_inline]] inline void FaceNormalsInLanes(FaceBlock& r_block, int used) {
  for (int i = 0; i < used; ++i) {
    const double(&in)[12][kFaceLanes] = r_block.in;
    const Vector A{in[0][i], in[1][i], in[2][i]};
    const Vector B{in[3][i], in[4][i], in[5][i]};
    const Vector C{in[6][i], in[7][i], in[8][i]};
    const Vector D{in[9][i], in[10][i], in[11][i]};
    Vector f = host::Cross(B - D, C - A);
    f = detail::NormaliseByReciprocal(f);
    f = detail::NormaliseByReciprocal(f);
    r_block.out[0][i] = f.x;
    r_block.out[1][i] = f.y;
    r_block.out[2][i] = f.z;
  }
}

// The first `used` lanes of the block (a multiple of kFaceLaneStep), in four-lane vectors where the
// processor has them, else the plain build.
[[gnu::noinline]] void FaceNormalsOfBlock(FaceBlock& r_block, int used) {
  if (host::lanes::Runs(host::lanes::kFour)) {
    host::lanes::CompiledForFour<FaceNormalsInLanes>(r_block, used);
  } else {
    FaceNormalsInLanes(r_block, used);
  }
}

// DistinctCorners, with the usual quadrangle of four different corners first.
int DistinctCornersOf(const host::Polygon& p, std::int32_t (&r_corners)[4]) {
  if (p.a != p.b && p.a != p.c && p.a != p.d && p.b != p.c && p.b != p.d && p.c != p.d) {
    r_corners[0] = p.a;
    r_corners[1] = p.b;
    r_corners[2] = p.c;
    r_corners[3] = p.d;
    return 4;
  }
  return detail::DistinctCorners(p, r_corners);
}

// Each sum of face normals made the normalised mean of its `faces[i]` faces, (0, 1, 0) without any; one
// point a lane, each doing the scalar operations in their order.
[[gnu::always_inline]] inline void MeanNormalsInLanes(Vector* r_normals, const std::int32_t* faces, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t used = faces[i];
    const Vector unit = detail::NormaliseByReciprocal(r_normals[i] * (1.0 / static_cast<double>(used)));
    // The choice for a point without faces as bit masks: written as a choice, the loop keeps a branch
    // and runs one point at a time.
    const std::uint64_t keep = used == 0 ? 0 : ~std::uint64_t{0};
    const auto kept = [keep](double value, double otherwise) {
      return std::bit_cast<double>((std::bit_cast<std::uint64_t>(value) & keep) |
                                   (std::bit_cast<std::uint64_t>(otherwise) & ~keep));
    };
    r_normals[i] = {kept(unit.x, 0.0), kept(unit.y, 1.0), kept(unit.z, 0.0)};
  }
}

[[gnu::noinline]] void MeanNormals(Vector* r_normals, const std::int32_t* faces, std::int32_t n) {
  if (host::lanes::Runs(host::lanes::kFour)) {
    host::lanes::CompiledForFour<MeanNormalsInLanes>(r_normals, faces, n);
  } else {
    MeanNormalsInLanes(r_normals, faces, n);
  }
}

}  // namespace

// One pass over the polygons: each face normal is computed once and added to the sums of its distinct
// corners. The polygons are visited in ascending order, so every point sums its faces in the order of the
// host's adjacency lists (ascending polygon index), and the bits are those of a walk over that adjacency.
VectorArray VertexNormals(const host::PolygonObject& object) {
  VectorArray result;
  const std::int32_t n = object.GetPointCount();
  if (!result.Resize(n)) return result;  // the sums start at zero
  const Vector* points = object.GetPointR();
  const host::Polygon* polygons = object.GetPolygonR();
  const std::int32_t polygonCount = object.GetPolygonCount();
  // Zeroes every normal: what a mesh whose adjacency cannot be built gets.
  const auto zeroNormals = [&] {
    for (std::int32_t i = 0; i < n; ++i) result[i] = {};
  };
  if (polygonCount < 0 || (polygons == nullptr && polygonCount > 0)) {
    zeroNormals();
    return result;
  }
  // How many polygons use each point: a host array, whose block the host keeps for the next call (a
  // system vector's fresh pages were cleared on every call).
  host::IntArray faces;
  if (!faces.Resize(n)) {
    zeroNormals();
    return result;
  }
  FaceBlock block;
  std::int32_t blockCorners[kFaceLanes][4];  // each polygon's distinct corners, and how many
  int blockDistinct[kFaceLanes];
  for (std::int32_t first = 0; first < polygonCount; first += kFaceLanes) {
    const int count = static_cast<int>(std::min<std::int32_t>(kFaceLanes, polygonCount - first));
    const int used = (count + kFaceLaneStep - 1) / kFaceLaneStep * kFaceLaneStep;
    for (int k = 0; k < used; ++k) {
      if (k >= count) {
        // The lanes past the last polygon work on zero corners and are not read back.
        for (double(&component)[kFaceLanes] : block.in) component[k] = 0.0;
        continue;
      }
      const host::Polygon& p = polygons[first + k];
      std::int32_t(&corners)[4] = blockCorners[k];
      const int distinct = blockDistinct[k] = DistinctCornersOf(p, corners);
      for (int c = 0; c < distinct; ++c) {
        if (corners[c] >= 0 && corners[c] < n) continue;
        zeroNormals();
        return result;
      }
      const Vector& a = points[p.a];
      const Vector* corner[4] = {&a, &points[p.b], &points[p.c], p.IsTriangle() ? &a : &points[p.d]};
      for (int c = 0; c < 4; ++c) {
        block.in[3 * c][k] = corner[c]->x;
        block.in[3 * c + 1][k] = corner[c]->y;
        block.in[3 * c + 2][k] = corner[c]->z;
      }
    }
    FaceNormalsOfBlock(block, used);
    for (int k = 0; k < count; ++k) {
      const Vector f{block.out[0][k], block.out[1][k], block.out[2][k]};
      for (int c = 0; c < blockDistinct[k]; ++c) {
        const std::int32_t corner = blockCorners[k][c];
        result[corner] = result[corner] + f;
        ++faces[corner];
      }
    }
  }
  MeanNormals(result.Data(), faces.Data(), n);
  return result;
}

}  // namespace shapeworks::ops
