#include "arnold_materials.h"

#include <memory>
#include <vector>

#include "arnold_nodes.h"
#include "host/events.h"
#include "host/render_engines.h"

namespace sylvanset {
namespace {

// Arnold's shader types, node parameters and inputs.
constexpr std::int32_t kSurface = 314733630;
constexpr std::int32_t kImage = 262700200;
constexpr std::int32_t kBump = 184848913;
constexpr std::int32_t kImageFile = 1737748425;
constexpr std::int32_t kSurfaceColour = 1044225467;
constexpr std::int32_t kSurfaceWhite = 276268506;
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
constexpr Position kBumpImagePosition{50, 250};
constexpr Position kAlphaPosition{50, 150};

// The image files of one pass; an empty path means no such node.
struct PassImages {
  std::string texture;
  std::string alpha;
  std::string bump;  // an own bump image; the colour image feeds the bump when the look says so
};

host::GvNode* CreateShaderNode(host::GvNodeMaster& graph, Position at) {
  return graph.CreateNode(graph.GetRoot(), host::ID_ARNOLD_SHADER, nullptr, at.x, at.y);
}

// A shader node of `shaderType` with the pass's output port, in the order the look asks for; nullptr when
// the graph refuses the node.
host::GvNode* CreateTypedNode(host::GvNodeMaster& graph, Position at, std::int32_t shaderType,
                              std::int32_t outputPortId, bool portBeforeType) {
  host::GvNode* node = CreateShaderNode(graph, at);
  if (node == nullptr) return nullptr;
  if (portBeforeType) node->AddPort(host::HOST_PORT_OUTPUT, outputPortId, host::HOST_PORT_VISIBLE, false);
  SetArnoldShaderType(node, shaderType);
  if (!portBeforeType) node->AddPort(host::HOST_PORT_OUTPUT, outputPortId, host::HOST_PORT_VISIBLE, false);
  return node;
}

// An image node reading `path`.
host::GvNode* CreateImageNode(host::GvNodeMaster& graph, Position at, const std::string& path,
                              std::int32_t outputPortId, bool portBeforeType) {
  host::GvNode* node = CreateTypedNode(graph, at, kImage, outputPortId, portBeforeType);
  if (node != nullptr) node->GetOpContainer().SetString(kImageFile, path);
  return node;
}

// Connects the surface's output to both root ports; false when any step fails.
bool ConnectSurfaceToRoot(host::GvNodeMaster& graph, host::GvNode& surface, std::int32_t outputPortId,
                          host::GvPort* rootA, host::GvPort* rootB) {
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

// The bump node feeding the surface, itself fed by the colour image or by a bump image node of its own.
// False when a node cannot be made.
bool AddBump(host::GvNodeMaster& graph, host::GvNode& surface, host::GvNode& image, const PassImages& images,
             const ArnoldLook& look, std::int32_t outputPortId) {
  host::GvNode* bump = CreateTypedNode(graph, kBumpPosition, kBump, outputPortId, look.portBeforeType);
  if (bump == nullptr) return false;
  host::GvNode* source = &image;
  if (look.bump.source == BumpImage::Source::kOwnImage) {
    source = CreateImageNode(graph, kBumpImagePosition, images.bump, outputPortId, look.portBeforeType);
    if (source == nullptr) return false;
  }
  ConnectArnoldNodes(&graph, &surface, kSurfaceBump, bump);
  ConnectArnoldNodes(&graph, bump, kBumpInput, source);
  bump->GetOpContainer().SetFloat(kBumpHeight, look.bumpHeight);
  return true;
}

// Builds the graph of one material. False when a node, the graph's root ports or the surface's output
// cannot be had; a connection that fails is left out.
bool BuildGraph(host::BaseMaterial& material, const PassImages& images, bool weights, bool secondInput,
                const ArnoldLook& look) {
  host::GvNodeMaster* graph = GetArnoldNodeGraph(&material);
  if (graph == nullptr) return false;
  host::GvPort* rootA = GetArnoldRootPort(graph, host::ARNOLD_ROOT_DATA_TYPE_A, true);
  host::GvPort* rootB = GetArnoldRootPort(graph, host::ARNOLD_ROOT_DATA_TYPE_B, true);
  if (rootA == nullptr || rootB == nullptr) return false;
  host::GvNode* surface = CreateShaderNode(*graph, kSurfacePosition);
  if (surface == nullptr) return false;
  SetArnoldShaderType(surface, kSurface);
  const std::vector<host::PortTemplate>& outputs = surface->Templates(host::HOST_PORT_OUTPUT);
  if (outputs.empty()) return false;
  const std::int32_t outputPortId = outputs.front().id;
  if (!ConnectSurfaceToRoot(*graph, *surface, outputPortId, rootA, rootB)) return false;

  host::GvNode* image = CreateImageNode(*graph, kImagePosition, images.texture, outputPortId, look.portBeforeType);
  if (image == nullptr) return false;
  ConnectArnoldNodes(graph, surface, kSurfaceColour, image);
  if (secondInput) {
    ConnectArnoldNodes(graph, surface, look.secondInput, image);
    surface->GetOpContainer().SetFloat(look.secondWeightParameter, look.secondWeight);
    if (look.secondInputWhite) surface->GetOpContainer().SetVector(kSurfaceWhite, {1.0, 1.0, 1.0});
  }
  surface->GetOpContainer().SetFloat(kSurfaceWeightA, weights ? look.weightA : 0.0);
  surface->GetOpContainer().SetFloat(kSurfaceWeightB, weights ? look.weightB : 0.0);

  if (look.bump.source != BumpImage::Source::kNone && !AddBump(*graph, *surface, *image, images, look, outputPortId)) {
    return false;
  }
  if (!images.alpha.empty()) {
    host::GvNode* alpha = CreateImageNode(*graph, kAlphaPosition, images.alpha, outputPortId, true);
    if (alpha == nullptr) return false;
    ConnectArnoldNodes(graph, surface, kSurfaceAlpha, alpha);
  }
  material.Data().SetInt32(kMaterialMode, 0);
  material.Data().SetLink(kMaterialSurface, host::Link{surface->Serial()});
  return true;
}

}  // namespace

void BuildArnoldMaterials(host::BaseObject* object, std::int32_t count, const std::string& imageName,
                          const std::string& alphaName, const std::string& partName, bool weights, bool secondInput,
                          const ArnoldLook& look, std::string& outName) {
  const PassMaker makePass = [&](host::BaseDocument& document, std::int32_t pass, bool leaf) {
    std::unique_ptr<host::BaseMaterial> material = host::AllocMaterial(host::ID_ARNOLD_MATERIAL);
    if (!material) return true;
    material->SetName(MaterialName("ARN-", imageName, count, pass, leaf));
    const PassImages images{
        TexturePath(imageName, count, pass), alphaName.empty() ? std::string() : AlphaPath(alphaName),
        look.bump.source == BumpImage::Source::kOwnImage ? TexturePath(look.bump.name, count, pass) : std::string()};
    // A graph that cannot be built ends the call: the passes made so far stay.
    if (!BuildGraph(*material, images, weights, secondInput, look)) return false;
    const std::string finalName = material->GetName();
    std::unique_ptr<host::BaseTag> tag = MakeTextureTag(*material, PassRestriction(partName, leaf, pass));
    host::BaseMaterial* inserted = InsertTagAndMaterial(document, *object, std::move(tag), std::move(material));
    // Written only now, so that the caller never finds an older material of a name this call gave up.
    outName = finalName;
    if (look.updateMaterial) {
      UpdateMaterial(*inserted);
    } else {
      host::PostUpdateEvent();
    }
    return true;
  };
  BuildPasses(object, host::RenderEngine::kArnold, partName, count, makePass);
}

}  // namespace sylvanset
