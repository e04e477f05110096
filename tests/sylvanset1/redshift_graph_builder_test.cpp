// RedshiftGraphBuilder and FindNodeRecursive on the Redshift stand-in's graphs.
#include "redshift_graph_builder.h"

#include <gtest/gtest.h>

#include "host/document.h"
#include "host/objects.h"
#include "host/registry.h"
#include "host/render_engines.h"
#include "host/undo.h"

namespace sylvanset {
namespace {

// Fixture with Redshift installed and one Redshift material already in the document, which is the
// state the builder needs in order to bind.
class RedshiftGraph : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is shared by all tests in the process, so it is cleared before Redshift goes in
    // and again in TearDown.
    host::ResetRegistry();
    host::InstallEngine(host::RenderEngine::kRedshift);
    // InsertMaterial takes over the allocated material and hands back a plain pointer; the
    // document owns it, so the fixture must not delete it.
    material = document.InsertMaterial(host::AllocMaterial(host::ID_REDSHIFT_MATERIAL));
  }
  void TearDown() override { host::ResetRegistry(); }
  // Lists the kinds of the entries in the newest undo step, in recorded order. back() needs at
  // least one step, so a test has to call StartUndo before using this.
  std::vector<std::int32_t> UndoKinds() const {
    std::vector<std::int32_t> kinds;
    for (const host::UndoEntry& e : document.Undo().Steps().back().entries) kinds.push_back(e.kind);
    return kinds;
  }
  host::BaseDocument document;
  host::BaseMaterial* material = nullptr;
};

// One builder is used for all the Init calls, so a refusal also has to hold after an earlier
// successful binding.
TEST_F(RedshiftGraph, BindsOnlyToAnInsertedRedshiftMaterial) {
  RedshiftGraphBuilder builder;
  EXPECT_TRUE(builder.Init(material, true));
  // This material has the right type but stays with the test's unique_ptr, which isolates the rule
  // that it must be in a document.
  std::unique_ptr<host::BaseMaterial> loose = host::AllocMaterial(host::ID_REDSHIFT_MATERIAL);
  EXPECT_FALSE(builder.Init(loose.get(), true));
  host::BaseMaterial* standard = document.InsertMaterial(host::AllocMaterial(host::HOST_STANDARD_MATERIAL));
  EXPECT_FALSE(builder.Init(standard, true));
  EXPECT_FALSE(builder.Init(nullptr, true));
  // The fault is on just while the material is made and inserted. It is off again before Init, so
  // the refusal comes from the material itself.
  host::SetRedshiftFaults(true, false);
  host::BaseMaterial* branchless = document.InsertMaterial(host::AllocMaterial(host::ID_REDSHIFT_MATERIAL));
  host::SetRedshiftFaults(false, false);
  EXPECT_FALSE(builder.Init(branchless, true));
}

TEST_F(RedshiftGraph, ConnectToOutputFeedsInput10000PlusN) {
  RedshiftGraphBuilder builder(material, true);
  ASSERT_NE(builder.Master(), nullptr);
  // The position is set once and both nodes below are created at it: creating a node does not move
  // the builder on.
  builder.SetPosition(5, 6);
  host::GvNode* node = builder.CreateShaderNode("Material", "Named");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetName(), "Named");
  EXPECT_EQ(node->GetOpContainer().GetString(1001), "Material");
  EXPECT_EQ(node->X(), 5);
  host::GvNode* second = builder.CreateShaderNode("BumpMap", "Other");
  EXPECT_EQ(second->X(), 5);
  EXPECT_EQ(second->Y(), 6);
  // Output slot 0 becomes input port 10000 + 0 on the output node, fed from the shader node's port
  // 50000.
  builder.ConnectToOutput(0, node, 50000);
  // The output node is still the root's first child after two nodes were created. The ASSERT on
  // its operator id guards the lookups that follow.
  host::GvNode* output = builder.Master()->GetRoot()->Children()[0].get();
  ASSERT_EQ(output->GetOperatorId(), host::ID_REDSHIFT_OUTPUT_NODE);
  const host::GvConnection* c = output->FindInputConnection(10000);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->source, node);
  EXPECT_EQ(c->sourcePort->GetMainId(), 50000);
  // CreateShaderNode refuses an empty name, whereas CreateNode accepts one in the next test.
  EXPECT_EQ(builder.CreateShaderNode("Material", ""), nullptr);
}

TEST_F(RedshiftGraph, ConnectAddsMissingPortsAndRecordsBothNodes) {
  // Opens the undo step before any node is made, so the entries of both creations and of the
  // connection collect in one step that UndoKinds can read.
  host::StartUndo(document);
  RedshiftGraphBuilder builder(material, true);
  host::GvNode* a = builder.CreateNode(host::ID_REDSHIFT_SHADER_NODE, "");
  host::GvNode* b = builder.CreateNode(host::ID_REDSHIFT_SHADER_NODE, "");
  EXPECT_EQ(UndoKinds(), (std::vector<std::int32_t>{44, 44}));
  // Neither node was given these ports beforehand; Connect creates both. It appends four entries
  // of kind 40 after the two of kind 44 left by the creations.
  EXPECT_TRUE(builder.Connect(a, 50000, b, 10003));
  EXPECT_EQ(UndoKinds(), (std::vector<std::int32_t>{44, 44, 40, 40, 40, 40}));
  EXPECT_NE(a->FindPort(host::HOST_PORT_OUTPUT, 50000), nullptr);
  EXPECT_NE(b->FindPort(host::HOST_PORT_INPUT, 10003), nullptr);
  // A null node makes these calls return false and is not dereferenced.
  EXPECT_FALSE(builder.Connect(nullptr, 50000, b, 10003));
  EXPECT_FALSE(builder.SetParameter(nullptr, 1, 0.0));
  EXPECT_FALSE(builder.SetFileParameter(nullptr, 1, "x"));
  host::EndUndo(document);
}

TEST_F(RedshiftGraph, ANodeCreationTheHostRefusesGivesNothing) {
  RedshiftGraphBuilder builder(material, true);
  host::FailNextNodeCreations(1);
  EXPECT_EQ(builder.CreateShaderNode("Material", "M"), nullptr);
  // Puts the shared failure count back to 0, so a failure that was not used up cannot reach a
  // later test.
  host::FailNextNodeCreations(0);
}

TEST_F(RedshiftGraph, WithoutAnOutputNodeNothingIsConnected) {
  // The second flag makes a material whose graph has no output node; as above, it is on just for
  // the allocation.
  host::SetRedshiftFaults(false, true);
  host::BaseMaterial* bare = document.InsertMaterial(host::AllocMaterial(host::ID_REDSHIFT_MATERIAL));
  host::SetRedshiftFaults(false, false);
  RedshiftGraphBuilder builder(bare, false);
  host::GvNode* node = builder.CreateShaderNode("Material", "M");
  builder.ConnectToOutput(0, node, 50000);
  // Connecting would have added port 50000 to the node. A count of 0 shows that the missing output
  // node is noticed before the source node is changed.
  EXPECT_EQ(node->GetPortCount(host::HOST_PORT_OUTPUT), 0);
}

// root
//  +- a            (match with post-order false: a; with post-order true: a's child first)
//  |   +- a1       (match)
//  +- b            (match, a later sibling of a)
TEST(FindNodeRecursive, DepthFirstWithPostOrderAndSiblings) {
  // A null parent puts a node directly under the root, so a and b are siblings and a1 is a's
  // child. All three share operator id 7.
  host::GvNodeMaster graph;
  host::GvNode* a = graph.CreateNode(nullptr, 7, nullptr, 0, 0);
  host::GvNode* a1 = graph.CreateNode(a, 7, nullptr, 0, 0);
  host::GvNode* b = graph.CreateNode(nullptr, 7, nullptr, 0, 0);
  const auto is7 = [](const host::GvNode& n) { return n.GetOperatorId() == 7; };
  // The last two arguments are the sibling search and post-order. With post-order the child a1 is
  // tested before a itself, so the same predicate gives a different node.
  EXPECT_EQ(FindNodeRecursive(a, is7, false, false), a);
  EXPECT_EQ(FindNodeRecursive(a, is7, false, true), a1);
  // Matches by address, since the operator id cannot tell b from the other two.
  const auto isB = [&](const host::GvNode& n) { return &n == b; };
  EXPECT_EQ(FindNodeRecursive(a, isB, false, false), nullptr);
  EXPECT_EQ(FindNodeRecursive(a, isB, true, false), b);
  // The sibling search runs forward from the start node: a comes before b and is not found from
  // there.
  EXPECT_EQ(FindNodeRecursive(
                b, [&](const host::GvNode& n) { return &n == a; }, true, false),
            nullptr);
  EXPECT_EQ(FindNodeRecursive(
                graph.GetRoot(), [](const host::GvNode&) { return false; }, true, false),
            nullptr);
  // An empty predicate gives null, even with the whole graph to search.
  EXPECT_EQ(FindNodeRecursive(graph.GetRoot(), NodePredicate(), true, false), nullptr);
}

}  // namespace
}  // namespace sylvanset
