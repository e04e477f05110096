// The scatter generator object (shown to users as Scatterlace): places copies of its children over a
// polygon distribution object and returns them as instance objects. The instance holds no settings (they
// live in the object's container); it keeps the change counts its output pass compares and the clones
// of the last complete build, which the viewport preview draws.
#pragma once

#include <cstdint>
#include <string>

#include "host/draw.h"
#include "host/evaluation.h"
#include "host/math.h"
#include "host/node_data.h"
#include "host/objects.h"
#include "scatter/scatter_clones.h"
#include "shared/generator_ids.h"

namespace verdanix {

// The last seen change counts of the inputs that can force a rebuild.
struct ScatterDirtyCounts {
  std::int32_t distribution = 0;
  std::int32_t viewObject = 0;
  std::int32_t objectList = 0;  // wrapped sum over the list's entries
  std::int32_t reference = 0;
  std::int32_t camera = 0;
  std::int32_t topAncestor = 0;  // of the distribution object
};

class QvScatter : public host::ObjectData {
 public:
  // Allocation function given to the host: zero-filled host memory, constructed; nullptr without memory.
  static host::NodeData* Alloc();

  bool InitDefaults(host::BaseObject* op) override;
  // The new-seed and toggle buttons, the title image and the render notice; true for every message.
  bool Message(host::BaseObject* op, std::int32_t type, void* data) override;
  bool GetParameter(host::BaseObject* op, const host::DescId& id, host::ParamValue& value,
                    std::int32_t& flags) override;
  bool GetEnabling(host::BaseObject* op, const host::DescId& id, const host::ParamValue& value,
                   const host::BaseContainer& data) override;
  // One marker per clone of the last complete build, in its preview colour.
  std::int32_t Draw(host::BaseObject* op, std::int32_t pass, host::BaseDraw& view,
                    const host::DrawContext& context) override;
  // The output of BuildOutput; a build that runs out of memory gives an empty null object and a console
  // line.
  host::BaseObject* GenerateOutput(host::BaseObject* op, const host::HierarchyContext& context) override;

  ScatterDirtyCounts dirtyCounts;
  // The clones of the last build, stored whole once its placing phases are done; emptied by a build
  // that gives nothing.
  ScatterClones clones;

 private:
  // The output pass: the cached output, or a rebuild from the settings and inputs.
  host::BaseObject* BuildOutput(host::BaseObject* op, const host::HierarchyContext& context);
};

// The picture of a bitmap button relative to the module folder, or "" for an id that has none.
std::string ScatterBitmapImage(std::int32_t id);

}  // namespace verdanix
