#include "thumbnail_renderer.h"

#include <GL/osmesa.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "colour.h"
#include "host/objects.h"
#include "texture_painter.h"
#include "texture_recipe.h"
#include "tree_species_textures.h"

namespace resources {
namespace {

// Rendered at four times the size in each direction and averaged down: every picture pixel is the mean
// of 4 x 4 samples, each depth- and alpha-tested on its own, so thin stems and cut-out leaf edges come out
// as partial coverage instead of speckle.
constexpr int kRenderScale = 4;
constexpr int kRenderSize = kThumbnailSize * kRenderScale;
constexpr double kElevation = 20.0 * std::numbers::pi / 180.0;
constexpr double kFrameMargin = 1.04;  // the plant's larger side spans 1 / 1.04 of the frame
constexpr std::size_t kBatchVertices = 3 * 65536;
constexpr Rgb kDefaultColour{0.8, 0.8, 0.8};
// Textures are sampled from their full-size image (no mipmaps), so each sample tests the leaf's own
// outline at one half; averaging the samples gives the edge its softness.
constexpr float kAlphaCut = 0.5f;

// Seen from the front (the host's -z side) and a little above: x right, y up, depth away from the eye.
struct ViewPoint {
  double x;
  double y;
  double depth;
};

ViewPoint ToView(const host::Vector& p) {
  const double c = std::cos(kElevation);
  const double s = std::sin(kElevation);
  return {p.x, p.y * c + p.z * s, -p.y * s + p.z * c};
}

// Light from the upper left, in front: shading of a face by its normal, the same from either side. A face
// turned away from the light still takes most of it, as the sky lights it in a render, so that a white
// petal stays white however it is turned rather than greying into the background.
double Shade(const host::Vector& normal) {
  const host::Vector light{-0.45, 0.8, -0.4};
  const double length = host::Length(normal);
  if (length == 0.0) return 0.9;
  return 0.88 + 0.17 * std::abs(host::Dot(normal, light) / (length * host::Length(light)));
}

struct Bounds {
  double low[3] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                   std::numeric_limits<double>::max()};
  double high[3] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                    std::numeric_limits<double>::lowest()};
  void Add(const ViewPoint& p) {
    const double v[3] = {p.x, p.y, p.depth};
    for (int i = 0; i < 3; ++i) {
      low[i] = std::min(low[i], v[i]);
      high[i] = std::max(high[i], v[i]);
    }
  }
  bool Empty() const { return low[0] > high[0]; }
};

// Vertices waiting to be drawn with one material.
class Batch {
 public:
  void Add(const ViewPoint& p, double u, double v, const Rgb& colour) {
    positions_.insert(positions_.end(), {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(-p.depth)});
    uvs_.insert(uvs_.end(), {static_cast<float>(u), static_cast<float>(v)});
    colours_.insert(colours_.end(), {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), 255});
    if (positions_.size() / 3 >= kBatchVertices) Draw();
  }
  void Draw() {
    if (positions_.empty()) return;
    glVertexPointer(3, GL_FLOAT, 0, positions_.data());
    glTexCoordPointer(2, GL_FLOAT, 0, uvs_.data());
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(positions_.size() / 3));
    positions_.clear();
    uvs_.clear();
    colours_.clear();
  }

 private:
  std::vector<float> positions_;
  std::vector<float> uvs_;
  std::vector<std::uint8_t> colours_;
};

// The material export name of every polygon of a mesh: the first selection holding it, else the mesh's.
std::vector<const std::string*> PolygonMaterials(const vxhost::ExportedMesh& mesh) {
  const std::int32_t count = mesh.geometry->GetPolygonCount();
  std::vector<const std::string*> names(static_cast<std::size_t>(count), &mesh.material);
  for (auto s = mesh.selections.rbegin(); s != mesh.selections.rend(); ++s) {
    if (s->tag == nullptr) continue;
    const std::string* name = s->material.empty() ? &mesh.material : &s->material;
    for (std::int32_t i : s->tag->Selected()) {
      if (i >= 0 && i < count) names[static_cast<std::size_t>(i)] = name;
    }
  }
  return names;
}

// The alpha of a texture: its material's alpha image, or for a leaf image without one its outline. A leaf
// image that is foliage over the whole image (needle foliage, fronds) has no outline: its cards show
// whole, as a renderer shows them without an alpha image.
bool ReadAlpha(const vxhost::ExportedMaterial& material, image_files::Image& alpha) {
  std::string error;
  if (!material.alpha.empty()) return image_files::ReadImage(material.alpha, alpha, error);
  std::optional<TextureRecipe> recipe = ReadTextureRecipe(material.texture);
  if (!recipe || recipe->family != TextureFamily::kLeaf || recipe->layer != TextureLayer::kColour) return false;
  if (LeafFillsImage(recipe->number)) return false;
  recipe->layer = TextureLayer::kAlpha;
  alpha = PaintTexture(*recipe);
  return true;
}

// The rendered pixels (RGBA, rows bottom to top, kRenderSize square) averaged over each block of
// kRenderScale x kRenderScale into the picture, the samples showing `drawnOn` taken as `shownOn`: the
// plant's samples are the same on any background, as nothing is blended into it.
image_files::Image Downsample(const std::vector<std::uint8_t>& pixels, const Rgb8& drawnOn, const Rgb8& shownOn) {
  image_files::Image picture(kThumbnailSize, kThumbnailSize, 3);
  constexpr int kSamples = kRenderScale * kRenderScale;
  for (int y = 0; y < kThumbnailSize; ++y) {
    for (int x = 0; x < kThumbnailSize; ++x) {
      int sum[3] = {0, 0, 0};
      for (int sy = 0; sy < kRenderScale; ++sy) {
        const int row = kRenderSize - 1 - (y * kRenderScale + sy);
        for (int sx = 0; sx < kRenderScale; ++sx) {
          const std::uint8_t* p = &pixels[(static_cast<std::size_t>(row) * kRenderSize + x * kRenderScale + sx) * 4];
          const bool background = p[0] == drawnOn[0] && p[1] == drawnOn[1] && p[2] == drawnOn[2];
          for (int c = 0; c < 3; ++c) sum[c] += background ? shownOn[c] : p[c];
        }
      }
      for (int c = 0; c < 3; ++c) picture.At(x, y)[c] = static_cast<std::uint8_t>((sum[c] + kSamples / 2) / kSamples);
    }
  }
  return picture;
}

// The window (in view x and y) that the rendered samples not showing the background span, given the
// window they were rendered in; false when no sample shows the plant.
bool CoveredWindow(const std::vector<std::uint8_t>& pixels, const Rgb8& background, const double window[4],
                   double covered[4]) {
  int low[2] = {kRenderSize, kRenderSize};
  int high[2] = {-1, -1};
  for (int row = 0; row < kRenderSize; ++row) {
    for (int x = 0; x < kRenderSize; ++x) {
      const std::uint8_t* p = &pixels[(static_cast<std::size_t>(row) * kRenderSize + x) * 4];
      if (p[0] == background[0] && p[1] == background[1] && p[2] == background[2]) continue;
      low[0] = std::min(low[0], x);
      high[0] = std::max(high[0], x);
      low[1] = std::min(low[1], row);
      high[1] = std::max(high[1], row);
    }
  }
  if (high[0] < 0) return false;
  const double sample[2] = {(window[1] - window[0]) / kRenderSize, (window[3] - window[2]) / kRenderSize};
  covered[0] = window[0] + low[0] * sample[0];
  covered[1] = window[0] + (high[0] + 1) * sample[0];
  covered[2] = window[2] + low[1] * sample[1];
  covered[3] = window[2] + (high[1] + 1) * sample[1];
  return true;
}

// A square window round `span` (left, right, bottom, top) with the frame's margin.
void SquareWindow(const double span[4], double window[4]) {
  const double half = 0.5 * kFrameMargin * std::max(span[1] - span[0], span[3] - span[2]);
  const double cx = 0.5 * (span[0] + span[1]);
  const double cy = 0.5 * (span[2] + span[3]);
  window[0] = cx - half;
  window[1] = cx + half;
  window[2] = cy - half;
  window[3] = cy + half;
}

}  // namespace

struct ThumbnailRenderer::Context {
  OSMesaContext gl = nullptr;
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(static_cast<std::size_t>(kRenderSize) * kRenderSize * 4);
};

ThumbnailRenderer::ThumbnailRenderer() : context_(std::make_unique<Context>()) {
  context_->gl = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
  if (context_->gl != nullptr &&
      !OSMesaMakeCurrent(context_->gl, context_->pixels.data(), GL_UNSIGNED_BYTE, kRenderSize, kRenderSize)) {
    OSMesaDestroyContext(context_->gl);
    context_->gl = nullptr;
  }
}

ThumbnailRenderer::~ThumbnailRenderer() {
  if (context_->gl != nullptr) OSMesaDestroyContext(context_->gl);
}

bool ThumbnailRenderer::Ready(std::string& error) const {
  if (context_->gl == nullptr) error = "no offscreen OpenGL context (OSMesa) could be made";
  return context_->gl != nullptr;
}

unsigned ThumbnailRenderer::Texture(const vxhost::ExportedMaterial& material) {
  if (material.texture.empty()) return 0;
  const std::string key = material.texture + "\n" + material.alpha;
  if (const auto known = textures_.find(key); known != textures_.end()) return known->second;
  unsigned name = 0;
  image_files::Image colour;
  std::string error;
  if (image_files::ReadImage(material.texture, colour, error)) {
    image_files::Image alpha;
    const bool cut = ReadAlpha(material, alpha);
    image_files::Image rgba(colour.width, colour.height, 4);
    for (int y = 0; y < colour.height; ++y) {
      for (int x = 0; x < colour.width; ++x) {
        const std::uint8_t* c = colour.At(x, y);
        std::uint8_t* out = rgba.At(x, y);
        for (int i = 0; i < 3; ++i) out[i] = c[colour.channels >= 3 ? i : 0];
        out[3] = cut ? alpha.At(x * alpha.width / colour.width, y * alpha.height / colour.height)[0] : 255;
      }
    }
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba.width, rgba.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.pixels.data());
  }
  textures_[key] = name;
  return name;
}

void ThumbnailRenderer::Draw(const std::vector<vxhost::ExportedMesh>& meshes,
                             const std::vector<vxhost::ExportedMaterial>& materials, const double window[4],
                             double nearDepth, double farDepth, const Rgb8& background) {
  std::map<std::string, const vxhost::ExportedMaterial*> byName;
  for (const vxhost::ExportedMaterial& m : materials) byName[m.name] = &m;

  glViewport(0, 0, kRenderSize, kRenderSize);
  glClearColor(background[0] / 255.0f, background[1] / 255.0f, background[2] / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(window[0], window[1], window[2], window[3], nearDepth, farDepth);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glAlphaFunc(GL_GEQUAL, kAlphaCut);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);

  for (const vxhost::ExportedMesh& mesh : meshes) {
    const std::vector<const std::string*> polygonMaterials = PolygonMaterials(mesh);
    std::map<std::string, std::vector<std::int32_t>> polygonsByMaterial;
    for (std::size_t i = 0; i < polygonMaterials.size(); ++i) {
      polygonsByMaterial[*polygonMaterials[i]].push_back(static_cast<std::int32_t>(i));
    }
    const host::PointList& points = mesh.geometry->Points();
    const host::Polygon* polygons = mesh.geometry->GetPolygonR();
    for (const auto& [name, indices] : polygonsByMaterial) {
      const auto found = byName.find(name);
      const vxhost::ExportedMaterial* material = found != byName.end() ? found->second : nullptr;
      const unsigned texture = material != nullptr && mesh.uvw != nullptr ? Texture(*material) : 0;
      const Rgb tint = texture != 0 ? Rgb{1.0, 1.0, 1.0}
                       : material != nullptr ? Rgb{material->color.x, material->color.y, material->color.z}
                                             : kDefaultColour;
      if (texture != 0) {
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_ALPHA_TEST);
        glBindTexture(GL_TEXTURE_2D, texture);
      } else {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_ALPHA_TEST);
      }
      Batch batch;
      for (std::int32_t i : indices) {
        const host::Polygon& p = polygons[i];
        const host::Vector a = mesh.world * points[p.a];
        const host::Vector b = mesh.world * points[p.b];
        const host::Vector c = mesh.world * points[p.c];
        const host::Vector d = mesh.world * points[p.d];
        const Rgb colour = Scale(tint, Shade(host::Cross(c - a, p.IsTriangle() ? b - a : d - b)));
        host::UVWPolygon uv{};
        if (mesh.uvw != nullptr) uv = mesh.uvw->Get(i);
        batch.Add(ToView(a), uv.a.x, uv.a.y, colour);
        batch.Add(ToView(b), uv.b.x, uv.b.y, colour);
        batch.Add(ToView(c), uv.c.x, uv.c.y, colour);
        if (p.IsTriangle()) continue;
        batch.Add(ToView(a), uv.a.x, uv.a.y, colour);
        batch.Add(ToView(c), uv.c.x, uv.c.y, colour);
        batch.Add(ToView(d), uv.d.x, uv.d.y, colour);
      }
      batch.Draw();
    }
  }
  glFinish();
}

image_files::Image ThumbnailRenderer::Render(const std::vector<vxhost::ExportedMesh>& meshes,
                                const std::vector<vxhost::ExportedMaterial>& materials) {
  Bounds bounds;
  for (const vxhost::ExportedMesh& mesh : meshes) {
    const host::PointList& points = mesh.geometry->Points();
    for (std::int64_t i = 0; i < mesh.PointCount(); ++i) bounds.Add(ToView(mesh.world * points[i]));
  }
  if (bounds.Empty()) {
    const double nothing[4] = {-1.0, 1.0, -1.0, 1.0};
    Draw(meshes, materials, nothing, -1.0, 1.0, kBlueGreyBackground);
    return Downsample(context_->pixels, kBlueGreyBackground, kBlueGreyBackground);
  }
  // Fitted first to the corners of every polygon, then to what shows of them: cut-out leaf cards and
  // petals reach further than their leaves, and the plant, not its cards, is to fill the frame.
  const double depth = std::max(1.0, bounds.high[2] - bounds.low[2]);
  const double nearDepth = bounds.low[2] - depth;
  const double farDepth = bounds.high[2] + depth;
  const double corners[4] = {bounds.low[0], bounds.high[0], bounds.low[1], bounds.high[1]};
  double window[4];
  SquareWindow(corners, window);
  Draw(meshes, materials, window, nearDepth, farDepth, kBlueGreyBackground);
  double shown[4];
  if (CoveredWindow(context_->pixels, kBlueGreyBackground, window, shown)) {
    SquareWindow(shown, window);
    Draw(meshes, materials, window, nearDepth, farDepth, kBlueGreyBackground);
  }
  // The plant is judged as it shows in the picture, where its thin stems and petal edges mix with the
  // background around them.
  image_files::Image onBlueGrey = Downsample(context_->pixels, kBlueGreyBackground, kBlueGreyBackground);
  image_files::Image onCream = Downsample(context_->pixels, kBlueGreyBackground, kCreamBackground);
  if (ChooseBackground(onBlueGrey, onCream) == kBlueGreyBackground) return onBlueGrey;
  // Drawn anew rather than taken from the swapped samples, so that no plant sample of the blue-grey's
  // very colour is taken for background.
  Draw(meshes, materials, window, nearDepth, farDepth, kCreamBackground);
  return Downsample(context_->pixels, kCreamBackground, kCreamBackground);
}

}  // namespace resources
