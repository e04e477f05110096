// The shrub pack's standard builder: the bump image of its own, the values chosen by the plant part and
// by a bark image, and the material update after each material.
#include <gtest/gtest.h>

#include "host/material.h"
#include "shrub_part_materials.h"
#include "sylvanset2/plant_materials_fixture.h"

namespace sylvanset2 {
namespace {

using PlantStandardMaterials = PlantMaterialsFixture;

// A full leaf build with one pass: alpha and bump names given and the weights flag on. The entries
// checked here are the reference for the later tests, where a missing bump, a missing alpha or a
// cleared flag changes them.
TEST_F(PlantStandardMaterials, ALeafMaterialWithAlphaAndBump) {
  std::string out = "before";
  BuildStandardMaterial(plant, 1, "leaf-16", "leaf-16-alpha", "leaf-16-bump", "leaf", true, true, out);
  ASSERT_EQ(document->Materials().size(), 1u);
  const host::BaseMaterial& m = *document->Materials()[0];
  EXPECT_EQ(m.GetType(), host::HOST_STANDARD_MATERIAL);
  EXPECT_EQ(m.GetName(), "leaf-16");
  EXPECT_EQ(out, "leaf-16");
  EXPECT_EQ(Channel(m, host::HOST_CHANNEL_COLOR), Texture("leaf-16.jpg"));
  EXPECT_EQ(Channel(m, host::HOST_CHANNEL_BUMP), Texture("leaf-16-bump.jpg"));
  EXPECT_EQ(Channel(m, host::HOST_CHANNEL_ALPHA), Texture("leaf-16-alpha.jpg"));
  // Entries 2007 and 1009 are written together with the bump image; an empty bump name leaves both
  // out of the container.
  EXPECT_EQ(m.Data().GetInt32(2007), 1);
  EXPECT_EQ(m.Data().GetFloat(1009), 10.0);
  EXPECT_EQ(m.Data().GetInt32(2004), 1);
  EXPECT_EQ(m.Data().GetFloat(32960), 1.0);
  // The type is checked as well because the expected value is zero, which by itself would say
  // little about whether a float was stored.
  EXPECT_EQ(m.Data().TypeOf(32944), host::ValueType::Float);
  EXPECT_EQ(m.Data().GetFloat(32944), 0.0);
  // This entry goes with the alpha image and is absent when the alpha name is empty.
  EXPECT_EQ(m.Data().GetInt32(2008), 1);
  // With the weights flag on 2009 is not written at all; with it off the entry is present and
  // zero.
  EXPECT_FALSE(m.Data().Contains(2009));
  ASSERT_EQ(TextureTags().size(), 1u);
  EXPECT_EQ(Restriction(*TextureTags()[0]), "leaf1");
  EXPECT_EQ(TextureTags()[0]->Data().GetInt32(host::HOST_TEXTURE_PROJECTION), 6);
  EXPECT_EQ(MaterialOf(*TextureTags()[0]), &m);
  // Each material is updated and told so once it is in the document.
  EXPECT_EQ(m.PreviewUpdates(), 1);
  EXPECT_EQ(host::CountSentMessages(m.Serial(), host::HOST_MSG_UPDATE), 1);
  // The material and its tag share a single undo step, so one undo takes back the whole build.
  EXPECT_EQ(document->Undo().Steps().size(), 1u);
}

// Bump strength depends on the part: 10 for "l", 5 for petal, branchPetal and filament, 0.5 for
// the rest of the table. Reflection depends on the part too, but a bark image forces it to 0. The
// petal with bark-6 shows both: its bump stays 5.0 while its reflection falls from 0.2 to 0.0.
// Part names are matched by case, so "Petal" gets the values of an unlisted part, 0.5 and 0.7.
TEST_F(PlantStandardMaterials, BumpStrengthAndReflectionFollowThePartAndABarkImage) {
  struct Case {
    const char* part;
    const char* image;
    double bump;
    double reflection;
    const char* name;
  };
  const Case cases[] = {
      {"stem", "bark-13", 0.5, 0.0, "bark-13-4321"},       {"stem", "grass-155", 0.5, 0.7, "grass-155-4321"},
      {"petal", "petal-38", 5.0, 0.2, "petal-38-4321"},    {"branchPetal", "petal-7", 5.0, 0.2, "petal-7-4321"},
      {"filament", "petal-25", 5.0, 0.2, "petal-25-4321"}, {"petal", "bark-6", 5.0, 0.0, "bark-6-4321"},
      {"grass1", "grass-24", 0.5, 1.0, "grass-24-4321"},   {"blade", "grass-505", 0.5, 1.0, "grass-505-4321"},
      {"l", "leaf-3", 10.0, 1.0, "leaf-3"},                {"branchStigma", "petal-33", 0.5, 0.7, "petal-33-4321"},
      {"sepal", "grass-40", 0.5, 0.7, "grass-40-4321"},    {"Petal", "petal-1", 0.5, 0.7, "petal-1-4321"},
  };
  for (const Case& c : cases) {
    // Without a new plant per row the counts of one material and one tag would fail from the
    // second row on.
    FreshPlant();
    std::string out;
    BuildStandardMaterial(plant, 1, c.image, "", c.image, c.part, true, true, out);
    ASSERT_EQ(document->Materials().size(), 1u) << c.part;
    const host::BaseMaterial& m = *document->Materials()[0];
    // The part decides the ending of the name: "l" keeps the bare image name, as "leaf" does, and
    // the other parts here get "-4321".
    EXPECT_EQ(m.GetName(), c.name) << c.part << " " << c.image;
    EXPECT_EQ(out, c.name);
    EXPECT_EQ(m.Data().GetFloat(1009), c.bump) << c.part << " " << c.image;
    EXPECT_EQ(m.Data().GetFloat(32960), c.reflection) << c.part << " " << c.image;
    EXPECT_EQ(Channel(m, host::HOST_CHANNEL_BUMP), Texture(std::string(c.image) + ".jpg"));
    EXPECT_FALSE(m.Data().Contains(2008));
    EXPECT_EQ(Channel(m, host::HOST_CHANNEL_ALPHA), "");
    ASSERT_EQ(TextureTags().size(), 1u);
    // "l" is numbered by pass like a leaf, giving "l1"; the other parts are restricted to their
    // plain name, even grass1, whose digit belongs to the name.
    EXPECT_EQ(Restriction(*TextureTags()[0]), std::string(c.part) == "l" ? "l1" : c.part);
    // The returned name has to lead back to this very material, so that a caller can find it again
    // by name alone.
    EXPECT_EQ(document->SearchMaterial(out), &m);
  }
}

// The weights flag is off here as well, so the test also covers the entries which that flag
// controls.
TEST_F(PlantStandardMaterials, AnEmptyBumpNameLeavesTheBumpChannelAlone) {
  std::string out;
  BuildStandardMaterial(plant, 1, "petal-21", "", "", "petal", false, false, out);
  const host::BaseMaterial& m = *document->Materials()[0];
  EXPECT_EQ(Channel(m, host::HOST_CHANNEL_COLOR), Texture("petal-21.jpg"));
  EXPECT_EQ(Channel(m, host::HOST_CHANNEL_BUMP), "");
  EXPECT_FALSE(m.Data().Contains(2007));
  EXPECT_FALSE(m.Data().Contains(1009));
  // Without the weights flag the shading switches are off.
  EXPECT_EQ(m.Data().GetInt32(2009, -1), 0);
  // The default of -1 tells a stored zero from a missing entry, which would otherwise look the
  // same.
  EXPECT_EQ(m.Data().GetInt32(2004, -1), 0);
  // Reflection is left unwritten without the flag, whatever the part.
  EXPECT_FALSE(m.Data().Contains(32960));
}

// Here the colour image and the material name are numbered by pass, but the bump file is not,
// whereas the Octane builder numbers its bump images too.
TEST_F(PlantStandardMaterials, TwoLeafPassesShareOneBumpImage) {
  std::string out;
  BuildStandardMaterial(plant, 2, "leaf-16", "leaf-16-alpha", "leaf-16-bump", "leaf", true, true, out);
  ASSERT_EQ(document->Materials().size(), 2u);
  for (std::int32_t pass = 1; pass <= 2; ++pass) {
    // The newest material comes first, so pass 1 is at index 1 and pass 2 at index 0; the tags
    // follow the same order.
    const host::BaseMaterial& m = *document->Materials()[2 - pass];
    const std::string numbered = "leaf-16-" + std::to_string(pass);
    EXPECT_EQ(m.GetName(), numbered);
    EXPECT_EQ(Channel(m, host::HOST_CHANNEL_COLOR), Texture(numbered + ".jpg"));
    EXPECT_EQ(Channel(m, host::HOST_CHANNEL_BUMP), Texture("leaf-16-bump.jpg"));
    EXPECT_EQ(Channel(m, host::HOST_CHANNEL_ALPHA), Texture("leaf-16-alpha.jpg"));
    EXPECT_EQ(Restriction(*TextureTags()[2 - pass]), "leaf" + std::to_string(pass));
  }
  EXPECT_EQ(out, "leaf-16-2");
}

// A count of zero is accepted and does nothing. The caller's name is written within a pass, so
// with no pass it keeps its old value.
TEST_F(PlantStandardMaterials, NoPassMakesNothingAndKeepsTheOutName) {
  std::string out = "kept";
  BuildStandardMaterial(plant, 0, "leaf-16", "", "leaf-16-bump", "leaf", true, true, out);
  EXPECT_TRUE(document->Materials().empty());
  EXPECT_TRUE(TextureTags().empty());
  EXPECT_EQ(out, "kept");
}

}  // namespace
}  // namespace sylvanset2
