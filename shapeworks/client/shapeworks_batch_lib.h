// A record the geometry library registers beside its function table: entries that take many inputs in
// one call and give, for each input, the bits the table's entry of the same name gives. It is this host's
// own addition (docs/host.md); a library without it offers the table alone, and the client side then
// calls the table's entry once per input.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/math.h"

namespace shapeworks {

constexpr std::int32_t SHAPEWORKS_BATCH_LIB_VERSION = 1;
constexpr std::int32_t SHAPEWORKS_BATCH_LIB_SIZE = 16;
constexpr std::int32_t ID_SHAPEWORKS_BATCH_LIBRARY = 1034621;

// r_frames[i] = MatrixFromDirection(directions[i], ups[i]) for every i < count.
using MatricesFromDirectionsFn = void (*)(const host::Vector* directions, const host::Vector* ups, std::int64_t count,
                                          host::Matrix* r_frames);

struct ShapeworksBatchLib {
  std::int32_t version;
  std::int32_t size;
  MatricesFromDirectionsFn MatricesFromDirections;
};

static_assert(sizeof(ShapeworksBatchLib) == SHAPEWORKS_BATCH_LIB_SIZE);
static_assert(offsetof(ShapeworksBatchLib, MatricesFromDirections) == 8);

}  // namespace shapeworks
