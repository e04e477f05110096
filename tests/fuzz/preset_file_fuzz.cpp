// Fuzz target: any bytes as a pack's preset file, read through the packs' reader and a click as a user
// makes it: the input's first byte chooses the pack (tree or shrub) and the way in (a click on a shipped
// preset, or "Load Preset" into a selected generator), the rest is the file. The modules load from a copy
// of the plug-in folder of the target's own, whose preset file is rewritten for each input. Never a
// crash or a hang (a preset file is read whole, whatever it holds); a refusal always says why.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_host_state.h"
#include "host/modules.h"
#include "scene_loader.h"
#include "scene_runner.h"

namespace {

namespace fs = std::filesystem;

struct Way {
  const char* module;  // the pack's folder in the plug-in folder
  const char* file;    // the preset file the input becomes, below the module's "Presets"
  const char* scene;
};

constexpr Way kWays[] = {
    {"sylvanset1", "01-AbiesGrandis",
     R"({"actions": [{"command": "Verdanix Sylvan Set 1"}, {"command": 1041067, "press": 20000}]})"},
    {"sylvanset2", "01-Baccharis",
     R"({"actions": [{"command": "Verdanix Sylvan Set 2"}, {"command": 1050372, "press": 20001}]})"},
    {"sylvanset1", "VerdanixTrees/user",
     R"({"objects": [{"type": "Verdanix", "selected": true}],
         "actions": [{"command": "Verdanix Sylvan Set 1"}, {"command": 1041067, "press": 10520, "file": "user"}]})"},
    {"sylvanset2", "user",
     R"({"objects": [{"type": "Bloomweave", "selected": true}],
         "actions": [{"command": "Verdanix Sylvan Set 2"}, {"command": 1050372, "press": 10520, "file": "user"}]})"},
};

// The built plug-in folder seen through links, but for the packs' "Presets" folders, which are copies:
// the inputs are written there.
void LinkPlugins(const fs::path& from, const fs::path& to) {
  for (const fs::directory_entry& module : fs::directory_iterator(from)) {
    const fs::path own = to / module.path().filename();
    fs::create_directories(own);
    for (const fs::directory_entry& part : fs::directory_iterator(module.path())) {
      if (part.path().filename() == "Presets") {
        fs::copy(part.path(), own / "Presets", fs::copy_options::recursive);
      } else {
        fs::create_symlink(part.path(), own / part.path().filename());
      }
    }
  }
}

struct Setup {
  Setup() {
    host::SetConsoleEcho(false);
    LinkPlugins(VX_PLUGIN_DIR, plugins.Path());
    modules.LoadFolder(plugins.Path());
  }
  vxfuzz::ScratchFolder plugins;
  vxfuzz::ScratchFolder scenes;  // the folder user preset files are named in
  host::ModuleSet modules;        // last: unloaded before its folder goes
};

void Run(const std::uint8_t* data, std::size_t size, const Setup& setup) {
  if (size == 0) return;
  const Way& way = kWays[data[0] % std::size(kWays)];
  const bool user = fs::path(way.file).filename() == "user";
  const fs::path file = user ? fs::path(setup.scenes.Path()) / "user"
                             : fs::path(setup.plugins.Path()) / way.module / "Presets" / way.file;
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data + 1), size - 1);
  vxhost::Scene scene;
  vxhost::AppError e = vxhost::LoadSceneText(way.scene, "preset.json", setup.scenes.Path(), scene);
  if (!e.Failed()) e = vxhost::RunActions(scene);
  if (e.Failed() && e.message.empty()) __builtin_trap();  // a refusal must say why
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setup setup;
  Run(data, size, setup);
  vxfuzz::ForgetHostRecords();
  return 0;
}
