// Flower objects in a document, with the geometry library installed, the module folder known and the
// host's observable state (console, messages, status bar, events, timer, key failures, undo) reset.
//
// The flower registered here builds nothing: each output pass only sets the part polygon counts to
// `parts`, so a test decides which parts "the latest build" made, whatever the builder does with the
// settings. Tests that need the real output register Grass itself (RegisterRealFlower).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "flower/grass.h"
#include "host/animation.h"
#include "host/button_press.h"
#include "host/console.h"
#include "host/document.h"
#include "host/events.h"
#include "host/material.h"
#include "host/messages.h"
#include "host/noise.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "host/status_bar.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "host/timer.h"
#include "install.h"
#include "module_state.h"
#include "shapeworks_client.h"
#include "shared/host_memory.h"
#include "tree/verdanix.h"
#include "support/object_probes.h"
#include "verdanix/button_host_state.h"
#include "verdanix/shared/library_fixture.h"

namespace verdanix {

class FlowerWithSetParts : public Grass {
 public:
  static host::NodeData* Alloc() { return AllocInHostMemory<FlowerWithSetParts>(); }
  // Polygon counts of the parts, as a build leaves them in Grass.
  static inline flower::PerPart<std::int32_t> parts{};
  static inline int outputPasses = 0;

  // `count` polygons for each part of `built`, none for the others.
  static void SetParts(std::initializer_list<flower::Part> built, std::int32_t count) {
    parts = {};
    for (const flower::Part part : built) parts[static_cast<std::size_t>(flower::Index(part))] = count;
  }

  host::BaseObject* GenerateOutput(host::BaseObject*, const host::HierarchyContext&) override {
    ++outputPasses;
    lastBuild.polygonCounts = parts;
    return nullptr;
  }
};

class FlowerButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetRegistry();
    host::ResetDescriptionResources();
    FlowerWithSetParts::parts = {};
    FlowerWithSetParts::outputPasses = 0;
    RegisterFlower(&FlowerWithSetParts::Alloc);
    ASSERT_TRUE(host::RegisterObjectPlugin(ID_TREE_OBJECT, "Verdanix", host::HOST_OBJECT_GENERATOR, &Verdanix::Alloc,
                                           "oVerdanix", nullptr, 0));
    ASSERT_NO_FATAL_FAILURE(StartButtonHostState(document));
    flower = AddFlower();
  }
  void TearDown() override {
    EndButtonHostState(document);
    host::ResetRegistry();
    host::ResetDescriptionResources();
  }

  static void RegisterFlower(host::NodeData* (*alloc)()) {
    ASSERT_TRUE(host::RegisterObjectPlugin(ID_FLOWER_OBJECT, "Bloomweave", host::HOST_OBJECT_GENERATOR, alloc, "ograss",
                                           nullptr, 0));
  }
  // Replaces the flower of the fixture by one of the real flower generator.
  void UseRealFlower() {
    host::ResetRegistry();
    ASSERT_NO_FATAL_FAILURE(testing::InstallLibraries());
    RegisterFlower(&Grass::Alloc);
    ASSERT_TRUE(host::RegisterObjectPlugin(ID_TREE_OBJECT, "Verdanix", host::HOST_OBJECT_GENERATOR, &Verdanix::Alloc,
                                           "oVerdanix", nullptr, 0));
    document = std::make_unique<host::BaseDocument>();
    flower = AddFlower();
  }

  host::BaseObject* AddFlower() { return document->InsertObject(host::AllocObject(ID_FLOWER_OBJECT)); }
  static Grass& Instance(const host::BaseObject& object) { return *host::GetNodeDataAs<Grass>(object); }
  static bool Press(host::BaseObject& object, std::int32_t button) { return host::PressButton(object, button); }

  static std::vector<std::string> TextureRestrictions(const host::BaseObject& object) {
    return vxtest::TextureRestrictions(object);
  }
  std::vector<std::string> MaterialNames() const { return vxtest::MaterialNames(*document); }
  // A texture tag restricted to `selection` linking `material` (or nothing), as the object's last tag.
  static host::BaseTag* AddTextureTag(host::BaseObject& object, const std::string& selection,
                                      const host::BaseMaterial* material = nullptr) {
    auto tag = std::make_unique<host::BaseTag>(host::HOST_TEXTURE_TAG);
    tag->Data().SetString(host::HOST_TEXTURE_RESTRICTION, selection);
    if (material != nullptr) tag->Data().SetLink(host::HOST_TEXTURE_MATERIAL, material->AsLink());
    return object.InsertTagLast(std::move(tag));
  }
  host::BaseMaterial* AddMaterial(const std::string& name) {
    auto material = host::AllocMaterial(host::HOST_STANDARD_MATERIAL);
    material->SetName(name);
    return document->InsertMaterial(std::move(material));
  }

  std::unique_ptr<host::BaseDocument> document;
  host::BaseObject* flower = nullptr;
};

}  // namespace verdanix
