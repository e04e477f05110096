// An OBJ file streamed to disk in runs of meshes, one run after the other: each run is formatted in pieces
// on the writer's threads and written where the one before it ended, so the file is the one a single run
// of all the meshes gives, and a run's meshes are needed only while it is written.
#pragma once

#include <deque>
#include <memory>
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
  ~ObjStream();
  ObjStream(const ObjStream&) = delete;
  ObjStream& operator=(const ObjStream&) = delete;

  // Writes `meshes` after what was written before (the first run begins with the file's header); the
  // status bar's percentage goes from `fromPercent` to `toPercent` over the run. Their `shapes`, when made
  // before (one per mesh), are taken over.
  AppError Write(const std::vector<ExportedMesh>& meshes, int fromPercent = 0, int toPercent = 100,
                 std::span<MeshShape> shapes = {});

  // As Write, but the end of the text of `meshes` (taken over) may be left to the threads: it is written
  // by the next call, while the threads format the text that follows, so that they never wait for the
  // writing. It answers once every mesh handed on before is written; the geometry those meshes name must
  // stay until then.
  AppError WriteOverlapped(std::vector<ExportedMesh> meshes, int fromPercent, int toPercent,
                           std::span<MeshShape> shapes);
  // Writes what WriteOverlapped left.
  AppError Finish();

 private:
  struct QueuedText;

  // Writes `meshes` slice by slice (`owned`: held by the stream, else by the caller) until no more than
  // `runsLeft` slices are left.
  AppError WriteRun(const std::shared_ptr<const std::vector<ExportedMesh>>& owned,
                    const std::vector<ExportedMesh>& meshes, int fromPercent, int toPercent,
                    std::span<MeshShape> shapes, std::size_t runsLeft);
  // Lays out `slice`, the meshes of the run from sliceStart_ on, of `meshCount` in the run, and queues its
  // text; then writes until no more than `runsLeft` slices are left.
  AppError WriteSlice(const std::shared_ptr<const std::vector<ExportedMesh>>& owned,
                      std::span<const ExportedMesh> slice, std::span<MeshShape> shapes, std::size_t meshCount,
                      int fromPercent, int toPercent, std::size_t runsLeft);
  // Writes until no more than `runsLeft` slices are left, and lets go of the slices written.
  AppError Drain(std::size_t runsLeft);

  FileSink& sink_;
  std::string mtlName_;
  std::string shownPath_;
  double scale_;
  bool showObjects_;
  ObjPosition position_;
  std::size_t sliceStart_ = 0;  // the current slice's first mesh in its run
  std::deque<std::unique_ptr<QueuedText>> queued_;  // the slices whose text is not all written, oldest first
  OrderedWork work_;  // after the slices: its threads stop before the text they read goes
};

}  // namespace vxhost
