/*
 * Fills a new object's container from the parameter table, passing over rows whose source is not
 * the initialiser.
 */
#include "scatter/scatter_defaults.h"

#include "scatter/scatter_param_table.h"

namespace verdanix {

void WriteScatterDefaults(host::BaseObject& op) {
  host::BaseContainer& data = op.Data();
  for (const ScatterParam& row : ScatterParams()) {
    if (row.source == ScatterParamSource::kInitialiser) WriteParamValue(data, row);
  }
}

}  // namespace verdanix
