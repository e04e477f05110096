// The two texture-tag buttons. Neither is undoable, and both take the user's own texture tags with them.
#include "flower/flower_buttons.h"
#include "flower/flower_part_tags.h"
#include "flower/grass.h"
#include "shared/material_tags.h"

namespace verdanix {

void RemoveFlowerTextureTags(Grass& flower, host::BaseObject& op) {
  RemoveTextureTags(op);
  flower.materialsCreated = false;
}

void CreateFlowerPartTextureTags(Grass& flower, host::BaseObject& op) {
  RemoveFlowerTextureTags(flower, op);
  for (const FlowerPartTag& part : FlowerPartTags()) {
    if (part.made(flower)) InsertPartTextureTag(op, part.selection, nullptr);
  }
}

}  // namespace verdanix
