// The standard material builder, with the examples of its definition built by hand.
#include <gtest/gtest.h>

#include "host/texture_tag.h"
#include "host/undo.h"
#include "pack_template/material_probes.h"
#include "sylvanset1/tree_pack_fixture.h"
#include "tree_materials.h"
#include "support/module_file.h"

namespace sylvanset1 {
namespace {

using sylvanset::Restriction;

// Gives each test a tree in the fixture's document and a fixed timer, so that names with a timer
// stamp can be compared as plain text.
class StandardMaterials : public TreePackFixture {
 protected:
  void SetUp() override {
    TreePackFixture::SetUp();
    tree = InsertTree();
    // The fraction is there to show truncation: 123456.9 has to appear in a name as 123456, not as
    // 123457.
    host::SetTimerSource([] { return 123456.9; });
  }
  std::string Texture(const std::string& file) const { return ModuleFile(folder_, "res/textures/" + file); }
  // The tree's texture tags, first to last (a new tree carries tags of its own).
  std::vector<const host::BaseTag*> TextureTags() const { return sylvanset::TextureTagsOf(*tree); }
  host::BaseObject* tree = nullptr;
};

// With a count of 1 the material keeps the given name without a pass number, while the tag's
// restriction still gets one: "leaf" becomes "leaf1".
TEST_F(StandardMaterials, OneLeafMaterialWithAlpha) {
  std::string out = "before";
  BuildStandardMaterial(tree, 1, "leaf-16-summer-1", "leaf-16-alpha", "leaf", true, true, out);
  ASSERT_EQ(document->Materials().size(), 1u);
  const host::BaseMaterial& m = *document->Materials()[0];
  EXPECT_EQ(m.GetType(), host::HOST_STANDARD_MATERIAL);
  EXPECT_EQ(m.GetName(), "leaf-16-summer-1");
  EXPECT_EQ(out, "leaf-16-summer-1");
  EXPECT_EQ(sylvanset::ChannelImage(m, 0), Texture("leaf-16-summer-1.jpg"));
  EXPECT_EQ(sylvanset::ChannelImage(m, 6), Texture("leaf-16-summer-1.jpg"));
  EXPECT_EQ(sylvanset::ChannelImage(m, 7), Texture("leaf-16-alpha.jpg"));
  EXPECT_EQ(m.Data().GetInt32(2004), 1);
  EXPECT_EQ(m.Data().GetFloat(32960), 0.35);
  // Reading 0.0 alone might not tell a stored zero from a missing value, so the type is checked as
  // well.
  EXPECT_EQ(m.Data().TypeOf(32944), host::ValueType::Float);
  EXPECT_EQ(m.Data().GetFloat(32944), 0.0);
  EXPECT_EQ(m.Data().GetInt32(2007), 1);
  EXPECT_EQ(m.Data().GetFloat(1009), 0.4);
  EXPECT_EQ(m.Data().GetInt32(2008), 1);
  EXPECT_FALSE(m.Data().Contains(2009));
  ASSERT_EQ(TextureTags().size(), 1u);
  // The builder's tag is expected at the front, ahead of the tags the tree already had.
  const host::BaseTag& tag = *tree->GetFirstTag();
  EXPECT_EQ(tag.GetType(), host::HOST_TEXTURE_TAG);
  EXPECT_EQ(Restriction(tag), "leaf1");
  EXPECT_EQ(tag.Data().GetInt32(host::HOST_TEXTURE_PROJECTION), 6);
  EXPECT_EQ(tag.Data().GetLink(host::HOST_TEXTURE_MATERIAL), m.AsLink());
}

TEST_F(StandardMaterials, ThreeLeafPassesShareOneAlphaImageAndComeFirstInReverse) {
  std::string out;
  BuildStandardMaterial(tree, 3, "leaf-16-summer", "leaf-16-alpha", "leaf", true, true, out);
  ASSERT_EQ(document->Materials().size(), 3u);
  for (std::int32_t pass = 1; pass <= 3; ++pass) {
    // Later passes stand ahead of earlier ones, in the material list and among the tags alike:
    // pass 1 is at index 2 and pass 3 at index 0.
    const host::BaseMaterial& m = *document->Materials()[3 - pass];
    EXPECT_EQ(m.GetName(), "leaf-16-summer-" + std::to_string(pass));
    EXPECT_EQ(sylvanset::ChannelImage(m, 0), Texture("leaf-16-summer-" + std::to_string(pass) + ".jpg"));
    EXPECT_EQ(sylvanset::ChannelImage(m, 7), Texture("leaf-16-alpha.jpg"));
    EXPECT_EQ(Restriction(*TextureTags()[3 - pass]), "leaf" + std::to_string(pass));
  }
  EXPECT_EQ(out, "leaf-16-summer-3");
}

TEST_F(StandardMaterials, TheTrunkCarriesTheTimerStamp) {
  std::string out;
  BuildStandardMaterial(tree, 1, "bark-16", "", "trunk", false, false, out);
  ASSERT_EQ(document->Materials().size(), 1u);
  const host::BaseMaterial& m = *document->Materials()[0];
  EXPECT_EQ(m.GetName(), "bark-16-123456");
  EXPECT_EQ(out, "bark-16-123456");
  // The name handed back includes the stamp, so a caller can find the material with it; "bark-16"
  // alone would not be its name.
  EXPECT_EQ(document->SearchMaterial(out), &m);
  EXPECT_EQ(sylvanset::ChannelImage(m, 0), Texture("bark-16.jpg"));
  EXPECT_EQ(sylvanset::ChannelImage(m, 6), Texture("bark-16.jpg"));
  EXPECT_EQ(sylvanset::ChannelImage(m, 7), "");
  // The default of -1 tells a stored 0 from a missing entry. With the flags off, 2009 is written
  // and 2008 is absent, the reverse of the leaf case.
  EXPECT_EQ(m.Data().GetInt32(2009, -1), 0);
  EXPECT_EQ(m.Data().GetInt32(2004, -1), 0);
  EXPECT_FALSE(m.Data().Contains(2008));
  EXPECT_EQ(Restriction(*tree->GetFirstTag()), "trunk");
}

TEST_F(StandardMaterials, TimerStampsAreSaturated) {
  // The fraction is cut towards zero, so -7.9 gives -7, and the doubled hyphen is the separator
  // followed by the minus sign. Values beyond 32 bits stop at the nearest limit: 1e12 becomes
  // 2147483647.
  const std::pair<double, const char*> cases[] = {
      {-7.9, "bark-16--7"}, {1e12, "bark-16-2147483647"}, {-1e12, "bark-16--2147483648"}, {0.0, "bark-16-0"}};
  for (const auto& [timer, name] : cases) {
    // The value is copied into the lambda under a new name, since C++17 does not let a structured
    // binding be captured directly.
    host::SetTimerSource([t = timer] { return t; });
    std::string out;
    BuildStandardMaterial(tree, 1, "bark-16", "", "trunk", false, false, out);
    EXPECT_EQ(out, name);
  }
}

// The part "l" is numbered by pass just as "leaf" is, and again the last pass comes first among
// the tags.
TEST_F(StandardMaterials, PartLIsALeafPart) {
  std::string out;
  BuildStandardMaterial(tree, 2, "x", "", "l", true, true, out);
  EXPECT_EQ(out, "x-2");
  EXPECT_EQ(Restriction(*TextureTags()[0]), "l2");
  EXPECT_EQ(Restriction(*TextureTags()[1]), "l1");
}

TEST_F(StandardMaterials, CountZeroOpensAnEmptyUndoStepAndKeepsTheOutName) {
  std::string out = "kept";
  BuildStandardMaterial(tree, 0, "x", "", "leaf", true, true, out);
  EXPECT_EQ(out, "kept");
  EXPECT_TRUE(document->Materials().empty());
  // The step is recorded although nothing was made, so a caller's undo history grows by one even
  // for a count of zero.
  ASSERT_EQ(document->Undo().Steps().size(), 1u);
  EXPECT_TRUE(document->Undo().Steps()[0].entries.empty());
}

TEST_F(StandardMaterials, UndoRemovesMaterialsAndTags) {
  std::string out;
  BuildStandardMaterial(tree, 2, "x", "a", "leaf", true, true, out);
  // A single undo takes back both passes with their tags, so the whole call has to be one undo
  // step.
  ASSERT_TRUE(host::DoUndo(*document));
  EXPECT_TRUE(document->Materials().empty());
  EXPECT_TRUE(TextureTags().empty());
}

TEST_F(StandardMaterials, FailedAllocationsAndAMissingDocumentMakeNothing) {
  std::string out = "kept";
  host::BaseObject loose(ID_TREE_OBJECT);
  // This object was not inserted into a document, so there is nowhere to put a material, and it
  // must not be given a tag either.
  BuildStandardMaterial(&loose, 1, "x", "", "leaf", true, true, out);
  BuildStandardMaterial(nullptr, 1, "x", "", "leaf", true, true, out);
  // Only the first allocation fails. Pass 1 is skipped and the loop goes on, which leaves the one
  // material "x-2" with its tag.
  host::FailNextMaterialAllocations(1);
  BuildStandardMaterial(tree, 2, "x", "", "leaf", true, true, out);
  host::FailNextMaterialAllocations(0);
  ASSERT_EQ(document->Materials().size(), 1u);
  EXPECT_EQ(document->Materials()[0]->GetName(), "x-2");
  EXPECT_EQ(TextureTags().size(), 1u);
  EXPECT_TRUE(loose.Tags().empty());
}

}  // namespace
}  // namespace sylvanset1
