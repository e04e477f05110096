// The species preset family: each species' function writes the species' data into the tree object.
#include "tree/presets/tree_species_presets.h"

#include "tree/presets/tree_species_data.h"

namespace verdanix {

// The first parameter is unnamed because nothing here reads it; it stays so that the signature
// matches TreePresetFunction and the function can stand in a kButtons row. A null instance
// therefore makes no difference to this call.
void ApplyTreePresetAbiesFraseri(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kAbiesFraseri, object);
}
// Applied after another species, this overwrites every unconditional entry, but an id that only
// the earlier species' extraWrites touched keeps its earlier value. The UV entries too keep theirs
// while the reset switch is off.
void ApplyTreePresetAcer(Verdanix*, host::BaseObject& object) { ApplyTreeSpeciesPreset(tree_species::kAcer, object); }
// Reached by button 10688, two above Acer's 10686, as 10687 belongs to no species.
void ApplyTreePresetAlbizia(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kAlbizia, object);
}
// The constant goes down by reference, so the preset struct is not copied on a button press.
void ApplyTreePresetApple(Verdanix*, host::BaseObject& object) { ApplyTreeSpeciesPreset(tree_species::kApple, object); }
void ApplyTreePresetAralia(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kAralia, object);
}
// Applying the same species twice in a row writes the same values again, since neither this
// function nor ApplyTreeSpeciesPreset keeps state between calls.
void ApplyTreePresetAspen(Verdanix*, host::BaseObject& object) { ApplyTreeSpeciesPreset(tree_species::kAspen, object); }
void ApplyTreePresetBamboo(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kBamboo, object);
}
// The spelling Barberri is shared by the function, the constant and the button row, so a rename
// has to cover all three and the header declarations.
void ApplyTreePresetBarberri(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kBarberri, object);
}
// Beach Palm, like the Coconut, Curly, Date, Ponytail and Queen palms, passes its own constant;
// there is no common palm preset, so a change meant for all palms has to be made in the data of
// each.
void ApplyTreePresetBeachPalm(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kBeachPalm, object);
}
void ApplyTreePresetBeech(Verdanix*, host::BaseObject& object) { ApplyTreeSpeciesPreset(tree_species::kBeech, object); }
void ApplyTreePresetBirch(Verdanix*, host::BaseObject& object) { ApplyTreeSpeciesPreset(tree_species::kBirch, object); }
void ApplyTreePresetBlueSpruce(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kBlueSpruce, object);
}
void ApplyTreePresetCarolinaPoplar(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kCarolinaPoplar, object);
}
void ApplyTreePresetCeiba(Verdanix*, host::BaseObject& object) { ApplyTreeSpeciesPreset(tree_species::kCeiba, object); }
void ApplyTreePresetCoconutPalm(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kCoconutPalm, object);
}
// Cork and Cornus sit side by side and both constants have the same type, so a swapped argument
// would compile and show only in the tree that results.
void ApplyTreePresetCork(Verdanix*, host::BaseObject& object) { ApplyTreeSpeciesPreset(tree_species::kCork, object); }
void ApplyTreePresetCornus(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kCornus, object);
}
void ApplyTreePresetCupressaceae(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kCupressaceae, object);
}
void ApplyTreePresetCurlyPalm(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kCurlyPalm, object);
}
void ApplyTreePresetCypressOak(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kCypressOak, object);
}
void ApplyTreePresetDatePalm(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kDatePalm, object);
}
void ApplyTreePresetDelonix(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kDelonix, object);
}
// Its constant is separate from kRainbowEucalyptus, and its id, 10756, lies outside the run of its
// neighbours, 10707 and 10708.
void ApplyTreePresetEucalyptus(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kEucalyptus, object);
}
// Settings changed by hand before the preset is applied are lost where an unconditional entry
// covers them; the writes do not look at the old value first.
void ApplyTreePresetHeartwood(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kHeartwood, object);
}
void ApplyTreePresetJapanesePine(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kJapanesePine, object);
}
void ApplyTreePresetJuniper(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kJuniper, object);
}
void ApplyTreePresetKaizuka(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kKaizuka, object);
}
void ApplyTreePresetLagerstroemia(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kLagerstroemia, object);
}
void ApplyTreePresetLebanonCedar(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kLebanonCedar, object);
}
// The object comes in as a reference, so the caller has to settle whether there is one before it
// calls.
void ApplyTreePresetLemon(Verdanix*, host::BaseObject& object) { ApplyTreeSpeciesPreset(tree_species::kLemon, object); }
void ApplyTreePresetLiveOak(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kLiveOak, object);
}
void ApplyTreePresetMangrove(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kMangrove, object);
}
void ApplyTreePresetMaple(Verdanix*, host::BaseObject& object) { ApplyTreeSpeciesPreset(tree_species::kMaple, object); }
void ApplyTreePresetMorton(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kMorton, object);
}
void ApplyTreePresetMountainMaple(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kMountainMaple, object);
}
// To trace one press: id 10720 finds the Oak row, its apply is this function, and kOak then goes
// through the shared entries, its extra writes and, with the switch on, the UV entries.
void ApplyTreePresetOak(Verdanix*, host::BaseObject& object) { ApplyTreeSpeciesPreset(tree_species::kOak, object); }
void ApplyTreePresetOleaceae(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kOleaceae, object);
}
void ApplyTreePresetOlive(Verdanix*, host::BaseObject& object) { ApplyTreeSpeciesPreset(tree_species::kOlive, object); }
void ApplyTreePresetOrange(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kOrange, object);
}
void ApplyTreePresetPalmetto(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kPalmetto, object);
}
void ApplyTreePresetPeach(Verdanix*, host::BaseObject& object) { ApplyTreeSpeciesPreset(tree_species::kPeach, object); }
void ApplyTreePresetPertusa(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kPertusa, object);
}
void ApplyTreePresetPiceaAbies(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kPiceaAbies, object);
}
// Pine is a species of its own here and not a base for the three Pinus functions below, each of
// which passes its own constant. An id absent from one of them falls back to the common value, not
// to that of kPine.
void ApplyTreePresetPine(Verdanix*, host::BaseObject& object) { ApplyTreeSpeciesPreset(tree_species::kPine, object); }
void ApplyTreePresetPinusLongaeva(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kPinusLongaeva, object);
}
void ApplyTreePresetPinusStrobus(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kPinusStrobus, object);
}
void ApplyTreePresetPinusTaeda(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kPinusTaeda, object);
}
void ApplyTreePresetPlatanus(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kPlatanus, object);
}
void ApplyTreePresetPlumeria(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kPlumeria, object);
}
void ApplyTreePresetPonytailPalm(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kPonytailPalm, object);
}
void ApplyTreePresetPopulusNigra(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kPopulusNigra, object);
}
void ApplyTreePresetProsopis(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kProsopis, object);
}
void ApplyTreePresetPrunus(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kPrunus, object);
}
void ApplyTreePresetPseudoCamellia(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kPseudoCamellia, object);
}
void ApplyTreePresetPyrus(Verdanix*, host::BaseObject& object) { ApplyTreeSpeciesPreset(tree_species::kPyrus, object); }
void ApplyTreePresetQueenPalm(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kQueenPalm, object);
}
void ApplyTreePresetRainbowEucalyptus(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kRainbowEucalyptus, object);
}
void ApplyTreePresetRedMaple(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kRedMaple, object);
}
void ApplyTreePresetRedOak(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kRedOak, object);
}
// Nothing is resolved ahead of time: each application searches the species' values, then the
// common ones, for every entry that is not a vector, so there is no cached result to refresh when
// the data is edited.
void ApplyTreePresetRosegum(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kRosegum, object);
}
void ApplyTreePresetSenegalia(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kSenegalia, object);
}
// The object's container is changed in place, one setting after another, so code that read it
// midway would see a mix of the old settings and the new species.
void ApplyTreePresetSycamore(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kSycamore, object);
}
void ApplyTreePresetTaxodium(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kTaxodium, object);
}
void ApplyTreePresetThorn(Verdanix*, host::BaseObject& object) { ApplyTreeSpeciesPreset(tree_species::kThorn, object); }
void ApplyTreePresetTilia(Verdanix*, host::BaseObject& object) { ApplyTreeSpeciesPreset(tree_species::kTilia, object); }
void ApplyTreePresetTupelo(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kTupelo, object);
}
// Turning on the reset switch afterwards does not bring in the UV entries by itself, as the switch
// is read only while a preset is being applied.
void ApplyTreePresetTuscanCypress(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kTuscanCypress, object);
}
void ApplyTreePresetUlmaceae(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kUlmaceae, object);
}
void ApplyTreePresetWhiteBirch(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kWhiteBirch, object);
}
// If the container holds no value for the reset switch when it is read, the read falls back to
// false and the UV entries are left alone.
void ApplyTreePresetWillow(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kWillow, object);
}
// Last in name order and reached by 10755, one below the 10756 of Eucalyptus, so the highest id is
// not in the last row.
void ApplyTreePresetYellowCypress(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(tree_species::kYellowCypress, object);
}

}  // namespace verdanix
