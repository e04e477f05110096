// The flower builder as the generator calls it: one build of the object's plants, whose record the
// instance keeps for the output pass and the next build.
#include <utility>

#include "flower/builder/build_flower.h"
#include "flower/grass.h"
#include "host/document.h"
#include "host/evaluation.h"

namespace verdanix {

std::unique_ptr<host::BaseObject> Grass::BuildGeometry(host::BaseObject& op, const host::HierarchyContext& context) {
  host::BaseDocument* document = context.GetDocument() != nullptr ? context.GetDocument() : op.GetDocument();
  if (document == nullptr) return std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT);
  flower::FlowerBuild build = flower::BuildFlower(op, *document, {wind.time, currentFrame}, lastBuild);
  fullDetail = true;
  lastBuild = std::move(build.record);
  return std::move(build.object);
}

}  // namespace verdanix
