// The five render engines' tree materials, each with the decisive example of its definition.
#include <gtest/gtest.h>

#include "arnold_nodes.h"
#include "host/render_engines.h"
#include "host/texture_tag.h"
#include "host/undo.h"
#include "material_parts.h"
#include "redshift_graph_builder.h"
#include "pack_template/material_probes.h"
#include "support/object_probes.h"
#include "sylvanset1/tree_pack_fixture.h"
#include "tree_materials.h"
#include "support/module_file.h"

namespace sylvanset1 {
namespace {

// Starts each test with the five engines installed, one tree and a fixed timer, and clears the
// injected faults afterwards. The helpers wrap the shared probes so that the tests can name the
// tree and document implicitly.
class EngineMaterials : public TreePackFixture {
 protected:
  void SetUp() override {
    TreePackFixture::SetUp();
    // Installing here, before every test, also restores the engines for a test that follows one
    // which removed them.
    host::InstallAllEngines();
    tree = InsertTree();
    // A stamped name ends in 777, as the half is cut off and not rounded up.
    host::SetTimerSource([] { return 777.5; });
  }
  void TearDown() override {
    // These faults are set through host functions and not held in the fixture, so one left over
    // from a test could reach the next.
    host::SetRedshiftFaults(false, false);
    host::FailNextNodeCreations(0);
    TreePackFixture::TearDown();
  }
  std::string Texture(const std::string& file) const { return ModuleFile(folder_, "res/textures/" + file); }
  std::vector<std::string> MaterialNames() const { return vxtest::MaterialNames(*document); }
  std::vector<const host::BaseTag*> TextureTags() const { return sylvanset::TextureTagsOf(*tree); }
  static std::string Restriction(const host::BaseTag* tag) { return sylvanset::Restriction(*tag); }
  host::BaseMaterial* Tagged(const host::BaseTag* tag) const { return sylvanset::TaggedMaterial(*document, *tag); }
  static std::string ShaderString(const host::BaseMaterial& m, std::int32_t link, std::int32_t id) {
    return sylvanset::LinkedFile(m, link, id);
  }
  host::BaseObject* tree = nullptr;
};

// One leaf pass makes three materials: the mix, then the glossy and the diffuse one it links to.
// Only the mix is put on the tree, yet the name handed back is that of the glossy material.
TEST_F(EngineMaterials, OctaneLeavesMixADiffuseAndAGlossyMaterial) {
  std::string out;
  BuildOctaneMaterial(tree, 1, "leaf-16-summer-1", "leaf-16-alpha", "leaf", true, true, out);
  ASSERT_EQ(document->Materials().size(), 3u);
  const host::BaseMaterial& mix = *document->Materials()[0];
  const host::BaseMaterial& g = *document->Materials()[1];
  const host::BaseMaterial& d = *document->Materials()[2];
  EXPECT_EQ(mix.GetType(), host::ID_OCTANE_MIX_MATERIAL);
  EXPECT_EQ(g.GetName(), "OctG-leaf-16-summer-1");
  EXPECT_EQ(d.GetName(), "OctD-leaf-16-summer-1");
  // The two links are not interchangeable: 1271 has to name the diffuse material and 1272 the
  // glossy one.
  EXPECT_EQ(mix.Data().GetLink(1271), d.AsLink());
  EXPECT_EQ(mix.Data().GetLink(1272), g.AsLink());
  EXPECT_EQ(d.Shaders().size(), 4u);
  EXPECT_EQ(g.Shaders().size(), 3u);
  EXPECT_EQ(ShaderString(d, 2517, 1100), Texture("leaf-16-summer-1.jpg"));
  EXPECT_EQ(ShaderString(d, 2555, 1100), Texture("leaf-16-summer-1.jpg"));
  // Both parts of the mix carry the same alpha image; the check on each catches a builder that
  // sets it on one alone.
  EXPECT_EQ(ShaderString(d, 2545, 1100), Texture("leaf-16-alpha.jpg"));
  EXPECT_EQ(ShaderString(g, 2545, 1100), Texture("leaf-16-alpha.jpg"));
  EXPECT_EQ(g.Data().GetInt32(2509), 2511);
  EXPECT_EQ(g.Data().GetFloat(2523), 0.15);
  EXPECT_EQ(g.Data().GetFloat(2532), 0.5);
  EXPECT_EQ(g.Data().GetFloat(2551), 1.0);
  ASSERT_EQ(TextureTags().size(), 1u);
  EXPECT_EQ(Restriction(TextureTags()[0]), "leaf1");
  EXPECT_EQ(Tagged(TextureTags()[0]), &mix);
  EXPECT_EQ(out, "OctG-leaf-16-summer-1");
}

// A trunk gets no mix and no glossy part, so the diffuse material is tagged itself and its name is
// the one handed back.
TEST_F(EngineMaterials, OctaneTrunkIsOneDiffuseMaterial) {
  std::string out;
  BuildOctaneMaterial(tree, 1, "bark-16", "", "trunk", false, false, out);
  ASSERT_EQ(MaterialNames(), (std::vector<std::string>{"OctD-bark-16-777"}));
  const host::BaseMaterial& d = *document->Materials()[0];
  // Two links are absent here, yet there is just one shader fewer than on a leaf's diffuse
  // material. The count is therefore checked apart from the links.
  EXPECT_EQ(d.Shaders().size(), 3u);
  EXPECT_FALSE(d.Data().Contains(2545));
  EXPECT_FALSE(d.Data().Contains(2555));
  EXPECT_EQ(out, "OctD-bark-16-777");
  EXPECT_EQ(Restriction(TextureTags()[0]), "trunk");
}

TEST_F(EngineMaterials, ArnoldBuildsOneGraphPerLeafMaterial) {
  std::string out;
  BuildArnoldMaterial(tree, 3, "leaf-28-summer", "leaf-28-alpha", "leaf", true, true, out);
  EXPECT_EQ(MaterialNames(),
            (std::vector<std::string>{"ARN-leaf-28-summer-3", "ARN-leaf-28-summer-2", "ARN-leaf-28-summer-1"}));
  ASSERT_EQ(TextureTags().size(), 3u);
  EXPECT_EQ(Restriction(TextureTags()[0]), "leaf3");
  EXPECT_EQ(Restriction(TextureTags()[2]), "leaf1");
  EXPECT_EQ(out, "ARN-leaf-28-summer-3");
  // The last entry is the material of pass 1, which is why its image ends in "-1" while the name
  // handed back ends in "-3".
  host::BaseMaterial& m = *document->Materials()[2];
  host::GvNodeMaster* graph = sylvanset::GetArnoldNodeGraph(&m);
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(graph->GetRoot()->Children().size(), 4u);
  // The nodes are picked by position, so this test also fixes the order of creation: surface,
  // image, bump, alpha. Another order would make the checks below look at the wrong nodes.
  host::GvNode* surface = graph->GetRoot()->Children()[0].get();
  host::GvNode* image = graph->GetRoot()->Children()[1].get();
  host::GvNode* bump = graph->GetRoot()->Children()[2].get();
  host::GvNode* alpha = graph->GetRoot()->Children()[3].get();
  EXPECT_EQ(surface->GetOpContainer().GetInt32(200), 314733630);
  EXPECT_EQ(image->GetOpContainer().GetString(1737748425), Texture("leaf-28-summer-1.jpg"));
  EXPECT_EQ(alpha->GetOpContainer().GetString(1737748425), Texture("leaf-28-alpha.jpg"));
  // One image node serves three inputs: two on the surface directly, and the bump node, whose
  // result goes to a third surface input. The alpha image has a node of its own.
  EXPECT_EQ(surface->FindInputConnection(1044225467)->source, image);
  EXPECT_EQ(surface->FindInputConnection(1738477460)->source, image);
  EXPECT_EQ(surface->FindInputConnection(244376085)->source, bump);
  EXPECT_EQ(surface->FindInputConnection(784568645)->source, alpha);
  EXPECT_EQ(bump->FindInputConnection(1722542866)->source, image);
  EXPECT_EQ(bump->GetOpContainer().GetFloat(149592681), 4.0);
  EXPECT_EQ(surface->GetOpContainer().GetFloat(1053345482), 0.4);
  // More connections than two were just found between the nodes, so the root's own list does not
  // count them all.
  EXPECT_EQ(graph->GetRoot()->Connections().size(), 2u);
  // The material refers to its surface node by serial number. For 201, the default of -1 shows
  // that the 0 was stored.
  EXPECT_EQ(m.Data().GetLink(202), host::Link{surface->Serial()});
  EXPECT_EQ(m.Data().GetInt32(201, -1), 0);
}

// Turning both flags off drops an input and a value from the surface, and the empty alpha name
// leaves out the fourth node.
TEST_F(EngineMaterials, ArnoldWithBothFlagsOff) {
  std::string out;
  BuildArnoldMaterial(tree, 1, "bark-16", "", "trunk", false, false, out);
  EXPECT_EQ(out, "ARN-bark-16-777");
  host::GvNodeMaster* graph = sylvanset::GetArnoldNodeGraph(document->Materials()[0].get());
  ASSERT_NE(graph, nullptr);
  host::GvNode* surface = graph->GetRoot()->Children()[0].get();
  EXPECT_EQ(surface->FindInputConnection(1738477460), nullptr);
  EXPECT_FALSE(surface->GetOpContainer().Contains(1053345482));
  // These two are written as zero and not left out; a missing entry would answer -1 here.
  EXPECT_EQ(surface->GetOpContainer().GetFloat(1046994997, -1), 0.0);
  EXPECT_EQ(surface->GetOpContainer().GetFloat(1876347704, -1), 0.0);
  EXPECT_EQ(graph->GetRoot()->Children().size(), 3u);  // no alpha node
}

// A failed graph ends the whole call, unlike a failed allocation in the standard builder, which
// costs a single pass. The second call asks for two passes and one creation fails, yet neither
// pass leaves a material.
TEST_F(EngineMaterials, AnArnoldGraphThatFailsKeepsTheEarlierPassesAndTheirName) {
  std::string out = "before";
  host::FailNextNodeCreations(0);
  BuildArnoldMaterial(tree, 1, "leaf-1", "", "leaf", true, true, out);
  host::FailNextNodeCreations(1);  // the next pass's surface
  BuildArnoldMaterial(tree, 2, "leaf-2", "", "leaf", true, true, out);
  EXPECT_EQ(MaterialNames(), (std::vector<std::string>{"ARN-leaf-1"}));
  // The failed call leaves the name alone, so it is still the one written by the first call and
  // not "before".
  EXPECT_EQ(out, "ARN-leaf-1");
}

// Covers the graph helpers at their edges: an unknown data type, a null node and a null material
// are answered quietly.
TEST_F(EngineMaterials, ArnoldRootPortOfAnUnknownDataTypeIsNone) {
  host::BaseMaterial* m = document->InsertMaterial(host::AllocMaterial(host::ID_ARNOLD_MATERIAL));
  host::GvNodeMaster* graph = sylvanset::GetArnoldNodeGraph(m);
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(sylvanset::GetArnoldRootPort(graph, 12345, true), nullptr);
  // The refused request must not leave a port behind on the root.
  EXPECT_EQ(graph->GetRoot()->GetPortCount(host::HOST_PORT_OUTPUT), 0);
  // The port id is answered while the root still has no output port, so the lookup does not depend
  // on an existing one.
  EXPECT_EQ(sylvanset::FindArnoldPortId(graph->GetRoot(), host::HOST_PORT_OUTPUT, 1035951), host::ARNOLD_ROOT_PORT_B);
  EXPECT_FALSE(sylvanset::ConnectArnoldNodes(graph, nullptr, 1, graph->GetRoot()));
  // There is no result to check; the call passes by returning from a null node.
  sylvanset::SetArnoldShaderType(nullptr, 1);
  EXPECT_EQ(sylvanset::GetArnoldNodeGraph(nullptr), nullptr);
}

TEST_F(EngineMaterials, CoronaLeavesTwoMaterials) {
  std::string out;
  BuildCoronaMaterial(tree, 2, "leaf-28-summer", "leaf-28-alpha", "leaf", true, true, out);
  EXPECT_EQ(MaterialNames(), (std::vector<std::string>{"COR-leaf-28-summer-2", "COR-leaf-28-summer-1"}));
  for (std::int32_t pass = 1; pass <= 2; ++pass) {
    // With two passes the first is at index 1 and the second at index 0.
    const host::BaseMaterial& m = *document->Materials()[2 - pass];
    EXPECT_EQ(m.Shaders().size(), 4u);
    // The id is added to the failure text, as the loop would otherwise not show which switch was
    // off.
    for (std::int32_t on : {4101, 4102, 4103, 4108, 4109}) EXPECT_TRUE(m.Data().GetBool(on)) << on;
    EXPECT_EQ(m.Data().GetFloat(4511), 0.57);
    EXPECT_EQ(m.Data().GetFloat(4502), 0.4);
    EXPECT_EQ(m.Data().GetFloat(4850), 0.57);
    const std::string texture = Texture("leaf-28-summer-" + std::to_string(pass) + ".jpg");
    // Three links lead to the image of this pass, while the alpha image below is the same for both
    // passes and has no number.
    EXPECT_EQ(ShaderString(m, 4301, 11520), texture);
    EXPECT_EQ(ShaderString(m, 4401, 11520), texture);
    EXPECT_EQ(ShaderString(m, 4851, 11520), texture);
    EXPECT_EQ(ShaderString(m, 4751, 11520), Texture("leaf-28-alpha.jpg"));
  }
  EXPECT_EQ(Restriction(TextureTags()[0]), "leaf2");
  EXPECT_EQ(Restriction(TextureTags()[1]), "leaf1");
}

TEST_F(EngineMaterials, CoronaTrunk) {
  std::string out;
  BuildCoronaMaterial(tree, 1, "bark-16", "", "trunk", false, false, out);
  ASSERT_EQ(MaterialNames(), (std::vector<std::string>{"COR-bark-16-777"}));
  const host::BaseMaterial& m = *document->Materials()[0];
  EXPECT_EQ(m.Shaders().size(), 3u);  // the second shader is there, unlinked; the alpha shader is gone
  // With the flags off these switches are missing altogether, not stored as false. A leaf has all
  // three turned on.
  EXPECT_FALSE(m.Data().Contains(4102));
  EXPECT_FALSE(m.Data().Contains(4103));
  EXPECT_FALSE(m.Data().Contains(4109));
  EXPECT_FALSE(m.Data().Contains(4401));
  EXPECT_EQ(out, "COR-bark-16-777");
}

// Without an alpha image the material node is connected straight to the output node. The graph is
// walked backwards from the output, so nodes that are created but not connected would not pass.
TEST_F(EngineMaterials, RedshiftTrunkFeedsTheOutputDirectly) {
  std::string out;
  BuildRedshiftMaterial(tree, 1, "bark-16", "", "trunk", false, false, out);
  ASSERT_EQ(MaterialNames(), (std::vector<std::string>{"RS-bark-16-777"}));
  EXPECT_EQ(out, "RS-bark-16-777");
  host::GvNodeMaster* graph = document->Materials()[0]->NodeGraph();
  host::GvNode* output = sylvanset::FindNodeRecursive(
      graph->GetRoot(), [](const host::GvNode& n) { return n.GetOperatorId() == host::ID_REDSHIFT_OUTPUT_NODE; }, true,
      false);
  ASSERT_NE(output, nullptr);
  // Input ids belong to the kind of node: 10000 on the output leads to the material, and 10000 on
  // the material leads to the texture.
  const host::GvConnection* fed = output->FindInputConnection(10000);
  ASSERT_NE(fed, nullptr);
  host::GvNode* material = fed->source;
  // Node names are made from the plain base name. The prefix and the timer stamp appear only in
  // the material's name, "RS-bark-16-777".
  EXPECT_EQ(material->GetName(), "bark-16 Material");
  EXPECT_EQ(material->GetOpContainer().GetString(1001), "Material");
  EXPECT_EQ(material->FindInputConnection(10003), nullptr);
  EXPECT_FALSE(material->GetOpContainer().Contains(10004));
  // Zero is stored for these two, which the default of -1 proves, whereas 10004 just above is not
  // stored at all.
  EXPECT_EQ(material->GetOpContainer().GetFloat(10006, -1), 0.0);
  EXPECT_EQ(material->GetOpContainer().GetFloat(10007, -1), 0.0);
  EXPECT_EQ(material->FindInputConnection(10000)->source->GetName(), "bark-16 Texture");
  EXPECT_EQ(material->FindInputConnection(10062)->source->GetName(), "bark-16 Bump");
  EXPECT_EQ(Restriction(TextureTags()[0]), "trunk");
}

// An alpha image puts a sprite node between the output and the material, so two steps back through
// input 10000 are needed to reach the material.
TEST_F(EngineMaterials, RedshiftLeavesWithAlphaGoThroughASprite) {
  std::string out;
  BuildRedshiftMaterial(tree, 1, "leaf-28-summer-1", "leaf-28-alpha", "leaf", true, true, out);
  EXPECT_EQ(out, "RS-leaf-28-summer-1");
  host::GvNodeMaster* graph = document->Materials()[0]->NodeGraph();
  // The output node is the first child because the new graph already holds it before the builder
  // adds nodes.
  host::GvNode* output = graph->GetRoot()->Children()[0].get();
  host::GvNode* sprite = output->FindInputConnection(10000)->source;
  EXPECT_EQ(sprite->GetName(), "leaf-28-summer-1 Sprite");
  // The sprite keeps its file name in a nested container under 10001, so reading 1000 from the
  // node's main container would not find it.
  EXPECT_EQ(sprite->FindSubParts(10001)->GetString(1000), Texture("leaf-28-alpha.jpg"));
  host::GvNode* material = sprite->FindInputConnection(10000)->source;
  EXPECT_NE(material->FindInputConnection(10003), nullptr);
  // With both flags on, these inputs get working values where the trunk has zeros or no entry.
  EXPECT_EQ(material->GetOpContainer().GetFloat(10004), 0.35);
  EXPECT_EQ(material->GetOpContainer().GetFloat(10006), 0.35);
  EXPECT_EQ(material->GetOpContainer().GetFloat(10007), 0.4);
  EXPECT_EQ(Restriction(TextureTags()[0]), "leaf1");
}

// A graph that cannot be built does not undo the material: it stays in the document, with its tag
// on the tree, and its graph has no more than the output node.
TEST_F(EngineMaterials, RedshiftWithoutItsGraphStillTagsTheMaterial) {
  host::SetRedshiftFaults(true, false);
  std::string out;
  BuildRedshiftMaterial(tree, 1, "bark-16", "", "trunk", false, false, out);
  ASSERT_EQ(document->Materials().size(), 1u);
  EXPECT_EQ(document->Materials()[0]->NodeGraph()->GetRoot()->Children().size(), 1u);  // the output node only
  EXPECT_EQ(TextureTags().size(), 1u);
}

// Each pass makes a pair, with the two-sided wrapper directly ahead of the material it wraps. The
// tag points to the wrapper, but the name handed back is that of the wrapped material.
TEST_F(EngineMaterials, VRayLeavesAreWrappedInTwoSidedMaterials) {
  std::string out;
  BuildVRayMaterial(tree, 3, "leaf-28-summer", "leaf-28-alpha", "leaf", true, true, out);
  EXPECT_EQ(MaterialNames(),
            (std::vector<std::string>{"V2S-leaf-28-summer-3", "VA-leaf-28-summer-3", "V2S-leaf-28-summer-2",
                                      "VA-leaf-28-summer-2", "V2S-leaf-28-summer-1", "VA-leaf-28-summer-1"}));
  EXPECT_EQ(out, "VA-leaf-28-summer-3");
  for (std::size_t i = 0; i < 3; ++i) {
    // Pairs start at even indexes, with the last pass first: i = 0 reads entries 0 and 1 for pass
    // 3, and i = 2 reads entries 4 and 5 for pass 1.
    const host::BaseMaterial& twoSided = *document->Materials()[2 * i];
    const host::BaseMaterial& vray = *document->Materials()[2 * i + 1];
    // Both sides link to the same material, so one change to it shows on the front and the back.
    EXPECT_EQ(twoSided.Data().GetLink(830510211), vray.AsLink());
    EXPECT_EQ(twoSided.Data().GetLink(1753054020), vray.AsLink());
    EXPECT_EQ(twoSided.Data().GetVector(702685587), (host::Vector{0.25, 0.25, 0.25}));
    EXPECT_EQ(ShaderString(vray, 1547479758, 824467988), Texture("leaf-28-alpha.jpg"));
    EXPECT_EQ(vray.Data().GetFloat(451657623), 0.6);
    EXPECT_EQ(vray.Data().GetFloat(959928724), 1.0);
    EXPECT_EQ(Tagged(TextureTags()[i]), &twoSided);
    EXPECT_EQ(Restriction(TextureTags()[i]), "leaf" + std::to_string(3 - i));
    // Each shader has to receive message 7 exactly once; neither a forgotten nor a repeated
    // message passes.
    for (const auto& shader : vray.Shaders()) EXPECT_EQ(host::CountSentMessages(shader->Serial(), 7), 1);
  }
}

// A trunk has no wrapper, so the tag points to the material itself.
TEST_F(EngineMaterials, VRayTrunkIsTaggedDirectlyAndUndoRemovesIt) {
  std::string out;
  // The test opens an undo step around the call, so that the single undo further down has to take
  // back the material and its tag together.
  host::StartUndo(*document);
  BuildVRayMaterial(tree, 1, "bark-16", "", "trunk", false, false, out);
  host::EndUndo(*document);
  ASSERT_EQ(MaterialNames(), (std::vector<std::string>{"VA-bark-16-777"}));
  const host::BaseMaterial& vray = *document->Materials()[0];
  EXPECT_FALSE(vray.Data().Contains(451657623));
  EXPECT_FALSE(vray.Data().Contains(2035585782));
  EXPECT_EQ(vray.Shaders().size(), 2u);
  EXPECT_EQ(Tagged(TextureTags()[0]), &vray);
  EXPECT_EQ(out, "VA-bark-16-777");
  ASSERT_TRUE(host::DoUndo(*document));
  EXPECT_TRUE(document->Materials().empty());
  EXPECT_TRUE(TextureTags().empty());
}

TEST_F(EngineMaterials, AMissingEngineShowsItsTextOncePerCallAndMakesNothing) {
  // Entry i here belongs to entry i of the texts below, so the two lists must be kept in the same
  // order.
  const std::pair<host::RenderEngine, sylvanset::MaterialBuilder> engines[] = {
      {host::RenderEngine::kOctane, &BuildOctaneMaterial},
      {host::RenderEngine::kArnold, &BuildArnoldMaterial},
      {host::RenderEngine::kRedshift, &BuildRedshiftMaterial},
      {host::RenderEngine::kCorona, &BuildCoronaMaterial},
      {host::RenderEngine::kVRay, &BuildVRayMaterial}};
  const char* texts[] = {"Octane for Cinema 4D is not found", "Arnold for Cinema 4D is not found",
                         "Redshift for Cinema 4D is not found", "Corona for Cinema 4D is not found",
                         "VRay for Cinema 4D is not found"};
  // The engines stay removed for the rest of this test; SetUp installs them again for the next
  // one.
  host::UninstallAllEngines();
  for (std::size_t i = 0; i < 5; ++i) {
    // The history is emptied for every engine, so the comparison sees the texts of its own two
    // calls and none from the round before.
    host::ClearStatusTextHistory();
    std::string out = "kept";
    engines[i].second(tree, 1, "x", "", "leaf", true, true, out);
    // The second call uses trunk arguments to show that the check does not depend on the part. One
    // text per call makes two equal entries.
    engines[i].second(tree, 1, "bark", "", "trunk", false, false, out);
    EXPECT_EQ(host::StatusTextHistory(), (std::vector<std::string>{texts[i], texts[i]}));
    EXPECT_EQ(out, "kept");
  }
  EXPECT_TRUE(document->Materials().empty());
  // A missing engine is noticed before an undo step is opened. A count of zero in the standard
  // builder differs, as it leaves an empty step.
  EXPECT_TRUE(document->Undo().Steps().empty());
}

}  // namespace
}  // namespace sylvanset1
