// "Add Materials To Selected Tree" with the host's own materials.
#include <gtest/gtest.h>

#include <functional>

#include "host/texture_tag.h"
#include "host/undo.h"
#include "sylvanset1/tree_pack_fixture.h"
#include "tree/tree_params.h"
#include "support/module_file.h"
#include "support/object_probes.h"

namespace sylvanset1 {
namespace {

// Fixture with an open dialog, the standard engine chosen and one selected tree of the pack. Tests
// change a single condition and then press the button.
class TreeMaterialCommand : public TreePackFixture {
 protected:
  void SetUp() override {
    TreePackFixture::SetUp();
    // Fixes the clock, whose value ends the bark material's name: 5000 gives "bark-16-5000".
    host::SetTimerSource([] { return 5000.0; });
    OpenDialog();
    Set(PACK_RENDER_ENGINE, PACK_ENGINE_STANDARD);
    tree = InsertTree();
    // Pack presets are numbered from 100, so this is species 0. The pack's range ends before 100 +
    // kPackSpeciesCount.
    tree->Data().SetInt32(verdanix::TREE_PACK_PRESET_INDEX, 100);
    document->SetActiveObject(tree);
  }
  std::vector<std::string> Restrictions() const { return vxtest::TextureRestrictions(*tree); }
  std::vector<std::string> MaterialNames() const { return vxtest::MaterialNames(*document); }
  host::BaseObject* tree = nullptr;
};

// The season is part of the leaf material's name but not of its alpha file, which the species
// shares across seasons.
TEST_F(TreeMaterialCommand, FallOnSpecies0NamesTheFallLeafAndTheSpeciesAlpha) {
  Set(PACK_SEASON, kPackSeasonFall);
  ASSERT_TRUE(Press(PACK_ADD_MATERIALS));
  EXPECT_EQ(MaterialNames(), (std::vector<std::string>{"bark-16-5000", "leaf-28-fall-1"}));
  host::BaseContainer alpha;
  document->SearchMaterial("leaf-28-fall-1")->GetChannelData(host::HOST_CHANNEL_ALPHA, alpha);
  EXPECT_EQ(alpha.GetString(host::HOST_CHANNEL_TEXTURE_FILE), ModuleFile(folder_, "res/textures/leaf-28-alpha.jpg"));
  // The tags' order matters as well as their content: the branch tag comes first, and the check
  // below reads the bark material from it.
  EXPECT_EQ(Restrictions(), (std::vector<std::string>{"branch", "trunk", "leaf1"}));
  EXPECT_EQ(tree->GetFirstTag()->Data().GetLink(host::HOST_TEXTURE_MATERIAL),
            document->SearchMaterial("bark-16-5000")->AsLink());
  EXPECT_EQ(tree->Data().GetInt32(verdanix::TREE_LEAF_GROUP_COUNT), 1);
  EXPECT_TRUE(tree->Data().GetBool(verdanix::TREE_SHUFFLE_LEAF_GROUPS));
  EXPECT_EQ(EngineFile(), "0");
}

// Leaf materials and their tags both appear from the highest number down to 1.
TEST_F(TreeMaterialCommand, ThreeLeafMaterialsAreNumberedByTheBuilder) {
  Set(PACK_LEAF_COUNT, 3);
  ASSERT_TRUE(Press(PACK_ADD_MATERIALS));
  EXPECT_EQ(MaterialNames(),
            (std::vector<std::string>{"bark-16-5000", "leaf-28-summer-3", "leaf-28-summer-2", "leaf-28-summer-1"}));
  EXPECT_EQ(Restrictions(), (std::vector<std::string>{"branch", "trunk", "leaf3", "leaf2", "leaf1"}));
  EXPECT_EQ(tree->Data().GetInt32(verdanix::TREE_LEAF_GROUP_COUNT), 3);
}

TEST_F(TreeMaterialCommand, LeafCountsOutsideOneToThreeAreClamped) {
  Set(PACK_LEAF_COUNT, 9);
  ASSERT_TRUE(Press(PACK_ADD_MATERIALS));
  EXPECT_EQ(tree->Data().GetInt32(verdanix::TREE_LEAF_GROUP_COUNT), 3);
  // Pressing again on the same tree with 0 leaves one leaf tag, so leaf3 and leaf2 of the first
  // press must have been removed and not just left unused.
  Set(PACK_LEAF_COUNT, 0);
  ASSERT_TRUE(Press(PACK_ADD_MATERIALS));
  EXPECT_EQ(tree->Data().GetInt32(verdanix::TREE_LEAF_GROUP_COUNT), 1);
  EXPECT_EQ(Restrictions(), (std::vector<std::string>{"branch", "trunk", "leaf1"}));
}

TEST_F(TreeMaterialCommand, ASecondCommandLeavesOnlyItsOwnTags) {
  tree->InsertTag(std::make_unique<host::BaseTag>(host::HOST_TEXTURE_TAG));  // the user's own
  // Counts the tags that are not texture tags, the one just added being taken off. The later total
  // of otherTags + 3 shows that the user's texture tag is replaced too.
  const std::int32_t otherTags = static_cast<std::int32_t>(tree->Tags().size()) - 1;
  ASSERT_TRUE(Press(PACK_ADD_MATERIALS));
  // A new time gives the second bark material a name of its own, so the link check can tell it
  // from the first.
  host::SetTimerSource([] { return 6000.0; });
  Set(PACK_SEASON, kPackSeasonSpring);
  ASSERT_TRUE(Press(PACK_ADD_MATERIALS));
  EXPECT_EQ(Restrictions(), (std::vector<std::string>{"branch", "trunk", "leaf1"}));
  EXPECT_EQ(static_cast<std::int32_t>(tree->Tags().size()), otherTags + 3);
  // Two materials per command: the second one replaces the tags but leaves the first one's
  // materials in the document.
  EXPECT_EQ(document->Materials().size(), 4u);
  EXPECT_EQ(tree->GetFirstTag()->Data().GetLink(host::HOST_TEXTURE_MATERIAL),
            document->SearchMaterial("bark-16-6000")->AsLink());
  ASSERT_TRUE(host::DoUndo(*document));  // the second command: its materials go, the first's tags return
  EXPECT_EQ(document->Materials().size(), 2u);
  EXPECT_EQ(Restrictions(), (std::vector<std::string>{"branch", "trunk", "leaf1"}));
}

// Separates two kinds of refusal: false with an empty status, and true with a message for trees
// that are not from the pack. In both, no material is made and no engine is stored.
TEST_F(TreeMaterialCommand, ObjectsThePackCannotDress) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool result;
    const char* status;
  };
  const Case cases[] = {
      {"nothing selected", [&] { document->SetActiveObject(nullptr); }, false, ""},
      {"not a tree",
       [&] {
         document->SetActiveObject(document->InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT)));
       },
       false, ""},
      {"stamped too low", [&] { tree->Data().SetInt32(ID_DATA_VERSION, 129); }, false, ""},
      {"made by the generator's presets", [&] { tree->Data().SetInt32(verdanix::TREE_PACK_PRESET_INDEX, 0); }, true,
       "For regular Verdanix trees, create the materials and assign them manually"},
      {"an index above the table",
       [&] { tree->Data().SetInt32(verdanix::TREE_PACK_PRESET_INDEX, 100 + kPackSpeciesCount); }, true,
       "For regular Verdanix trees, create the materials and assign them manually"},
  };
  for (const Case& c : cases) {
    // Rebuilds the fixture for every case, so no selection or data carries over. gtest still runs
    // the first SetUp and the last TearDown, which keeps the calls paired.
    TearDown();
    SetUp();
    // The arrange functions reach the tree through the fixture, not through a copied pointer, so
    // they act on the one SetUp has just made.
    c.arrange();
    EXPECT_EQ(Press(PACK_ADD_MATERIALS), c.result) << c.name;
    EXPECT_EQ(host::GetStatus().text, c.status) << c.name;
    EXPECT_TRUE(document->Materials().empty()) << c.name;
    EXPECT_FALSE(std::filesystem::exists(PresetsPath("engine.txt"))) << c.name;
  }
}

TEST_F(TreeMaterialCommand, AnUnreadableEngineBuildsNothingAndKeepsTheTags) {
  WriteText(PresetsPath("engine.txt"), "4");
  OpenDialog();  // reads 4; a value the table has no engine for yet is set unchanged
  Set(PACK_RENDER_ENGINE, 9);
  // A texture tag placed beforehand shows that existing tags are kept when no material could be
  // built.
  tree->InsertTag(std::make_unique<host::BaseTag>(host::HOST_TEXTURE_TAG));
  ASSERT_TRUE(Press(PACK_ADD_MATERIALS));
  EXPECT_TRUE(document->Materials().empty());
  EXPECT_EQ(host::CountTags(*tree, host::HOST_TEXTURE_TAG), 1);
  // The file still holds 4, not the 9 in the gadget: a choice that built nothing is not stored.
  EXPECT_EQ(EngineFile(), "4");
}

}  // namespace
}  // namespace sylvanset1
