// Viewport drawing: the view a plug-in object draws its preview into. This host has no screen, so the
// view records what it is told (the drawing matrix, pen colours and lines) and a test reads it back.
#pragma once

#include <cstdint>
#include <vector>

#include "host/math.h"

namespace host {

// Draw passes of the viewport; an object's preview normally draws in the object pass.
constexpr std::int32_t HOST_DRAW_PASS_OBJECT = 2;
// Results of a draw operation.
constexpr std::int32_t HOST_DRAW_RESULT_DRAWN = 1;
constexpr std::int32_t HOST_DRAW_RESULT_SKIP = 2;

struct DrawnLine {
  Vector from;
  Vector to;
  Vector colour;  // the pen when the line was drawn
};

// A handle marker: a small square the view draws at a point.
struct DrawnHandle {
  Vector point;
  Vector colour;  // the pen when the marker was drawn
  std::int32_t sizeClass = 0;
  std::int32_t flags = 0;
};

class BaseDraw {
 public:
  // Points of later lines are in the space of `matrix`.
  void SetMatrix(const Matrix& matrix);
  void SetPen(const Vector& colour);
  void DrawLine(const Vector& from, const Vector& to);
  // A handle marker at `point` of size class `sizeClass` (0 small, 1 medium, 2 large) with drawing flags.
  void DrawHandle(const Vector& point, std::int32_t sizeClass, std::int32_t flags);

  const Matrix& DrawingMatrix() const { return matrix_; }
  int MatrixSetCount() const { return matrixSets_; }
  const std::vector<Vector>& Pens() const { return pens_; }
  const std::vector<DrawnLine>& Lines() const { return lines_; }
  const std::vector<DrawnHandle>& Handles() const { return handles_; }

 private:
  Matrix matrix_;
  int matrixSets_ = 0;
  Vector pen_;
  std::vector<Vector> pens_;
  std::vector<DrawnLine> lines_;
  std::vector<DrawnHandle> handles_;
};

// What the view knows about the object being drawn.
class DrawContext {
 public:
  explicit DrawContext(const Matrix& globalMatrix) : globalMatrix_(globalMatrix) {}
  const Matrix& GetMg() const { return globalMatrix_; }

 private:
  Matrix globalMatrix_;
};

}  // namespace host
