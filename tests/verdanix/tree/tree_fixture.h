// A host with the tree generator registered and its description resource loaded, without the module;
// and one that can also build trees: the geometry library installed and the noise library present.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/description.h"
#include "host/evaluation.h"
#include "host/noise.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "install.h"
#include "shapeworks_client.h"
#include "tree/tree_preset_table.h"
#include "tree/tree_default_preset.h"
#include "tree/verdanix.h"
#include "verdanix/shared/library_fixture.h"
#include "verdanix/shared/registered_generator.h"

namespace verdanix {

class TreeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(testing::RegisterGenerator(ID_TREE_OBJECT, "Verdanix", host::HOST_OBJECT_GENERATOR,
                                                       &Verdanix::Alloc, "oVerdanix"));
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
    ASSERT_NO_FATAL_FAILURE(testing::InstallLibraries());
  }
  void TearDown() override {
    host::SetEvaluationThreads(1);
    shapeworks::testing::ForgetShapeworksTable();
    TreeFixture::TearDown();
  }
};

// The 71 species' preset rows: every row of the preset table after the default tree's.
inline std::span<const TreePresetRow> SpeciesRows() { return TreePresetRows().subspan(1); }

// Applies the preset of the species named `species` (for example "Maple") to `tree`.
inline void ApplySpecies(const char* species, Verdanix* instance, host::BaseObject& tree) {
  for (const TreePresetRow& row : SpeciesRows()) {
    if (std::string(row.label) == species) {
      ApplyTreePreset(row, instance, tree);
      return;
    }
  }
  ADD_FAILURE() << "no species " << species;
}

// One of the 72 preset buttons: the default tree's, then every species' in button order.
struct TreePresetCase {
  std::string species;
  std::function<void(Verdanix*, host::BaseObject&)> apply;
};

inline std::vector<TreePresetCase> AllTreePresets() {
  std::vector<TreePresetCase> cases;
  for (const TreePresetRow& row : TreePresetRows()) {
    cases.push_back({row.label, [&row](Verdanix* v, host::BaseObject& o) { ApplyTreePreset(row, v, o); }});
  }
  return cases;
}

// "<index>_<species>" with every character that is not a letter or digit as '_': a test name.
inline std::string TreePresetTestName(int index) {
  std::string name = AllTreePresets()[static_cast<std::size_t>(index)].species;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return std::to_string(index) + "_" + name;
}

}  // namespace verdanix
