/*
 * Registers four generators from a scratch module folder and checks the name, icon and uniqueness
 * of the records the host then holds. The fixture writes the folder before the load begins, and
 * the test either loads the module's strings or restarts the load without them before each
 * registration. The registry is cleared around the test but not between its cases.
 */
#include "shared/generator_registration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "flower/flower_generator.h"
#include "module_state.h"
#include "rock/rock_generator.h"
#include "scatter/scatter_generator.h"
#include "shared/generator_ids.h"
#include "support/test_system.h"
#include "tree/tree_generator.h"

namespace verdanix {
namespace {

// A module folder with the strings and only some of the icons.
class GeneratorRegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_ / "res");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the load begins.
    std::ofstream(folder_ / "res" / "strings.txt")
        << "10000 Verdanix\n10021 Bloomweave\n10022 Scatterlace\n10023 Rock\n";
    std::ofstream(folder_ / "res" / "verdanix.tif") << "image";
    std::ofstream(folder_ / "res" / "rocks.tif") << "image";
    host::ResetRegistry();
    ASSERT_TRUE(sdk::BeginLoad(folder_.string()));
  }
  void TearDown() override {
    sdk::EndLoad();
    host::ResetRegistry();
  }
  // Must stay declared before folder_, which is a reference initialised from it.
  vxtest::ScratchFolder scratch_;
  const std::filesystem::path& folder_ = scratch_.Path();
};

TEST_F(GeneratorRegistrationTest, NamesComeFromTheStringsAndIconsOnlyFromImagesThatLoad) {
  struct Case {
    const GeneratorRecord& (*generator)();
    std::int32_t id;
    bool withStrings;
    const char* name;
    const char* icon;  // nullptr: registered without an icon
  };
  // Rock has a line in the strings file, yet its expected name is empty because its case runs
  // without the strings loaded.
  const Case cases[] = {
      {&TreeGenerator, ID_TREE_OBJECT, true, "Verdanix", "verdanix.tif"},
      {&FlowerGenerator, ID_FLOWER_OBJECT, true, "Bloomweave", nullptr},
      {&ScatterGenerator, ID_SCATTER_OBJECT, false, "", nullptr},
      {&RockGenerator, ID_ROCK_OBJECT, false, "", "rocks.tif"},
  };
  for (const Case& c : cases) {
    if (c.withStrings) {
      ASSERT_TRUE(sdk::LoadModuleResources());
    } else {
      // Ending the load drops the strings an earlier case loaded; beginning it again gives the
      // registration its folder back and leaves a load for TearDown to end.
      ASSERT_TRUE(sdk::EndLoad());
      ASSERT_TRUE(sdk::BeginLoad(folder_.string()));
    }
    const GeneratorRegistration& registration = c.generator().registration;
    ASSERT_TRUE(RegisterGenerator(registration)) << c.id;
    const host::PluginRecord* record = host::FindPlugin(c.id, host::HOST_PLUGIN_TYPE_OBJECT);
    ASSERT_NE(record, nullptr) << c.id;
    EXPECT_EQ(record->name, c.name);
    if (c.icon == nullptr) {
      EXPECT_TRUE(record->iconPath.empty()) << record->iconPath;
    } else {
      EXPECT_EQ(std::filesystem::path(record->iconPath).filename(), c.icon);
    }
    EXPECT_FALSE(RegisterGenerator(registration)) << "a second registration of " << c.id;
  }
}

}  // namespace
}  // namespace verdanix
