#include "shrub_petal_regions.h"

#include "flower/flower_params.h"

namespace packpresets {
namespace {

using namespace verdanix;

// The branch petals' (and, where the image is theirs too, the branch stigmas' and filaments') texture
// coordinates in one quadrant. Lower left: both signs off.
constexpr ShrubSetting kPetalsLowerLeft[] = {
    {FLOWER_BRANCH_PETAL_UV_WIDTH, 0.5}, {FLOWER_BRANCH_PETAL_UV_LENGTH, 0.5},
    {FLOWER_BRANCH_PETAL_UV_SIGN_A, 0},  {FLOWER_BRANCH_PETAL_UV_SIGN_B, 0},
};
constexpr ShrubSetting kPetalsLowerRight[] = {
    {FLOWER_BRANCH_PETAL_UV_WIDTH, 0.5}, {FLOWER_BRANCH_PETAL_UV_LENGTH, 0.5},
    {FLOWER_BRANCH_PETAL_UV_SIGN_A, 1},  {FLOWER_BRANCH_PETAL_UV_SIGN_B, 0},
};
constexpr ShrubSetting kPetalsUpperLeft[] = {
    {FLOWER_BRANCH_PETAL_UV_WIDTH, 0.5}, {FLOWER_BRANCH_PETAL_UV_LENGTH, 0.5},
    {FLOWER_BRANCH_PETAL_UV_SIGN_A, 0},  {FLOWER_BRANCH_PETAL_UV_SIGN_B, 1},
};
constexpr ShrubSetting kPetalsAndStigmasLowerLeft[] = {
    {FLOWER_BRANCH_PETAL_UV_WIDTH, 0.5},  {FLOWER_BRANCH_PETAL_UV_LENGTH, 0.5},
    {FLOWER_BRANCH_PETAL_UV_SIGN_A, 0},   {FLOWER_BRANCH_PETAL_UV_SIGN_B, 0},
    {FLOWER_BRANCH_STIGMA_UV_WIDTH, 0.5}, {FLOWER_BRANCH_STIGMA_UV_LENGTH, 0.5},
    {FLOWER_BRANCH_STIGMA_UV_SIGN_A, 0},  {FLOWER_BRANCH_STIGMA_UV_SIGN_B, 0},
};
constexpr ShrubSetting kPetalsAndStigmasUpperLeft[] = {
    {FLOWER_BRANCH_PETAL_UV_WIDTH, 0.5},  {FLOWER_BRANCH_PETAL_UV_LENGTH, 0.5},
    {FLOWER_BRANCH_PETAL_UV_SIGN_A, 0},   {FLOWER_BRANCH_PETAL_UV_SIGN_B, 1},
    {FLOWER_BRANCH_STIGMA_UV_WIDTH, 0.5}, {FLOWER_BRANCH_STIGMA_UV_LENGTH, 0.5},
    {FLOWER_BRANCH_STIGMA_UV_SIGN_A, 0},  {FLOWER_BRANCH_STIGMA_UV_SIGN_B, 1},
};
constexpr ShrubSetting kPetalsAndStigmasLowerRight[] = {
    {FLOWER_BRANCH_PETAL_UV_WIDTH, 0.5},  {FLOWER_BRANCH_PETAL_UV_LENGTH, 0.5},
    {FLOWER_BRANCH_PETAL_UV_SIGN_A, 1},   {FLOWER_BRANCH_PETAL_UV_SIGN_B, 0},
    {FLOWER_BRANCH_STIGMA_UV_WIDTH, 0.5}, {FLOWER_BRANCH_STIGMA_UV_LENGTH, 0.5},
    {FLOWER_BRANCH_STIGMA_UV_SIGN_A, 1},  {FLOWER_BRANCH_STIGMA_UV_SIGN_B, 0},
};
constexpr ShrubSetting kStemPetalsLowerLeft[] = {
    {FLOWER_PETAL_UV_WIDTH, 0.5}, {FLOWER_PETAL_UV_LENGTH, 0.5},
    {FLOWER_PETAL_UV_SIGN_A, 0},  {FLOWER_PETAL_UV_SIGN_B, 0},
};
// Stamens in either of their forms.
constexpr ShrubSetting kFilamentsLowerLeft[] = {
    {FLOWER_FILAMENT_UV_WIDTH, 0.5},        {FLOWER_FILAMENT_UV_LENGTH, 0.5},
    {FLOWER_FILAMENT_UV_SIGN_A, 0},         {FLOWER_FILAMENT_UV_SIGN_B, 0},
    {FLOWER_BRANCH_FILAMENT_UV_WIDTH, 0.5}, {FLOWER_BRANCH_FILAMENT_UV_LENGTH, 0.5},
    {FLOWER_BRANCH_FILAMENT_UV_SIGN_A, 0},  {FLOWER_BRANCH_FILAMENT_UV_SIGN_B, 0},
};
constexpr ShrubSetting kPetalsAndFilamentsLowerLeft[] = {
    {FLOWER_BRANCH_PETAL_UV_WIDTH, 0.5},    {FLOWER_BRANCH_PETAL_UV_LENGTH, 0.5},
    {FLOWER_BRANCH_PETAL_UV_SIGN_A, 0},     {FLOWER_BRANCH_PETAL_UV_SIGN_B, 0},
    {FLOWER_FILAMENT_UV_WIDTH, 0.5},        {FLOWER_FILAMENT_UV_LENGTH, 0.5},
    {FLOWER_FILAMENT_UV_SIGN_A, 0},         {FLOWER_FILAMENT_UV_SIGN_B, 0},
    {FLOWER_BRANCH_FILAMENT_UV_WIDTH, 0.5}, {FLOWER_BRANCH_FILAMENT_UV_LENGTH, 0.5},
    {FLOWER_BRANCH_FILAMENT_UV_SIGN_A, 0},  {FLOWER_BRANCH_FILAMENT_UV_SIGN_B, 0},
};

// "petal-27": Allamanda's yellow trumpets, Weigela's pink funnels, the aloe's orange-red tubes, and the
// shrub rose's yellow stamens on Allamanda's quadrant. "petal-157": the pampas grass's cream plumes,
// Schotia's red flowers, the neat rounded shrub's heads. "petal-32": Hydrangea's violet-blue mop heads,
// the alpine shrublet's flowers, Buddleia's purple panicles. "petal-21": the peonies' ruffled double
// blooms, and the tulip's smooth cups (its stem petals' quadrant is set with its cups' form). "petal-39":
// the roses' red, Brunfelsia's violet. "petal-1": Tagetes' orange pompons (and the stamens of seven
// plants), the spider bush's pink, Delphinium's blue. "petal-18": the harebell's blue bells, and the
// yellow of cassie's puffballs.
constexpr ShrubDetailRow kRegions[] = {
    {"02-Allamanda", kPetalsLowerLeft},    {"06-Weigela", kPetalsLowerRight},
    {"20-Aloe", kPetalsUpperLeft},         {"39-Rosales", kFilamentsLowerLeft},
    {"18-Selloana", kPetalsLowerLeft},     {"05-Schotti", kPetalsLowerRight},
    {"24-Decora", kPetalsUpperLeft},       {"11-Hydrangea", kPetalsAndStigmasLowerLeft},
    {"36-Alpine", kPetalsLowerRight},      {"44-Buddleia", kPetalsAndStigmasUpperLeft},
    {"12-Peonies", kPetalsAndFilamentsLowerLeft},
    {"29-Roses", kStemPetalsLowerLeft},    {"04-Brunfelsia", kPetalsLowerRight},
    {"19-Tagetes", kPetalsLowerLeft},      {"07-SpiderBush", kPetalsAndStigmasLowerRight},
    {"23-Delphinium", kPetalsUpperLeft},   {"09-Ornithogalum", kFilamentsLowerLeft},
    {"17-Rhododendron", kFilamentsLowerLeft}, {"27-Feinlaubige", kFilamentsLowerLeft},
    {"33-Lapinus", kFilamentsLowerLeft},   {"40-Lily", kFilamentsLowerLeft},
    {"41-Harebell", kPetalsAndFilamentsLowerLeft}, {"08-Cassie", kPetalsLowerRight},
};

}  // namespace

std::span<const ShrubDetailRow> ShrubPetalRegionRows() { return kRegions; }

std::span<const ShrubSetting> ShrubPetalRegion(std::string_view file) { return SettingsOf(kRegions, file); }

}  // namespace packpresets
