#include "scatter/scatter_defaults.h"

#include "scatter/scatter_params.h"

namespace verdanix {
namespace {

using enum ScatterValueType;

// One row per written value, in write order. Settings that are not listed start with the host's empty
// value (0, off, the zero vector, an empty link or list).
constexpr ScatterDefault kDefaults[] = {
    {ID_DATA_VERSION, kInt32, {DATA_VERSION, 0.0, 0.0}},
    {SCATTER_COUNT, kInt32, {100.0, 0.0, 0.0}},
    {SCATTER_SEED, kInt32, {1234.0, 0.0, 0.0}},
    {SCATTER_SHOW_PREVIEW, kBool, {1.0, 0.0, 0.0}},
    {SCATTER_PREVIEW_ALWAYS, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_NOISE_SCALE, kFloat, {100.0, 0.0, 0.0}},
    {SCATTER_VIEW_THRESHOLD, kFloat, {0.5, 0.0, 0.0}},
    {SCATTER_HEIGHT_LIMIT_USE_Y, kBool, {1.0, 0.0, 0.0}},
    {SCATTER_VIEW_OBJECT_CULL, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_SLOPE_LIMIT, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_SLOPE_LIMIT_INVERT, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_HEIGHT_LIMIT, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_HEIGHT_LIMIT_INVERT, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_SLOPE_LIMIT_ANGLE, kFloat, {30.0, 0.0, 0.0}},
    {SCATTER_HEIGHT_LIMIT_VALUE, kFloat, {100.0, 0.0, 0.0}},
    {SCATTER_RESERVED_10052, kFloat, {0.25, 0.0, 0.0}},
    {SCATTER_RESERVED_10053, kFloat, {0.5, 0.0, 0.0}},
    {SCATTER_NOISE_MASK_THRESHOLD, kFloat, {0.0, 0.0, 0.0}},
    {SCATTER_GROW_STEPS, kInt32, {100.0, 0.0, 0.0}},
    {SCATTER_GROW, kFloat, {1.0, 0.0, 0.0}},
    {SCATTER_GROW_POWER, kFloat, {25.0, 0.0, 0.0}},
    {SCATTER_GROW_RAMP, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_SCALE, kFloat, {1.0, 0.0, 0.0}},
    {SCATTER_VERTEX_MAP_THRESHOLD, kFloat, {0.5, 0.0, 0.0}},
    {SCATTER_DISTRIBUTION_MODE, kInt32, {10076.0, 0.0, 0.0}},
    {SCATTER_RENDER_MULTIPLIER, kInt32, {1.0, 0.0, 0.0}},
    {SCATTER_NOISE_OFFSET, kFloat, {0.0, 0.0, 0.0}},
    {SCATTER_OBJECT_LIST_SPACING, kFloat, {100.0, 0.0, 0.0}},
    {SCATTER_OBJECT_LIST_UNIFORM, kBool, {1.0, 0.0, 0.0}},
    {SCATTER_RESERVED_10084, kInt32, {1.0, 0.0, 0.0}},
    {SCATTER_USE_OBJECT_LIST, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_ALIGN_AXIS, kInt32, {2.0, 0.0, 0.0}},
    {SCATTER_NOISE_MASK_SCALE, kFloat, {100.0, 0.0, 0.0}},
    {SCATTER_SCALE_VARIATION_POSITIVE, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_RESERVED_10104, kBool, {1.0, 0.0, 0.0}},
    {SCATTER_CHILD_NOISE_AMOUNT, kFloat, {0.0, 0.0, 0.0}},
    {SCATTER_CHILD_DETAIL_AMOUNT, kFloat, {0.0, 0.0, 0.0}},
    {SCATTER_RESERVED_10107, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_CHILD_DISTANCE_MIN, kFloat, {100.0, 0.0, 0.0}},
    {SCATTER_CHILD_DISTANCE_MAX, kFloat, {1000.0, 0.0, 0.0}},
    {SCATTER_CHILD_MODE, kInt32, {10126.0, 0.0, 0.0}},
    {SCATTER_CHILD_LINEAR_REPEAT, kFloat, {1.0, 0.0, 0.0}},
    {SCATTER_CHILD_NOISE_OFFSET, kFloat, {100.0, 0.0, 0.0}},
    {SCATTER_CHILD_NOISE_SCALE, kFloat, {10.0, 0.0, 0.0}},
    {SCATTER_NOISE_OCTAVES, kFloat, {3.0, 0.0, 0.0}},
    {SCATTER_CHILD_NOISE_DETAIL, kFloat, {10.0, 0.0, 0.0}},
    {SCATTER_RESERVED_10121, kBool, {1.0, 0.0, 0.0}},
    {SCATTER_TOGGLE_BUTTON, kBool, {1.0, 0.0, 0.0}},
    {SCATTER_REFERENCE_DISTANCE_MAX, kFloat, {500.0, 0.0, 0.0}},
    {SCATTER_DISTRIBUTION_DENSITY, kFloat, {1.0, 0.0, 0.0}},
    {SCATTER_VERTEX_MAP_SCALE_FALLOFF, kFloat, {0.0, 0.0, 0.0}},
    {SCATTER_REFERENCE_SCALE_FALLOFF, kFloat, {0.0, 0.0, 0.0}},
    {SCATTER_REFERENCE_FALLOFF_START, kFloat, {0.0, 0.0, 0.0}},
    {SCATTER_REFERENCE_FALLOFF_END, kFloat, {500.0, 0.0, 0.0}},
    {SCATTER_NOISE_MASK, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_DISPLAY_COLOR, kVector, {100.0 / 255.0, 140.0 / 255.0, 40.0 / 255.0}},
    {SCATTER_CHILD_RADIAL_PERIOD, kFloat, {10.0, 0.0, 0.0}},
    {SCATTER_NOISE_MASK_SCALE_FALLOFF, kFloat, {0.0, 0.0, 0.0}},
    {SCATTER_CHILD_BLEND, kFloat, {0.0, 0.0, 0.0}},
    {SCATTER_CHILD_BLEND_TARGET, kFloat, {0.0, 0.0, 0.0}},
    {SCATTER_NORMALS_GLOBAL, kBool, {1.0, 0.0, 0.0}},
    {SCATTER_OBJECT_LIST_ALIGN_AXIS, kInt32, {1.0, 0.0, 0.0}},
    {SCATTER_OBJECT_LIST_GLOBAL, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_SCALE_Y_ONLY, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_ROTATION_VARIATION_Y, kFloat, {500.0, 0.0, 0.0}},
    {SCATTER_CAMERA_CULL, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_DISTANCE_CULL, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_DISTANCE_LIMIT, kFloat, {5000.0, 0.0, 0.0}},
    {SCATTER_RELAX_RADIUS, kFloat, {0.0, 0.0, 0.0}},
    {SCATTER_RELAX, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_RELAX_ITERATIONS, kInt32, {10.0, 0.0, 0.0}},
    {SCATTER_RELAX_NEIGHBOURS, kInt32, {5.0, 0.0, 0.0}},
    {SCATTER_RELAX_PROJECT_VERTICAL, kBool, {1.0, 0.0, 0.0}},
    {SCATTER_RELAX_PROJECT, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_FACING_CULL, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_FACING_THRESHOLD, kFloat, {0.5, 0.0, 0.0}},
    {SCATTER_OBJECT_LIST_JITTER, kVector, {0.0, 0.0, 0.0}},
    {SCATTER_OBJECT_LIST_PROJECT, kBool, {1.0, 0.0, 0.0}},
    {SCATTER_SLOPE_SCALE_FALLOFF, kFloat, {0.0, 0.0, 0.0}},
    {SCATTER_HEIGHT_SCALE_FALLOFF, kFloat, {0.0, 0.0, 0.0}},
    {SCATTER_RELAX_RADIUS_FACTOR, kInt32, {1.0, 0.0, 0.0}},
    {SCATTER_RESERVED_10172, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_ALIGN_RADIAL, kBool, {0.0, 0.0, 0.0}},
    {SCATTER_DISTRIBUTION_BY_COUNT, kBool, {1.0, 0.0, 0.0}},
    {SCATTER_OUTPUT_MODE, kInt32, {10183.0, 0.0, 0.0}},
    {SCATTER_DISPLAY_HUE_VARIATION, kFloat, {0.0, 0.0, 0.0}},
    {SCATTER_DISPLAY_CHILD_SHADE, kFloat, {0.5, 0.0, 0.0}},
    {SCATTER_CHILD_RANDOMNESS, kFloat, {0.0, 0.0, 0.0}},
};

}  // namespace

std::span<const ScatterDefault> ScatterDefaults() { return kDefaults; }

void WriteScatterDefaults(host::BaseObject& op) {
  host::BaseContainer& data = op.Data();
  for (const ScatterDefault& d : kDefaults) {
    switch (d.type) {
      case kBool: data.SetBool(d.id, d.value.x != 0.0); break;
      case kInt32: data.SetInt32(d.id, static_cast<std::int32_t>(d.value.x)); break;
      case kFloat: data.SetFloat(d.id, d.value.x); break;
      case kVector: data.SetVector(d.id, d.value); break;
    }
  }
}

}  // namespace verdanix
