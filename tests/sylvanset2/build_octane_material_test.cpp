// The shrub pack's Octane builder: bump textures of their own image, the glossy values chosen by the plant
// part, a bark image's unlinked second input, and the material updates of each pass.
#include <gtest/gtest.h>

#include "host/render_engines.h"
#include "host/shader.h"
#include "shrub_part_materials.h"
#include "sylvanset2/plant_materials_fixture.h"

namespace sylvanset2 {
namespace {

// The file parameter of an Octane image texture.
constexpr std::int32_t kTexturePath = 1100;

// Fixture for the Octane builder tests. Mix, Glossy and Diffuse index the document's list without
// a bounds check, so the tests check the list's size or expect a completed build before relying on
// them. Each pass adds three materials at the front, which makes pass index 0 the pass built last.
class PlantOctaneMaterials : public PlantMaterialsFixture {
 protected:
  void SetUp() override {
    PlantMaterialsFixture::SetUp();
    // With the engine absent the builder reports it in the status bar and makes nothing, as the
    // last test here shows, so the other tests depend on this call.
    host::InstallEngine(host::RenderEngine::kOctane);
  }
  // The image the texture linked from `slot` shows; "<none>" when the slot is unlinked.
  static std::string SlotImage(const host::BaseMaterial& material, std::int32_t slot) {
    return sylvanset::LinkedFile(material, slot, kTexturePath);
  }
  // The pass's materials, as the builder leaves them at the front of the list: mix, glossy, diffuse.
  const host::BaseMaterial& Mix(std::size_t pass = 0) const { return *document->Materials()[3 * pass]; }
  // With two passes built, Glossy(1) reads entry 4, the glossy material of the first pass.
  const host::BaseMaterial& Glossy(std::size_t pass = 0) const { return *document->Materials()[3 * pass + 1]; }
  const host::BaseMaterial& Diffuse(std::size_t pass = 0) const { return *document->Materials()[3 * pass + 2]; }
};

// Both bark rows expect 0.0 for 2523 and no second input. Of the others, grass1 and blade pair
// 0.05 with 0.35, while the petal-like parts keep 0.5 for 2532 and vary in 2523.
TEST_F(PlantOctaneMaterials, GlossyValuesAndTheSecondInputFollowThePartAndABarkImage) {
  struct Case {
    const char* part;
    const char* image;
    double glossy2523;
    double glossy2532;
    bool secondInput;
  };
  const Case cases[] = {
      {"stem", "bark-21", 0.0, 0.5, false},        {"blade", "grass-155", 0.05, 0.35, true},
      {"branchStigma", "petal-33", 0.02, 0.5, true}, {"petal", "petal-38", 0.01, 0.5, true},
      {"grass1", "grass-24", 0.05, 0.35, true},      {"branch", "bark-6", 0.0, 0.5, false},
      {"filament", "petal-25", 0.01, 0.5, true},
  };
  for (const Case& c : cases) {
    // Each row needs a document of its own, since the checks below count exactly three materials
    // and one tag.
    FreshPlant();
    std::string out;
    // The same image name goes in as colour and as bump, so one path answers for both slots below.
    // The empty alpha name is what leaves 2545 unlinked.
    BuildOctaneMaterial(plant, 1, c.image, "", c.image, c.part, true, true, out);
    ASSERT_EQ(document->Materials().size(), 3u) << c.part;
    const std::string image = Texture(std::string(c.image) + ".jpg");
    EXPECT_EQ(Diffuse().GetName(), std::string("OctD-") + c.image + "-4321");
    EXPECT_EQ(Glossy().GetName(), std::string("OctG-") + c.image + "-4321");
    // The caller gets the glossy material's name back, although the tag links the mix.
    EXPECT_EQ(out, Glossy().GetName());
    EXPECT_EQ(Glossy().Data().GetFloat(2523), c.glossy2523) << c.part << " " << c.image;
    EXPECT_EQ(Glossy().Data().GetFloat(2532), c.glossy2532) << c.part << " " << c.image;
    EXPECT_EQ(Glossy().Data().GetInt32(2509), 2511);
    EXPECT_EQ(Glossy().Data().GetFloat(2551), 1.0);
    // A bark image leaves the slot unlinked, yet the shader count that follows stays at three, so
    // the link is what differs and not the number of shaders.
    EXPECT_EQ(SlotImage(Diffuse(), 2555), c.secondInput ? image : "<none>") << c.part << " " << c.image;
    EXPECT_EQ(Diffuse().Shaders().size(), 3u);  // colour, bump and the second input, linked or not
    EXPECT_EQ(SlotImage(Diffuse(), 2517), image);
    EXPECT_EQ(SlotImage(Diffuse(), 2539), image);
    EXPECT_EQ(SlotImage(Glossy(), 2539), image);
    EXPECT_EQ(SlotImage(Diffuse(), 2545), "<none>");
    EXPECT_EQ(Mix().GetType(), host::ID_OCTANE_MIX_MATERIAL);
    ASSERT_EQ(TextureTags().size(), 1u);
    EXPECT_EQ(Restriction(*TextureTags()[0]), c.part);
    EXPECT_EQ(MaterialOf(*TextureTags()[0]), &Mix());
  }
}

// A leaf's material names carry no "-4321" ending, unlike those of the parts in the table above.
// With a single pass the image files stay unnumbered too, but the tag's restriction is already
// "leaf1".
TEST_F(PlantOctaneMaterials, ALeafGetsItsAlphaAndBumpImages) {
  std::string out;
  BuildOctaneMaterial(plant, 1, "leaf-16", "leaf-16-alpha", "leaf-16-bump", "leaf", true, true, out);
  ASSERT_EQ(document->Materials().size(), 3u);
  EXPECT_EQ(Diffuse().GetName(), "OctD-leaf-16");
  EXPECT_EQ(out, "OctG-leaf-16");
  // Colour, bump and alpha must reach the diffuse and the glossy alike; the second input is
  // checked on the diffuse alone.
  for (const host::BaseMaterial* m : {&Diffuse(), &Glossy()}) {
    EXPECT_EQ(SlotImage(*m, 2517), Texture("leaf-16.jpg"));
    EXPECT_EQ(SlotImage(*m, 2539), Texture("leaf-16-bump.jpg"));
    EXPECT_EQ(SlotImage(*m, 2545), Texture("leaf-16-alpha.jpg"));
  }
  EXPECT_EQ(SlotImage(Diffuse(), 2555), Texture("leaf-16.jpg"));
  EXPECT_EQ(Glossy().Data().GetFloat(2523), 0.05);
  EXPECT_EQ(Glossy().Data().GetFloat(2532), 0.35);
  EXPECT_EQ(Restriction(*TextureTags()[0]), "leaf1");
}

// With more than one pass the number goes at the end of the colour and bump names, as in
// "leaf-16-bump-2.jpg", while both passes use the one alpha file.
TEST_F(PlantOctaneMaterials, TwoLeafPassesNumberTheirColourAndBumpImages) {
  std::string out;
  BuildOctaneMaterial(plant, 2, "leaf-16", "leaf-16-alpha", "leaf-16-bump", "leaf", true, true, out);
  ASSERT_EQ(document->Materials().size(), 6u);
  for (std::size_t pass = 1; pass <= 2; ++pass) {
    // Later passes sit in front, in the materials as in the tags: pass 1 is found at index 1, thus
    // entries 3 to 5 of the list, and pass 2 at index 0.
    const std::size_t at = 2 - pass;
    const std::string p = std::to_string(pass);
    EXPECT_EQ(SlotImage(Diffuse(at), 2517), Texture("leaf-16-" + p + ".jpg"));
    EXPECT_EQ(SlotImage(Diffuse(at), 2539), Texture("leaf-16-bump-" + p + ".jpg"));
    EXPECT_EQ(SlotImage(Glossy(at), 2539), Texture("leaf-16-bump-" + p + ".jpg"));
    EXPECT_EQ(SlotImage(Glossy(at), 2545), Texture("leaf-16-alpha.jpg"));
    EXPECT_EQ(Restriction(*TextureTags()[at]), "leaf" + p);
  }
  // Each pass overwrites the name, so the last one remains.
  EXPECT_EQ(out, "OctG-leaf-16-2");
}

TEST_F(PlantOctaneMaterials, EveryMaterialOfAPassIsUpdatedAndToldSo) {
  std::string out;
  // The event counter runs on across calls, so the test compares against its value just before the
  // build.
  const std::int32_t eventsBefore = host::UpdateEventCount();
  BuildOctaneMaterial(plant, 1, "petal-38", "", "petal-38", "petal", true, true, out);
  for (const host::BaseMaterial* m : {&Diffuse(), &Glossy(), &Mix()}) {
    EXPECT_EQ(m->PreviewUpdates(), 1) << m->GetName();
    EXPECT_EQ(host::CountSentMessages(m->Serial(), host::HOST_MSG_UPDATE), 1) << m->GetName();
  }
  // A refresh after the pass and one more after the last.
  EXPECT_EQ(host::UpdateEventCount() - eventsBefore, 2);
}

// An empty bump name creates no shader at all, instead of one left unlinked: the diffuse drops
// from three shaders to two.
TEST_F(PlantOctaneMaterials, AnEmptyBumpNameLinksNoBumpTexture) {
  std::string out;
  BuildOctaneMaterial(plant, 1, "petal-38", "", "", "petal", true, true, out);
  EXPECT_EQ(SlotImage(Diffuse(), 2539), "<none>");
  EXPECT_EQ(SlotImage(Glossy(), 2539), "<none>");
  EXPECT_EQ(Diffuse().Shaders().size(), 2u);
  EXPECT_EQ(Glossy().Shaders().size(), 1u);
}

TEST_F(PlantOctaneMaterials, WithoutOctaneNothingIsMadeAndTheStatusBarSaysSo) {
  host::UninstallEngine(host::RenderEngine::kOctane);
  // A preset value shows whether the builder writes to the name before it gives up. The empty undo
  // list likewise shows that no step was opened.
  std::string out = "kept";
  BuildOctaneMaterial(plant, 1, "petal-38", "", "petal-38", "petal", true, true, out);
  EXPECT_EQ(host::GetStatus().text, "Octane for Cinema 4D is not found");
  EXPECT_TRUE(document->Materials().empty());
  EXPECT_TRUE(TextureTags().empty());
  EXPECT_TRUE(document->Undo().Steps().empty());
  EXPECT_EQ(out, "kept");
}

}  // namespace
}  // namespace sylvanset2
