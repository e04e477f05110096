// The shrub dialog's material commands: "Add Materials To Selected Plant" and "Update Materials". Both
// run after the dialog's prologue and act on the document's selected object.
#pragma once

#include <cstdint>

#include "host/document.h"
#include "host/objects.h"
#include "main_dialog.h"

namespace sylvanset2 {

inline constexpr const char* kNotPackPlantText =
    "For regular Verdanix Bloomweave, create the materials and assign them manually";

// Builds the materials of `engine` (the engine combo's value, -1 when it has none) for the selected plant
// that a preset of the pack made, in one undo step: its texture tags are replaced by tags of the new
// materials, parts with the same texture sharing one material, and "engine.txt" remembers the engine.
// When the engine is not installed every part that would get a material of its own reports it, and the
// plant keeps its texture tags. False when nothing, no flower generator or one stamped too old is
// selected; true, with the status text and nothing built or removed, for a plant the pack did not make
// (a preset index other than 101 to 100 + kPackPresetCount).
bool AddPlantMaterials(host::BaseDocument* document, std::int32_t engine);

// Points the colour channel of every material on the selected plant's texture tags at the file its image
// shader names now, and has the shader reload it, in one undo step. True when nothing is selected; false
// when the selection is not a flower generator.
bool UpdatePlantMaterials(host::BaseDocument* document);

// The dialog's hook for both, after its prologue: "Add Materials To Selected Plant" with the engine the
// combo shows, and "Update Materials"; every other command answers true.
bool ShrubMaterialCommand(const sylvanset::MainDialog& dialog, std::int32_t id, host::BaseDocument* document,
                          host::BaseObject* selection);

}  // namespace sylvanset2
