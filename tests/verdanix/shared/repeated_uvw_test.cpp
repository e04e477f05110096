// The texture coordinate seam gives the same entries in the compact form as in the plain one, which a host
// without the compact form makes it write, and keeps the plain form for what the compact one cannot hold.
#include "shared/repeated_uvw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "support/case_name.h"
#include "support/uvw_bits.h"

namespace verdanix {
namespace {

// Restores the process-wide setting however a test ends.
class FormHeldAt {
 public:
  explicit FormHeldAt(HostUvwForm form) { SetHostUvwForm(form); }
  // Goes back to the compact form, not to the form held before, so a nested holder would end the
  // outer one's setting early.
  ~FormHeldAt() { SetHostUvwForm(HostUvwForm::kCompact); }
  // A copy would reset the setting when it died, while the original was still in use.
  FormHeldAt(const FormHeldAt&) = delete;
  FormHeldAt& operator=(const FormHeldAt&) = delete;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Run r is templates[r] repeated instances[r] times, so both vectors need the same length.
struct RunsCase {
  const char* name;
  std::vector<std::vector<host::UVWPolygon>> templates;
  std::vector<std::int64_t> instances;
  bool compact;  // whether the compact form can hold them
};

const RunsCase kRunsCases[] = {
    {"TwoRuns",
     {{{{0.0, 0.5, 0.0}, {1.0, 0.5, 0.0}, {1.0, 1.0, 0.0}, {0.0, 1.0, 0.0}},
       {{-0.0, 0.25, 0.0}, {0.5, kNaN, 0.0}, {0.5, -2.0, 0.0}, {-0.0, 3.0, 0.0}}},
      {{{0.1, 0.2, 0.0}, {0.3, 0.4, 0.0}, {0.5, 0.6, 0.0}, {0.7, 0.8, 0.0}}}},
     {3, 5},
     true},
    {"AnEmptyRunBetween",
     {{{{0.0, 0.5, 0.0}, {1.0, 0.5, 0.0}, {1.0, 1.0, 0.0}, {0.0, 1.0, 0.0}}},
      {},
      {{{0.1, 0.2, 0.0}, {0.3, 0.4, 0.0}, {0.5, 0.6, 0.0}, {0.7, 0.8, 0.0}}}},
     {2, 4, 1},
     true},
    {"AnEmptyRunFirst",
     {{}, {{{0.1, 0.2, 0.0}, {0.3, 0.4, 0.0}, {0.5, 0.6, 0.0}, {0.7, 0.8, 0.0}}}},
     {3, 2},
     true},
    {"ANonZeroW",
     {{{{0.0, 0.5, 0.0}, {1.0, 0.5, 0.25}, {1.0, 1.0, 0.0}, {0.0, 1.0, 0.0}}}},
     {3},
     false},
    {"ANegativeZeroW",
     {{{{0.0, 0.5, 0.0}, {1.0, 0.5, 0.0}, {1.0, 1.0, -0.0}, {0.0, 1.0, 0.0}}}},
     {2},
     false},
};

class RepeatedUvw : public ::testing::TestWithParam<RunsCase> {};

TEST_P(RepeatedUvw, EveryFormGivesTheEntriesOfTheRunsInOrder) {
  const RunsCase& c = GetParam();
  std::vector<RepeatedCorners> runs;
  std::vector<host::UVWPolygon> expected;
  for (std::size_t r = 0; r < c.templates.size(); ++r) {
    runs.push_back({c.templates[r], c.instances[r]});
    for (std::int64_t k = 0; k < c.instances[r]; ++k) {
      // The whole template is laid down once per instance before the next run starts: templates AB
      // three times and C five times give ABABABCCCCC.
      expected.insert(expected.end(), c.templates[r].begin(), c.templates[r].end());
    }
  }
  for (const HostUvwForm form : {HostUvwForm::kCompact, HostUvwForm::kPlain}) {
    const FormHeldAt held(form);
    const std::unique_ptr<host::UVWTag> tag = TagOfRepeatedCorners(runs);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->IsCompact(), form == HostUvwForm::kCompact && c.compact);
    // Bits are compared because NaN differs from itself and -0.0 equals 0.0.
    ASSERT_NO_FATAL_FAILURE(vxtest::ExpectPolygonsBitForBit(*tag, expected));
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, RepeatedUvw, ::testing::ValuesIn(kRunsCases), vxtest::CaseName());

TEST(RepeatedUvwTag, NoPolygonsGiveAnEmptyPlainTag) {
  for (const HostUvwForm form : {HostUvwForm::kCompact, HostUvwForm::kPlain}) {
    const FormHeldAt held(form);
    const std::vector<host::UVWPolygon> one = {{}};
    // The template holds a polygon but is repeated zero times, so the total is what makes the tag
    // empty, and plain even when the compact form is set.
    const std::vector<RepeatedCorners> runs = {{one, 0}};
    const std::unique_ptr<host::UVWTag> tag = TagOfRepeatedCorners(runs);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->GetPolygonCount(), 0);
    EXPECT_FALSE(tag->IsCompact());
  }
}

TEST(RepeatedUvwTag, PolygonsBeyondAnInt32CountGiveNoTag) {
  const std::vector<host::UVWPolygon> two(2);
  // 2 * 2^30 is 2147483648, one more than an int32 holds, while each factor alone would fit.
  const std::vector<RepeatedCorners> runs = {{two, std::int64_t{1} << 30}};
  EXPECT_EQ(TagOfRepeatedCorners(runs), nullptr);
}

TEST(RepeatedUvwTag, ATagTheHostCannotMakeIsNone) {
  const std::vector<host::UVWPolygon> one = {{}};
  const std::vector<RepeatedCorners> runs = {{one, 3}};
  for (const HostUvwForm form : {HostUvwForm::kCompact, HostUvwForm::kPlain}) {
    const FormHeldAt held(form);
    // Just one allocation fails, so a second attempt in the other form would succeed and show here
    // as a tag.
    host::FailNextUVWTagAllocations(1);
    EXPECT_EQ(TagOfRepeatedCorners(runs), nullptr);
    // Clears a failure that was not used up, so that it cannot reach the next form or a later
    // test.
    host::FailNextUVWTagAllocations(0);
  }
}

}  // namespace
}  // namespace verdanix
