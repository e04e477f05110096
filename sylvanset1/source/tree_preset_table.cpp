#include "tree_preset_table.h"

#include "tree_pack_ids.h"

namespace sylvanset1 {
namespace {

constexpr std::int32_t kFirstPresetIndex = 100;
// Species 13 ("14-Pinacalma") has its own first spline height for its young and low-polygon trees.
constexpr std::int32_t kPinacalma = 13;
constexpr double kPinacalmaYoungFirst = 0.508;

// One row per species i = 0 to 50: adult file, first, middle and last spline height, size factor, bark,
// leaf and alpha image ("" for none).
constexpr TreePresetRow kTreePresets[] = {
    {"01-AbiesGrandis", 0.766, 0.517, 0.117, 3, "bark-16", "leaf-28", "leaf-28-alpha"},
    {"02-AbiesProcrea", 0.625, 0.517, 0.117, 2, "bark-1", "leaf-28", "leaf-28-alpha"},
    {"03-NobleFir", 0.758, 0.517, 0.164, 2.25, "bark-5", "leaf-28", "leaf-28-alpha"},
    {"04-AcerPlatanoides", 0.703, 0.509, 0.203, 1.8, "bark-22", "leaf-17", "leaf-17-alpha"},
    {"05-FieldMaple", 0.742, 0.509, 0.203, 2, "bark-7", "leaf-3", "leaf-3-alpha"},
    {"06-NorwayMaple", 0.719, 0.49, 0.196, 2.7, "bark-13", "leaf-6", "leaf-6-alpha"},
    {"07-Pseudoplatanus", 0.57, 0.418, 0.16, 8, "bark-7", "leaf-6", "leaf-6-alpha"},
    {"08-Aesculus", 0.711, 0.537, 0.148, 3, "bark-30", "leaf-8", "leaf-29-alpha"},
    {"09-AesculusGlabra", 0.625, 0.379, 0.086, 4, "bark-22", "leaf-12", "leaf-12-alpha"},
    {"10-Hippocastanum", 0.633, 0.418, 0.133, 3, "bark-22", "leaf-13", "leaf-13-alpha"},
    {"11-Turbinata", 0.805, 0.496, 0.133, 1.5, "bark-6", "leaf-12", "leaf-12-alpha"},
    {"12-Altissima", 0.405, 0.281, 0.141, 1.5, "bark-5", "leaf-12", "leaf-12-alpha"},
    {"13-Pinasaka", 0.774, 0.46, 0.23, 1.5, "bark-12", "leaf-28", "leaf-28-alpha"},
    {"14-Pinacalma", 0.68, 0.39, 0.247, 1, "bark-13", "leaf-7", "leaf-7-alpha"},
    {"15-Cordata", 0.469, 0.333, 0.172, 2.2, "bark-18", "leaf-10", "leaf-10-alpha"},
    {"16-Araucaria", 0.765, 0.517, 0.117, 1.7, "bark-31", "leaf-26", ""},
    {"17-MonkeyPuzzle", 0.4, 0.297, 0.094, 2, "bark-22", "leaf-28", "leaf-28-alpha"},
    {"18-Betula", 0.828, 0.591, 0.086, 1.4, "bark-2", "leaf-16", "leaf-16-alpha"},
    {"19-BetulaUtilis", 0.93, 0.622, 0.164, 2, "bark-3", "leaf-16", "leaf-16-alpha"},
    {"20-BlackAlder", 1, 0.65, 0.208, 1.25, "bark-24", "leaf-5", "leaf-5-alpha"},
    {"21-Catalpa", 0.469, 0.337, 0.094, 2.2, "bark-1", "leaf-9", "leaf-9-alpha"},
    {"22-SlashPine", 0.469, 0.307, 0.109, 2.2, "bark-11", "leaf-28", "leaf-28-alpha"},
    {"23-ScotsPine", 0.555, 0.355, 0.1, 2.5, "bark-16", "leaf-28", "leaf-28-alpha"},
    {"24-WhitePine", 0.587, 0.324, 0.1, 2.4, "bark-12", "leaf-28", "leaf-28-alpha"},
    {"25-CrackWillow", 1, 0.722, 0.109, 1.7, "bark-1", "leaf-4", "leaf-4-alpha"},
    {"26-EnglishYew", 0.734, 0.555, 0.125, 1.3, "bark-16", "leaf-4", "leaf-4-alpha"},
    {"27-Stratica", 0.68, 0.51, 0.015, 3.5, "bark-30", "leaf-28", "leaf-28-alpha"},
    {"28-Dyamona", 0.688, 0.545, 0.304, 2, "bark-12", "leaf-7", "leaf-7-alpha"},
    {"29-Oradycia", 0.655, 0.455, 0.2, 2, "bark-24", "leaf-27", ""},
    {"30-Cordyline", 0.602, 0.39, 0.204, 4, "bark-20", "leaf-24", ""},
    {"31-FagusSylvatica", 0.625, 0.463, 0.15, 7, "bark-25", "leaf-2", "leaf-2-alpha"},
    {"32-AcerCampestre", 0.734, 0.54, 0.3, 2.5, "bark-14", "leaf-5", "leaf-5-alpha"},
    {"33-Fig", 0.594, 0.34, 0.07, 1.25, "bark-8", "leaf-15", "leaf-15-alpha"},
    {"34-Fraxinus", 0.75, 0.557, 0.26, 1, "bark-11", "leaf-10", "leaf-10-alpha"},
    {"35-Gyadecia", 1, 0.65, 0.32, 1, "bark-10", "leaf-13", "leaf-13-alpha"},
    {"36-HornBeam", 1, 0.65, 0.2, 1, "bark-14", "leaf-11", "leaf-11-alpha"},
    {"37-LarixDecidua", 0.781, 0.517, 0.11, 2.5, "bark-22", "leaf-28", "leaf-28-alpha"},
    {"38-Liquidambar", 0.635, 0.395, 0.145, 2.5, "bark-10", "leaf-25", "leaf-25-alpha"},
    {"39-LombardyPoplar", 0.695, 0.431, 0.03, 0.8, "bark-1", "leaf-11", "leaf-11-alpha"},
    {"40-Meadow", 0.68, 0.428, 0.161, 1.8, "bark-17", "leaf-4", "leaf-4-alpha"},
    {"41-MontpellierMaple", 0.921, 0.611, 0.286, 1.8, "bark-5", "leaf-18", "leaf-18-alpha"},
    {"42-Medlar", 0.625, 0.448, 0.094, 2.8, "bark-7", "leaf-14", "leaf-14-alpha"},
    {"43-OldOak", 0.961, 0.62, 0.12, 2, "bark-21", "leaf-26", ""},
    {"44-OldSpar", 0.655, 0.405, 0.116, 2, "bark-28", "leaf-28", "leaf-28-alpha"},
    {"45-Pineroca", 0.81, 0.611, 0.2, 1.5, "bark-16", "leaf-26", ""},
    {"46-PlatanusHispanica", 0.711, 0.429, 0.149, 3, "bark-31", "leaf-20", "leaf-20-alpha"},
    {"47-Acerifolia", 0.773, 0.541, 0.01, 1, "bark-7", "leaf-20", "leaf-20-alpha"},
    {"48-SessileOak", 1, 0.728, 0.317, 0.85, "bark-17", "leaf-21", "leaf-21-alpha"},
    {"49-LauriOak", 1, 0.65, 0.17, 1.5, "bark-15", "leaf-21", "leaf-21-alpha"},
    {"50-Piradona", 0.52, 0.305, 0.059, 1.5, "bark-23", "leaf-26", ""},
    {"51-Filamentia", 0.655, 0.376, 0.04, 1.3, "bark-16", "leaf-16", "leaf-16-alpha"},
};
static_assert(std::size(kTreePresets) == PACK_SPECIES_COUNT);

struct VariantButtons {
  std::int32_t firstButton;
  TreeVariant variant;
  const char* fileSuffix;
};

constexpr VariantButtons kVariants[] = {
    {PACK_PRESET_BUTTONS, TreeVariant::kAdult, ""},
    {PACK_YOUNG_BUTTONS, TreeVariant::kYoung, "-Y"},
    {PACK_LOWPOLY_BUTTONS, TreeVariant::kLowPoly, "-L"},
};

}  // namespace

const TreePresetRow* FindTreePresetRow(std::int32_t species) {
  if (species < 0 || species >= PACK_SPECIES_COUNT) return nullptr;
  return &kTreePresets[species];
}

const TreePresetRow* FindTreePresetRowByIndex(std::int32_t index) {
  return FindTreePresetRow(index - kFirstPresetIndex);
}

std::optional<TreePreset> FindTreePresetByButton(std::int32_t buttonId) {
  for (const VariantButtons& v : kVariants) {
    const std::int32_t species = buttonId - v.firstButton;
    const TreePresetRow* row = FindTreePresetRow(species);
    if (row == nullptr) continue;
    TreePreset preset{std::string(row->file) + v.fileSuffix,
                      row->first,
                      row->middle,
                      row->last,
                      row->sizeFactor,
                      kFirstPresetIndex + species};
    if (species == kPinacalma && v.variant != TreeVariant::kAdult) preset.first = kPinacalmaYoungFirst;
    return preset;
  }
  return std::nullopt;
}

}  // namespace sylvanset1
