// The tree pack's material commands, run after the dialog's prologue and any preset click.
#pragma once

#include <cstdint>

#include "host/document.h"
#include "host/objects.h"
#include "main_dialog.h"

namespace sylvanset1 {

// Reads the engine and the leaf-material count; for "Add Materials To Selected Tree" (10780) it dresses
// the selected pack tree with materials of the chosen engine, season and leaf count in one undo step.
// True for every other command.
bool TreeMaterialCommand(const sylvanset::MainDialog& dialog, std::int32_t id, host::BaseDocument* document,
                         host::BaseObject* selection);

}  // namespace sylvanset1
