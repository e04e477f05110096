// Vectors, matrices and rotations shared by the host and every module.
#pragma once

#include <cmath>

#include "portable_math/portable_math.h"

namespace host {

// Three doubles: a position, direction, colour or triple of angles.
struct Vector {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  constexpr Vector() = default;
  constexpr Vector(double ax, double ay, double az) : x(ax), y(ay), z(az) {}

  constexpr Vector operator+(const Vector& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector operator-(const Vector& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector operator-() const { return {-x, -y, -z}; }
  constexpr Vector operator*(double s) const { return {x * s, y * s, z * s}; }
  constexpr Vector operator/(double s) const { return {x / s, y / s, z / s}; }
  constexpr Vector& operator+=(const Vector& o) { return *this = *this + o; }
  constexpr Vector& operator-=(const Vector& o) { return *this = *this - o; }
  constexpr Vector& operator*=(double s) { return *this = *this * s; }
  constexpr bool operator==(const Vector&) const = default;
};

constexpr Vector operator*(double s, const Vector& v) { return v * s; }
constexpr double Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vector Cross(const Vector& a, const Vector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(const Vector& v) { return std::sqrt(Dot(v, v)); }
// The unit vector of v; the zero vector stays zero.
inline Vector Normalize(const Vector& v) {
  const double len = Length(v);
  return len > 0.0 ? v / len : Vector{};
}

// An offset and three axes: p maps to offset + p.x*xAxis + p.y*yAxis + p.z*zAxis.
struct Matrix {
  Vector offset{0.0, 0.0, 0.0};
  Vector xAxis{1.0, 0.0, 0.0};
  Vector yAxis{0.0, 1.0, 0.0};
  Vector zAxis{0.0, 0.0, 1.0};

  constexpr bool operator==(const Matrix&) const = default;
};

// A point: offset plus the axes weighted by the point's coordinates.
constexpr Vector operator*(const Matrix& m, const Vector& p) {
  return m.offset + m.xAxis * p.x + m.yAxis * p.y + m.zAxis * p.z;
}
// A direction: the axes weighted, no offset.
constexpr Vector TransformDirection(const Matrix& m, const Vector& d) {
  return m.xAxis * d.x + m.yAxis * d.y + m.zAxis * d.z;
}
// The product a*b applies b first. Inlined wherever frames are chained, as the leaf frames are.
[[gnu::always_inline]] constexpr Matrix operator*(const Matrix& a, const Matrix& b) {
  return {a * b.offset, TransformDirection(a, b.xAxis), TransformDirection(a, b.yAxis), TransformDirection(a, b.zAxis)};
}

// Rotations with zero offset given the cosine c and sine s of their angle, for callers that already hold
// them; RotX(a) is RotXCosSin(cos a, sin a), and so on.
constexpr Matrix RotXCosSin(double c, double s) { return {{0, 0, 0}, {1, 0, 0}, {0, c, -s}, {0, s, c}}; }
constexpr Matrix RotYCosSin(double c, double s) { return {{0, 0, 0}, {c, 0, s}, {0, 1, 0}, {-s, 0, c}}; }
constexpr Matrix RotZCosSin(double c, double s) { return {{0, 0, 0}, {c, -s, 0}, {s, c, 0}, {0, 0, 1}}; }

// Rotations with zero offset, angle in radians; a frame F turns about its own axes by F*R.
inline Matrix RotX(double a) {
  const portable::SineCosine t = portable::SinCos(a);
  return RotXCosSin(t.cosine, t.sine);
}
inline Matrix RotY(double a) {
  const portable::SineCosine t = portable::SinCos(a);
  return RotYCosSin(t.cosine, t.sine);
}
inline Matrix RotZ(double a) {
  const portable::SineCosine t = portable::SinCos(a);
  return RotZCosSin(t.cosine, t.sine);
}

// A diagonal scale matrix with zero offset.
constexpr Matrix ScaleMatrix(const Vector& s) { return {{0, 0, 0}, {s.x, 0, 0}, {0, s.y, 0}, {0, 0, s.z}}; }

// The inverse of m: inverse * m maps every point back to itself. A matrix whose axes span no volume has
// no inverse; it gives the zero matrix.
Matrix Inverse(const Matrix& m);

// Rotation vectors (heading, pitch, bank in radians) in this host's rotation order 0: a vector is turned
// by the heading about Y first, then by the pitch about X, then by the bank about Z, so the matrix is
// RotZ(bank) * RotX(pitch) * RotY(heading). (0, 1, 0) turned by (a, a, a) is
// (cos a sin a, cos^2 a, -sin a).
Matrix HpbToMatrix(const Vector& hpb);
// The rotation vector of a matrix's axes (their lengths are ignored); the inverse of HpbToMatrix for
// pitches inside (-pi/2, pi/2).
Vector MatrixToHpb(const Matrix& m);

}  // namespace host
