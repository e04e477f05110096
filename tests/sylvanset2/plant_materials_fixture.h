// The shrub pack's fixture with one flower generator in the active document, selected, and a fixed timer,
// for the material builders and commands.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/document.h"
#include "host/material.h"
#include "host/render_engines.h"
#include "host/tags.h"
#include "pack_template/material_probes.h"
#include "sylvanset2/shrub_pack_fixture.h"

namespace sylvanset2 {

class PlantMaterialsFixture : public ShrubPackFixture {
 protected:
  static constexpr double kTimer = 4321.7;

  void SetUp() override {
    ShrubPackFixture::SetUp();
    host::SetTimerSource([] { return kTimer; });
    plant = InsertFlower();
    document->SetActiveObject(plant);
  }
  void TearDown() override {
    host::UninstallAllEngines();
    ShrubPackFixture::TearDown();
  }

  // Starts again from a plant alone in a new active document: no materials and no tags.
  void FreshPlant() {
    document = std::make_unique<host::BaseDocument>();
    host::SetActiveDocument(document.get());
    plant = document->InsertObject(NewFlower());
  }
  std::string Texture(const std::string& file) const { return (folder_ / "res" / "textures" / file).string(); }
  static std::string Channel(const host::BaseMaterial& material, std::int32_t channel) {
    return sylvanset::ChannelImage(material, channel);
  }
  static std::string Restriction(const host::BaseTag& tag) { return sylvanset::Restriction(tag); }
  // The plant's texture tags, first to last.
  std::vector<const host::BaseTag*> TextureTags() const { return sylvanset::TextureTagsOf(*plant); }
  // The material a texture tag carries, or nullptr.
  const host::BaseMaterial* MaterialOf(const host::BaseTag& tag) const {
    return sylvanset::TaggedMaterial(*document, tag);
  }
  // The material of the plant's texture tag restricted to `selection`; nullptr when there is none.
  const host::BaseMaterial* MaterialOn(const std::string& selection) const {
    for (const host::BaseTag* tag : TextureTags()) {
      if (Restriction(*tag) == selection) return MaterialOf(*tag);
    }
    return nullptr;
  }
  std::int32_t CountStatus(const std::string& text) const {
    std::int32_t count = 0;
    for (const std::string& shown : host::StatusTextHistory()) count += shown == text ? 1 : 0;
    return count;
  }

  host::BaseObject* plant = nullptr;
};

}  // namespace sylvanset2
