// The host's node graphs and the render-engine stand-ins.
#include "host/node_graph.h"

#include <gtest/gtest.h>

#include "host/material.h"
#include "host/objects.h"
#include "host/registry.h"
#include "host/render_engines.h"
#include "host/shader.h"

namespace host {
namespace {

// Takes one graph from node creation through ports, validity checks and a connection, then forces
// each kind of failure. The nodes and ports made at the start are reused to the end, so the order
// of the steps matters.
TEST(NodeGraph, NodesPortsAndConnections) {
  // Each pair is a port id and its data type, inputs first: {8, 80} is the output template whose
  // type 80 is read back below.
  RegisterNodeOperator(4242, {{7, 70}}, {{8, 80}});
  GvNodeMaster graph;
  // With a null parent the node lands under the graph's root, and siblings keep creation order, so
  // b follows a.
  GvNode* a = graph.CreateNode(nullptr, 4242, nullptr, 10, 20);
  GvNode* b = graph.CreateNode(nullptr, 4242, nullptr, 0, 0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetUp(), graph.GetRoot());
  EXPECT_EQ(a->GetNext(), b);
  EXPECT_EQ(a->Templates(HOST_PORT_OUTPUT)[0].dataType, 80);
  EXPECT_EQ(a->GetPortCount(HOST_PORT_OUTPUT), 0);  // templates are not ports
  GvPort* out = a->AddPort(HOST_PORT_OUTPUT, 8, HOST_PORT_VISIBLE, true);
  GvPort* in = b->AddPort(HOST_PORT_INPUT, 7, HOST_PORT_VISIBLE, false);
  EXPECT_EQ(a->PortNotifications(), 1);
  EXPECT_EQ(b->FindPort(HOST_PORT_INPUT, 7), in);
  GvNode* n1 = nullptr;
  GvPort* p1 = nullptr;
  GvNode* n2 = nullptr;
  GvPort* p2 = nullptr;
  EXPECT_TRUE(graph.IsConnectionValid(a, out, b, in, n1, p1, n2, p2));
  EXPECT_FALSE(graph.IsConnectionValid(b, in, a, out, n1, p1, n2, p2));  // input to output
  // Both ends must belong to the graph that is asked: the ports here have the right directions,
  // and only the owner of the second node differs.
  GvNodeMaster other;
  GvNode* stranger = other.CreateNode(nullptr, 4242, nullptr, 0, 0);
  GvPort* strangerIn = stranger->AddPort(HOST_PORT_INPUT, 7, HOST_PORT_VISIBLE, false);
  EXPECT_FALSE(graph.IsConnectionValid(a, out, stranger, strangerIn, n1, p1, n2, p2));
  // The same arguments passed above, so a false result can only come from the injected failure.
  FailNextConnectionChecks(1);
  EXPECT_FALSE(graph.IsConnectionValid(a, out, b, in, n1, p1, n2, p2));
  ASSERT_NE(b->AddConnection(a, out, b, in), nullptr);
  EXPECT_EQ(b->FindInputConnection(7)->source, a);
  FailNextNodeCreations(1);
  EXPECT_EQ(graph.CreateNode(nullptr, 4242, nullptr, 0, 0), nullptr);
  FailNextPortAdditions(1);
  EXPECT_EQ(a->AddPort(HOST_PORT_INPUT, 1, HOST_PORT_VISIBLE, false), nullptr);
  EXPECT_EQ(ResolveGraphLink(graph.AsLink()), &graph);
  ResetNodeOperators();
}

TEST(NodeGraph, InjectedFailuresCanWaitForEarlierRequests) {
  GvNodeMaster graph;
  // The second argument is how many requests succeed first, the first how many then fail: (1, 2)
  // gives success, success, failure, success.
  FailNextNodeCreations(1, 2);
  EXPECT_NE(graph.CreateNode(nullptr, 4242, nullptr, 0, 0), nullptr);
  EXPECT_NE(graph.CreateNode(nullptr, 4242, nullptr, 0, 0), nullptr);
  EXPECT_EQ(graph.CreateNode(nullptr, 4242, nullptr, 0, 0), nullptr);
  EXPECT_NE(graph.CreateNode(nullptr, 4242, nullptr, 0, 0), nullptr);
  // The root's children own the nodes, so these raw pointers are good only while the graph lives.
  GvNode* a = graph.GetRoot()->Children()[0].get();
  GvNode* b = graph.GetRoot()->Children()[1].get();
  GvPort* out = a->AddPort(HOST_PORT_OUTPUT, 8, HOST_PORT_VISIBLE, false);
  GvPort* in = b->AddPort(HOST_PORT_INPUT, 7, HOST_PORT_VISIBLE, false);
  GvNode* n1 = nullptr;
  GvPort* p1 = nullptr;
  GvNode* n2 = nullptr;
  GvPort* p2 = nullptr;
  // One check passes, two fail and the fourth passes again, which shows that the injection runs
  // out by itself.
  FailNextConnectionChecks(2, 1);
  EXPECT_TRUE(graph.IsConnectionValid(a, out, b, in, n1, p1, n2, p2));
  EXPECT_FALSE(graph.IsConnectionValid(a, out, b, in, n1, p1, n2, p2));
  EXPECT_FALSE(graph.IsConnectionValid(a, out, b, in, n1, p1, n2, p2));
  EXPECT_TRUE(graph.IsConnectionValid(a, out, b, in, n1, p1, n2, p2));
}

TEST(RenderEngines, AnEngineIsThereOnlyWhileInstalled) {
  // Installed engines are shared state that outlives a test, so it is cleared before the first
  // expectation and again at the end.
  ResetRegistry();
  EXPECT_EQ(AllocMaterial(ID_OCTANE_MATERIAL), nullptr);
  EXPECT_EQ(AllocShader(ID_VRAY_BITMAP), nullptr);
  // An id tied to no engine still yields a shader with nothing installed; only engine ids depend
  // on installation.
  EXPECT_NE(AllocShader(12345), nullptr);
  InstallEngine(RenderEngine::kOctane);
  EXPECT_NE(FindPlugin(ID_OCTANE_PLUGIN, HOST_PLUGIN_TYPE_ANY), nullptr);
  EXPECT_NE(AllocMaterial(ID_OCTANE_MATERIAL), nullptr);
  UninstallEngine(RenderEngine::kOctane);
  EXPECT_FALSE(IsEngineInstalled(RenderEngine::kOctane));
  ResetRegistry();
}

TEST(RenderEngines, ArnoldMaterialsAnswerTheGraphRequest) {
  ResetRegistry();
  InstallEngine(RenderEngine::kArnold);
  std::unique_ptr<BaseMaterial> material = AllocMaterial(ID_ARNOLD_MATERIAL);
  // The container carries both question and answer: the material writes its graph link into the
  // one it receives.
  BaseContainer request;
  request.SetInt32(ARNOLD_REQUEST_KEY, ARNOLD_REQUEST_GRAPH);
  material->Message(HOST_MSG_ARNOLD_REQUEST, request);
  EXPECT_EQ(ResolveGraphLink(request.GetLink(ARNOLD_REPLY_GRAPH)), material->NodeGraph());
  // Any reply key found here would have to come from the message, since this container is fresh
  // and holds only the request value 1.
  BaseContainer other;
  other.SetInt32(ARNOLD_REQUEST_KEY, 1);
  material->Message(HOST_MSG_ARNOLD_REQUEST, other);
  EXPECT_FALSE(other.Contains(ARNOLD_REPLY_GRAPH));
  ResetRegistry();
}

}  // namespace
}  // namespace host
