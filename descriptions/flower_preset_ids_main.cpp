// Writes the ids of the flower generator's preset buttons, one constant per row of its button table, as
// a header: vx_flower_preset_ids <header>. The shrub recipes and the tests name a preset by these
// constants; its row is the one place its id and name are written.
#include <cstdio>
#include <string>

#include "flower/flower_preset_buttons.h"
#include "id_header.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vx_flower_preset_ids <header>\n");
    return 2;
  }
  std::string text =
      "// Made by the build from flower/flower_preset_buttons.cpp: edit that.\n"
      "#pragma once\n\n#include <cstdint>\n\nnamespace verdanix {\n\n"
      "// The preset buttons, in the order of the preset group.\n";
  descriptions::AppendIdConstants(text, verdanix::FlowerPresetButtons(), "FLOWER_PRESET_");
  text += "\n}  // namespace verdanix\n";
  return descriptions::WriteHeaderIfChanged(argv[1], text, "vx_flower_preset_ids") ? 0 : 1;
}
