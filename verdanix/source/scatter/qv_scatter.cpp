/*
 * Answers the host's basic requests for the scatter object: allocation, defaults, parameter values
 * and whether a parameter can be edited. The title image and the parameters in the rule table get
 * special treatment, and other ids go straight to ObjectData. The rules read their switches from
 * the object's container at each query, so a changed switch takes effect at the next one.
 */
#include "scatter/qv_scatter.h"

#include "scatter/scatter_defaults.h"
#include "scatter/scatter_params.h"
#include "shared/bitmap_buttons.h"
#include "shared/host_memory.h"

namespace verdanix {
namespace {

// A parameter whose editing depends on another setting: enabled while `switchId` holds `value` (a
// switch counts as 1 when on).
struct EnablingRule {
  std::int32_t id;
  std::int32_t switchId;
  std::int32_t value;
};

// A value of 0 reverses a switch: the density can be edited only while
// SCATTER_DISTRIBUTION_BY_COUNT is off.
constexpr EnablingRule kEnablingRules[] = {
    {SCATTER_GROW_STEPS, SCATTER_GROW_RAMP, 1},
    {SCATTER_GROW_POWER, SCATTER_GROW_RAMP, 1},
    {SCATTER_RENDER_MULTIPLIER, SCATTER_DISTRIBUTION_MODE, SCATTER_MODE_SURFACE},
    {SCATTER_CHILD_DISTANCE_MIN, SCATTER_CHILD_MODE, SCATTER_CHILD_BY_DISTANCE},
    {SCATTER_CHILD_DISTANCE_MAX, SCATTER_CHILD_MODE, SCATTER_CHILD_BY_DISTANCE},
    {SCATTER_CHILD_LINEAR_ANGLE, SCATTER_CHILD_MODE, SCATTER_CHILD_LINEAR},
    {SCATTER_CHILD_LINEAR_REPEAT, SCATTER_CHILD_MODE, SCATTER_CHILD_LINEAR},
    {SCATTER_CHILD_RADIAL_PERIOD, SCATTER_CHILD_MODE, SCATTER_CHILD_RADIAL},
    {SCATTER_DISTRIBUTION_DENSITY, SCATTER_DISTRIBUTION_BY_COUNT, 0},
    {SCATTER_RELAX_PROJECT_VERTICAL, SCATTER_RELAX_PROJECT, 1},
    {SCATTER_RELAX_PROJECT, SCATTER_RELAX, 1},
};

}  // namespace

host::NodeData* QvScatter::Alloc() { return AllocInHostMemory<QvScatter>(); }

// A null object gets no defaults but still counts as success.
bool QvScatter::InitDefaults(host::BaseObject* op) {
  if (op != nullptr) WriteScatterDefaults(*op);
  return true;
}

bool QvScatter::GetParameter(host::BaseObject* op, const host::DescId& id, host::ParamValue& value,
                             std::int32_t& flags) {
  // The title image's value is filled in first, and the base class then receives the same value
  // and flags.
  if (id.id == SCATTER_TITLE_IMAGE) AnswerBitmapButtonValue(op, id, value, flags);
  return ObjectData::GetParameter(op, id, value, flags);
}

bool QvScatter::GetEnabling(host::BaseObject* op, const host::DescId& id, const host::ParamValue& value,
                            const host::BaseContainer& data) {
  if (op == nullptr) return false;
  for (const EnablingRule& rule : kEnablingRules) {
    // The first row for an id decides alone, so a second row for the same id would have no effect.
    if (rule.id == id.id) return op->Data().GetInt32(rule.switchId) == rule.value;
  }
  return ObjectData::GetEnabling(op, id, value, data);
}

}  // namespace verdanix
