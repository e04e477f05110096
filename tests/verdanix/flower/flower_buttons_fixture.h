// Flower objects in a document, with the geometry library installed, the module folder known and the
// host's observable state (console, messages, status bar, events, timer, key failures, undo) reset.
//
// The flower registered here builds nothing: each output pass only sets the part polygon counts to
// `parts`, so a test decides which parts "the latest build" made, whatever the builder does with the
// settings. Tests that need the real output register Grass itself (RegisterRealFlower).
#pragma once

#include <gtest/gtest.h>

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

// Polygon counts of the parts, as a build leaves them in Grass.
struct FlowerPartCounts {
  std::int32_t grass = 0;
  std::int32_t stem = 0;
  std::int32_t blade = 0;
  std::int32_t leaf = 0;
  std::int32_t stigma = 0;
  std::int32_t sepal = 0;
  std::int32_t petal = 0;
  std::int32_t branch = 0;
  std::int32_t subBranch = 0;
  std::int32_t branchStigma = 0;
  std::int32_t branchPetal = 0;
  std::int32_t branchLeaf = 0;
  std::int32_t filament = 0;
  std::int32_t branchFilament = 0;
};

class FlowerWithSetParts : public Grass {
 public:
  static host::NodeData* Alloc() { return AllocInHostMemory<FlowerWithSetParts>(); }
  static inline FlowerPartCounts parts;
  static inline int outputPasses = 0;

  host::BaseObject* GenerateOutput(host::BaseObject*, const host::HierarchyContext&) override {
    ++outputPasses;
    lastBuild.polygonCounts[flower::Index(flower::Part::kGrass)] = parts.grass;
    lastBuild.polygonCounts[flower::Index(flower::Part::kStem)] = parts.stem;
    lastBuild.polygonCounts[flower::Index(flower::Part::kBlade)] = parts.blade;
    lastBuild.polygonCounts[flower::Index(flower::Part::kLeaf)] = parts.leaf;
    lastBuild.polygonCounts[flower::Index(flower::Part::kStigma)] = parts.stigma;
    lastBuild.polygonCounts[flower::Index(flower::Part::kSepal)] = parts.sepal;
    lastBuild.polygonCounts[flower::Index(flower::Part::kPetal)] = parts.petal;
    lastBuild.polygonCounts[flower::Index(flower::Part::kBranch)] = parts.branch;
    lastBuild.polygonCounts[flower::Index(flower::Part::kSubBranch)] = parts.subBranch;
    lastBuild.polygonCounts[flower::Index(flower::Part::kBranchStigma)] = parts.branchStigma;
    lastBuild.polygonCounts[flower::Index(flower::Part::kBranchPetal)] = parts.branchPetal;
    lastBuild.polygonCounts[flower::Index(flower::Part::kBranchLeaf)] = parts.branchLeaf;
    lastBuild.polygonCounts[flower::Index(flower::Part::kFilament)] = parts.filament;
    lastBuild.polygonCounts[flower::Index(flower::Part::kBranchFilament)] = parts.branchFilament;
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
    ASSERT_NO_FATAL_FAILURE(StartButtonHostState());
    document = std::make_unique<host::BaseDocument>();
    flower = AddFlower();
  }
  void TearDown() override {
    document.reset();
    EndButtonHostState();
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
