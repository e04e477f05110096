// The scatter's output pass, in parts: the change test that decides between the host's cached output and
// a rebuild, the checks on the distribution object, and the assembly of instance objects from the clone
// arrays.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/document.h"
#include "host/objects.h"
#include "scatter/qv_scatter.h"
#include "scatter/scatter_clones.h"
#include "scatter/scatter_settings.h"

namespace verdanix {

// The console lines of the output pass.
inline constexpr const char* kScatterParentError = "Scatterlace Error: Wrong Scatterlace Parent!";
inline constexpr const char* kScatterMeshError =
    "Scatterlace Error: Please select a polygon mesh as a distribution geometry!";
inline constexpr const char* kScatterInvalidError = "Scatterlace Error: Please select a valid distribution object.";

// The linked objects of one evaluation.
struct ScatterLinks {
  host::BaseObject* distribution = nullptr;
  host::BaseObject* viewObject = nullptr;
  host::BaseObject* referenceObject = nullptr;
  host::BaseObject* camera = nullptr;
};

// Clones every child (hierarchy copies, shown in black without x-ray) and compares every change count
// with the one recorded on the generator, recording the new ones. True when something moved. Dead
// entries of the object list are deleted.
bool ScatterInputsChanged(QvScatter& scatter, host::BaseObject& op, const host::BaseDocument& document,
                          const ScatterSettings& settings, const ScatterLinks& links,
                          std::vector<std::unique_ptr<host::BaseObject>>& r_childClones);

// Builds the output object under `outputRoot` from the clones: the hidden group of child clones and the
// instance objects of the output mode. The child clones move into the output.
void AssembleScatterOutput(const ScatterClones& clones, const ScatterSettings& settings,
                           std::vector<std::unique_ptr<host::BaseObject>>& childClones, host::BaseObject& outputRoot);

}  // namespace verdanix
