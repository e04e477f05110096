// The material command with the render engines' builders.
#include <gtest/gtest.h>

#include <set>

#include "host/render_engines.h"
#include "host/texture_tag.h"
#include "sylvanset1/tree_pack_fixture.h"
#include "tree/tree_params.h"

namespace sylvanset1 {
namespace {

// Like the material command's fixture, but without choosing an engine: each test installs the
// engines and selects its own. The fixed clock value 42 ends the bark names.
class TreeMaterialEngines : public TreePackFixture {
 protected:
  void SetUp() override {
    TreePackFixture::SetUp();
    host::SetTimerSource([] { return 42.0; });
    OpenDialog();
    tree = InsertTree();
    tree->Data().SetInt32(verdanix::TREE_PACK_PRESET_INDEX, 100);
    document->SetActiveObject(tree);
  }
  // Returns the material behind the first tag restricted to "branch", resolved through the
  // document, or null when the tree has no such tag.
  host::BaseMaterial* BranchMaterial() const {
    for (const auto& tag : tree->Tags()) {
      if (tag->Data().GetString(host::HOST_TEXTURE_RESTRICTION) == "branch") {
        return document->ResolveMaterialLink(tag->Data().GetLink(host::HOST_TEXTURE_MATERIAL),
                                             host::HOST_BASE_MATERIAL);
      }
    }
    return nullptr;
  }
  host::BaseObject* tree = nullptr;
};

TEST_F(TreeMaterialEngines, EachEngineTagsTheBranchesWithItsTrunkMaterial) {
  const std::pair<std::int32_t, const char*> cases[] = {{PACK_ENGINE_OCTANE, "OctD-bark-16-42"},
                                                        {PACK_ENGINE_ARNOLD, "ARN-bark-16-42"},
                                                        {PACK_ENGINE_REDSHIFT, "RS-bark-16-42"},
                                                        {PACK_ENGINE_CORONA, "COR-bark-16-42"},
                                                        {PACK_ENGINE_VRAY, "VA-bark-16-42"}};
  host::InstallAllEngines();
  // All engines run in turn on the same tree. The first branch tag must lead to the current
  // engine's bark, told by its name prefix, and not to one from the round before.
  for (const auto& [engine, trunk] : cases) {
    Set(PACK_RENDER_ENGINE, engine);
    ASSERT_TRUE(Press(PACK_ADD_MATERIALS)) << engine;
    ASSERT_NE(BranchMaterial(), nullptr) << engine;
    EXPECT_EQ(BranchMaterial()->GetName(), trunk);
    // A successful build stores the chosen engine's number as text.
    EXPECT_EQ(EngineFile(), std::to_string(engine));
  }
}

// Octane's mix material links its diffuse and glossy materials, V-Ray's two-sided material its inner one:
// only the outer ones are tagged, and removing unused materials must keep what they link.
TEST_F(TreeMaterialEngines, RemovingUnusedMaterialsKeepsEveryMaterialJustMade) {
  host::InstallAllEngines();
  for (const std::int32_t engine : {PACK_ENGINE_STANDARD, PACK_ENGINE_OCTANE, PACK_ENGINE_ARNOLD,
                                    PACK_ENGINE_REDSHIFT, PACK_ENGINE_CORONA, PACK_ENGINE_VRAY}) {
    // Remembers the materials present before the press; whatever is in the document afterwards and
    // not in this set was made by this engine.
    std::set<const host::BaseMaterial*> before;
    for (const auto& material : document->Materials()) before.insert(material.get());
    Set(PACK_RENDER_ENGINE, engine);
    ASSERT_TRUE(Press(PACK_ADD_MATERIALS)) << engine;
    std::set<const host::BaseMaterial*> made;
    for (const auto& material : document->Materials()) {
      if (before.count(material.get()) == 0) made.insert(material.get());
    }
    // Without this check an engine that built nothing could pass, since two empty sets are equal.
    ASSERT_FALSE(made.empty()) << engine;
    Press(PACK_REMOVE_UNUSED_MATERIALS);
    std::set<const host::BaseMaterial*> left;
    for (const auto& material : document->Materials()) left.insert(material.get());
    // Equality tests both directions: materials of the previous round, whose tags were replaced,
    // must be gone, and none of the new ones may be missing.
    EXPECT_EQ(left, made) << engine;
  }
}

TEST_F(TreeMaterialEngines, ArnoldAddsOneArnoldTag) {
  host::InstallAllEngines();
  Set(PACK_RENDER_ENGINE, PACK_ENGINE_ARNOLD);
  ASSERT_TRUE(Press(PACK_ADD_MATERIALS));
  // The second press must reuse or replace the Arnold tag, since the count is checked to be 1
  // afterwards.
  ASSERT_TRUE(Press(PACK_ADD_MATERIALS));
  EXPECT_EQ(host::CountTags(*tree, host::ID_ARNOLD_TAG), 1);
  // The default of -1 tells a stored 0 from a parameter that was not set.
  EXPECT_EQ(host::FindTag(*tree, host::ID_ARNOLD_TAG)->Data().GetInt32(408131505, -1), 0);
}

TEST_F(TreeMaterialEngines, AMissingEngineLeavesTheTreeAndTheStoredEngineAlone) {
  // Stores a known engine first, so the last check can show that the failed command left it as it
  // was.
  WriteText(PresetsPath("engine.txt"), "0");
  host::InstallAllEngines();
  // Removes one engine after installing all, so the failure comes from Corona alone.
  host::UninstallEngine(host::RenderEngine::kCorona);
  tree->InsertTag(std::make_unique<host::BaseTag>(host::HOST_TEXTURE_TAG));
  Set(PACK_RENDER_ENGINE, PACK_ENGINE_CORONA);
  // Clears earlier status texts, so the comparison sees just those of the next press; the message
  // is expected twice.
  host::ClearStatusTextHistory();
  ASSERT_TRUE(Press(PACK_ADD_MATERIALS));
  EXPECT_EQ(host::StatusTextHistory(),
            (std::vector<std::string>{"Corona for Cinema 4D is not found", "Corona for Cinema 4D is not found"}));
  EXPECT_TRUE(document->Materials().empty());
  // The tag that was there before survives, so a missing engine does not strip the tree.
  EXPECT_EQ(host::CountTags(*tree, host::HOST_TEXTURE_TAG), 1);
  EXPECT_EQ(EngineFile(), "0");
  host::UninstallEngine(host::RenderEngine::kArnold);
  Set(PACK_RENDER_ENGINE, PACK_ENGINE_ARNOLD);
  ASSERT_TRUE(Press(PACK_ADD_MATERIALS));
  // With Arnold missing the command must not leave its render tag behind either, although it still
  // returns true.
  EXPECT_EQ(host::CountTags(*tree, host::ID_ARNOLD_TAG), 0);
}

}  // namespace
}  // namespace sylvanset1
