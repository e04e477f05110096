// Writes the content packs' shipped preset files into the packs' "Presets" folders of a plug-in folder,
// with the main module loaded from that folder as the host loads it.
//   vx_pack_presets <plugin folder>
#include <cstdio>
#include <filesystem>
#include <string>

#include "host/modules.h"
#include "preset_writer.h"

namespace {

constexpr const char* kNeededModules[] = {"shapeworks", "verdanix"};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vx_pack_presets <plugin folder>\n");
    return 2;
  }
  const std::filesystem::path plugins = argv[1];
  host::ModuleSet modules;
  for (const char* name : kNeededModules) {
    std::string error;
    if (!modules.Load((plugins / name / (std::string(name) + host::kModuleFileExtension)).string(), error)) {
      std::fprintf(stderr, "vx_pack_presets: %s\n", error.c_str());
      return 1;
    }
  }
  const std::filesystem::path trees = plugins / "sylvanset1" / "Presets";
  const std::filesystem::path shrubs = plugins / "sylvanset2" / "Presets";
  std::filesystem::create_directories(trees);
  std::filesystem::create_directories(shrubs);
  std::string error;
  if (!packpresets::WriteTreePresets(trees, error) || !packpresets::WriteShrubPresets(shrubs, error)) {
    std::fprintf(stderr, "vx_pack_presets: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
