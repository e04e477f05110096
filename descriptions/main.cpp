// Writes the generators' description resources, made from their parameter tables, and the module's
// strings, made from the generators' registration rows, into the plug-in folder:
// vx_descriptions <plug-in folder>. The build runs it before anything loads the modules.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "generators.h"

namespace {

// Writes `text` as the file `name` under the module's res folder.
bool WriteResource(const std::filesystem::path& pluginFolder, const std::filesystem::path& name,
                   const std::string& text) {
  const std::filesystem::path path = pluginFolder / "verdanix" / "res" / name;
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream file(path, std::ios::binary);
  file << text;
  file.close();
  if (!file) {
    std::fprintf(stderr, "vx_descriptions: cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

// The generators' display names by their string ids, in the order of the generators' list.
std::string ModuleStrings() {
  std::string text = "# Resource strings of the verdanix module: \"<id> <text>\" per line.\n";
  for (const verdanix::GeneratorRecord* generator : verdanix::Generators()) {
    text += std::to_string(generator->registration.nameStringId) + " " + generator->registration.displayName + "\n";
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vx_descriptions <plug-in folder>\n");
    return 2;
  }
  for (const verdanix::GeneratorRecord* generator : verdanix::Generators()) {
    if (!WriteResource(
            argv[1],
            std::filesystem::path("description") / (std::string(generator->registration.descriptionName) + ".res"),
            generator->descriptionText())) {
      return 1;
    }
  }
  return WriteResource(argv[1], "strings.txt", ModuleStrings()) ? 0 : 1;
}
