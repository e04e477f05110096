// The one question every vector path asks: what the processor runs, narrowed by the one cap.
#include "host/lanes/processor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "lane_widths.h"
#include "support/test_system.h"

namespace host::lanes {
namespace {

TEST(LanesProcessor, TheCapNarrowsEveryWidthAndThePlainPathAlwaysRuns) {
  const int widest = ProcessorLanes();
  ASSERT_TRUE(widest == kPlain || widest == kFour || widest == kEight);
  for (const int cap : {kEight, kFour, 2, kPlain}) {
    const vxtest::LanesAtMost held(cap);
    EXPECT_TRUE(Runs(kPlain)) << cap;
    // The expected value uses the processor's own width, so the test holds on any machine: where
    // `widest` is kFour, kEight must not run under any cap.
    EXPECT_EQ(Runs(kFour), kFour <= widest && kFour <= cap) << cap;
    EXPECT_EQ(Runs(kEight), kEight <= widest && kEight <= cap) << cap;
  }
}

// Sets VX_LANES_AT_MOST while it lives and puts back what was there.
class EnvironmentCap {
 public:
  explicit EnvironmentCap(const char* value) {
    // The old text is copied at once, because changing the environment may invalidate the pointer
    // getenv returned.
    if (const char* old = std::getenv(kName)) old_ = old;
    vxtest::SetEnvironment(kName, value);
  }
  ~EnvironmentCap() {
    // A variable that was unset is removed again, which is not the same as setting it to empty
    // text.
    if (old_) {
      vxtest::SetEnvironment(kName, old_->c_str());
    } else {
      vxtest::RemoveFromEnvironment(kName);
    }
  }

 private:
  static constexpr const char* kName = "VX_LANES_AT_MOST";
  std::optional<std::string> old_;
};

TEST(LanesProcessor, TheEnvironmentCapIsAWholeNumberFromOne) {
  const struct {
    const char* text;
    int cap;
  } cases[] = {{"1", 1}, {"4", 4}, {"8", 8}, {"16", 16}, {"0", kEight}, {"-4", kEight},
               {"four", kEight}, {"4x", kEight}, {"", kEight}, {" 4", kEight}};
  for (const auto& c : cases) {
    const EnvironmentCap environment(c.text);
    EXPECT_EQ(LanesAtMostFromEnvironment(), c.cap) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace host::lanes
