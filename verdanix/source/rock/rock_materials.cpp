/*
 * Carries out a press of the materials button on one object. A matching texture tag decides the
 * path: without one a material and its tag are created, with one the materials behind such tags
 * are examined and only placeholders get another image. The press count kept on the Rock chooses
 * that image, so it is read before it is raised. The undo step opens before either path and closes
 * after the count has moved on.
 */
#include "rock/rock_materials.h"

#include <limits>
#include <memory>
#include <string>

#include "host/document.h"
#include "host/material.h"
#include "host/messages.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "host/undo.h"
#include "module_state.h"

namespace verdanix {
namespace {

constexpr const char* kTagName = "rock";
constexpr const char* kMaterialName = "Vx_Rock";
constexpr const char* kTextureFolder = "res/textures/";
// Two material settings the rock material turns off whenever it sets an image.
constexpr std::int32_t kMaterialTextureSettingA = 2009;
constexpr std::int32_t kMaterialTextureSettingB = 2004;
constexpr host::Vector kGrey{0.5, 0.5, 0.5};

// Type and name must both match. Once the tag is renamed it no longer counts, and the next press
// creates a new material and tag.
bool IsRockTag(const host::BaseTag& tag) {
  return tag.GetType() == host::HOST_TEXTURE_TAG && tag.GetName() == kTagName;
}

bool HasRockTag(const host::BaseObject& op) {
  for (const auto& tag : op.Tags()) {
    if (IsRockTag(*tag)) return true;
  }
  return false;
}

std::string RockImagePath(std::int32_t number) { return sdk::ModulePath(RockImage(number)); }

void SetColourImage(host::BaseMaterial& material, const std::string& path) {
  host::BaseContainer channel;
  // The channel is read before it is written back, so that its other settings go back together
  // with the new path.
  material.GetChannelData(host::HOST_CHANNEL_COLOR, channel);
  channel.SetString(host::HOST_CHANNEL_TEXTURE_FILE, path);
  material.SetChannelData(host::HOST_CHANNEL_COLOR, channel);
  material.Data().SetInt32(kMaterialTextureSettingA, 0);
  material.Data().SetInt32(kMaterialTextureSettingB, 0);
}

void CreateRockMaterial(host::BaseDocument& document, host::BaseObject& op) {
  std::unique_ptr<host::BaseMaterial> made = host::AllocMaterial(host::HOST_STANDARD_MATERIAL);
  if (!made) return;
  made->Data().SetVector(host::HOST_MATERIAL_COLOR, kGrey);
  made->SetName(kMaterialName);
  SetColourImage(*made, RockImagePath(1));
  // The document takes ownership here and leaves `made` empty, so the tag's link has to come from
  // the returned pointer.
  const host::BaseMaterial* material = document.InsertMaterial(std::move(made));

  auto tag = std::make_unique<host::BaseTag>(host::HOST_TEXTURE_TAG);
  tag->SetName(kTagName);
  tag->Data().SetLink(host::HOST_TEXTURE_MATERIAL, material->AsLink());
  tag->Data().SetInt32(host::HOST_TEXTURE_PROJECTION, host::HOST_PROJECTION_UVW);
  op.InsertTag(std::move(tag));
}

// Only placeholder materials take the next image; the rock's own material keeps its first one.
void RepointRockMaterials(const host::BaseDocument& document, const host::BaseObject& op, std::int32_t pressCount) {
  // A count of 0 gives image 1, 19 gives image 20 and 20 wraps round to image 1. The count must
  // not be negative, or the number could fall below 1.
  const std::int32_t number = pressCount % kRockImageCount + 1;
  for (const auto& tag : op.Tags()) {
    if (!IsRockTag(*tag)) continue;
    host::BaseMaterial* material =
        document.ResolveMaterialLink(tag->Data().GetLink(host::HOST_TEXTURE_MATERIAL), host::HOST_BASE_MATERIAL);
    // A link that resolves to no material skips this tag only; the remaining tags are still
    // handled.
    if (material == nullptr) continue;
    if (material->GetName() != "Mat" && material->GetName() != "Mat.") continue;
    SetColourImage(*material, RockImagePath(number));
    material->Update(true, true);
    material->Message(host::HOST_MSG_MATERIAL_CHANGED);
  }
}

}  // namespace

std::string RockImage(std::int32_t number) {
  return kTextureFolder + std::string("rock") + std::to_string(number) + ".jpg";
}

void PressRockMaterialsButton(Rock& rock, host::BaseObject& op) {
  host::BaseDocument* document = op.GetDocument();
  if (document != nullptr) {
    host::StartUndo(*document);
    host::AddUndo(*document, host::HOST_UNDO_CHANGE, &op);
    if (HasRockTag(op)) {
      RepointRockMaterials(*document, op, rock.materialPressCount);
    } else {
      CreateRockMaterial(*document, op);
    }
  }
  // The count starts again instead of overflowing: it only picks one of twenty images.
  const bool atLimit = rock.materialPressCount == std::numeric_limits<std::int32_t>::max();
  // The count also moves when there is no document or when no material took a new image.
  rock.materialPressCount = atLimit ? 0 : rock.materialPressCount + 1;
  if (document != nullptr) host::EndUndo(*document);
}

}  // namespace verdanix
