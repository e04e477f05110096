#pragma once

namespace shapeworks {

// Fills the module's function table and registers it with the host as the geometry library.
bool InstallShapeworks();

}  // namespace shapeworks
