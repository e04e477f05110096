// The species preset buttons of the tree object: one preset function per species, and the table that
// maps each button id to its function and species for the button handler.
#pragma once

#include <cstdint>
#include <span>

namespace host {
// A forward declaration is enough, as this header only takes the object by reference; a source
// file that touches its members needs the full type.
class BaseObject;
}

namespace verdanix {

// Only pointers to it appear here, so the header has no need to pull in the class definition.
class Verdanix;

// Rewrites the object's settings to those of one species. The instance is not used.
using TreePresetFunction = void (*)(Verdanix* instance, host::BaseObject& object);

// A plain aggregate, filled by position in kButtons, so changing the order of the fields means
// changing every row. All three values are constant expressions there, which lets the table be
// constexpr.
struct TreeSpeciesButton {
  // The key of the lookup. Ids must be unique, because the search returns the first match and a
  // second row with the same id would never be found.
  std::int32_t button;
  // Points at a string literal in kButtons, so it must not be freed and stays valid for the whole
  // run.
  const char* species;
  // Called as apply(instance, object). Each row of kButtons fills it, so a row that was found
  // needs no null test before the call.
  TreePresetFunction apply;
};

// The 71 species buttons (every preset button but the default tree's), in the order of the species.
std::span<const TreeSpeciesButton> TreeSpeciesButtons();
// The species of a button id, or nullptr when the id is not a species button.
const TreeSpeciesButton* FindTreeSpeciesButton(std::int32_t button);

// Every function from here on has the signature of TreePresetFunction, because kButtons stores its
// address; another return or parameter type would fail to convert in that table.
void ApplyTreePresetAbiesFraseri(Verdanix* instance, host::BaseObject& object);
// There is no result to test: the function returns void, and what it did can be read only from the
// object.
void ApplyTreePresetAcer(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetAlbizia(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetApple(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetAralia(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetAspen(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetBamboo(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetBarberri(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetBeachPalm(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetBeech(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetBirch(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetBlueSpruce(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetCarolinaPoplar(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetCeiba(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetCoconutPalm(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetCork(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetCornus(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetCupressaceae(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetCurlyPalm(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetCypressOak(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetDatePalm(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetDelonix(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetEucalyptus(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetHeartwood(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetJapanesePine(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetJuniper(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetKaizuka(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetLagerstroemia(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetLebanonCedar(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetLemon(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetLiveOak(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetMangrove(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetMaple(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetMorton(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetMountainMaple(Verdanix* instance, host::BaseObject& object);
// Can be called directly as well as through the table; both ways run the same writes, since the
// row holds only the function's address.
void ApplyTreePresetOak(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetOleaceae(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetOlive(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetOrange(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetPalmetto(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetPeach(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetPertusa(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetPiceaAbies(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetPine(Verdanix* instance, host::BaseObject& object);
// A declaration left without a definition shows up at link time, because kButtons refers to each
// of these functions.
void ApplyTreePresetPinusLongaeva(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetPinusStrobus(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetPinusTaeda(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetPlatanus(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetPlumeria(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetPonytailPalm(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetPopulusNigra(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetProsopis(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetPrunus(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetPseudoCamellia(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetPyrus(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetQueenPalm(Verdanix* instance, host::BaseObject& object);
// The name instance is here for the reader only; the definitions leave that parameter unnamed.
void ApplyTreePresetRainbowEucalyptus(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetRedMaple(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetRedOak(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetRosegum(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetSenegalia(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetSycamore(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetTaxodium(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetThorn(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetTilia(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetTupelo(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetTuscanCypress(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetUlmaceae(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetWhiteBirch(Verdanix* instance, host::BaseObject& object);
void ApplyTreePresetWillow(Verdanix* instance, host::BaseObject& object);
// The declarations keep the order of the kButtons rows, so the two lists can be compared side by
// side when a species is added.
void ApplyTreePresetYellowCypress(Verdanix* instance, host::BaseObject& object);

}  // namespace verdanix
