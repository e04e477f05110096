// The rock generator object: one rock from a noise-displaced sphere, a new-seed button and a button that
// makes or re-points the rock material. The settings live in the object's container; the instance holds
// only the count of material-button presses.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/draw.h"
#include "host/evaluation.h"
#include "host/node_data.h"
#include "host/objects.h"
#include "shared/generator_ids.h"

namespace verdanix {

class Rock : public host::ObjectData {
 public:
  // Allocation function given to the host: zero-filled host memory, constructed; nullptr without memory.
  static host::NodeData* Alloc();

  // Writes the defaults; false when the host cannot supply spline data for the two curves.
  bool InitDefaults(host::BaseObject* op) override;
  // New seed, materials button, title image and render notice; true for every message.
  bool Message(host::BaseObject* op, std::int32_t type, void* data) override;
  // Answers the title image's bitmap-button value; true.
  bool GetParameter(host::BaseObject* op, const host::DescId& id, host::ParamValue& value,
                    std::int32_t& flags) override;
  // Sets the view's matrix to the object's and draws nothing itself.
  std::int32_t Draw(host::BaseObject* op, std::int32_t pass, host::BaseDraw& view,
                    const host::DrawContext& context) override;
  // The cached rock while the object is unchanged, else a new build.
  host::BaseObject* GenerateOutput(host::BaseObject* op, const host::HierarchyContext& context) override;

  // Builds the rock polygon object named "Rock" from the settings of `op`; nullptr when the host cannot
  // make or polygonise the sphere.
  virtual std::unique_ptr<host::BaseObject> BuildGeometry(host::BaseObject& op);

  // Presses of the materials button since allocation; picks the image when materials are re-pointed.
  std::int32_t materialPressCount = 0;
};

// The picture of a bitmap button relative to the module folder, or "" for an id that has none.
std::string RockBitmapImage(std::int32_t id);

}  // namespace verdanix
