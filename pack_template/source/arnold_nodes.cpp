/*
 * Works on an Arnold material's node graph through host messages and typed ports.
 * GetArnoldNodeGraph supplies the graph that the port and connection functions take.
 * GetArnoldRootPort relies on FindArnoldPortId to turn a data type into a port id before it
 * touches the root. No state is kept between calls, and null nodes or graphs end in an early
 * return.
 */
#include "arnold_nodes.h"

#include "host/render_engines.h"

namespace sylvanset {
namespace {

constexpr std::int32_t kShaderTypeParameter = 200;
constexpr std::int32_t kShaderTypeReset = 201;
constexpr std::int32_t kNoPort = -1;

}  // namespace

host::GvNodeMaster* GetArnoldNodeGraph(host::BaseMaterial* material) {
  if (material == nullptr) return nullptr;
  host::BaseContainer request;
  request.SetInt32(host::ARNOLD_REQUEST_KEY, host::ARNOLD_REQUEST_GRAPH);
  material->Message(host::HOST_MSG_ARNOLD_REQUEST, request);
  // The reply comes back in the same container that carried the request, so it can be read only
  // after the message is sent.
  return host::ResolveGraphLink(request.GetLink(host::ARNOLD_REPLY_GRAPH));
}

void SetArnoldShaderType(host::GvNode* node, std::int32_t shaderType) {
  if (node == nullptr || node->GetOperatorId() != host::ID_ARNOLD_SHADER) return;
  // Both parameters are stored before the set-up message below, so the node already holds its new
  // type when it handles that message.
  node->GetOpContainer().SetInt32(kShaderTypeParameter, shaderType);
  node->GetOpContainer().SetBool(kShaderTypeReset, false);
  host::BaseContainer setUp;
  setUp.SetInt32(host::ARNOLD_REQUEST_KEY, host::ARNOLD_REQUEST_SET_UP);
  node->Message(host::HOST_MSG_ARNOLD_REQUEST, &setUp);
}

std::int32_t FindArnoldPortId(host::GvNode* node, std::int32_t side, std::int32_t dataType) {
  if (node == nullptr) return kNoPort;
  for (const host::PortTemplate& port : node->Templates(side)) {
    if (port.dataType == dataType) return port.id;
  }
  return kNoPort;
}

host::GvPort* GetArnoldRootPort(host::GvNodeMaster* graph, std::int32_t dataType, bool add) {
  if (graph == nullptr) return nullptr;
  host::GvNode* root = graph->GetRoot();
  // A null root is covered here: the search answers kNoPort for it, and the check below returns
  // before root is dereferenced.
  const std::int32_t id = FindArnoldPortId(root, host::HOST_PORT_OUTPUT, dataType);
  // A data type the root does not offer gives no port, rather than a port of id -1.
  if (id == kNoPort) return nullptr;
  host::GvPort* port = root->FindPort(host::HOST_PORT_OUTPUT, id);
  if (port == nullptr && add) port = root->AddPort(host::HOST_PORT_OUTPUT, id, host::HOST_PORT_VISIBLE, true);
  return port;
}

bool ConnectArnoldNodes(host::GvNodeMaster* graph, host::GvNode* destination, std::int32_t parameterId,
                        host::GvNode* source) {
  if (graph == nullptr || destination == nullptr || source == nullptr) return false;
  host::GvPort* out = source->GetPort(host::HOST_PORT_OUTPUT, 0);
  if (out == nullptr) return false;
  host::GvPort* in = destination->FindPort(host::HOST_PORT_INPUT, parameterId);
  if (in == nullptr) in = destination->AddPort(host::HOST_PORT_INPUT, parameterId, host::HOST_PORT_VISIBLE, true);
  if (in == nullptr) return false;
  host::GvNode* fromNode = nullptr;
  host::GvPort* fromPort = nullptr;
  host::GvNode* toNode = nullptr;
  host::GvPort* toPort = nullptr;
  // The check also fills the four node and port pointers. The connection is made from those, not
  // from the arguments, so it must not be made without this call.
  if (!graph->IsConnectionValid(source, out, destination, in, fromNode, fromPort, toNode, toPort)) return false;
  toNode->AddConnection(fromNode, fromPort, toNode, toPort);
  return true;
}

}  // namespace sylvanset
