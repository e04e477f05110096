/*
 * Records drawing calls in lists: lines and handles are stored with the pen set last, while matrix
 * sets are counted and pens logged.
 */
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

void BaseDraw::DrawHandle(const Vector& point, std::int32_t sizeClass, std::int32_t flags) {
  handles_.push_back({point, pen_, sizeClass, flags});
}

}  // namespace host
