#include <memory>

#include "host/events.h"
#include "host/render_engines.h"
#include "host/undo.h"
#include "material_parts.h"
#include "redshift_graph_builder.h"
#include "tree_materials.h"

namespace sylvanset1 {
namespace {

// Redshift's shader-node ports and parameters.
constexpr std::int32_t kOutPort = 50000;
constexpr std::int32_t kMaterialColour = 10000;
constexpr std::int32_t kMaterialSecond = 10003;
constexpr std::int32_t kMaterialSecondWeight = 10004;
constexpr std::int32_t kMaterialWeightA = 10006;
constexpr std::int32_t kMaterialWeightB = 10007;
constexpr std::int32_t kMaterialBump = 10062;
constexpr std::int32_t kTextureFile = 10000;
constexpr std::int32_t kBumpInput = 10000;
constexpr std::int32_t kBumpScale = 10005;
constexpr std::int32_t kSpriteInput = 10000;
constexpr std::int32_t kSpriteFile = 10001;

struct PassInput {
  std::string imageName;
  std::string texture;
  std::string alpha;  // empty: no sprite node
  bool weights;
  bool secondInput;
};

void BuildGraph(sylvanset::RedshiftGraphBuilder& graph, const PassInput& in) {
  graph.SetPosition(-150, 300);
  host::GvNode* material = graph.CreateShaderNode("Material", in.imageName + " Material");
  graph.SetPosition(-400, 300);
  host::GvNode* texture = graph.CreateShaderNode("TextureSampler", in.imageName + " Texture");
  graph.SetFileParameter(texture, kTextureFile, in.texture);
  graph.Connect(texture, kOutPort, material, kMaterialColour);
  if (in.secondInput) {
    graph.Connect(texture, kOutPort, material, kMaterialSecond);
    graph.SetParameter(material, kMaterialSecondWeight, 0.35);
  }
  graph.SetParameter(material, kMaterialWeightA, in.weights ? 0.35 : 0.0);
  graph.SetParameter(material, kMaterialWeightB, in.weights ? 0.4 : 0.0);
  graph.SetPosition(-350, 400);
  host::GvNode* bump = graph.CreateShaderNode("BumpMap", in.imageName + " Bump");
  graph.Connect(texture, kOutPort, bump, kBumpInput);
  graph.Connect(bump, kOutPort, material, kMaterialBump);
  graph.SetParameter(bump, kBumpScale, 0.75);
  if (!in.alpha.empty()) {
    graph.SetPosition(100, 300);
    host::GvNode* sprite = graph.CreateShaderNode("Sprite", in.imageName + " Sprite");
    graph.ConnectToOutput(0, sprite, kOutPort);
    graph.Connect(material, kOutPort, sprite, kSpriteInput);
    graph.SetFileParameter(sprite, kSpriteFile, in.alpha);
  } else {
    graph.ConnectToOutput(0, material, kOutPort);
  }
}

}  // namespace

void BuildRedshiftMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                           std::string partName, bool weights, bool secondInput, std::string& outName) {
  host::BaseDocument* document = sylvanset::StartMaterialBuild(object, host::ID_REDSHIFT_PLUGIN, "Redshift");
  if (document == nullptr) return;
  const bool leaf = sylvanset::IsLeafPart(partName);
  for (std::int32_t pass = 1; pass <= count; ++pass) {
    std::unique_ptr<host::BaseMaterial> made = host::AllocMaterial(host::ID_REDSHIFT_MATERIAL);
    if (!made) continue;
    const std::string name = sylvanset::PassName("RS-", imageName, count, pass);
    made->SetName(leaf ? name : sylvanset::WithTimeStamp(name));
    outName = made->GetName();
    host::BaseMaterial* material = sylvanset::InsertMaterial(*document, std::move(made));
    sylvanset::RedshiftGraphBuilder graph;
    if (graph.Init(material, true)) {
      BuildGraph(graph, {imageName, sylvanset::TexturePath(imageName, count, pass),
                         alphaName.empty() ? std::string() : sylvanset::AlphaPath(alphaName), weights, secondInput});
    }
    sylvanset::InsertTag(*document, *object,
                         sylvanset::MakeTextureTag(*material, sylvanset::PassRestriction(partName, leaf, pass)));
  }
  host::EndUndo(*document);
  host::PostUpdateEvent();
}

}  // namespace sylvanset1
