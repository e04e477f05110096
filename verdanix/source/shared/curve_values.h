// The curve seam of the builders: the values of a spline-data curve at many x.
//
// The host evaluates a curve at one x per call. Our stand-in host also offers `host::SplineData::EvaluateMany`
// (marked as a stand-in extension in `host/spline_data.h`), which gives the same bits faster. The builders
// evaluate rows of x through this seam only: it uses the batched call while the host offers it and
// otherwise evaluates x by x, with the same values.
#pragma once

#include <span>

#include "host/spline_data.h"
#include "shared/host_calls.h"

namespace verdanix {

// `curve.Evaluate` of every x into `r_values` (as many as both spans hold).
void CurveValues(const host::SplineData& curve, std::span<const double> x, std::span<double> r_values);

}  // namespace verdanix
