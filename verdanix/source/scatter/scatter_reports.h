// The console lines that tell why a scatter build placed no clones, or fewer than it asked for.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "host/container.h"
#include "scatter/scatter_build.h"
#include "scatter/scatter_relax.h"
#include "scatter/scatter_settings.h"

namespace verdanix {

// A whole number as a whole number ("2147483647"), anything else in the shortest form ("0.25", "1e+308").
std::string ScatterNumberText(double value);

// "NAME is VALUE" for the setting `id`, by the name of its row.
std::string ScatterSettingIs(std::int32_t id, const std::string& value);

// What the phases of one build made, for the lines below.
struct ScatterBuildTally {
  std::int64_t candidates = 0;      // of the distribution mode
  std::int64_t keptCandidates = 0;  // after the keep tests and the relax projection
  std::int64_t clones = 0;          // placed, the object list's included
  bool listOn = false;              // the object list is switched on and holds entries
};

// Empty when the build placed clones; otherwise the line that says why the scene object `name` places
// none. `keepTests` names the keep tests that ran.
std::string ScatterNoClonesLine(const ScatterSettings& settings, const host::BaseContainer& data,
                                const ScatterBuildTally& tally, std::span<const char* const> keepTests,
                                const std::string& name);

// Empty for a known output mode, or with no clones to show; otherwise the line that says why no instance
// shows them.
std::string ScatterOutputModeLine(const ScatterSettings& settings, const ScatterBuildTally& tally,
                                  const std::string& name);

// The line of a relax that stopped at its work budget after `passes` whole passes.
std::string ScatterRelaxStopLine(std::int64_t passes, const ScatterSettings& settings, const host::BaseContainer& data,
                                 const std::string& name);

// The line of a build that ran out of memory.
std::string ScatterOutOfMemoryLine(const std::string& name);

// Prints the lines above that apply to a finished build of the scene object `name`.
void PrintScatterBuildLines(const ScatterInputs& inputs, const ScatterPolygonData& polygons,
                            const host::BaseContainer& data, const std::string& name, const ScatterBuildTally& tally,
                            const ScatterRelaxOutcome& relax);

}  // namespace verdanix
