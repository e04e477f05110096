// The profile curves the packs write into a generator after a preset.
#pragma once

#include <memory>

#include "host/spline_data.h"

namespace sylvanset {

// The knot flags of every knot a pack inserts.
inline constexpr std::int32_t kPackProfileKnotFlags = 5;

// A new spline value after the preparation every profile writer makes, which leaves it without knots;
// nullptr when the host cannot make one.
std::unique_ptr<host::SplineData> EmptyProfileCurve();
// Empties `curve` the same way.
void ClearProfileCurve(host::SplineData& curve);

}  // namespace sylvanset
