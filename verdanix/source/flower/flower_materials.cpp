#include "flower/flower_materials.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "flower/flower_part_tags.h"
#include "flower/flower_preset_buttons.h"
#include "flower/grass.h"
#include "host/document.h"
#include "host/evaluation.h"
#include "host/events.h"
#include "host/material.h"
#include "host/texture_tag.h"
#include "module_state.h"
#include "shared/material_tags.h"

namespace verdanix {
namespace {

constexpr const char* kTextureFolder = "res/textures/";
constexpr host::Vector kPartMaterialColor{0.5, 0.5, 0.5};

// The order in which the part materials are looked up and made.
constexpr std::array<FlowerPartMaterial, kFlowerPartMaterialCount> kMaterialOrder{
    kGrassMaterial, kStemMaterial, kBladeMaterial, kLeafMaterial, kStigmaMaterial, kPetalMaterial,
};

// A texture tag on one of these selections shows that the object already had its part tags.
constexpr std::array<const char*, 9> kPartSelections{
    "grass1", "stem", "blade", "leaf", "stigma", "filament", "sepal", "petal", "branch",
};

bool IsPartSelection(const std::string& restriction) {
  for (const char* selection : kPartSelections) {
    if (restriction == selection) return true;
  }
  return false;
}

// Looks the six part materials up by name; true when any exists.
bool FindPartMaterials(Grass& flower, const host::BaseDocument& document) {
  bool found = false;
  for (FlowerPartMaterial part : kMaterialOrder) {
    flower.partMaterials[part] = document.SearchMaterial(FlowerPartMaterialName(part));
    found = found || flower.partMaterials[part] != nullptr;
  }
  return found;
}

void MakePartMaterials(Grass& flower, host::BaseDocument& document) {
  for (FlowerPartMaterial part : kMaterialOrder) {
    std::unique_ptr<host::BaseMaterial> material = host::AllocMaterial(host::HOST_STANDARD_MATERIAL);
    flower.partMaterials[part] = nullptr;
    if (!material) continue;
    material->Data().SetVector(host::HOST_MATERIAL_COLOR, kPartMaterialColor);
    material->SetName(FlowerPartMaterialName(part));
    flower.partMaterials[part] = document.InsertMaterial(std::move(material));
  }
}

// Which selections take which image of a preset; a row counts only while its part material is known.
struct TextureRow {
  std::array<const char*, 3> selections;
  FlowerPartMaterial material;
  FlowerTextureImage image;
};

constexpr std::array<TextureRow, 6> kTextureRows{{
    {{"stem", "branch", "sepal"}, kStemMaterial, kStemImage},
    {{"grass1"}, kGrassMaterial, kGrassImage},
    {{"blade"}, kBladeMaterial, kBladeImage},
    {{"leaf"}, kLeafMaterial, kLeafImage},
    {{"stigma", "filament", "branchStigma"}, kStigmaMaterial, kStigmaImage},
    {{"petal", "branchPetal"}, kPetalMaterial, kPetalImage},
}};

const TextureRow* FindTextureRow(const std::string& selection) {
  for (const TextureRow& row : kTextureRows) {
    for (const char* name : row.selections) {
      if (name != nullptr && selection == name) return &row;
    }
  }
  return nullptr;
}

std::string ColorImage(const host::BaseMaterial& material) {
  host::BaseContainer channel;
  if (!material.GetChannelData(host::HOST_CHANNEL_COLOR, channel)) return {};
  return channel.GetString(host::HOST_CHANNEL_TEXTURE_FILE);
}

// True for an image a preset press put there: a file of the module's own texture folder.
bool IsPresetImage(const std::string& file) {
  const std::string name = std::filesystem::path(file).filename().string();
  return !name.empty() && file == sdk::ModulePath(FlowerTexturePath(name));
}

// The generator's own part material of `row` takes the preset's images while it shows none or one an
// earlier press gave it: an image the user put on it is theirs, and the press records no undo entry
// that could bring it back. Placeholder materials take them whatever they show.
bool TakesPresetImage(const host::BaseMaterial& material, const TextureRow& row) {
  if (IsPlaceholderMaterialName(material.GetName())) return true;
  if (material.GetName() != FlowerPartMaterialName(row.material)) return false;
  const std::string image = ColorImage(material);
  return image.empty() || IsPresetImage(image);
}

}  // namespace

std::string FlowerTexturePath(const std::string& image) { return kTextureFolder + image; }

std::optional<FlowerTextureImage> FlowerPresetImageForSelection(const std::string& selection) {
  const TextureRow* row = FindTextureRow(selection);
  if (row == nullptr) return std::nullopt;
  return row->image;
}

void CreateFlowerMaterials(Grass* flower, host::BaseObject* op) {
  if (flower == nullptr || op == nullptr) return;
  host::BaseDocument* document = op->GetDocument();
  const host::BaseContainer& data = op->Data();
  if (document == nullptr || !data.GetBool(FLOWER_REPLACE_PART_TEXTURE_TAGS)) return;
  const bool ignoreExisting = data.GetBool(FLOWER_IGNORE_EXISTING_MATERIALS);

  bool makeMaterials = !HasTextureTagOnOwnSelection(*op, &IsPartSelection);
  RemoveTextureTags(*op);
  if (!ignoreExisting && FindPartMaterials(*flower, *document)) makeMaterials = false;

  // The parts the tags are made for are those of the settings the press just wrote.
  host::EvaluateDocument(*document);
  host::PostUpdateEvent();

  if (makeMaterials) MakePartMaterials(*flower, *document);
  // Each tag links the first material of its name in the document, whether just made or the user's.
  for (const FlowerPartTag& part : FlowerPartTags()) {
    if (!part.made(*flower)) continue;
    host::BaseMaterial* material = document->SearchMaterial(FlowerPartMaterialName(part.material));
    flower->partMaterials[part.material] = material;
    if (material != nullptr) InsertPartTextureTag(*op, part.selection, material);
  }
}

void ApplyFlowerPresetTextures(Grass* flower, host::BaseObject* op, std::string grassImage, std::string stemImage,
                               std::string bladeImage, std::string leafImage, std::string stigmaImage,
                               std::string petalImage) {
  if (flower == nullptr || op == nullptr) return;
  host::BaseDocument* document = op->GetDocument();
  if (document == nullptr || !op->Data().GetBool(FLOWER_REPLACE_PART_TEXTURE_TAGS)) return;

  // In FlowerTextureImage order.
  const std::array<const std::string*, 6> images{&grassImage, &stemImage,   &bladeImage,
                                                 &leafImage,  &stigmaImage, &petalImage};
  for (const auto& tag : op->Tags()) {
    if (tag->GetType() != host::HOST_TEXTURE_TAG) continue;
    const TextureRow* row = FindTextureRow(tag->Data().GetString(host::HOST_TEXTURE_RESTRICTION));
    if (row == nullptr || flower->partMaterials[row->material] == nullptr) continue;
    host::BaseMaterial* material =
        document->ResolveMaterialLink(tag->Data().GetLink(host::HOST_TEXTURE_MATERIAL), host::HOST_BASE_MATERIAL);
    // A material type without a colour channel has nowhere to put the image.
    if (material == nullptr || !material->HasChannel(host::HOST_CHANNEL_COLOR) ||
        !TakesPresetImage(*material, *row)) {
      continue;
    }
    SetMaterialImage(*material, sdk::ModulePath(FlowerTexturePath(*images[row->image])));
  }
}

}  // namespace verdanix
