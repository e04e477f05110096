// Writes the generators' description resources, made from their parameter tables, into the plug-in
// folder: vx_descriptions <plug-in folder>. The build runs it before anything loads the modules.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "flower/flower_description_text.h"
#include "rock/rock_description_text.h"
#include "scatter/scatter_description_text.h"
#include "tree/tree_description_text.h"

namespace {

bool WriteResource(const std::filesystem::path& pluginFolder, const std::string& name, const std::string& text) {
  const std::filesystem::path folder = pluginFolder / "verdanix" / "res" / "description";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::ofstream file(folder / (name + ".res"), std::ios::binary);
  file << text;
  file.close();
  if (!file) {
    std::fprintf(stderr, "vx_descriptions: cannot write %s.res in %s\n", name.c_str(), folder.string().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vx_descriptions <plug-in folder>\n");
    return 2;
  }
  const bool written = WriteResource(argv[1], "oVerdanix", verdanix::TreeDescriptionText()) &&
                       WriteResource(argv[1], "ograss", verdanix::FlowerDescriptionText()) &&
                       WriteResource(argv[1], "oQvScatter", verdanix::ScatterDescriptionText()) &&
                       WriteResource(argv[1], "orock", verdanix::RockDescriptionText());
  return written ? 0 : 1;
}
