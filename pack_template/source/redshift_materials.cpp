/*
 * Builds the Redshift materials of an object, one for each pass that BuildPasses asks for. The
 * pass maker names and inserts a material, binds a graph builder to it, fills the graph and then
 * tags the object with the material. In the graph, a texture feeds the material node, optionally
 * also through a bump map, and the material reaches the output directly or through a sprite that
 * holds the alpha image.
 */
#include "redshift_materials.h"

#include <memory>

#include "host/events.h"
#include "host/render_engines.h"
#include "redshift_graph_builder.h"

namespace sylvanset {
namespace {

// Redshift's shader-node ports and parameters.
constexpr std::int32_t kOutPort = 50000;
constexpr std::int32_t kMaterialColour = 10000;
constexpr std::int32_t kMaterialBaseWeight = 10002;
constexpr std::int32_t kMaterialSecond = 10003;
constexpr std::int32_t kMaterialSecondWeight = 10004;
constexpr std::int32_t kMaterialWeightA = 10006;
constexpr std::int32_t kMaterialWeightB = 10007;
constexpr std::int32_t kMaterialBump = 10062;
// Ids count per shader class, so 10000 is the file here but the colour input on a Material node
// and the main input on BumpMap and Sprite nodes.
constexpr std::int32_t kTextureFile = 10000;
constexpr std::int32_t kBumpInput = 10000;
constexpr std::int32_t kBumpScale = 10005;
constexpr std::int32_t kSpriteInput = 10000;
constexpr std::int32_t kSpriteFile = 10001;

// What BuildGraph needs besides the look. With `weights` false, both weights are set to 0;
// `secondInput` feeds the same texture into a second material input.
struct PassInput {
  std::string imageName;
  std::string texture;
  std::string alpha;  // empty: no sprite node
  bool weights;
  bool secondInput;
};

// A bump map named `name` + " Bump" at (x, y), fed by `source` and feeding the material's bump input.
void AddBumpMap(RedshiftGraphBuilder& graph, host::GvNode* source, const std::string& name, std::int32_t x,
                std::int32_t y, host::GvNode* material, double scale) {
  graph.SetPosition(x, y);
  host::GvNode* bump = graph.CreateShaderNode("BumpMap", name + " Bump");
  graph.Connect(source, kOutPort, bump, kBumpInput);
  graph.Connect(bump, kOutPort, material, kMaterialBump);
  graph.SetParameter(bump, kBumpScale, scale);
}

// Chooses what feeds the bump map: the colour texture's existing node, or a new sampler for the
// bump's own image, placed 200 units to the left of the map. With no bump, the material's bump
// input stays unconnected.
void AddBump(RedshiftGraphBuilder& graph, const BumpImage& bump, const std::string& imageName, host::GvNode* texture,
             host::GvNode* material, double scale) {
  switch (bump.source) {
    case BumpImage::Source::kColourImage: AddBumpMap(graph, texture, imageName, -350, 400, material, scale); break;
    case BumpImage::Source::kOwnImage: {
      graph.SetPosition(-450, 400);
      host::GvNode* bumpTexture = graph.CreateShaderNode("TextureSampler", bump.name + " Texture");
      graph.SetFileParameter(bumpTexture, kTextureFile, BumpPath(bump.name));
      AddBumpMap(graph, bumpTexture, bump.name, -250, 400, material, scale);
      break;
    }
    case BumpImage::Source::kNone: break;
  }
}

void BuildGraph(RedshiftGraphBuilder& graph, const PassInput& in, const RedshiftLook& look) {
  graph.SetPosition(-150, 300);
  host::GvNode* material = graph.CreateShaderNode("Material", in.imageName + " Material");
  graph.SetPosition(-400, 300);
  host::GvNode* texture = graph.CreateShaderNode("TextureSampler", in.imageName + " Texture");
  graph.SetFileParameter(texture, kTextureFile, in.texture);
  graph.Connect(texture, kOutPort, material, kMaterialColour);
  // Without a value in the look, the node keeps the weight it was created with.
  if (look.baseWeight) graph.SetParameter(material, kMaterialBaseWeight, *look.baseWeight);
  if (in.secondInput) {
    graph.Connect(texture, kOutPort, material, kMaterialSecond);
    graph.SetParameter(material, kMaterialSecondWeight, look.secondWeight);
  }
  // Written even when the weights are off, so the result does not depend on the node's defaults.
  graph.SetParameter(material, kMaterialWeightA, in.weights ? look.weightA : 0.0);
  graph.SetParameter(material, kMaterialWeightB, in.weights ? look.weightB : 0.0);
  AddBump(graph, look.bump, in.imageName, texture, material, look.bumpScale);
  // Just one node feeds output input 0: the sprite, with the material behind it, when there is an
  // alpha image, else the material itself.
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

void BuildRedshiftMaterials(host::BaseObject* object, std::int32_t count, const std::string& imageName,
                            const std::string& alphaName, const std::string& partName, bool weights, bool secondInput,
                            const RedshiftLook& look, std::string& outName) {
  const PassMaker makePass = [&](host::BaseDocument& document, std::int32_t pass, bool leaf) {
    std::unique_ptr<host::BaseMaterial> made = host::AllocMaterial(host::ID_REDSHIFT_MATERIAL);
    if (!made) return true;
    made->SetName(MaterialName("RS-", imageName, count, pass, leaf));
    // Read before the move below empties `made`. Each pass overwrites it, so the caller ends up
    // with the name of the last material made.
    outName = made->GetName();
    host::BaseMaterial* material = InsertMaterial(document, std::move(made));
    RedshiftGraphBuilder graph;
    // Comes after the insertion because Init fails for a material without a document. If it fails,
    // the graph is left as it is, but the material still gets its tag.
    if (graph.Init(material, true)) {
      BuildGraph(graph,
                 {imageName, TexturePath(imageName, count, pass),
                  alphaName.empty() ? std::string() : AlphaPath(alphaName), weights, secondInput},
                 look);
    }
    InsertTag(document, *object, MakeTextureTag(*material, PassRestriction(partName, leaf, pass)));
    if (look.updateMaterial) UpdateMaterial(*material);
    return true;
  };
  // Posted once after the passes instead of once per material, and only when BuildPasses reports
  // success.
  if (BuildPasses(object, host::RenderEngine::kRedshift, partName, count, makePass)) host::PostUpdateEvent();
}

}  // namespace sylvanset
