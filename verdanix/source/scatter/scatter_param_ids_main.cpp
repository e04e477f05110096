// Writes the scatter generator's id constants, one per row of its parameter table and one per entry of
// its drop-downs, as a header: vx_scatter_param_ids <header>. The code names a setting by these constants;
// its row is the one place its id and name are written.
#include "scatter/scatter_param_table.h"
#include "shared/data_version.h"
#include "shared/repeated_ids.h"

int main(int argc, char** argv) {
  // The data version is every generator's own and is declared in shared/data_version.h.
  return descriptions::WriteIdHeader(
      argc, argv, "vx_scatter_param_ids", "scatter/scatter_param_table.cpp: edit that",
      {descriptions::NamedIds(verdanix::ScatterParams()), descriptions::NamedIds(verdanix::ScatterCycleEntries())},
      {descriptions::IdBlockOf("Settings, in the order of their rows.", verdanix::ScatterParams(),
                               [](const verdanix::ScatterParam& row) { return row.id != verdanix::ID_DATA_VERSION; }),
       descriptions::IdBlock("Entries of the drop-down lists.", verdanix::ScatterCycleEntries(), "SCATTER_")});
}
