// Fuzz target: any bytes given to the scene loader, with the real modules loaded, give a scene or a
// clear failure; never a crash, a hang or unbounded memory. Files the scene names are looked up in an
// empty folder of its own.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "host/console.h"
#include "host/modules.h"
#include "scene_loader.h"

namespace {

struct Setup {
  Setup() {
    host::SetConsoleEcho(false);
    char name[] = "/tmp/vx-fuzz-XXXXXX";
    folder = ::mkdtemp(name);
    modules.LoadFolder(VX_PLUGIN_DIR);
  }
  ~Setup() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  host::ModuleSet modules;
  std::string folder;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setup setup;
  vxhost::Scene scene;
  const vxhost::AppError result =
      vxhost::LoadSceneText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", setup.folder, scene);
  if (result.Failed() && result.message.empty()) __builtin_trap();  // a failure must say what failed
  return 0;
}
