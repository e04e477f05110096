// Renders the meshes of an evaluated document into a small picture with offscreen Mesa: textured,
// leaves cut out by their alpha, lit from the upper left, seen from the front and a little above, the
// plant filling the frame on an even background, supersampled 4 x 4.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "image_files/image.h"
#include "material_export.h"
#include "mesh_export.h"
#include "thumbnail_background.h"

namespace resources {

inline constexpr int kThumbnailSize = 256;

class ThumbnailRenderer {
 public:
  ThumbnailRenderer();
  ~ThumbnailRenderer();
  ThumbnailRenderer(const ThumbnailRenderer&) = delete;
  ThumbnailRenderer& operator=(const ThumbnailRenderer&) = delete;

  // False with `error` when no offscreen context could be made.
  bool Ready(std::string& error) const;
  // An RGB picture kThumbnailSize square of the meshes, each face in the material its export name gives,
  // on the background its colours stand out from.
  image_files::Image Render(const std::vector<vxhost::ExportedMesh>& meshes, const std::vector<vxhost::ExportedMaterial>& materials);

 private:
  struct Context;
  std::unique_ptr<Context> context_;
  // Texture names by image: the colour image with its alpha image (or, for a leaf image without one,
  // its outline) as one RGBA texture.
  std::map<std::string, unsigned> textures_;
  unsigned Texture(const vxhost::ExportedMaterial& material);
  // Renders the meshes into the context's pixels on `background`, in the view window (left, right,
  // bottom, top).
  void Draw(const std::vector<vxhost::ExportedMesh>& meshes, const std::vector<vxhost::ExportedMaterial>& materials,
            const double window[4], double nearDepth, double farDepth, const Rgb8& background);
};

}  // namespace resources
