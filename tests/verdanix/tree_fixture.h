// A host with the tree generator registered and its description resource loaded, without the module;
// and one that can also build trees: the geometry library installed and the noise library present.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/description.h"
#include "host/evaluation.h"
#include "host/noise.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "install.h"
#include "shapeworks_client.h"
#include "tree/presets/tree_species_presets.h"
#include "tree/verdanix.h"

namespace verdanix {

class TreeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetRegistry();
    host::ResetDescriptionResources();
    ASSERT_TRUE(host::RegisterObjectPlugin(ID_TREE_OBJECT, "Verdanix", host::HOST_OBJECT_GENERATOR,
                                           &Verdanix::Alloc, "oVerdanix", nullptr, 0));
    host::Description resource;
    std::string error;
    ASSERT_TRUE(host::ReadDescriptionFile(
        std::string(VX_PLUGIN_DIR) + "/verdanix/res/description/oVerdanix.res", resource, error))
        << error;
    host::RegisterDescriptionResource(resource);
  }
  void TearDown() override {
    host::ResetRegistry();
    host::ResetDescriptionResources();
  }

  static std::unique_ptr<host::BaseObject> NewTree() { return host::AllocObject(ID_TREE_OBJECT); }
  static Verdanix* Instance(const host::BaseObject& tree) { return host::GetNodeDataAs<Verdanix>(tree); }
};

class TreeBuildFixture : public TreeFixture {
 protected:
  void SetUp() override {
    TreeFixture::SetUp();
    shapeworks::testing::ForgetShapeworksTable();
    shapeworks::InstallShapeworks();
    host::SetNoiseLibraryAvailable(true);
  }
  void TearDown() override {
    host::SetEvaluationThreads(1);
    shapeworks::testing::ForgetShapeworksTable();
    TreeFixture::TearDown();
  }
};

// Applies the preset of the species named `species` (for example "Maple") to `tree`.
inline void ApplySpecies(const char* species, Verdanix* instance, host::BaseObject& tree) {
  for (const TreeSpeciesButton& button : TreeSpeciesButtons()) {
    if (std::string(button.species) == species) {
      button.apply(instance, tree);
      return;
    }
  }
  ADD_FAILURE() << "no species " << species;
}

}  // namespace verdanix
