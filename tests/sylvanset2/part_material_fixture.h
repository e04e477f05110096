// A flower generator object in the active document, every render engine installed, the shrub pack's
// module folder set and the host's timer fixed at 777.5, for tests of the plant-part material builders.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/document.h"
#include "host/events.h"
#include "host/messages.h"
#include "host/node_graph.h"
#include "host/render_engines.h"
#include "host/status_bar.h"
#include "host/timer.h"
#include "module_state.h"
#include "shrub_part_materials.h"
#include "pack_template/material_probes.h"
#include "support/object_probes.h"
#include "verdanix/flower/flower_fixture.h"
#include "support/module_file.h"

namespace sylvanset2 {

class PartMaterialFixture : public verdanix::FlowerFixture {
 protected:
  static constexpr const char* kPackFolder = "/packs/sylvanset2";

  void SetUp() override {
    FlowerFixture::SetUp();
    ASSERT_TRUE(sdk::BeginLoad(kPackFolder));
    document = std::make_unique<host::BaseDocument>();
    host::SetActiveDocument(document.get());
    flower = document->InsertObject(NewFlower());
    host::InstallAllEngines();
    host::SetTimerSource([] { return 777.5; });
    host::ClearStatusTextHistory();
    host::ClearSentMessages();
    host::ResetUpdateEventCount();
  }
  void TearDown() override {
    host::FailNextNodeCreations(0);
    host::FailNextConnectionChecks(0);
    host::SetRedshiftFaults(false, false);
    host::SetTimerSource({});
    host::SetActiveDocument(nullptr);
    document.reset();
    sdk::EndLoad();
    FlowerFixture::TearDown();
  }

  // Calls `builder` as the part appliers do: one pass, both flags on unless said otherwise.
  std::string Build(PartMaterialBuilder builder, const std::string& part, const std::string& image,
                    const std::string& alpha, const std::string& bump, bool weights = true, bool second = true) {
    std::string out;
    builder(flower, 1, image, alpha, bump, part, weights, second, out);
    return out;
  }

  static std::string Texture(const std::string& file) { return ModuleFile(kPackFolder, "res/textures/" + file); }
  std::vector<std::string> MaterialNames() const { return vxtest::MaterialNames(*document); }
  host::BaseMaterial& Material(std::size_t index) const { return *document->Materials().at(index); }
  std::vector<const host::BaseTag*> TextureTags() const { return sylvanset::TextureTagsOf(*flower); }
  static std::string Restriction(const host::BaseTag* tag) { return sylvanset::Restriction(*tag); }
  host::BaseMaterial* Tagged(const host::BaseTag* tag) const { return sylvanset::TaggedMaterial(*document, *tag); }
  static std::string LinkedFile(const host::BaseMaterial& material, std::int32_t link, std::int32_t fileParameter) {
    return sylvanset::LinkedFile(material, link, fileParameter);
  }
  // The node whose output feeds `node`'s input `input`; null when nothing is connected there.
  static host::GvNode* Feeding(host::GvNode* node, std::int32_t input) {
    const host::GvConnection* connection = node->FindInputConnection(input);
    return connection != nullptr ? connection->source : nullptr;
  }
  // Whether the material went through the host's material update and got the update message, once.
  static bool UpdatedOnce(const host::BaseMaterial& material) {
    return material.PreviewUpdates() == 1 && host::CountSentMessages(material.Serial(), host::HOST_MSG_UPDATE) == 1;
  }

  std::unique_ptr<host::BaseDocument> document;
  host::BaseObject* flower = nullptr;
};

}  // namespace sylvanset2
