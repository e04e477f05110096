// The shrub pack's Arnold and Corona materials: values by plant part and bark image, the bump's own
// image, and the material update after each material.
#include <gtest/gtest.h>

#include "arnold_nodes.h"
#include "sylvanset2/part_material_fixture.h"

namespace sylvanset2 {
namespace {

// Arnold surface inputs and parameters, bump parameters.
constexpr std::int32_t kImageFile = 1737748425;
constexpr std::int32_t kColourInput = 1044225467;
constexpr std::int32_t kSecondInput = 676401187;
// No material here may use this input or its weight kTreeSecondWeight: the leaf test expects the
// input unconnected and the weight absent, while kSecondInput and kSecondWeight are in use.
constexpr std::int32_t kTreeSecondInput = 1738477460;
constexpr std::int32_t kSecondWeight = 639969601;
constexpr std::int32_t kTreeSecondWeight = 1053345482;
constexpr std::int32_t kWhite = 276268506;
constexpr std::int32_t kWeightA = 1046994997;
constexpr std::int32_t kWeightB = 1876347704;
constexpr std::int32_t kBumpInput = 244376085;
constexpr std::int32_t kAlphaInput = 784568645;
constexpr std::int32_t kBumpSource = 1722542866;
constexpr std::int32_t kBumpHeight = 149592681;

// Reaches into the node graph of a built material. Materials are listed newest first, so index 0
// is the last pass built and higher indices are earlier passes.
class ArnoldPartMaterials : public PartMaterialFixture {
 protected:
  // The surface node of the first material's graph (the first node made).
  host::GvNode* Surface(std::size_t material = 0) const {
    // Gives null both for a material without a graph and for a graph with an empty root, so the
    // tests assert on the result before they read values from it.
    host::GvNodeMaster* graph = sylvanset::GetArnoldNodeGraph(&Material(material));
    return graph != nullptr && !graph->GetRoot()->Children().empty() ? graph->GetRoot()->Children()[0].get() : nullptr;
  }
  // Needs a material that has a graph, since the pointer is used unchecked; the tests call it only
  // after Surface() has been found non-null.
  std::size_t NodeCount(std::size_t material = 0) const {
    return sylvanset::GetArnoldNodeGraph(&Material(material))->GetRoot()->Children().size();
  }
};

TEST_F(ArnoldPartMaterials, ALeafWithBumpAndAlphaImages) {
  // For the parts leaf and l the material name is the prefix and the image name alone; the other
  // parts in the table below also get the suffix -777. A single pass adds no pass number.
  EXPECT_EQ(Build(&BuildArnoldMaterial, "leaf", "leaf-7", "leaf-7-alpha", "leaf-7-bump"), "ARN-leaf-7");
  ASSERT_EQ(MaterialNames(), (std::vector<std::string>{"ARN-leaf-7"}));
  host::GvNode* surface = Surface();
  ASSERT_NE(surface, nullptr);
  // Surface, colour image, bump, bump image and alpha. The colour image feeds two inputs but is
  // one node, so it counts once.
  EXPECT_EQ(NodeCount(), 5u);
  const host::BaseContainer& values = surface->GetOpContainer();
  EXPECT_EQ(values.GetFloat(kSecondWeight), 1.0);
  EXPECT_EQ(values.GetVector(kWhite), (host::Vector{1.0, 1.0, 1.0}));
  EXPECT_EQ(values.GetFloat(kWeightA), 0.5);
  EXPECT_EQ(values.GetFloat(kWeightB), 0.4);
  // Contains tells a value that was never written from one written as zero, which a plain read
  // could not.
  EXPECT_FALSE(values.Contains(kTreeSecondWeight));
  host::GvNode* image = Feeding(surface, kColourInput);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetOpContainer().GetString(kImageFile), Texture("leaf-7.jpg"));
  // Compares node pointers, not file names: a second image node reading the same file would fail
  // here.
  EXPECT_EQ(Feeding(surface, kSecondInput), image);
  EXPECT_EQ(Feeding(surface, kTreeSecondInput), nullptr);
  host::GvNode* bump = Feeding(surface, kBumpInput);
  ASSERT_NE(bump, nullptr);
  EXPECT_EQ(bump->GetOpContainer().GetFloat(kBumpHeight), 0.2);
  EXPECT_EQ(std::make_pair(bump->X(), bump->Y()), std::make_pair(250, 250));
  host::GvNode* bumpImage = Feeding(bump, kBumpSource);
  ASSERT_NE(bumpImage, nullptr);
  EXPECT_NE(bumpImage, image);  // the colour image feeds no bump
  EXPECT_EQ(bumpImage->GetOpContainer().GetString(kImageFile), Texture("leaf-7-bump.jpg"));
  EXPECT_EQ(std::make_pair(bumpImage->X(), bumpImage->Y()), std::make_pair(50, 250));
  host::GvNode* alpha = Feeding(surface, kAlphaInput);
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha->GetOpContainer().GetString(kImageFile), Texture("leaf-7-alpha.jpg"));
  ASSERT_EQ(TextureTags().size(), 1u);
  // The tag is restricted to the part name with the pass number behind it, so the only pass of
  // leaf gives leaf1.
  EXPECT_EQ(Restriction(TextureTags()[0]), "leaf1");
  EXPECT_EQ(Tagged(TextureTags()[0]), &Material(0));
  EXPECT_TRUE(UpdatedOnce(Material(0)));
}

TEST_F(ArnoldPartMaterials, ValuesByPartAndBarkImage) {
  struct Case {
    const char* part;
    const char* image;
    double secondWeight;
    double weightA;
    double weightB;
    double bumpHeight;
    const char* name;
  };
  const Case cases[] = {
      {"leaf", "leaf-7", 1.0, 0.5, 0.4, 0.2, "ARN-leaf-7"},
      {"l", "leaf-7", 1.0, 0.5, 0.4, 0.2, "ARN-leaf-7"},
      {"grass1", "grass-4", 1.0, 0.5, 0.4, 0.02, "ARN-grass-4-777"},
      {"blade", "grass-4", 1.0, 0.5, 0.4, 0.02, "ARN-grass-4-777"},
      {"petal", "petal-2", 0.5, 0.1, 0.5, 0.1, "ARN-petal-2-777"},
      {"branchPetal", "petal-2", 0.5, 0.1, 0.5, 0.1, "ARN-petal-2-777"},
      {"filament", "petal-2", 0.5, 0.1, 0.5, 0.1, "ARN-petal-2-777"},
      {"stem", "stem-5", 0.4, 0.35, 0.4, 0.02, "ARN-stem-5-777"},
      {"stigma", "stigma-1", 0.4, 0.35, 0.4, 0.02, "ARN-stigma-1-777"},
      {"Petal", "petal-2", 0.4, 0.35, 0.4, 0.02, "ARN-petal-2-777"},  // names compare exactly
      {"stem", "bark-3", 0.0, 0.0, 0.4, 0.02, "ARN-bark-3-777"},
      {"petal", "bark-3", 0.0, 0.0, 0.5, 0.1, "ARN-bark-3-777"},
      {"leaf", "bark-3", 0.0, 0.0, 0.4, 0.2, "ARN-bark-3"},
      {"stem", "bar-3", 0.4, 0.35, 0.4, 0.02, "ARN-bar-3-777"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " " + c.image);
    // The image name is passed as the bump name too and the alpha name is empty, so the bump image
    // must read the same file as the colour image.
    EXPECT_EQ(Build(&BuildArnoldMaterial, c.part, c.image, "", c.image), c.name);
    host::GvNode* surface = Surface();
    ASSERT_NE(surface, nullptr);
    // The fallback of -1 matters for the bark rows: a weight that was never written would read as
    // -1 and fail, so an expected 0.0 proves that zero was stored.
    EXPECT_EQ(surface->GetOpContainer().GetFloat(kSecondWeight, -1), c.secondWeight);
    EXPECT_EQ(surface->GetOpContainer().GetFloat(kWeightA, -1), c.weightA);
    EXPECT_EQ(surface->GetOpContainer().GetFloat(kWeightB, -1), c.weightB);
    host::GvNode* bump = Feeding(surface, kBumpInput);
    ASSERT_NE(bump, nullptr);
    EXPECT_EQ(bump->GetOpContainer().GetFloat(kBumpHeight, -1), c.bumpHeight);
    EXPECT_EQ(Feeding(bump, kBumpSource)->GetOpContainer().GetString(kImageFile),
              Texture(std::string(c.image) + ".jpg"));
    // Only leaf and l carry the pass number in their restriction; a part such as grass1 is used as
    // it stands, its digit being part of the name.
    EXPECT_EQ(Restriction(TextureTags()[0]), std::string(c.part) == "leaf" || std::string(c.part) == "l"
                                                 ? std::string(c.part) + "1"
                                                 : std::string(c.part));
  }
}

TEST_F(ArnoldPartMaterials, AnEmptyBumpNameBuildsNoBumpNodes) {
  Build(&BuildArnoldMaterial, "leaf", "leaf-7", "leaf-7-alpha", "");
  host::GvNode* surface = Surface();
  ASSERT_NE(surface, nullptr);
  // Two fewer than the five of the full leaf: both the bump node and its image are left out, not
  // merely left unconnected.
  EXPECT_EQ(NodeCount(), 3u);  // surface, image, alpha
  EXPECT_EQ(Feeding(surface, kBumpInput), nullptr);
  EXPECT_NE(Feeding(surface, kAlphaInput), nullptr);
  EXPECT_TRUE(UpdatedOnce(Material(0)));
}

// With both flags off the second input, its weight and the white colour are absent, but weights A
// and B are still written, as zero. With the flags on, the same petal gets 0.5 for the second
// weight, 0.1 for A and 0.5 for B.
TEST_F(ArnoldPartMaterials, FlagsOffLeaveTheSecondInputAndTheWeightsOut) {
  Build(&BuildArnoldMaterial, "petal", "petal-2", "", "petal-2", false, false);
  host::GvNode* surface = Surface();
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(Feeding(surface, kSecondInput), nullptr);
  EXPECT_FALSE(surface->GetOpContainer().Contains(kSecondWeight));
  EXPECT_FALSE(surface->GetOpContainer().Contains(kWhite));
  EXPECT_EQ(surface->GetOpContainer().GetFloat(kWeightA, -1), 0.0);
  EXPECT_EQ(surface->GetOpContainer().GetFloat(kWeightB, -1), 0.0);
}

TEST_F(ArnoldPartMaterials, SeveralPassesReadNumberedBumpImages) {
  std::string out;
  // Called directly, not through Build, to set the number of passes and to see the name handed
  // back, which is that of the last pass.
  BuildArnoldMaterial(flower, 2, "leaf-7", "", "leaf-7-bump", "leaf", true, true, out);
  EXPECT_EQ(MaterialNames(), (std::vector<std::string>{"ARN-leaf-7-2", "ARN-leaf-7-1"}));
  EXPECT_EQ(out, "ARN-leaf-7-2");
  for (std::size_t m = 0; m < 2; ++m) {
    // The list runs newest first, so index 0 is pass 2 and index 1 is pass 1.
    const std::string pass = std::to_string(2 - m);
    host::GvNode* bump = Feeding(Surface(m), kBumpInput);
    ASSERT_NE(bump, nullptr);
    // Each pass has its own bump file here, leaf-7-bump-2.jpg and leaf-7-bump-1.jpg; the Corona
    // builder reads one unnumbered file for all passes.
    EXPECT_EQ(Feeding(bump, kBumpSource)->GetOpContainer().GetString(kImageFile),
              Texture("leaf-7-bump-" + pass + ".jpg"));
    EXPECT_EQ(Restriction(TextureTags()[m]), "leaf" + pass);
    EXPECT_TRUE(UpdatedOnce(Material(m)));
  }
}

// Nodes are made in the order surface, image, bump, bump image, alpha; graph checks start with the
// surface's two root connections. A node or a root connection that cannot be had ends the call; a later
// connection that fails is only missing.
TEST_F(ArnoldPartMaterials, AGraphThatCannotBeBuiltEndsTheCallAndKeepsEarlierPasses) {
  for (int failingNode = 0; failingNode < 5; ++failingNode) {
    SCOPED_TRACE(failingNode);
    // The second argument is how many creations succeed before the failure: 0 fails the surface, 3
    // the bump image, 4 the alpha node.
    host::FailNextNodeCreations(1, failingNode);
    std::string out = "kept";
    BuildArnoldMaterial(flower, 1, "leaf-7", "leaf-7-alpha", "leaf-7-bump", "leaf", true, true, out);
    // The caller's name is written only for a pass that was completed, so a call that ends in its
    // first pass leaves the old text in place.
    EXPECT_EQ(out, "kept");
    EXPECT_TRUE(document->Materials().empty());
    EXPECT_TRUE(TextureTags().empty());
    // The undo step must be closed on the early way out too, or later changes would fall into it.
    EXPECT_FALSE(document->Undo().IsOpen());
  }
  // Checks 0 and 1 are the surface's root connections, and failing either one leaves no material
  // in the document.
  for (int failingCheck = 0; failingCheck < 2; ++failingCheck) {
    host::FailNextConnectionChecks(1, failingCheck);
    Build(&BuildArnoldMaterial, "leaf", "leaf-7", "", "leaf-7-bump");
    EXPECT_TRUE(document->Materials().empty());
  }
  // The second pass's bump image node fails: the first pass stays, with its name.
  host::FailNextNodeCreations(1, 4 + 3);
  std::string out;
  // Without an alpha image a pass makes four nodes. The seven that succeed are the whole first
  // pass and the surface, image and bump of the second, so the eighth creation, the second bump
  // image, is the one that fails.
  BuildArnoldMaterial(flower, 2, "leaf-7", "", "leaf-7-bump", "leaf", true, true, out);
  EXPECT_EQ(MaterialNames(), (std::vector<std::string>{"ARN-leaf-7-1"}));
  EXPECT_EQ(out, "ARN-leaf-7-1");
  EXPECT_EQ(TextureTags().size(), 1u);
}

TEST_F(ArnoldPartMaterials, AFailedInputConnectionLeavesOnlyThatInputOpen) {
  host::FailNextConnectionChecks(1, 2);  // after the two root connections: image to surface colour
  Build(&BuildArnoldMaterial, "stem", "stem-5", "", "stem-5");
  ASSERT_EQ(document->Materials().size(), 1u);
  host::GvNode* surface = Surface();
  EXPECT_EQ(Feeding(surface, kColourInput), nullptr);
  // The same image node is connected to this input by a check of its own, so losing the colour
  // connection does not take this one with it.
  EXPECT_NE(Feeding(surface, kSecondInput), nullptr);
  EXPECT_NE(Feeding(surface, kBumpInput), nullptr);
}

// Corona material switches, links and values.
constexpr std::int32_t kBitmapFile = 11520;
constexpr std::int32_t kColourOn = 4101;
constexpr std::int32_t kColourLink = 4301;
constexpr std::int32_t kSecondOn = 4102;
constexpr std::int32_t kSecondLink = 4401;
constexpr std::int32_t kWeightsOn = 4103;
// Follows the part alone: 0.5 for petal, branchPetal and filament, 0.4 for the other parts tested,
// whether or not the image is bark.
constexpr std::int32_t kWeight4511 = 4511;
constexpr std::int32_t kWeight4502 = 4502;
constexpr std::int32_t kBumpOn = 4108;
constexpr std::int32_t kBumpLink = 4851;
constexpr std::int32_t kBumpStrength = 4850;
constexpr std::int32_t kAlphaOn = 4109;
constexpr std::int32_t kAlphaLink = 4751;

using CoronaPartMaterials = PartMaterialFixture;

TEST_F(CoronaPartMaterials, ABranchOfBark) {
  EXPECT_EQ(Build(&BuildCoronaMaterial, "branch", "bark-2", "", "bark-2"), "COR-bark-2-777");
  ASSERT_EQ(document->Materials().size(), 1u);
  const host::BaseMaterial& m = Material(0);
  EXPECT_TRUE(m.Data().GetBool(kColourOn));
  EXPECT_TRUE(m.Data().GetBool(kWeightsOn));
  // For bark the switch of the second input is not written at all, so the test asks for its
  // absence and not for false.
  EXPECT_FALSE(m.Data().Contains(kSecondOn));
  EXPECT_FALSE(m.Data().Contains(kSecondLink));
  EXPECT_EQ(m.Data().GetFloat(kWeight4511), 0.4);
  EXPECT_EQ(m.Data().GetFloat(kWeight4502), 0.0);
  EXPECT_EQ(m.Data().GetFloat(kBumpStrength), 0.1);
  EXPECT_EQ(LinkedFile(m, kColourLink, kBitmapFile), Texture("bark-2.jpg"));
  EXPECT_EQ(LinkedFile(m, kBumpLink, kBitmapFile), Texture("bark-2.jpg"));
  EXPECT_EQ(m.Shaders().size(), 3u);  // colour, bump and the unlinked second shader
  EXPECT_EQ(Restriction(TextureTags()[0]), "branch");
  EXPECT_TRUE(UpdatedOnce(m));
}

// Bark removes the second input and zeroes weight 4502; weight 4511 and the bump strength keep the
// part's values. Unlike the Arnold bump height, the strength is 0.1 for every part here but leaf
// and l, which have 0.2.
TEST_F(CoronaPartMaterials, ValuesByPartAndBarkImage) {
  struct Case {
    const char* part;
    const char* image;
    bool secondInput;
    double weight4511;
    double weight4502;
    double bumpStrength;
  };
  const Case cases[] = {
      {"leaf", "leaf-7", true, 0.4, 0.5, 0.2},        {"l", "leaf-7", true, 0.4, 0.5, 0.2},
      {"grass1", "grass-4", true, 0.4, 0.5, 0.1},     {"blade", "grass-4", true, 0.4, 0.5, 0.1},
      {"petal", "petal-2", true, 0.5, 0.1, 0.1},      {"branchPetal", "petal-2", true, 0.5, 0.1, 0.1},
      {"filament", "petal-2", true, 0.5, 0.1, 0.1},   {"sepal", "sepal-1", true, 0.4, 0.35, 0.1},
      {"branchStigma", "st-1", true, 0.4, 0.35, 0.1}, {"stem", "bark-3", false, 0.4, 0.0, 0.1},
      {"petal", "bark-3", false, 0.5, 0.0, 0.1},      {"leaf", "bark-3", false, 0.4, 0.0, 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " " + c.image);
    Build(&BuildCoronaMaterial, c.part, c.image, "", c.image);
    const host::BaseMaterial& m = Material(0);
    EXPECT_EQ(m.Data().Contains(kSecondOn), c.secondInput);
    EXPECT_EQ(LinkedFile(m, kSecondLink, kBitmapFile),
              c.secondInput ? Texture(std::string(c.image) + ".jpg") : "<none>");
    EXPECT_TRUE(m.Data().GetBool(kWeightsOn));
    EXPECT_EQ(m.Data().GetFloat(kWeight4511, -1), c.weight4511);
    EXPECT_EQ(m.Data().GetFloat(kWeight4502, -1), c.weight4502);
    EXPECT_EQ(m.Data().GetFloat(kBumpStrength, -1), c.bumpStrength);
  }
}

// Only the colour image is numbered by pass, as in leaf-16-2.jpg and leaf-16-1.jpg; the bump and
// alpha files are shared by both materials.
TEST_F(CoronaPartMaterials, ALeafWithAlphaReadsOneBumpImageForEveryPass) {
  std::string out;
  BuildCoronaMaterial(flower, 2, "leaf-16", "leaf-16-alpha", "leaf-16-bump", "leaf", true, true, out);
  EXPECT_EQ(MaterialNames(), (std::vector<std::string>{"COR-leaf-16-2", "COR-leaf-16-1"}));
  EXPECT_EQ(out, "COR-leaf-16-2");
  for (std::size_t i = 0; i < 2; ++i) {
    const host::BaseMaterial& m = Material(i);
    // Colour, second input, bump and alpha, made anew for each material.
    EXPECT_EQ(m.Shaders().size(), 4u);
    EXPECT_EQ(LinkedFile(m, kColourLink, kBitmapFile), Texture("leaf-16-" + std::to_string(2 - i) + ".jpg"));
    EXPECT_EQ(LinkedFile(m, kBumpLink, kBitmapFile), Texture("leaf-16-bump.jpg"));
    EXPECT_EQ(LinkedFile(m, kAlphaLink, kBitmapFile), Texture("leaf-16-alpha.jpg"));
    EXPECT_TRUE(m.Data().GetBool(kAlphaOn));
    EXPECT_TRUE(UpdatedOnce(m));
    EXPECT_EQ(Restriction(TextureTags()[i]), "leaf" + std::to_string(2 - i));
  }
  // One refresh per material, and one more when the undo step is closed.
  EXPECT_EQ(host::UpdateEventCount(), 3);
}

// An empty bump name still leaves a bump shader on the material, where the Arnold builder makes no
// bump nodes. The shader has no file, and the switch, link and strength stay unwritten.
TEST_F(CoronaPartMaterials, AnEmptyBumpNameLeavesTheBumpShaderUnreadAndUnlinked) {
  Build(&BuildCoronaMaterial, "blade", "grass-4", "", "");
  const host::BaseMaterial& m = Material(0);
  EXPECT_TRUE(m.Data().GetBool(kSecondOn));
  EXPECT_EQ(m.Data().GetFloat(kWeight4511), 0.4);
  EXPECT_EQ(m.Data().GetFloat(kWeight4502), 0.5);
  for (std::int32_t id : {kBumpOn, kBumpLink, kBumpStrength}) EXPECT_FALSE(m.Data().Contains(id)) << id;
  ASSERT_EQ(m.Shaders().size(), 3u);
  int unread = 0;
  // Counts the shaders that were never given a file. Of the three, colour and second input have
  // one, so exactly the bump shader remains.
  for (const auto& shader : m.Shaders()) unread += shader->Data().Contains(kBitmapFile) ? 0 : 1;
  EXPECT_EQ(unread, 1);
}

}  // namespace
}  // namespace sylvanset2
