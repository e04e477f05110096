/*
 * Turns the tally of a finished build into console lines that name the setting or step behind an
 * empty, hidden or half-relaxed result. PrintScatterBuildLines is the entry for a finished build:
 * it collects the names of the keep tests and asks one function per line. Those functions return
 * an empty string when their line does not apply, and empty strings are not printed. Numbers are
 * quoted from the container instead of the settings where ReadScatterSettings has changed them, so
 * that the user sees the value as entered.
 */
#include "scatter/scatter_reports.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "host/console.h"
#include "scatter/scatter_filters.h"
#include "scatter/scatter_param_table.h"
#include "scatter/scatter_params.h"

namespace verdanix {
namespace {

std::string Head(const std::string& name) { return "Scatterlace: '" + name + "' "; }

bool IsDistributionMode(std::int32_t mode) {
  return mode == SCATTER_MODE_SURFACE || mode == SCATTER_MODE_POINTS || mode == SCATTER_MODE_POLYGON_CENTERS;
}

bool IsOutputMode(std::int32_t mode) {
  return mode == SCATTER_OUTPUT_PER_CLONE || mode == SCATTER_OUTPUT_PER_CLONE_RENDER ||
         mode == SCATTER_OUTPUT_PER_CHILD;
}

// An empty list gives an empty string. The separator goes in front of a name once there is text
// before it, so none trails.
std::string Joined(std::span<const char* const> names) {
  std::string text;
  for (const char* n : names) text += (text.empty() ? "" : ", ") + std::string(n);
  return text;
}

// Why the distribution gave no clone; empty when it gave some.
std::string DistributionReason(const ScatterSettings& s, const host::BaseContainer& data,
                               const ScatterBuildTally& tally, std::span<const char* const> keepTests) {
  // The tests run in the order of the build, and the first that fits is the answer: an unknown
  // mode explains an empty result before the count or the keep tests can.
  if (!IsDistributionMode(s.mode)) {
    return ScatterSettingIs(SCATTER_DISTRIBUTION_MODE, ScatterNumberText(s.mode)) + ", none of its entries";
  }
  // The container's count is used because s.count is already multiplied by the render multiplier
  // and capped.
  if (s.mode == SCATTER_MODE_SURFACE && data.GetInt32(SCATTER_COUNT) <= 0) {
    return ScatterSettingIs(SCATTER_COUNT, ScatterNumberText(data.GetInt32(SCATTER_COUNT)));
  }
  if (tally.candidates == 0) {
    if (s.mode == SCATTER_MODE_SURFACE && !s.byCount) {
      return "no candidate was accepted on the distribution surface (" +
             ScatterSettingIs(SCATTER_DISTRIBUTION_DENSITY, ScatterNumberText(s.density)) + ")";
    }
    return "the distribution object gives no candidates";
  }
  // Candidates existed but none survived. The relax projection drops candidates too, which is why
  // it is listed among the tests.
  if (tally.keptCandidates == 0) {
    return "the keep tests (" + Joined(keepTests) + ") removed all " + ScatterNumberText(tally.candidates) +
           " candidates";
  }
  return {};
}

}  // namespace

// Whole values below 1e15 in size print in full, where %g would round to six digits: 2147483647
// would become 2.14748e+09. Infinities and NaN fail the finite test and go to %g.
std::string ScatterNumberText(double value) {
  char text[64];
  const bool whole = std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15;
  std::snprintf(text, sizeof text, whole ? "%.0f" : "%g", value);
  return text;
}

// The id must have a row in the parameter table: the pointer found is used without a test.
std::string ScatterSettingIs(std::int32_t id, const std::string& value) {
  return std::string(FindScatterParam(id)->name) + " is " + value;
}

std::string ScatterNoClonesLine(const ScatterSettings& settings, const host::BaseContainer& data,
                                const ScatterBuildTally& tally, std::span<const char* const> keepTests,
                                const std::string& name) {
  if (tally.clones > 0) return {};
  std::string why = DistributionReason(settings, data, tally, keepTests);
  // With the object list on, both sources came up empty, so its reason is added to the
  // distribution's or stands alone.
  if (tally.listOn) why += (why.empty() ? "" : ", and ") + std::string("the object list places none");
  if (why.empty()) return {};
  return Head(name) + "places no clones: " + why;
}

std::string ScatterOutputModeLine(const ScatterSettings& settings, const ScatterBuildTally& tally,
                                  const std::string& name) {
  if (tally.clones == 0 || IsOutputMode(settings.outputMode)) return {};
  return Head(name) + "shows none of its " + ScatterNumberText(static_cast<double>(tally.clones)) +
         " clones: " + ScatterSettingIs(SCATTER_OUTPUT_MODE, ScatterNumberText(settings.outputMode)) +
         ", none of its entries";
}

std::string ScatterRelaxStopLine(std::int64_t passes, const ScatterSettings& settings, const host::BaseContainer& data,
                                 const std::string& name) {
  std::string setting;
  if (passes == 0) {
    // Not one pass fits: every candidate has too many others within reach.
    const double radius = data.GetFloat(SCATTER_RELAX_RADIUS);
    // The reach comes from radius times factor, so the larger of the two is named as the one to
    // lower: radius 5 with factor 100 names the factor. A tie names the radius.
    const double factor = data.GetInt32(SCATTER_RELAX_RADIUS_FACTOR);
    setting = factor > radius ? ScatterSettingIs(SCATTER_RELAX_RADIUS_FACTOR, ScatterNumberText(factor))
                              : ScatterSettingIs(SCATTER_RELAX_RADIUS, ScatterNumberText(radius));
  } else {
    setting = ScatterSettingIs(SCATTER_RELAX_ITERATIONS, ScatterNumberText(settings.relaxIterations));
  }
  return Head(name) + "stopped relaxing after " + ScatterNumberText(static_cast<double>(passes)) + " of " +
         ScatterNumberText(settings.relaxIterations) +
         " passes, at the relax work budget; the clones stand where the passes left them (" + setting + ")";
}

std::string ScatterOutOfMemoryLine(const std::string& name) {
  return Head(name) + "ran out of memory; nothing is built";
}

void PrintScatterBuildLines(const ScatterInputs& inputs, const ScatterPolygonData& polygons,
                            const host::BaseContainer& data, const std::string& name, const ScatterBuildTally& tally,
                            const ScatterRelaxOutcome& relax) {
  const ScatterSettings& s = *inputs.settings;
  std::vector<const char*> keepTests = ScatterKeepTestNames(inputs, polygons);
  if (ScatterRelaxProjects(s)) keepTests.push_back("relax projection");
  // The last two never print together: one needs zero clones, the other at least one.
  const std::string lines[] = {
      relax.stopped ? ScatterRelaxStopLine(relax.passes, s, data, name) : std::string(),
      ScatterNoClonesLine(s, data, tally, keepTests, name),
      ScatterOutputModeLine(s, tally, name),
  };
  for (const std::string& line : lines) {
    if (!line.empty()) host::ConsolePrint(line);
  }
}

}  // namespace verdanix
