#include "host/draw.h"

namespace host {

void BaseDraw::SetMatrix(const Matrix& matrix) {
  matrix_ = matrix;
  ++matrixSets_;
}

void BaseDraw::SetPen(const Vector& colour) {
  pen_ = colour;
  pens_.push_back(colour);
}

void BaseDraw::DrawLine(const Vector& from, const Vector& to) { lines_.push_back({from, to, pen_}); }

}  // namespace host
