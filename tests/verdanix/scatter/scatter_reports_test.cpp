// The lines that say why a scatter build placed no clones or fewer than it asked for, and which setting
// a stopped relax names.
#include "scatter/scatter_reports.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "scatter/scatter_params.h"

namespace verdanix {
namespace {

// Checks the console lines made from the settings, the outcome of a build and the generator's
// name, where an empty string means there is nothing to report. Two of the line functions also
// take the raw container, whose values they quote, so those tests fill both it and the settings.
// This list holds the keep test names that a no-clones line mentions.
constexpr const char* kNoTests[] = {"none"};

TEST(ScatterReports, EachEmptyBuildGivesItsReasonAndAFullOneNone) {
  struct Case {
    std::int32_t mode;
    std::int32_t count;
    ScatterBuildTally tally;
    const char* line;
  };
  // The first number of a tally is the candidates and the third the clones placed. The second case
  // asks for a count of 0 but has 40 clones, so it gives no line.
  const Case cases[] = {
      {SCATTER_MODE_SURFACE, 100, {100, 100, 100, false}, ""},
      {SCATTER_MODE_SURFACE, 0, {0, 0, 40, true}, ""},
      {SCATTER_MODE_POINTS,
       100,
       {0, 0, 0, false},
       "Scatterlace: 'Field' places no clones: the distribution object gives no candidates"},
      {SCATTER_MODE_POLYGON_CENTERS,
       100,
       {12, 0, 0, true},
       "Scatterlace: 'Field' places no clones: the keep tests (none) removed all 12 candidates, and the object list "
       "places none"},
      {SCATTER_MODE_SURFACE,
       std::numeric_limits<std::int32_t>::min(),
       {0, 0, 0, false},
       "Scatterlace: 'Field' places no clones: SCATTER_COUNT is -2147483648"},
  };
  for (const Case& c : cases) {
    ScatterSettings settings;
    settings.mode = c.mode;
    host::BaseContainer data;
    data.SetInt32(SCATTER_COUNT, c.count);
    EXPECT_EQ(ScatterNoClonesLine(settings, data, c.tally, kNoTests, "Field"), c.line);
  }
}

TEST(ScatterReports, AnUnknownOutputModeSaysHowManyClones) {
  const ScatterBuildTally eight{100, 100, 8, false};
  ScatterSettings settings;
  settings.outputMode = SCATTER_OUTPUT_PER_CLONE;
  EXPECT_EQ(ScatterOutputModeLine(settings, eight, "Field"), "");
  settings.outputMode = -7;
  EXPECT_EQ(ScatterOutputModeLine(settings, eight, "Field"),
            "Scatterlace: 'Field' shows none of its 8 clones: SCATTER_OUTPUT_MODE is -7, none of its entries");
  // The mode is still -7, but with no clones there is nothing hidden to report.
  EXPECT_EQ(ScatterOutputModeLine(settings, {0, 0, 0, false}, "Field"), "");
}

TEST(ScatterReports, ARelaxStoppedInItsFirstPassNamesItsReachAndALaterStopItsPasses) {
  struct Case {
    std::int64_t passes;
    double radius;
    std::int32_t factor;
    const char* named;
  };
  // A stop at 0 passes blames the reach, here either the radius or its factor, whichever is
  // extreme; after 7 passes the iterations are named, though the radius is still 1e308.
  const Case cases[] = {
      {0, 1e308, 1, "(SCATTER_RELAX_RADIUS is 1e+308)"},
      {0, 900.0, std::numeric_limits<std::int32_t>::max(), "(SCATTER_RELAX_RADIUS_FACTOR is 2147483647)"},
      {7, 1e308, 1, "(SCATTER_RELAX_ITERATIONS is 2147483647)"},
  };
  for (const Case& c : cases) {
    ScatterSettings settings;
    settings.relaxIterations = std::numeric_limits<std::int32_t>::max();
    host::BaseContainer data;
    data.SetFloat(SCATTER_RELAX_RADIUS, c.radius);
    data.SetInt32(SCATTER_RELAX_RADIUS_FACTOR, c.factor);
    const std::string line = ScatterRelaxStopLine(c.passes, settings, data, "Field");
    // Searching back from position 0 can match only there, so a result of 0 means the line starts
    // with this text.
    EXPECT_EQ(line.rfind("Scatterlace: 'Field' stopped relaxing after " + std::to_string(c.passes) +
                             " of 2147483647 passes, at the relax work budget",
                         0),
              0u)
        << line;
    EXPECT_NE(line.find(c.named), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace verdanix
