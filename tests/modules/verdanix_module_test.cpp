// The real built verdanix module: what it registers, in which order, and a tree made through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/program_runner.h"
#include "generators.h"
#include "host/description.h"
#include "host/modules.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "shared/data_version.h"
#include "support/test_system.h"
#include "tree/tree_params.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

// Loads the built module into a cleared registry and compares what the host then holds with the
// generator list and with values written out here. Further tests refuse each generator in turn,
// allocate a tree by its plugin id, and run the host program as a separate process to read its
// printed output. Tests load the module themselves, since a refusal has to be set before the load.
// Objects made by the module must be gone before it is unloaded.
const std::string kPlugins = VX_PLUGIN_DIR;
// Must stay below kPlugins: objects at this level are initialised in the order they are declared
// within the file.
const std::string kVerdanix = kPlugins + "/verdanix/verdanix" + host::kModuleFileExtension;

// Expected values are spelled out as literals, so a mistaken edit of the generator list shows up
// even though the module and the list still agree with each other.
struct Registered {
  std::int32_t id;
  std::string name;
  std::int32_t info;
  std::string description;
};

// The four generators as they register, by id.
const Registered kGenerators[] = {
    {1035497, "Verdanix", 4, "oVerdanix"},
    {1034620, "Bloomweave", 4, "ograss"},
    {1035500, "Scatterlace", 1036, "oQvScatter"},
    {1035502, "Rock", 4, "orock"},
};

// Gives copies in the host's own order, which the tests compare index by index; plugins of other
// types are left out of the count.
std::vector<host::PluginRecord> Objects() {
  std::vector<host::PluginRecord> objects;
  for (const host::PluginRecord& p : host::RegisteredPlugins()) {
    if (p.type == host::HOST_PLUGIN_TYPE_OBJECT) objects.push_back(p);
  }
  return objects;
}

class VerdanixModule : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetRegistry();
    host::ResetDescriptionResources();
  }
  void TearDown() override {
    modules_.UnloadAll();
    host::ResetRegistry();
    host::ResetDescriptionResources();
  }
  host::ModuleSet modules_;
};

// The module registers the generators of its list, in the list's order, the four known ones as they are
// known.
TEST_F(VerdanixModule, StartRegistersTheGeneratorsOfItsListInOrder) {
  std::string error;
  ASSERT_TRUE(modules_.Load(kVerdanix, error)) << error;
  EXPECT_TRUE(modules_.Find("verdanix")->started);
  const std::vector<host::PluginRecord> objects = Objects();
  // Fatal on a mismatch, because the loop indexes both lists with the same i.
  ASSERT_EQ(objects.size(), Generators().size());
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const GeneratorRegistration& listed = Generators()[i]->registration;
    EXPECT_EQ(objects[i].id, listed.pluginId);
    EXPECT_EQ(objects[i].name, listed.displayName);
    EXPECT_EQ(objects[i].info, listed.infoFlags);
    EXPECT_EQ(objects[i].descriptionName, listed.descriptionName);
    EXPECT_EQ(objects[i].level, 0);
    EXPECT_NE(objects[i].allocator, nullptr);
  }
  for (const Registered& known : kGenerators) {
    // Looked up by id, so these four may stand anywhere in the list.
    const auto found = std::find_if(objects.begin(), objects.end(),
                                    [&](const host::PluginRecord& p) { return p.id == known.id; });
    ASSERT_NE(found, objects.end()) << known.name;
    EXPECT_EQ(found->name, known.name);
    EXPECT_EQ(found->info, known.info);
    EXPECT_EQ(found->descriptionName, known.description);
  }
}

// The module stops at the first refusal but what it registered before stays: with refused = 2 the
// load fails, generators 0 and 1 are present, and no later one is.
TEST_F(VerdanixModule, NothingIsRegisteredAfterARefusedRegistration) {
  for (std::size_t refused = 0; refused < Generators().size(); ++refused) {
    // Without a fresh registry, objects from the previous round would add to this round's count.
    host::ResetRegistry();
    host::RefuseRegistrationOf(Generators()[refused]->registration.pluginId);
    host::ModuleSet modules;
    std::string error;
    EXPECT_FALSE(modules.Load(kVerdanix, error)) << refused;
    EXPECT_NE(error.find("failed to start"), std::string::npos) << error;
    const std::vector<host::PluginRecord> objects = Objects();
    ASSERT_EQ(objects.size(), refused);
    for (std::size_t i = 0; i < refused; ++i) EXPECT_EQ(objects[i].id, Generators()[i]->registration.pluginId);
    modules.UnloadAll();
  }
  host::RefuseRegistrationOf(0);
}

TEST_F(VerdanixModule, ATreeMadeByPluginIdCarriesTheDefaultTree) {
  std::string error;
  ASSERT_TRUE(modules_.Load(kVerdanix, error)) << error;
  std::unique_ptr<host::BaseObject> tree = host::AllocObject(ID_TREE_OBJECT);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->GetType(), ID_TREE_OBJECT);
  // These values are there straight after allocation, before any evaluation.
  EXPECT_EQ(tree->Data().GetInt32(ID_DATA_VERSION), DATA_VERSION);
  EXPECT_EQ(tree->Data().GetInt32(TREE_SEED), 5230);
  EXPECT_EQ(tree->Data().GetInt32(TREE_LEVEL_COUNT), 7);

  host::Description description;
  ASSERT_TRUE(host::GetObjectDescription(*tree, description));
  EXPECT_EQ(description.Name(), "oVerdanix");
  EXPECT_NE(description.Find(TREE_PRESET_DEFAULT), nullptr);
  EXPECT_NE(description.Find(TREE_LEVEL6_UP_ALIGN), nullptr);
  EXPECT_NE(description.Find(TREE_TITLE_IMAGE), nullptr);

  // Each object is a temporary freed within its own statement, so none outlives the module.
  for (std::int32_t id : {1034620, 1035500, 1035502}) EXPECT_NE(host::AllocObject(id), nullptr) << id;
  tree.reset();  // the instance's code lives in the module: free it before the module goes
}

TEST_F(VerdanixModule, TheHostProgramPrintsATreesDefaultsAndDescription) {
  struct Case {
    std::string arguments;
    std::string expectedLine;
  };
  // The plugin can be given by id or by name. The expected text is a complete line, with its
  // indentation and any trailing comma.
  const Case cases[] = {
      {"--dump-defaults 1035497", "        \"ID_DATA_VERSION\": 150"},
      {"--dump-defaults Verdanix", "        \"TREE_SEED\": 5230,"},
      {"--describe Verdanix", "10684 TREE_PRESET_DEFAULT bitmap-button parent=802 label=\"Default\""},
  };
  const std::filesystem::path folder = vxtest::MakeScratchFolder();
  ASSERT_FALSE(folder.empty());
  auto run = [&folder](const std::string& arguments, std::string& r_out) {
    // The quotes keep a plugin path with spaces together as one argument.
    const int exitCode = vxtest::RunInFolder(VX_HOST_PROGRAM, "--plugins '" + kPlugins + "' " + arguments, folder,
                                             folder / "out.txt", folder / "err.txt");
    r_out = vxhost::ConsoleText(vxhost::ReadWholeFile(folder / "out.txt"));
    return exitCode;
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(run(c.arguments, out), 0) << c.arguments;
    // The added newline lets the very first line match too. Matching from newline to newline keeps
    // a seed of 52301 from passing as 5230.
    EXPECT_NE(("\n" + out).find("\n" + c.expectedLine + "\n"), std::string::npos) << c.arguments;
  }
  std::string out;
  // A request the program cannot fulfil has to show in its exit code.
  EXPECT_NE(run("--describe 4", out), 0);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace verdanix
