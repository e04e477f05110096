// A host with the flower generator registered, an active document holding one flower generator, the
// shrub pack's module folder in a fresh temporary folder (with "Presets" and "res/textures", both empty)
// and a fixed timer.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "host/document.h"
#include "host/events.h"
#include "host/material.h"
#include "host/message_dialog.h"
#include "host/messages.h"
#include "host/render_engines.h"
#include "host/status_bar.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "host/timer.h"
#include "module_state.h"
#include "sylvanset/material_probes.h"
#include "verdanix/grass/flower_fixture.h"

namespace sylvanset2 {

class PlantMaterialsFixture : public verdanix::FlowerFixture {
 protected:
  static constexpr double kTimer = 4321.7;

  void SetUp() override {
    FlowerFixture::SetUp();
    folder_ = std::filesystem::temp_directory_path() /
              ("sylvanset2-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "Presets");
    std::filesystem::create_directories(folder_ / "res" / "textures");
    ASSERT_TRUE(sdk::BeginLoad(folder_.string()));
    document = std::make_unique<host::BaseDocument>();
    host::SetActiveDocument(document.get());
    host::SetTimerSource([] { return kTimer; });
    host::ClearStatus();
    host::ClearStatusTextHistory();
    host::ClearMessageDialogs();
    host::ClearSentMessages();
    host::ResetUpdateEventCount();
    plant = document->InsertObject(NewFlower());
    document->SetActiveObject(plant);
  }
  void TearDown() override {
    host::UninstallAllEngines();
    host::SetActiveDocument(nullptr);
    document.reset();
    host::SetTimerSource({});
    sdk::EndLoad();
    std::filesystem::remove_all(folder_);
    FlowerFixture::TearDown();
  }

  std::string Texture(const std::string& file) const { return (folder_ / "res" / "textures" / file).string(); }
  std::string EngineFile() const {
    std::ifstream in(folder_ / "Presets" / "engine.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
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

  std::filesystem::path folder_;
  std::unique_ptr<host::BaseDocument> document;
  host::BaseObject* plant = nullptr;
};

}  // namespace sylvanset2
