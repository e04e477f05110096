// Writes the flower generator's setting ids, one constant per row of its parameter tables, as a header:
// vx_flower_param_ids <header>. The code names a setting by these constants; its row is the one place its
// id and name are written.
#include <cstdio>
#include <string>

#include "flower/flower_param_table.h"
#include "id_header.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vx_flower_param_ids <header>\n");
    return 2;
  }
  std::string text =
      "// Made by the build from flower/flower_global_param_table.cpp and flower_part_param_table.cpp: edit "
      "those.\n#pragma once\n\n#include <cstdint>\n\nnamespace verdanix {\n\n"
      "// Settings of the whole object, then those a new object does not hold, then the panel's groups and\n"
      "// buttons.\n";
  descriptions::AppendIdConstants(text, verdanix::FlowerGlobalParams(), "FLOWER_");
  text += "\n// Settings of the plant parts.\n";
  descriptions::AppendIdConstants(text, verdanix::FlowerPartParams(), "FLOWER_");
  text += "\n}  // namespace verdanix\n";
  return descriptions::WriteHeaderIfChanged(argv[1], text, "vx_flower_param_ids") ? 0 : 1;
}
