#include <vector>

#include "host/instance.h"
#include "scatter/scatter_output.h"
#include "scatter/scatter_params.h"

namespace verdanix {
namespace {

// The instances of the single modes: one per clone, each with its own matrix and colour.
void AddCloneInstances(const ScatterClones& clones, std::int32_t instanceMode,
                       const std::vector<host::BaseObject*>& children, host::BaseObject& outputRoot) {
  for (std::int64_t i = 0; i < clones.Count(); ++i) {
    const std::int32_t child = clones.childIndex[i];
    if (child < 0 || static_cast<std::size_t>(child) >= children.size()) continue;
    std::unique_ptr<host::InstanceObject> instance = host::AllocInstanceObject();
    if (!instance) continue;
    instance->Data().SetInt32(host::HOST_INSTANCE_MODE, instanceMode);
    instance->SetReferenceObject(children[static_cast<std::size_t>(child)]);
    instance->SetMl(clones.matrices[i]);
    host::BaseObject* inserted = outputRoot.InsertUnderLast(std::move(instance));
    inserted->SetColorProperties({host::HOST_COLOR_USAGE_OWN, clones.colours[i], false});
  }
}

// One multi-instance per child with the matrices and colours of the clones that copy it, in clone order.
// The clones are sorted to their children in one pass, so that many children do not each walk every clone.
void AddChildInstances(const ScatterClones& clones, bool showPreview, const std::vector<host::BaseObject*>& children,
                       host::BaseObject& outputRoot) {
  // Each child's lists are made to their final size at once: grown by doubling they would hold up to
  // twice the memory at the build's peak.
  std::vector<std::int64_t> clonesOf(children.size(), 0);
  for (std::int64_t i = 0; i < clones.Count(); ++i) {
    const std::int32_t child = clones.childIndex[i];
    if (child >= 0 && static_cast<std::size_t>(child) < children.size()) ++clonesOf[static_cast<std::size_t>(child)];
  }
  std::vector<host::InstanceMatrixList> matrices(children.size());
  std::vector<host::InstanceColourList> colours(children.size());
  for (std::size_t c = 0; c < children.size(); ++c) {
    matrices[c].reserve(static_cast<std::size_t>(clonesOf[c]));
    colours[c].reserve(static_cast<std::size_t>(clonesOf[c]));
  }
  for (std::int64_t i = 0; i < clones.Count(); ++i) {
    const std::int32_t child = clones.childIndex[i];
    if (child < 0 || static_cast<std::size_t>(child) >= children.size()) continue;
    matrices[static_cast<std::size_t>(child)].push_back(clones.matrices[i]);
    colours[static_cast<std::size_t>(child)].push_back(clones.colours[i]);
  }
  for (std::size_t c = 0; c < children.size(); ++c) {
    std::unique_ptr<host::InstanceObject> instance = host::AllocInstanceObject();
    if (!instance) continue;
    instance->Data().SetInt32(host::HOST_INSTANCE_MODE, host::HOST_INSTANCE_MODE_MULTI);
    instance->Data().SetInt32(host::HOST_INSTANCE_DISPLAY,
                              showPreview ? host::HOST_INSTANCE_DISPLAY_OBJECT : host::HOST_INSTANCE_DISPLAY_POINTS);
    instance->SetReferenceObject(children[c]);
    instance->SetInstanceMatrices(std::move(matrices[c]));
    instance->SetInstanceColors(std::move(colours[c]));
    outputRoot.InsertUnderLast(std::move(instance));
  }
}

}  // namespace

void AssembleScatterOutput(const ScatterClones& clones, const ScatterSettings& settings,
                           std::vector<std::unique_ptr<host::BaseObject>>& childClones, host::BaseObject& outputRoot) {
  if (clones.Count() == 0 || childClones.empty()) return;
  auto group = std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT);
  group->SetName("inputGroup");
  std::vector<host::BaseObject*> children;
  for (std::size_t k = 0; k < childClones.size(); ++k) {
    if (static_cast<std::int64_t>(k) < clones.Count()) {
      childClones[k]->SetMl(clones.matrices[static_cast<std::int64_t>(k)]);
    }
    children.push_back(group->InsertUnderLast(std::move(childClones[k])));
  }
  childClones.clear();
  host::BaseObject* inputGroup = outputRoot.InsertUnderLast(std::move(group));
  inputGroup->SetEditorMode(host::HOST_MODE_OFF);
  inputGroup->SetRenderMode(host::HOST_MODE_OFF);

  switch (settings.outputMode) {
    case SCATTER_OUTPUT_PER_CLONE:
      AddCloneInstances(clones, host::HOST_INSTANCE_MODE_SINGLE, children, outputRoot);
      break;
    case SCATTER_OUTPUT_PER_CLONE_RENDER:
      AddCloneInstances(clones, host::HOST_INSTANCE_MODE_RENDER, children, outputRoot);
      break;
    case SCATTER_OUTPUT_PER_CHILD: AddChildInstances(clones, settings.showPreview, children, outputRoot); break;
    default: break;
  }
}

}  // namespace verdanix
