// The data of every species preset, one constant per species, each defined in the species preset file
// of its range and applied through its row of the preset table (tree/tree_preset_table.h).
#pragma once

#include "tree/presets/tree_species_preset.h"

namespace verdanix::tree_species {

// A const at namespace scope has internal linkage by default, so extern is what lets one
// definition serve the other source files. The file that defines the constant needs this
// declaration in sight, or extern on its own definition, else the linker finds no symbol.
extern const TreeSpeciesPreset kAbiesFraseri;
extern const TreeSpeciesPreset kAcer;
extern const TreeSpeciesPreset kAlbizia;
extern const TreeSpeciesPreset kApple;
extern const TreeSpeciesPreset kAralia;
extern const TreeSpeciesPreset kAspen;
// The two spans in a preset own nothing, so the arrays behind values and extraWrites have to live
// as long as the constant itself, in static storage.
extern const TreeSpeciesPreset kBamboo;
extern const TreeSpeciesPreset kBarberri;
extern const TreeSpeciesPreset kBeachPalm;
extern const TreeSpeciesPreset kBeech;
extern const TreeSpeciesPreset kBirch;
extern const TreeSpeciesPreset kBlueSpruce;
extern const TreeSpeciesPreset kCarolinaPoplar;
extern const TreeSpeciesPreset kCeiba;
extern const TreeSpeciesPreset kCoconutPalm;
extern const TreeSpeciesPreset kCork;
extern const TreeSpeciesPreset kCornus;
extern const TreeSpeciesPreset kCupressaceae;
extern const TreeSpeciesPreset kCurlyPalm;
extern const TreeSpeciesPreset kCypressOak;
extern const TreeSpeciesPreset kDatePalm;
extern const TreeSpeciesPreset kDelonix;
// Declared in name order, although its button id, 10756, is the highest of the species.
extern const TreeSpeciesPreset kEucalyptus;
extern const TreeSpeciesPreset kHeartwood;
extern const TreeSpeciesPreset kJapanesePine;
extern const TreeSpeciesPreset kJuniper;
extern const TreeSpeciesPreset kKaizuka;
extern const TreeSpeciesPreset kLagerstroemia;
extern const TreeSpeciesPreset kLebanonCedar;
extern const TreeSpeciesPreset kLemon;
extern const TreeSpeciesPreset kLiveOak;
extern const TreeSpeciesPreset kMangrove;
// TreeSpeciesPreset has no parent field, so kMaple, kAcer, kMountainMaple and kRedMaple cannot
// inherit settings from one another; an id missing from one of them falls back to the common
// values of all species.
extern const TreeSpeciesPreset kMaple;
extern const TreeSpeciesPreset kMorton;
extern const TreeSpeciesPreset kMountainMaple;
extern const TreeSpeciesPreset kOak;
extern const TreeSpeciesPreset kOleaceae;
extern const TreeSpeciesPreset kOlive;
extern const TreeSpeciesPreset kOrange;
extern const TreeSpeciesPreset kPalmetto;
extern const TreeSpeciesPreset kPeach;
extern const TreeSpeciesPreset kPertusa;
extern const TreeSpeciesPreset kPiceaAbies;
// An id listed twice in a preset's values takes the first one, since the lookup stops at its first
// match; an id repeated in extraWrites ends with the last one, since each is written in turn.
extern const TreeSpeciesPreset kPine;
extern const TreeSpeciesPreset kPinusLongaeva;
extern const TreeSpeciesPreset kPinusStrobus;
extern const TreeSpeciesPreset kPinusTaeda;
extern const TreeSpeciesPreset kPlatanus;
extern const TreeSpeciesPreset kPlumeria;
extern const TreeSpeciesPreset kPonytailPalm;
extern const TreeSpeciesPreset kPopulusNigra;
extern const TreeSpeciesPreset kProsopis;
extern const TreeSpeciesPreset kPrunus;
extern const TreeSpeciesPreset kPseudoCamellia;
extern const TreeSpeciesPreset kPyrus;
extern const TreeSpeciesPreset kQueenPalm;
extern const TreeSpeciesPreset kRainbowEucalyptus;
extern const TreeSpeciesPreset kRedMaple;
extern const TreeSpeciesPreset kRedOak;
extern const TreeSpeciesPreset kRosegum;
extern const TreeSpeciesPreset kSenegalia;
extern const TreeSpeciesPreset kSycamore;
extern const TreeSpeciesPreset kTaxodium;
extern const TreeSpeciesPreset kThorn;
extern const TreeSpeciesPreset kTilia;
extern const TreeSpeciesPreset kTupelo;
extern const TreeSpeciesPreset kTuscanCypress;
extern const TreeSpeciesPreset kUlmaceae;
extern const TreeSpeciesPreset kWhiteBirch;
extern const TreeSpeciesPreset kWillow;
// A new species needs a constant here, its definition, an ApplyTreePreset function with its
// declaration, a row in kButtons and a higher count in the static_assert there.
extern const TreeSpeciesPreset kYellowCypress;

}  // namespace verdanix::tree_species
