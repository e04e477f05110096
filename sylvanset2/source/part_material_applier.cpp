/*
 * Walks a fixed table of plant parts and gives a textured part either a newly built material or a
 * tag to one that an earlier part got. The sharing flags choose between the two. The name slots
 * link the steps: a builder receives its part's slot as the output name, and a later part that
 * shares reads that slot and searches the document for the material. A second table turns an
 * engine number into the builder to run.
 */
#include "part_material_applier.h"

#include <array>
#include <optional>

#include "material_parts.h"
#include "pack_render_engines.h"

namespace sylvanset2 {
namespace {

// A material a part may reuse: the earlier part's, when the flag is on (no flag: always).
struct Reuse {
  // The stem's entry needs no flag: it is looked at only when kStemOwn is off, which already means
  // that the stem has grass1's texture.
  std::optional<SharingFlag> flag;
  TextureSlot from;
};

struct PlantPart {
  const char* name;
  TextureSlot texture;
  // Tested before the reuse list, which is not looked at when this flag is on.
  std::optional<SharingFlag> ownFlag;  // no flag: the part always gets its own material
  std::size_t reuseCount;
  // Only the first reuseCount entries are real; the rest are default-filled and must not be read,
  // since an entry without a flag counts as on.
  std::array<Reuse, 3> reuse;  // first that applies wins
};

// Row order matters: a reuse entry must point to a row further up, because slots are filled while
// the rows are walked.
constexpr std::array<PlantPart, kPlantPartCount> kParts = {{
    {"grass1", kGrass1Texture, std::nullopt, 0, {}},
    {"stem", kStemTexture, kStemOwn, 1, {{{std::nullopt, kGrass1Texture}}}},
    {"branch", kBranchTexture, kBranchOwn, 2,
     {{{kBranchUsesGrass1, kGrass1Texture}, {kBranchUsesStem, kStemTexture}}}},
    {"leaf", kLeafTexture, kLeafOwn, 2, {{{kLeafUsesGrass1, kGrass1Texture}, {kLeafUsesStem, kStemTexture}}}},
    {"blade", kBladeTexture, kBladeOwn, 3,
     {{{kBladeUsesGrass1, kGrass1Texture}, {kBladeUsesStem, kStemTexture}, {kBladeUsesLeaf, kLeafTexture}}}},
    {"stigma", kStigmaTexture, std::nullopt, 0, {}},
    {"sepal", kSepalTexture, kSepalOwn, 1, {{{kSepalUsesStem, kStemTexture}}}},
    {"petal", kPetalTexture, std::nullopt, 0, {}},
    {"branchPetal", kBranchPetalTexture, std::nullopt, 0, {}},
    {"branchStigma", kBranchStigmaTexture, kBranchStigmaOwn, 1,
     {{{kBranchStigmaUsesBranchPetal, kBranchPetalTexture}}}},
    {"filament", kFilamentTexture, kFilamentOwn, 3,
     {{{kFilamentUsesStigma, kStigmaTexture},
       {kFilamentUsesBranchStigma, kBranchStigmaTexture},
       {kFilamentUsesBranchPetal, kBranchPetalTexture}}}},
}};

bool IsOn(const SharingFlags& flags, std::optional<SharingFlag> flag) { return !flag || flags[*flag]; }

// The name of the material the part reuses; empty when none applies.
const std::string& SharedName(const PlantPart& part, const SharingFlags& flags, const MaterialNameSlots& slots) {
  // Static, so that the returned reference stays valid after the call.
  static const std::string kNone;
  // For a blade with only kBladeUsesStem on, entry 0 is skipped and entry 1 returns the stem's
  // slot.
  for (std::size_t i = 0; i < part.reuseCount; ++i) {
    if (IsOn(flags, part.reuse[i].flag)) return slots[part.reuse[i].from];
  }
  return kNone;
}

// One an engine of the host's engine table.
constexpr sylvanset::PerEngine<PartMaterialBuilder> kBuilders = sylvanset::OnePerEngine<PartMaterialBuilder>(
    &BuildStandardMaterial, &BuildOctaneMaterial, &BuildArnoldMaterial, &BuildRedshiftMaterial, &BuildCoronaMaterial,
    &BuildVRayMaterial);

}  // namespace

// The builder is called without a check, so it must not be null. Slots are taken by value: names
// written during the run do not reach the caller.
void ApplyPartMaterials(PartMaterialBuilder builder, host::BaseObject& tagObject, host::BaseObject* builderObject,
                        host::BaseDocument& document, ShrubTextureNames textures, MaterialNameSlots slots,
                        const SharingFlags& flags) {
  for (const PlantPart& part : kParts) {
    const std::string& image = textures[part.texture];
    if (image.empty()) continue;
    if (IsOn(flags, part.ownFlag)) {
      const bool leaf = part.texture == kLeafTexture;
      // Only the leaf has alpha and bump images of its own; other parts pass no alpha and use
      // their colour image as the bump.
      builder(builderObject, 1, image, leaf ? textures[kLeafAlphaTexture] : std::string(),
              leaf ? textures[kLeafBumpTexture] : image, part.name, true, true, slots[part.texture]);
      continue;
    }
    // An empty name stands for no material, even when the document holds one named "".
    const std::string& shared = SharedName(part, flags, slots);
    if (shared.empty()) continue;
    host::BaseMaterial* material = document.SearchMaterial(shared);
    if (material == nullptr) continue;
    sylvanset::InsertTag(document, tagObject, sylvanset::MakeTextureTag(*material, part.name));
  }
}

// The table lookup yields a pointer to the entry, null for an unknown engine, so it is tested
// before the builder is read from it.
PartMaterialBuilder PartBuilderOfEngine(std::int32_t engine) {
  const PartMaterialBuilder* builder = sylvanset::EntryOfEngine(kBuilders, engine);
  return builder != nullptr ? *builder : nullptr;
}

}  // namespace sylvanset2
