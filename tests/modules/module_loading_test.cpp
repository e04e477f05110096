// Loads the real built modules from the plug-in folder, the way the host program does.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "host/console.h"
#include "host/module_entry.h"
#include "host/modules.h"
#include "host/registry.h"
#include "shapeworks_client.h"

namespace host {
namespace {

// Constants of one file are initialised in the order they are written, so this one has to stay
// above the two paths built from it.
const std::string kPlugins = VX_PLUGIN_DIR;
// The file of the module `name` on this system.
std::string LibraryFile(const std::string& name) { return name + kModuleFileExtension; }

const std::string kShapeworks = kPlugins + "/shapeworks/" + LibraryFile("shapeworks");
const std::string kVerdanix = kPlugins + "/verdanix/" + LibraryFile("verdanix");

class ModuleLoading : public ::testing::Test {
 protected:
  // The registry, the console and the client's table outlast a single test, so each test starts by
  // clearing them.
  void SetUp() override {
    ResetRegistry();
    shapeworks::testing::ForgetShapeworksTable();
    ClearConsole();
  }
  void TearDown() override {
    modules_.UnloadAll();
    ResetRegistry();
    shapeworks::testing::ForgetShapeworksTable();
  }
  ModuleSet modules_;
};

TEST_F(ModuleLoading, TheFolderLoadsEveryModuleAndTheLibraryIsRegistered) {
  EXPECT_TRUE(modules_.LoadFolder(kPlugins).empty());
  ASSERT_NE(modules_.Find("shapeworks"), nullptr);
  ASSERT_NE(modules_.Find("verdanix"), nullptr);
  const PluginRecord* library = FindPlugin(shapeworks::ID_SHAPEWORKS_LIBRARY, HOST_PLUGIN_TYPE_LIBRARY);
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->module, "shapeworks");
  const auto* table = static_cast<const shapeworks::ShapeworksLib*>(library->libraryRecord);
  // Version and size are compared exactly, so a change to either in the library's table fails
  // here.
  EXPECT_EQ(table->version, 1000);
  EXPECT_EQ(table->size, 288);
}

TEST_F(ModuleLoading, LoadOrderDoesNotMatterAndTheLibraryIsFoundAfterItStarts) {
  std::string error;
  ASSERT_TRUE(modules_.Load(kVerdanix, error)) << error;
  // This failed lookup must not be remembered: the same call has to succeed once the library
  // module is loaded.
  EXPECT_EQ(shapeworks::GetShapeworksTable(8), nullptr);  // not there yet
  ASSERT_TRUE(modules_.Load(kShapeworks, error)) << error;
  EXPECT_NE(shapeworks::GetShapeworksTable(8), nullptr);
}

TEST_F(ModuleLoading, EachModuleRefusesAHostBelowItsOwnMinimum) {
  struct Case {
    std::string file;
    std::int32_t version;
    bool loads;
  };
  // Each limit is tested on both sides, 22999 against 23000 and 2022999 against 2023000. The two
  // rows at 23000 show that the limits are separate: one module loads there and the other refuses.
  const Case cases[] = {
      {kShapeworks, 22999, false}, {kShapeworks, 23000, true}, {kVerdanix, 23000, false},
      {kVerdanix, 2022999, false}, {kVerdanix, 2023000, true},
  };
  for (const Case& c : cases) {
    ModuleSet set;
    std::string error;
    EXPECT_EQ(set.Load(c.file, error, c.version), c.loads) << c.file << " " << c.version;
    if (!c.loads) {
      EXPECT_NE(error.find("refused"), std::string::npos) << error;
    }
    // Runs after a refusal too. What one case leaves behind would otherwise meet the next, which
    // may load the same file.
    set.UnloadAll();
    ResetRegistry();
  }
}

TEST_F(ModuleLoading, SystemInitProtocol) {
  std::string error;
  ASSERT_TRUE(modules_.Load(kShapeworks, error)) << error;
  // Missing folder and an old interface version are refused with -3.
  ModuleInitData noFolder;
  EXPECT_EQ(modules_.SendEntryMessage("shapeworks", MODULE_MSG_SYSTEM_INIT, &noFolder), MODULE_INIT_REFUSED);
  ModuleInitData emptyFolder;
  emptyFolder.moduleFolder = "";
  EXPECT_EQ(modules_.SendEntryMessage("shapeworks", MODULE_MSG_SYSTEM_INIT, &emptyFolder), MODULE_INIT_REFUSED);
  // A folder is given here, so the old version alone can be the ground for the refusal.
  ModuleInitData old;
  old.interfaceVersion = 100;
  old.moduleFolder = "/elsewhere";
  EXPECT_EQ(modules_.SendEntryMessage("shapeworks", MODULE_MSG_SYSTEM_INIT, &old), MODULE_INIT_REFUSED);
  EXPECT_EQ(modules_.SendEntryMessage("shapeworks", MODULE_MSG_VERSION), MODULE_VERSION_ANSWER);
  // A second init counts, but only the first one's folder is kept; only the last end does the work.
  ModuleInitData again;
  // Load has already started the module once, which makes this the second init and its folder the
  // one to be ignored.
  again.moduleFolder = "/elsewhere";
  EXPECT_EQ(modules_.SendEntryMessage("shapeworks", MODULE_MSG_SYSTEM_INIT, &again), 1);
  EXPECT_EQ(modules_.SendPluginMessage("shapeworks", PLUGIN_MSG_LOAD_RESOURCES), 1);  // still the real folder
  // This end pairs with the second init, so the start made by Load is still in force for TearDown
  // to undo.
  EXPECT_EQ(modules_.SendEntryMessage("shapeworks", MODULE_MSG_END), 1);
}

TEST_F(ModuleLoading, PluginMessagesOtherThanResourcesAnswerTrue) {
  ASSERT_TRUE(modules_.LoadFolder(kPlugins).empty());
  int dummy = 0;
  for (const char* name : {"shapeworks", "verdanix"}) {
    for (std::int32_t id : {0, 2, 17, 1001071, -5}) {
      EXPECT_EQ(modules_.SendPluginMessage(name, id, &dummy), 1) << name << " " << id;
    }
  }
  // Cleared because the count below takes in every line on the console.
  ClearConsole();
  EXPECT_EQ(modules_.SendPluginMessage("verdanix", 450000215), 1);
  ASSERT_EQ(ConsoleLines().size(), 1u);
  EXPECT_EQ(ConsoleLines()[0], "");
}

TEST_F(ModuleLoading, BadFilesAreReportedByNameAndTheOthersStillLoad) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "vx_bad_plugins";
  // Removes what an earlier run left if it stopped before its own clean-up.
  fs::remove_all(folder);
  fs::create_directories(folder / "broken");
  // The temporary stream closes at the end of this statement, so the text is written out before
  // the folder is loaded.
  std::ofstream(folder / "broken" / LibraryFile("broken")) << "not a shared library";
  fs::create_directories(folder / "shapeworks");
  fs::copy(kShapeworks, folder / "shapeworks" / LibraryFile("shapeworks"));
  fs::copy(kPlugins + "/shapeworks/res", folder / "shapeworks" / "res", fs::copy_options::recursive);
  fs::create_directories(folder / "nores");
  fs::copy(kVerdanix, folder / "nores" / LibraryFile("nores"));  // a module without its res/ folder

  const auto errors = modules_.LoadFolder(folder.string());
  // The errors are expected in the order of the folder names, broken before nores.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find(LibraryFile("broken")), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find(LibraryFile("nores")), std::string::npos) << errors[1];
  EXPECT_NE(modules_.Find("shapeworks"), nullptr);
  EXPECT_EQ(modules_.Find("broken"), nullptr);
  EXPECT_NE(FindPlugin(shapeworks::ID_SHAPEWORKS_LIBRARY, HOST_PLUGIN_TYPE_LIBRARY), nullptr);
  // Unloaded before the files are deleted, because Windows does not delete a library file while it
  // is loaded.
  modules_.UnloadAll();
  fs::remove_all(folder);
}

TEST_F(ModuleLoading, AMissingFolderIsOneClearError) {
  const auto errors = modules_.LoadFolder("/no/such/folder");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("/no/such/folder"), std::string::npos);
}

TEST_F(ModuleLoading, UnloadingWithdrawsWhatAModuleRegistered) {
  ASSERT_TRUE(modules_.LoadFolder(kPlugins).empty());
  modules_.UnloadAll();
  // Checked here, before TearDown, because the ResetRegistry there would hide a record that
  // unloading left behind.
  EXPECT_TRUE(RegisteredPlugins().empty());
}

}  // namespace
}  // namespace host
