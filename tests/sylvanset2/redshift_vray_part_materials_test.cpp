// The shrub pack's Redshift and V-Ray materials: values by plant part and bark image, and the bump's own
// image.
#include <gtest/gtest.h>

#include "redshift_graph_builder.h"
#include "sylvanset2/part_material_fixture.h"

namespace sylvanset2 {
namespace {

// Redshift material-node inputs and parameters, and the bump map's.
constexpr std::int32_t kColourInput = 10000;
constexpr std::int32_t kBaseWeight = 10002;
constexpr std::int32_t kSecondInput = 10003;
constexpr std::int32_t kSecondWeight = 10004;
constexpr std::int32_t kWeightA = 10006;
constexpr std::int32_t kWeightB = 10007;
constexpr std::int32_t kBumpInput = 10062;
// Input and parameter ids count per kind of node: 10000 is the colour input on the material node,
// the source on the bump map and the file parameter on the texture node.
constexpr std::int32_t kBumpSource = 10000;
constexpr std::int32_t kBumpScale = 10005;
constexpr std::int32_t kFileParameter = 10000;
// The path is a string inside the container stored under the file parameter, so reading it takes
// both ids.
constexpr std::int32_t kFilePath = 1000;

class RedshiftPartMaterials : public PartMaterialFixture {
 protected:
  // Looks in the material at index 0, which is the newest one because new materials go to the
  // front of the document's list.
  host::GvNode* OutputNode() const {
    host::GvNodeMaster* graph = Material(0).NodeGraph();
    return sylvanset::FindNodeRecursive(
        graph->GetRoot(), [](const host::GvNode& n) { return n.GetOperatorId() == host::ID_REDSHIFT_OUTPUT_NODE; },
        true, false);
  }
  // The material node: it feeds the output (or the sprite in front of it).
  host::GvNode* MaterialNode() const {
    // Walks backwards from the output's input 10000. With an alpha image a node named "... Sprite"
    // sits in between, and the material is then whatever feeds that sprite's own input 10000. Null
    // means the output is absent or unfed, so tests assert on the result before using it.
    host::GvNode* output = OutputNode();
    if (output == nullptr || output->FindInputConnection(10000) == nullptr) return nullptr;
    host::GvNode* fed = output->FindInputConnection(10000)->source;
    return fed->GetName().ends_with(" Sprite") ? Feeding(fed, 10000) : fed;
  }
  // Counts the direct children of the graph's root, including the output node that the engine
  // makes itself.
  std::size_t NodeCount() const { return Material(0).NodeGraph()->GetRoot()->Children().size(); }
  static std::string File(const host::GvNode* node) {
    const host::BaseContainer* file = node->FindSubParts(kFileParameter);
    // The marker keeps a node without a file container apart from one whose path is an empty
    // string.
    return file != nullptr ? file->GetString(kFilePath) : "<none>";
  }
};

TEST_F(RedshiftPartMaterials, APetalWithItsBumpImage) {
  // The name is the prefix, the image and the timer cut to whole seconds: 777.5 gives "777".
  EXPECT_EQ(Build(&BuildRedshiftMaterial, "petal", "petal-2", "", "petal-2"), "RS-petal-2-777");
  host::GvNode* material = MaterialNode();
  ASSERT_NE(material, nullptr);
  const host::BaseContainer& values = material->GetOpContainer();
  EXPECT_EQ(values.GetFloat(kBaseWeight), 0.7);
  EXPECT_EQ(values.GetFloat(kSecondWeight), 0.5);
  EXPECT_EQ(values.GetFloat(kWeightA), 0.1);
  EXPECT_EQ(values.GetFloat(kWeightB), 0.5);
  host::GvNode* texture = Feeding(material, kColourInput);
  ASSERT_NE(texture, nullptr);
  // One texture node feeds both inputs, so the colour image is not loaded through a second node.
  EXPECT_EQ(Feeding(material, kSecondInput), texture);
  host::GvNode* bump = Feeding(material, kBumpInput);
  ASSERT_NE(bump, nullptr);
  EXPECT_EQ(bump->GetName(), "petal-2 Bump");
  EXPECT_EQ(bump->GetOpContainer().GetString(1001), "BumpMap");
  EXPECT_EQ(std::make_pair(bump->X(), bump->Y()), std::make_pair(-250, 400));
  EXPECT_EQ(bump->GetOpContainer().GetFloat(kBumpScale), 0.1);
  host::GvNode* bumpTexture = Feeding(bump, kBumpSource);
  // Colour and bump use the same image name here, so the names cannot tell the two texture nodes
  // apart; the pointer comparison does.
  ASSERT_NE(bumpTexture, nullptr);
  EXPECT_NE(bumpTexture, texture);  // the colour texture feeds no bump
  EXPECT_EQ(bumpTexture->GetName(), "petal-2 Texture");
  EXPECT_EQ(std::make_pair(bumpTexture->X(), bumpTexture->Y()), std::make_pair(-450, 400));
  EXPECT_EQ(File(bumpTexture), Texture("petal-2.jpg"));
  EXPECT_EQ(Restriction(TextureTags()[0]), "petal");
  EXPECT_TRUE(UpdatedOnce(Material(0)));
}

TEST_F(RedshiftPartMaterials, ValuesByPartAndBarkImage) {
  struct Case {
    const char* part;
    const char* image;
    // Tells whether the base weight is written at all. In the rows below that is so for the petal,
    // branchPetal and filament parts and not for the others.
    bool baseWeight;  // 10002 = 0.7
    double secondWeight;
    double weightA;
    double weightB;
    double bumpScale;
  };
  // The part and the image both have a say. A filament with "bark-9" keeps the filament's base
  // weight, weight B of 0.5 and bump scale of 0.1, while the bark image brings the second weight
  // and weight A down to 0.0.
  const Case cases[] = {
      {"leaf", "leaf-7", false, 1.0, 0.5, 0.4, 0.1},     {"l", "leaf-7", false, 1.0, 0.5, 0.4, 0.1},
      {"grass1", "grass-4", false, 1.0, 0.5, 0.4, 0.05}, {"blade", "grass-4", false, 1.0, 0.5, 0.4, 0.05},
      {"petal", "petal-2", true, 0.5, 0.1, 0.5, 0.1},    {"branchPetal", "petal-2", true, 0.5, 0.1, 0.5, 0.1},
      {"filament", "petal-2", true, 0.5, 0.1, 0.5, 0.1}, {"branch", "branch-1", false, 0.35, 0.35, 0.4, 0.05},
      {"stem", "bark-9", false, 0.0, 0.0, 0.4, 0.05},    {"filament", "bark-9", true, 0.0, 0.0, 0.5, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " " + c.image);
    // The rows share one document and their materials pile up; MaterialNode still finds the right
    // one because it reads the front of the list.
    Build(&BuildRedshiftMaterial, c.part, c.image, "", c.image);
    host::GvNode* material = MaterialNode();
    ASSERT_NE(material, nullptr);
    const host::BaseContainer& values = material->GetOpContainer();
    EXPECT_EQ(values.Contains(kBaseWeight), c.baseWeight);
    // The default of -1 separates a weight written as 0.0, as the bark rows expect, from one that
    // was never written.
    EXPECT_EQ(values.GetFloat(kSecondWeight, -1), c.secondWeight);
    // The second input stays connected even in the bark rows, where its weight is 0.
    EXPECT_NE(Feeding(material, kSecondInput), nullptr);
    EXPECT_EQ(values.GetFloat(kWeightA, -1), c.weightA);
    EXPECT_EQ(values.GetFloat(kWeightB, -1), c.weightB);
    EXPECT_EQ(Feeding(material, kBumpInput)->GetOpContainer().GetFloat(kBumpScale, -1), c.bumpScale);
  }
}

TEST_F(RedshiftPartMaterials, ALeafWithoutBumpImage) {
  // A leaf's name carries no timer suffix, unlike the petal's "RS-petal-2-777".
  EXPECT_EQ(Build(&BuildRedshiftMaterial, "leaf", "leaf-7", "leaf-7-alpha", ""), "RS-leaf-7");
  // The alpha image puts a sprite in front of the output, so this call takes the longer path
  // through MaterialNode.
  host::GvNode* material = MaterialNode();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(Feeding(material, kBumpInput), nullptr);
  EXPECT_EQ(NodeCount(), 4u);  // output, material, texture, sprite
  // The part "leaf" is tagged as "leaf1" by the builder; the add command renames such restrictions
  // to "leaf" afterwards.
  EXPECT_EQ(Restriction(TextureTags()[0]), "leaf1");
}

TEST_F(RedshiftPartMaterials, FlagsOffWriteZeroWeightsAndNoSecondInput) {
  Build(&BuildRedshiftMaterial, "grass1", "grass-4", "", "grass-4", false, false);
  host::GvNode* material = MaterialNode();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(Feeding(material, kSecondInput), nullptr);
  // The two flags act differently: without the second input its weight is left out, whereas
  // weights A and B are still written, as 0.0. The default of -1 in the next checks proves that
  // they were.
  EXPECT_FALSE(material->GetOpContainer().Contains(kSecondWeight));
  EXPECT_EQ(material->GetOpContainer().GetFloat(kWeightA, -1), 0.0);
  EXPECT_EQ(material->GetOpContainer().GetFloat(kWeightB, -1), 0.0);
}

TEST_F(RedshiftPartMaterials, AMaterialWithoutItsGraphIsStillTaggedAndUpdated) {
  // With this fault the builder gets no further than the output node. The fixture's TearDown
  // switches the faults off again, so they do not reach the next test.
  host::SetRedshiftFaults(true, false);
  EXPECT_EQ(Build(&BuildRedshiftMaterial, "stem", "stem-5", "", "stem-5"), "RS-stem-5-777");
  EXPECT_EQ(NodeCount(), 1u);  // the output node the engine made
  // The tag must point at the material even though its graph was never filled, and the builder
  // still returns the usual name.
  EXPECT_EQ(Tagged(TextureTags()[0]), &Material(0));
  EXPECT_TRUE(UpdatedOnce(Material(0)));
}

TEST_F(RedshiftPartMaterials, ARefusedBumpTextureNodeLeavesTheBumpMapUnfed) {
  // Lets three creations through and refuses the fourth, so the test depends on the order in which
  // nodes are made. A builder that makes its nodes in another order would lose a different one,
  // and the numbers here would have to follow.
  host::FailNextNodeCreations(1, 3);  // the engine's output node, material, texture, then the bump's sampler
  Build(&BuildRedshiftMaterial, "stem", "stem-5", "", "bump-5");
  host::GvNode* material = MaterialNode();
  ASSERT_NE(material, nullptr);
  // The bump map itself is made and connected in spite of the refusal; just its source stays
  // empty.
  host::GvNode* bump = Feeding(material, kBumpInput);
  ASSERT_NE(bump, nullptr);
  EXPECT_EQ(Feeding(bump, kBumpSource), nullptr);
  // A half-built graph does not stop the tagging.
  EXPECT_EQ(TextureTags().size(), 1u);
}

// V-Ray material links and values, the two-sided material's links.
constexpr std::int32_t kBitmapFile = 824467988;
constexpr std::int32_t kTextureLink = 605015197;
constexpr std::int32_t kWeight = 451657623;
constexpr std::int32_t kWeightColour = 2035585782;
constexpr std::int32_t kBumpOn = 2004;
// This link and the third link below hold the same bump shader, so a change to one has to be
// matched in the other.
constexpr std::int32_t kBumpLink = 4109;
constexpr std::int32_t kThirdLink = 1668198367;
constexpr std::int32_t kBumpAmount = 959928724;
constexpr std::int32_t kAlphaLink = 1547479758;
// Both sides of the two-sided material link to the same V-Ray material.
constexpr std::int32_t kTwoSidedFront = 830510211;
constexpr std::int32_t kTwoSidedBack = 1753054020;

using VRayPartMaterials = PartMaterialFixture;

TEST_F(VRayPartMaterials, ALeafWithItsBumpImage) {
  // The returned name is that of the V-Ray material, although the tag carries the two-sided one
  // that wraps it.
  EXPECT_EQ(Build(&BuildVRayMaterial, "leaf", "leaf-3", "leaf-3-alpha", "leaf-3-bump"), "VA-leaf-3");
  // The two-sided material comes first in the list, which is why the V-Ray tests read it at index
  // 0 and the V-Ray material at index 1.
  ASSERT_EQ(MaterialNames(), (std::vector<std::string>{"V2S-leaf-3", "VA-leaf-3"}));
  const host::BaseMaterial& twoSided = Material(0);
  const host::BaseMaterial& vray = Material(1);
  EXPECT_EQ(LinkedFile(vray, kTextureLink, kBitmapFile), Texture("leaf-3.jpg"));
  EXPECT_EQ(LinkedFile(vray, kThirdLink, kBitmapFile), Texture("leaf-3-bump.jpg"));
  // Compares the links themselves, so two separate shaders with the same file would fail.
  EXPECT_EQ(vray.Data().GetLink(kBumpLink), vray.Data().GetLink(kThirdLink));
  EXPECT_TRUE(vray.Data().GetBool(kBumpOn));
  EXPECT_EQ(vray.Data().GetFloat(kBumpAmount), 0.15);
  EXPECT_EQ(vray.Data().GetFloat(kWeight), 0.7);
  EXPECT_EQ(vray.Data().GetVector(kWeightColour), (host::Vector{0.6, 0.6, 0.6}));
  EXPECT_EQ(LinkedFile(vray, kAlphaLink, kBitmapFile), Texture("leaf-3-alpha.jpg"));
  // Texture, bump and alpha make three; the bump shader counts once although two links hold it.
  EXPECT_EQ(vray.Shaders().size(), 3u);
  // Message 7 must reach each shader exactly once, including the one that is linked twice.
  for (const auto& shader : vray.Shaders()) EXPECT_EQ(host::CountSentMessages(shader->Serial(), 7), 1);
  EXPECT_EQ(twoSided.Data().GetLink(kTwoSidedFront), vray.AsLink());
  EXPECT_EQ(twoSided.Data().GetLink(kTwoSidedBack), vray.AsLink());
  ASSERT_EQ(TextureTags().size(), 1u);
  EXPECT_EQ(Tagged(TextureTags()[0]), &twoSided);
  EXPECT_EQ(Restriction(TextureTags()[0]), "leaf1");
  // No material update for V-Ray.
  EXPECT_EQ(vray.PreviewUpdates(), 0);
  EXPECT_EQ(host::CountSentMessages(vray.Serial(), host::HOST_MSG_UPDATE), 0);
}

// Walks one document through the parts to show which values follow the part and which give way to
// a bark image. The petal with "bark-3" shows both: its bump amount stays at the petal's 0.1, but
// its weight drops from 0.5 to 0.0 and the weight colour from grey to zero.
TEST_F(VRayPartMaterials, ValuesByPartAndBarkImage) {
  struct Case {
    const char* part;
    const char* image;
    double weight;
    host::Vector weightColour;
    double bumpAmount;
    // The timer suffix depends on the part: "leaf" and "l" go without it and the other parts in
    // the table get "-777".
    const char* name;
  };
  const host::Vector grey{0.6, 0.6, 0.6};
  const Case cases[] = {
      {"leaf", "leaf-3", 0.7, grey, 0.15, "VA-leaf-3"},
      {"l", "leaf-3", 0.7, grey, 0.15, "VA-leaf-3"},
      {"grass1", "grass-4", 0.7, grey, 0.05, "VA-grass-4-777"},
      {"blade", "grass-4", 0.7, grey, 0.05, "VA-grass-4-777"},
      {"petal", "petal-2", 0.5, grey, 0.1, "VA-petal-2-777"},
      {"branchPetal", "petal-2", 0.5, grey, 0.1, "VA-petal-2-777"},
      {"filament", "petal-2", 0.5, grey, 0.1, "VA-petal-2-777"},
      {"stigma", "stigma-1", 0.7, grey, 0.05, "VA-stigma-1-777"},
      {"stem", "bark-3", 0.0, {}, 0.05, "VA-bark-3-777"},
      {"petal", "bark-3", 0.0, {}, 0.1, "VA-bark-3-777"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " " + c.image);
    EXPECT_EQ(Build(&BuildVRayMaterial, c.part, c.image, "", c.image), c.name);
    // Every build puts two materials in front of the earlier ones, so index 1 is this row's V-Ray
    // material on every turn.
    const host::BaseMaterial& vray = Material(1);
    EXPECT_EQ(vray.GetName(), c.name);
    // With -1 as the default, the bark rows pass just when a weight of 0 was really written.
    EXPECT_EQ(vray.Data().GetFloat(kWeight, -1), c.weight);
    EXPECT_EQ(vray.Data().GetVector(kWeightColour), c.weightColour);
    EXPECT_EQ(vray.Data().GetFloat(kBumpAmount, -1), c.bumpAmount);
    EXPECT_EQ(LinkedFile(vray, kThirdLink, kBitmapFile), Texture(std::string(c.image) + ".jpg"));
  }
}

TEST_F(VRayPartMaterials, AnEmptyBumpNameKeepsOnlyTheTextureAndAlphaShaders) {
  Build(&BuildVRayMaterial, "leaf", "leaf-3", "leaf-3-alpha", "");
  const host::BaseMaterial& vray = Material(1);
  EXPECT_EQ(vray.Shaders().size(), 2u);
  // Checks that the four bump values are absent, which is stricter than reading them back as zero
  // or off.
  for (std::int32_t id : {kBumpOn, kBumpLink, kThirdLink, kBumpAmount}) EXPECT_FALSE(vray.Data().Contains(id)) << id;
  EXPECT_EQ(LinkedFile(vray, kAlphaLink, kBitmapFile), Texture("leaf-3-alpha.jpg"));
  Build(&BuildVRayMaterial, "stem", "stem-5", "", "");
  // Without an alpha image as well, the texture shader is the one that remains.
  EXPECT_EQ(Material(1).Shaders().size(), 1u);
}

TEST_F(VRayPartMaterials, WeightsOffWriteNoWeights) {
  Build(&BuildVRayMaterial, "petal", "petal-2", "", "petal-2", false, true);
  // Here the weights are left out entirely, where the Redshift builder writes zeros when its flags
  // are off.
  EXPECT_FALSE(Material(1).Data().Contains(kWeight));
  EXPECT_FALSE(Material(1).Data().Contains(kWeightColour));
}

}  // namespace
}  // namespace sylvanset2
