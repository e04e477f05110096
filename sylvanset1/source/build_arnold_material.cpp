#include <memory>

#include "arnold_nodes.h"
#include "host/events.h"
#include "host/render_engines.h"
#include "host/undo.h"
#include "material_parts.h"
#include "tree_materials.h"

namespace sylvanset1 {
namespace {

// Arnold's shader types, node parameters and inputs.
constexpr std::int32_t kSurface = 314733630;
constexpr std::int32_t kImage = 262700200;
constexpr std::int32_t kBump = 184848913;
constexpr std::int32_t kImageFile = 1737748425;
constexpr std::int32_t kSurfaceColour = 1044225467;
constexpr std::int32_t kSurfaceSecond = 1738477460;
constexpr std::int32_t kSurfaceSecondWeight = 1053345482;
constexpr std::int32_t kSurfaceWeightA = 1046994997;
constexpr std::int32_t kSurfaceWeightB = 1876347704;
constexpr std::int32_t kSurfaceBump = 244376085;
constexpr std::int32_t kSurfaceAlpha = 784568645;
constexpr std::int32_t kBumpInput = 1722542866;
constexpr std::int32_t kBumpHeight = 149592681;
constexpr std::int32_t kMaterialMode = 201;
constexpr std::int32_t kMaterialSurface = 202;

struct Position {
  std::int32_t x;
  std::int32_t y;
};
constexpr Position kSurfacePosition{500, 100};
constexpr Position kImagePosition{50, 50};
constexpr Position kBumpPosition{250, 250};
constexpr Position kAlphaPosition{50, 150};

host::GvNode* CreateShaderNode(host::GvNodeMaster& graph, Position at) {
  return graph.CreateNode(graph.GetRoot(), host::ID_ARNOLD_SHADER, nullptr, at.x, at.y);
}

// What one pass needs of its material's graph; false where the build stops.
struct PassInput {
  std::string texture;
  std::string alpha;  // empty: no alpha node
  bool weights;
  bool secondInput;
};

// Connects the surface's output to both root ports; false when any step fails.
bool ConnectSurfaceToRoot(host::GvNodeMaster& graph, host::GvNode& surface, std::int32_t outputPortId) {
  host::GvPort* rootA = sylvanset::GetArnoldRootPort(&graph, host::ARNOLD_ROOT_DATA_TYPE_A, true);
  host::GvPort* rootB = sylvanset::GetArnoldRootPort(&graph, host::ARNOLD_ROOT_DATA_TYPE_B, true);
  if (rootA == nullptr || rootB == nullptr) return false;
  surface.AddPort(host::HOST_PORT_OUTPUT, outputPortId, host::HOST_PORT_VISIBLE, false);
  host::GvPort* out = surface.GetPort(host::HOST_PORT_OUTPUT, 0);
  if (out == nullptr) return false;
  for (host::GvPort* rootPort : {rootA, rootB}) {
    host::GvNode* fromNode = nullptr;
    host::GvPort* fromPort = nullptr;
    host::GvNode* toNode = nullptr;
    host::GvPort* toPort = nullptr;
    if (!graph.IsConnectionValid(&surface, out, graph.GetRoot(), rootPort, fromNode, fromPort, toNode, toPort)) {
      return false;
    }
    toNode->AddConnection(fromNode, fromPort, toNode, toPort);
  }
  return true;
}

// Builds the graph of one material: surface, image, bump and the alpha image. False when a node, the
// graph's root ports or the surface's output cannot be had; a connection that fails is left out.
bool BuildGraph(host::BaseMaterial& material, const PassInput& in) {
  host::GvNodeMaster* graph = sylvanset::GetArnoldNodeGraph(&material);
  if (graph == nullptr) return false;
  if (!sylvanset::GetArnoldRootPort(graph, host::ARNOLD_ROOT_DATA_TYPE_A, true) ||
      !sylvanset::GetArnoldRootPort(graph, host::ARNOLD_ROOT_DATA_TYPE_B, true)) {
    return false;
  }
  host::GvNode* surface = CreateShaderNode(*graph, kSurfacePosition);
  if (surface == nullptr) return false;
  sylvanset::SetArnoldShaderType(surface, kSurface);
  const std::vector<host::PortTemplate>& outputs = surface->Templates(host::HOST_PORT_OUTPUT);
  if (outputs.empty()) return false;
  const std::int32_t outputPortId = outputs.front().id;
  if (!ConnectSurfaceToRoot(*graph, *surface, outputPortId)) return false;

  host::GvNode* image = CreateShaderNode(*graph, kImagePosition);
  if (image == nullptr) return false;
  sylvanset::SetArnoldShaderType(image, kImage);
  image->GetOpContainer().SetString(kImageFile, in.texture);
  image->AddPort(host::HOST_PORT_OUTPUT, outputPortId, host::HOST_PORT_VISIBLE, false);
  sylvanset::ConnectArnoldNodes(graph, surface, kSurfaceColour, image);
  if (in.secondInput) {
    sylvanset::ConnectArnoldNodes(graph, surface, kSurfaceSecond, image);
    surface->GetOpContainer().SetFloat(kSurfaceSecondWeight, 0.4);
  }
  const double weight = in.weights ? 0.4 : 0.0;
  surface->GetOpContainer().SetFloat(kSurfaceWeightA, weight);
  surface->GetOpContainer().SetFloat(kSurfaceWeightB, weight);

  host::GvNode* bump = CreateShaderNode(*graph, kBumpPosition);
  if (bump == nullptr) return false;
  sylvanset::SetArnoldShaderType(bump, kBump);
  bump->AddPort(host::HOST_PORT_OUTPUT, outputPortId, host::HOST_PORT_VISIBLE, false);
  sylvanset::ConnectArnoldNodes(graph, surface, kSurfaceBump, bump);
  sylvanset::ConnectArnoldNodes(graph, bump, kBumpInput, image);
  bump->GetOpContainer().SetFloat(kBumpHeight, 4.0);

  if (!in.alpha.empty()) {
    host::GvNode* alpha = CreateShaderNode(*graph, kAlphaPosition);
    if (alpha == nullptr) return false;
    alpha->AddPort(host::HOST_PORT_OUTPUT, outputPortId, host::HOST_PORT_VISIBLE, false);
    sylvanset::SetArnoldShaderType(alpha, kImage);
    alpha->GetOpContainer().SetString(kImageFile, in.alpha);
    sylvanset::ConnectArnoldNodes(graph, surface, kSurfaceAlpha, alpha);
  }
  material.Data().SetInt32(kMaterialMode, 0);
  material.Data().SetLink(kMaterialSurface, host::Link{surface->Serial()});
  return true;
}

}  // namespace

void BuildArnoldMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                         std::string partName, bool weights, bool secondInput, std::string& outName) {
  host::BaseDocument* document = sylvanset::StartMaterialBuild(object, host::ID_ARNOLD_PLUGIN, "Arnold");
  if (document == nullptr) return;
  const bool leaf = sylvanset::IsLeafPart(partName);
  for (std::int32_t pass = 1; pass <= count; ++pass) {
    std::unique_ptr<host::BaseMaterial> material = host::AllocMaterial(host::ID_ARNOLD_MATERIAL);
    if (!material) continue;
    const std::string name = sylvanset::PassName("ARN-", imageName, count, pass);
    material->SetName(leaf ? name : sylvanset::WithTimeStamp(name));
    const PassInput in{sylvanset::TexturePath(imageName, count, pass),
                       alphaName.empty() ? std::string() : sylvanset::AlphaPath(alphaName), weights, secondInput};
    // A graph that cannot be built ends the call: the passes made so far stay.
    if (!BuildGraph(*material, in)) break;
    const std::string finalName = material->GetName();
    std::unique_ptr<host::BaseTag> tag =
        sylvanset::MakeTextureTag(*material, sylvanset::PassRestriction(partName, leaf, pass));
    sylvanset::InsertTagAndMaterial(*document, *object, std::move(tag), std::move(material));
    // Written only now, so that the caller never finds an older material of a name this call gave up.
    outName = finalName;
    host::PostUpdateEvent();
  }
  host::EndUndo(*document);
}

}  // namespace sylvanset1
