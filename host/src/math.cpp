#include "portable_math/portable_math.h"
#include "host/math.h"

#include <algorithm>

namespace host {

Matrix Inverse(const Matrix& m) {
  const Vector& a = m.xAxis;
  const Vector& b = m.yAxis;
  const Vector& c = m.zAxis;
  const double det = Dot(a, Cross(b, c));
  if (det == 0.0 || !std::isfinite(det)) return {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  // The rows of the inverse of the axis columns (a b c) are the cross products over the determinant.
  const Vector r0 = Cross(b, c) / det;
  const Vector r1 = Cross(c, a) / det;
  const Vector r2 = Cross(a, b) / det;
  Matrix inverse{{0, 0, 0}, {r0.x, r1.x, r2.x}, {r0.y, r1.y, r2.y}, {r0.z, r1.z, r2.z}};
  inverse.offset = -TransformDirection(inverse, m.offset);
  return inverse;
}

Matrix HpbToMatrix(const Vector& hpb) { return RotZ(hpb.z) * RotX(hpb.y) * RotY(hpb.x); }

Vector MatrixToHpb(const Matrix& m) {
  const Vector x = Normalize(m.xAxis);
  const Vector y = Normalize(m.yAxis);
  const Vector z = Normalize(m.zAxis);
  // Of RotZ(b) RotX(p) RotY(h): y axis (sin b cos p, cos b cos p, -sin p); x.z = cos p sin h; z.z = cos p cos h.
  const double pitch = portable::Asin(std::clamp(-y.z, -1.0, 1.0));
  const double bank = portable::Atan2(y.x, y.y);
  const double heading = portable::Atan2(x.z, z.z);
  return {heading, pitch, bank};
}

}  // namespace host
