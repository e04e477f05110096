// The name tables of the scene loader looked up both ways: a name finds its entry, an id the first entry
// that holds it, and what no entry holds finds nothing.
#include "named_ids.h"

#include <gtest/gtest.h>

namespace vxhost {
namespace {

constexpr NamedId kTable[] = {{"Null", 5140}, {"Polygon", 5100}, {"Mesh", 5100}};

TEST(NamedIds, NamesAndIdsFindTheirEntries) {
  struct Case {
    const char* name;
    std::int32_t id;
    const NamedId* byName;
    const NamedId* byId;
  };
  const Case cases[] = {
      {"Null", 5140, &kTable[0], &kTable[0]},
      {"Mesh", 5100, &kTable[2], &kTable[1]},  // two names of one id: the id finds the first
      {"null", 1, nullptr, nullptr},           // names are exact
      {"", 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindByName(kTable, c.name), c.byName) << c.name;
    EXPECT_EQ(FindById(kTable, c.id), c.byId) << c.id;
  }
}

}  // namespace
}  // namespace vxhost
