// The tree pack's material commands, run after the dialog's prologue and any preset click.
#pragma once

#include <cstdint>
#include <string>

#include "host/document.h"
#include "host/objects.h"
#include "main_dialog.h"
#include "tree_preset_table.h"

namespace sylvanset1 {

// The leaf-material counts the dialog offers; a count outside is clamped.
inline constexpr std::int32_t kMinLeafCount = 1;
inline constexpr std::int32_t kMaxLeafCount = 3;

// The word of a season combo value ("spring", "summer", "fall"); empty for any other value.
std::string SeasonWord(std::int32_t season);
// The leaf image a material build hands the builder for `leafCount` leaf materials: the species' leaf,
// the season and, for one material, "-1" (the builder adds the pass to several).
std::string TreeLeafImage(const TreePresetRow& row, const std::string& season, std::int32_t leafCount);

// Reads the engine and the leaf-material count; for "Add Materials To Selected Tree" (10780) it dresses
// the selected pack tree with materials of the chosen engine, season and leaf count in one undo step.
// True for every other command.
bool TreeMaterialCommand(const sylvanset::MainDialog& dialog, std::int32_t id, host::BaseDocument* document,
                         host::BaseObject* selection);

}  // namespace sylvanset1
