// A scene whose pack command clicks a preset whose shipped file cannot be read: the run fails with the
// runtime exit code, the message names the file and why, nothing is written, and a pipe never hangs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app_error.h"
#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

constexpr const char* kScene =
    R"({"actions": [{"command": "Verdanix Sylvan Set 1"}, {"command": 1041067, "press": 20000}]})";

TEST(UnreadablePackPresets, AnUnreadablePresetFileFailsTheRunNamingItAndWritesNothing) {
  struct Case {
    const char* reason;
    void (*put)(const fs::path& preset);
  };
  const Case cases[] = {
      {"there is no such file", [](const fs::path&) {}},
      {"it is a link to nothing", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); }},
      {"it is a loop of links", [](const fs::path& p) { fs::create_symlink(p, p); }},
      {"it is a pipe, not a file", [](const fs::path& p) { ASSERT_TRUE(vxtest::MakeNamedPipe(p)); }},
      {"it is a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"it is a device, not a file", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    std::ofstream(folder.Path() / "scene.json") << kScene;
    const PrivatePlugins plugins;
    const fs::path preset = plugins.Path() / "sylvanset1" / "Presets" / "01-AbiesGrandis";
    fs::remove(preset);
    c.put(preset);
    const int exitCode =
        vxtest::RunInFolder(VX_HOST_PROGRAM, "--plugins '" + plugins.Path().string() + "' scene.json --out out/t.obj",
                            folder.Path(), folder.Path() / "out.txt", folder.Path() / "err.txt");
    const std::string err = ReadWholeFile(folder.Path() / "err.txt");
    EXPECT_EQ(exitCode, kExitRuntime) << c.reason << ": " << err;
    EXPECT_NE(err.find("refused the press of 20000"), std::string::npos) << err;
    EXPECT_NE(err.find("The preset file \"" + preset.string() + "\" cannot be opened: " + c.reason), std::string::npos)
        << err;
    EXPECT_FALSE(fs::exists(folder.Path() / "out")) << c.reason;
  }
}

}  // namespace
}  // namespace vxhost
