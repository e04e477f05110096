// An OBJ file streamed to disk in runs of meshes, one run after the other: each run is formatted in pieces
// on the writer's threads and written where the one before it ended, so the file is the one a single run
// of all the meshes gives, and a run's meshes are needed only while it is written.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app_error.h"
#include "file_sink.h"
#include "mesh_export.h"
#include "obj_writer.h"
#include "ordered_work.h"

namespace vxhost {

class ObjStream {
 public:
  // Writes to `sink` (open) the file `objPath`, whose "mtllib" line names `mtlName`, its points multiplied
  // by `scale`, on `jobs` threads. With `showObjects` the status bar follows the scene objects being
  // written (not their meshes: a scatter writes thousands of clones, and a log gets a line per object).
  ObjStream(FileSink& sink, const std::string& objPath, const std::string& mtlName, double scale, unsigned jobs,
            bool showObjects);

  // Writes `meshes` after what was written before (the first run begins with the file's header); the
  // status bar's percentage goes from `fromPercent` to `toPercent` over the run. Their `shapes`, when made
  // before (one per mesh), are taken over.
  AppError Write(const std::vector<ExportedMesh>& meshes, int fromPercent = 0, int toPercent = 100,
                 std::span<MeshShape> shapes = {});

 private:
  // Writes `slice`, the meshes of the run from sliceStart_ on, of `meshCount` in the run.
  AppError WriteSlice(std::span<const ExportedMesh> slice, std::span<MeshShape> shapes, std::size_t meshCount,
                      int fromPercent, int toPercent);

  FileSink& sink_;
  std::string mtlName_;
  std::string shownPath_;
  double scale_;
  OrderedWork work_;
  bool showObjects_;
  ObjPosition position_;
  std::size_t sliceStart_ = 0;          // the current slice's first mesh in its run
  std::vector<std::size_t> batchEnds_;  // the current slice's batches of pieces, each by its end
};

}  // namespace vxhost
