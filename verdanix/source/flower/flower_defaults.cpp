#include "flower/flower_defaults.h"

#include <numbers>
#include <span>

#include "flower/flower_param_table.h"
#include "flower/flower_profile_curves.h"
#include "host/tags.h"
#include "shared/data_version.h"

namespace verdanix {
namespace {

// The smoothing shades across every edge: no angle limit, angle pi. The third switch is the removed tag's,
// on for an object that had none.
void RemakePhongTag(host::BaseObject& op) {
  const host::BaseTag* old = host::FindTag(op, host::HOST_PHONG_TAG);
  const bool extraSwitch = old == nullptr || old->Data().GetBool(host::HOST_PHONG_EXTRA_SWITCH, true);
  host::BaseTag* phong = host::MakePhongTag(op);
  phong->Data().SetBool(host::HOST_PHONG_ANGLE_LIMIT, false);
  phong->Data().SetFloat(host::HOST_PHONG_ANGLE, std::numbers::pi);
  phong->Data().SetBool(host::HOST_PHONG_EXTRA_SWITCH, extraSwitch);
}

void WriteDefaults(host::BaseContainer& data, std::span<const FlowerParam> params) {
  for (const FlowerParam& p : params) {
    if (p.source.writer != FlowerParamWriter::kInitialiser) continue;
    switch (p.type) {
      case ParamType::kBool: data.SetBool(p.id, p.value.x != 0.0); break;
      case ParamType::kInt32: data.SetInt32(p.id, static_cast<std::int32_t>(p.value.x)); break;
      case ParamType::kFloat: data.SetFloat(p.id, p.value.x); break;
      case ParamType::kVector: data.SetVector(p.id, p.value); break;
      default: break;  // the profile curves come last, from their own table
    }
  }
}

}  // namespace

bool InitFlowerDefaults(host::BaseObject& op) {
  host::BaseContainer& data = op.Data();
  data.SetInt32(ID_DATA_VERSION, DATA_VERSION);
  RemakePhongTag(op);
  WriteDefaults(data, FlowerGlobalParams());
  WriteDefaults(data, FlowerPartParams());
  return WriteFlowerProfileCurves(data);
}

}  // namespace verdanix
