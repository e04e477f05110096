#include "engine_material_images.h"

#include <array>

#include "host/node_graph.h"
#include "host/render_engines.h"
#include "host/shader.h"

namespace vxhost {
namespace {

// A material whose images sit in image shaders that its parameters link.
struct LinkedShaders {
  std::int32_t materialType;
  std::int32_t colourLink;
  std::int32_t alphaLink;
  std::int32_t bumpLink;
  std::int32_t fileParameter;                // of the image shader
  std::optional<std::int32_t> bumpStrength;  // the material's parameter
};

constexpr std::array<LinkedShaders, 3> kLinkedShaders{{
    {host::ID_VRAY_MATERIAL, 605015197, 1547479758, 4109, 824467988, std::nullopt},
    {host::ID_CORONA_MATERIAL, 4301, 4751, 4851, 11520, 4850},
    {host::ID_OCTANE_MATERIAL, 2517, 2545, 2539, 1100, std::nullopt},
}};

// A material that shows another one: its images are that material's.
struct Wrapper {
  std::int32_t materialType;
  std::int32_t innerLink;
};

constexpr std::array<Wrapper, 2> kWrappers{{
    {host::ID_VRAY_TWO_SIDED_MATERIAL, 830510211},  // the front material
    {host::ID_OCTANE_MIX_MATERIAL, 1271},           // the first material
}};

// Wrappers inside wrappers are followed this deep.
constexpr int kMaxWrapperDepth = 4;

// Redshift's graph: the output node takes the surface at its first input; a sprite node cuts it out by
// the image at its file parameter and takes the material at its input; the material node takes its
// colour from a texture node and its bump from a bump node fed by a texture node.
constexpr std::int32_t kRedshiftShaderClass = 1001;
constexpr std::int32_t kRedshiftOutputSurface = 10000;
constexpr std::int32_t kRedshiftSpriteInput = 10000;
constexpr std::int32_t kRedshiftSpriteFile = 10001;
constexpr std::int32_t kRedshiftMaterialColour = 10000;
constexpr std::int32_t kRedshiftMaterialBump = 10062;
constexpr std::int32_t kRedshiftBumpInput = 10000;
constexpr std::int32_t kRedshiftBumpScale = 10005;
constexpr std::int32_t kRedshiftTextureFile = 10000;
constexpr std::int32_t kRedshiftFileSubPart = 1000;

std::string ShaderFile(const host::BaseMaterial& material, std::int32_t link, std::int32_t fileParameter) {
  const host::BaseShader* shader = material.ResolveShaderLink(material.Data().GetLink(link));
  return shader != nullptr ? shader->Data().GetString(fileParameter) : std::string();
}

const host::GvNode* Source(const host::GvNode* node, std::int32_t input) {
  const host::GvConnection* connection = node != nullptr ? node->FindInputConnection(input) : nullptr;
  return connection != nullptr ? connection->source : nullptr;
}

std::string ShaderClass(const host::GvNode* node) {
  return node != nullptr ? node->GetOpContainer().GetString(kRedshiftShaderClass) : std::string();
}

std::string NodeFile(const host::GvNode* node, std::int32_t parameter) {
  const host::BaseContainer* parts = node != nullptr ? node->FindSubParts(parameter) : nullptr;
  return parts != nullptr ? parts->GetString(kRedshiftFileSubPart) : std::string();
}

const host::GvNode* FindOutputNode(const host::GvNode& node) {
  if (node.GetOperatorId() == host::ID_REDSHIFT_OUTPUT_NODE) return &node;
  for (const auto& child : node.Children()) {
    if (const host::GvNode* found = FindOutputNode(*child)) return found;
  }
  return nullptr;
}

MaterialImages RedshiftImages(const host::BaseMaterial& material) {
  host::MaterialBranch branch;
  if (material.GetBranchInfo(&branch, 1, 0) != 1 || branch.master == nullptr) return {};
  const host::GvNode* output = FindOutputNode(*branch.master->GetRoot());
  const host::GvNode* surface = Source(output, kRedshiftOutputSurface);
  MaterialImages images;
  if (ShaderClass(surface) == "Sprite") {
    images.alpha = NodeFile(surface, kRedshiftSpriteFile);
    surface = Source(surface, kRedshiftSpriteInput);
  }
  if (ShaderClass(surface) != "Material") return images;
  images.colour = NodeFile(Source(surface, kRedshiftMaterialColour), kRedshiftTextureFile);
  const host::GvNode* bump = Source(surface, kRedshiftMaterialBump);
  images.bump = NodeFile(Source(bump, kRedshiftBumpInput), kRedshiftTextureFile);
  if (!images.bump.empty() && bump->GetOpContainer().Contains(kRedshiftBumpScale)) {
    images.bumpStrength = bump->GetOpContainer().GetFloat(kRedshiftBumpScale);
  }
  return images;
}

// Arnold's graph: the material links its surface node, which takes its colour and alpha from image nodes
// naming their files, and its bump from a bump node fed by an image node (the bump node's height is the
// strength).
constexpr std::int32_t kArnoldMaterialSurface = 202;
constexpr std::int32_t kArnoldSurfaceColour = 1044225467;
constexpr std::int32_t kArnoldSurfaceAlpha = 784568645;
constexpr std::int32_t kArnoldSurfaceBump = 244376085;
constexpr std::int32_t kArnoldBumpInput = 1722542866;
constexpr std::int32_t kArnoldBumpHeight = 149592681;
constexpr std::int32_t kArnoldImageFile = 1737748425;

std::string ArnoldImageFile(const host::GvNode* node) {
  return node != nullptr ? node->GetOpContainer().GetString(kArnoldImageFile) : std::string();
}

MaterialImages ArnoldImages(const host::BaseMaterial& material) {
  host::GvNodeMaster* graph = material.NodeGraph();
  if (graph == nullptr) return {};
  const host::GvNode* surface = graph->FindNode(material.Data().GetLink(kArnoldMaterialSurface).serial);
  if (surface == nullptr) return {};
  MaterialImages images;
  images.colour = ArnoldImageFile(Source(surface, kArnoldSurfaceColour));
  images.alpha = ArnoldImageFile(Source(surface, kArnoldSurfaceAlpha));
  const host::GvNode* bump = Source(surface, kArnoldSurfaceBump);
  images.bump = ArnoldImageFile(Source(bump, kArnoldBumpInput));
  if (!images.bump.empty() && bump->GetOpContainer().Contains(kArnoldBumpHeight)) {
    images.bumpStrength = bump->GetOpContainer().GetFloat(kArnoldBumpHeight);
  }
  return images;
}

MaterialImages ImagesOf(const host::BaseMaterial& material, const host::BaseDocument& document, int depth) {
  const std::int32_t type = material.GetType();
  if (type == host::ID_REDSHIFT_MATERIAL) return RedshiftImages(material);
  if (type == host::ID_ARNOLD_MATERIAL) return ArnoldImages(material);
  for (const LinkedShaders& engine : kLinkedShaders) {
    if (type != engine.materialType) continue;
    MaterialImages images{ShaderFile(material, engine.colourLink, engine.fileParameter),
                          ShaderFile(material, engine.alphaLink, engine.fileParameter),
                          ShaderFile(material, engine.bumpLink, engine.fileParameter),
                          std::nullopt};
    if (!images.bump.empty() && engine.bumpStrength && material.Data().Contains(*engine.bumpStrength)) {
      images.bumpStrength = material.Data().GetFloat(*engine.bumpStrength);
    }
    return images;
  }
  for (const Wrapper& wrapper : kWrappers) {
    if (type != wrapper.materialType || depth >= kMaxWrapperDepth) continue;
    const host::BaseMaterial* inner =
        document.ResolveMaterialLink(material.Data().GetLink(wrapper.innerLink), host::HOST_BASE_MATERIAL);
    return inner != nullptr ? ImagesOf(*inner, document, depth + 1) : MaterialImages{};
  }
  return {};
}

}  // namespace

MaterialImages EngineMaterialImages(const host::BaseMaterial& material, const host::BaseDocument& document) {
  return ImagesOf(material, document, 0);
}

}  // namespace vxhost
