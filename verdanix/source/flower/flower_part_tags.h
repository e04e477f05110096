// The flower's part texture tags: one per part the latest build made, each restricted to the part's
// polygon selection, with the part material it links when the tags carry materials.
#pragma once

#include <span>

#include "host/material.h"
#include "host/objects.h"

namespace verdanix {

class Grass;

// Slots of Grass::partMaterials.
enum FlowerPartMaterial {
  kStemMaterial,
  kBladeMaterial,
  kLeafMaterial,
  kGrassMaterial,
  kPetalMaterial,
  kStigmaMaterial,
};

struct FlowerPartTag {
  const char* selection;
  FlowerPartMaterial material;
  // Whether the latest build made polygons for this tag.
  bool (*made)(const Grass& flower);
};

// In the order the tags are made; each new tag goes first, so the object lists them the other way round.
std::span<const FlowerPartTag> FlowerPartTags();

// The document's name of a part material ("Qv_Grass" ...).
const char* FlowerPartMaterialName(FlowerPartMaterial material);

// Inserts a texture tag restricted to `selection` with UVW projection as the object's first tag, linking
// `material` when given. False when the tag cannot be made.
bool InsertPartTextureTag(host::BaseObject& op, const char* selection, const host::BaseMaterial* material);

}  // namespace verdanix
