// Writes the scatter generator's id constants, one per row of its parameter table and one per entry of
// its drop-downs, as a header: vx_scatter_param_ids <header>. The code names a setting by these constants;
// its row is the one place its id and name are written.
#include <string>

#include "id_header.h"
#include "scatter/scatter_param_table.h"
#include "shared/data_version.h"

int main(int argc, char** argv) {
  std::string body = "// Settings, in the order of their rows.\n";
  for (const verdanix::ScatterParam& row : verdanix::ScatterParams()) {
    // The data version is every generator's own and is declared in shared/data_version.h.
    if (row.id == verdanix::ID_DATA_VERSION) continue;
    body += descriptions::IdConstantLine(row.name, row.id);
  }
  body += "\n// Entries of the drop-down lists.\n";
  for (const verdanix::ScatterCycleEntry& entry : verdanix::ScatterCycleEntries()) {
    body += descriptions::IdConstantLine(entry.name, entry.id);
  }
  return descriptions::IdHeaderMain(
      "vx_scatter_param_ids", argc, argv,
      descriptions::IdHeaderText("Made by the build from scatter/scatter_param_table.cpp: edit that.", body));
}
