// A copy of one frame's meshes that stays valid while the document is evaluated again, so that a frame
// can be written on other threads while the next one is built.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/objects.h"
#include "host/tags.h"
#include "mesh_export.h"

namespace vxhost {

class FrameSnapshot {
 public:
  // Copies the points, polygons, texture coordinates and selections of every mesh, once per geometry
  // however many instances place it; names, materials and matrices come along in the entries.
  explicit FrameSnapshot(const std::vector<ExportedMesh>& meshes);
  FrameSnapshot(const FrameSnapshot&) = delete;
  FrameSnapshot& operator=(const FrameSnapshot&) = delete;

  // The entries, naming the copies. Their `source` still names the scene object, for reports only.
  const std::vector<ExportedMesh>& Meshes() const { return meshes_; }

 private:
  std::vector<std::unique_ptr<host::PolygonObject>> geometry_;
  std::vector<std::unique_ptr<host::BaseTag>> tags_;
  std::vector<ExportedMesh> meshes_;
  std::string names_;  // the characters of the entries' names
};

}  // namespace vxhost
