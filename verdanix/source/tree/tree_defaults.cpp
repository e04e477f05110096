/*
 * Fills a new tree object's settings container with its starting values. InitTreeDefaults writes
 * into the object's data in a fixed order: version and scale, the phong tag, the default preset,
 * the remaining registered settings, then four spline curves. The small edit functions shape a
 * curve that WriteCurve allocates and stores. Nothing is undone when a curve fails, so the
 * settings and curves written before it stay.
 */
#include "tree/tree_defaults.h"

#include "host/data_types.h"
#include "host/spline_data.h"
#include "host/tags.h"
#include "shared/data_version.h"
#include "tree/tree_default_preset.h"
#include "tree/tree_param_writes.h"
#include "tree/tree_params.h"
#include "tree/tree_profile_spline.h"

namespace verdanix {
namespace {

using enum PresetSetter;

// Each row pairs a setting with the type it is stored as; the values are not here,
// WriteRegisteredDefaults supplies them. TREE_FRUIT_COUNT is stored as an integer although the
// editor shows it as a float, and tree_description_text.cpp keeps the text of its default to
// match.
constexpr PresetEntry kInitialiserEntries[] = {
    {TREE_PRESET_CHANGES_SEED, kBool},
    {TREE_PRESET_SETS_TEXTURES, kBool},
    {TREE_PRESET_RESETS_EXTRAS, kBool},
    {TREE_FRUIT_OFFSET_WORLD, kBool},
    {TREE_SCALE, kFloat},
    {TREE_LEAF_GROWTH_EXPONENT, kFloat},
    {TREE_WIND_RENDER_ONLY, kBool},
    {TREE_WIND_NOISE_OFFSET, kFloat},
    {TREE_BUILD_ALLOWED, kBool},
    {TREE_DRAW_ALL_PASSES, kBool},
    {TREE_ATTACH_A_PIVOT_MODE, kInt32},
    {TREE_WIND_KEEP_CHILD_ORIENTATION, kBool},
    {TREE_WIND_NOISE_MODE, kInt32},
    {TREE_APPLY_MESH_COMMAND, kBool},
    {TREE_TRUNK_BARK_NOISE_MIN, kFloat},
    {TREE_TRUNK_BARK_NOISE_MAX, kFloat},
    {TREE_TRUNK_NODES_ON, kBool},
    {TREE_TRUNK_NODE_SPACING, kInt32},
    {TREE_TRUNK_NODE_AMOUNT, kFloat},
    {TREE_TRUNK_DISPLACE_LIFT, kFloat},
    {TREE_UV_BASE_CAP_SIZE, kFloat},
    {TREE_UV_TOP_CAP_SIZE, kFloat},
    {TREE_UV_TRUNK_TILE_LENGTH, kFloat},
    {TREE_UV_TRUNK_TILE_AROUND, kFloat},
    {TREE_UV_BRANCH_TILE_LENGTH, kFloat},
    {TREE_UV_BRANCH_TILE_AROUND, kFloat},
    {TREE_UV_TRUNK_SWAP, kBool},
    {TREE_UV_BRANCH_SWAP, kBool},
    {TREE_UV_TRUNK_FLIP_U, kBool},
    {TREE_UV_TRUNK_FLIP_V, kBool},
    {TREE_UV_BRANCH_FLIP_U, kBool},
    {TREE_UV_BRANCH_FLIP_V, kBool},
    {TREE_UV_LEAF_SWAP, kBool},
    {TREE_UV_LEAF_FLIP_U, kBool},
    {TREE_UV_LEAF_FLIP_V, kBool},
    {TREE_FRUIT_COUNT, kInt32},
    {TREE_FRUIT_SEED, kInt32},
    {TREE_RESERVED_10514, kInt32},
    {TREE_FRUIT_GROWTH, kFloat},
    {TREE_FRUIT_SCALE, kFloat},
};

// In radians: 78 × π / 180 ≈ 1.36136.
constexpr double kPhongLimitAngle = 1.361356816555577;  // 78 degrees

// The default tree's profile: 0.65 of the base radius at 0.15 of the height, 0.43 at the top.
constexpr double kProfileMiddle = 0.65;
constexpr double kProfileTop = 0.43;
constexpr double kProfileTopEntry = 0.0;

// Writes a fresh two-knot curve (0, 0)-(1, 1) after `edit` changed it; false without a spline value.
template <typename Edit>
bool WriteCurve(host::BaseContainer& data, std::int32_t id, Edit edit) {
  std::unique_ptr<host::SplineData> curve = host::AllocCustomDataOf<host::SplineData>();
  if (!curve) return false;
  edit(*curve);
  data.SetCustomData(id, *curve);
  return true;
}

// Straight from (0, 0) to (1, 0.4).
void EditLevelCurve(host::SplineData& curve) {
  curve.InsertKnot(1.0, 0.4, 0);
  // Index 1 is still the old end knot (1, 1) here, because the knot inserted at the same x comes
  // after it.
  curve.DeleteKnot(1);
}

// A leaf outline rising from 0.1 to full width at 0.4 and easing into the kept end knot (1, 1).
void EditLeafShape(host::SplineData& curve) {
  curve.DeleteKnot(0);
  curve.DeleteKnot(1);
  curve.InsertKnot(0.0, 0.1, 5);
  curve.InsertKnot(0.4, 1.0, 5);
  // Tangents are set by index, so they wait until both knots are in: 0 is (0, 0.1), 1 is (0.4, 1)
  // and 2 is the kept (1, 1). The level tangents of equal length at knot 1 carry the curve over
  // its peak without a corner.
  curve.GetKnot(0)->rightTangent = {0.1, 0.0, 0.0};
  curve.GetKnot(1)->leftTangent = {-0.2, 0.0, 0.0};
  curve.GetKnot(1)->rightTangent = {0.2, 0.0, 0.0};
  curve.GetKnot(2)->leftTangent = {-0.1, 0.5, 0.0};
}

// Straight from (0, 0) to (1, 1), its end knot replaced by one with knot flags 0.
void EditLeafSizeProfile(host::SplineData& curve) {
  curve.InsertKnot(1.0, 1.0, 0);
  curve.DeleteKnot(1);
}

}  // namespace

// The span views a constant array with static lifetime, so it stays valid however long a caller
// keeps it.
std::span<const PresetEntry> TreeInitialiserEntries() {
  return kInitialiserEntries;
}

bool InitTreeDefaults(Verdanix& tree, host::BaseObject& op) {
  host::BaseContainer& data = op.Data();
  data.SetInt32(ID_DATA_VERSION, DATA_VERSION);
  data.SetFloat(TREE_PRESET_SCALE, 1.0);
  data.SetInt32(TREE_PACK_PRESET_INDEX, 0);

  host::BaseTag* phong = host::MakePhongTag(op);
  phong->Data().SetBool(host::HOST_PHONG_ANGLE_LIMIT, true);
  phong->Data().SetFloat(host::HOST_PHONG_ANGLE, kPhongLimitAngle);

  ApplyTreePresetDefault(&tree, &op);
  WriteRegisteredDefaults(data, kInitialiserEntries);

  return WriteCurve(data, TREE_LEVEL_CURVE, EditLevelCurve) &&
         WriteCurve(data, TREE_LEAF_SHAPE_SPLINE, EditLeafShape) &&
         WriteTreeProfileSpline(data, kProfileMiddle, kProfileTop, kProfileTopEntry) &&
         WriteCurve(data, TREE_LEAF_SIZE_PROFILE, EditLeafSizeProfile);
}

}  // namespace verdanix
