#include "obj_stream.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "host/status_bar.h"

namespace vxhost {
namespace {

// Lines of text handed to a thread at a time: about as many as one piece of a large mesh.
constexpr std::int64_t kLinesPerBatch = 1 << 14;
// Meshes laid out at a time: what the writer holds for a scatter's clones stays that of a slice, not of
// them all, with batches enough for every thread.
constexpr std::size_t kMeshesPerSlice = 1 << 14;

}  // namespace

// A slice of a run laid out, its text queued on the threads in batches of pieces, each batch by its end.
struct ObjStream::QueuedText {
  QueuedText(std::shared_ptr<const std::vector<ExportedMesh>> owned, std::span<const ExportedMesh> slice,
             std::span<MeshShape> shapes, const ObjStream& stream)
      : meshes(std::move(owned)), text(slice, stream.mtlName_, stream.scale_, stream.position_, shapes) {
    // Pieces go to the threads in batches: a hand-off costs more than a small mesh's text, and a run of one
    // batch stays on the calling thread.
    const std::size_t count = text.PieceCount();
    std::int64_t lines = 0;
    for (std::size_t index = 0; index < count; ++index) {
      lines += text.PieceLines(index);
      if (lines >= kLinesPerBatch || index + 1 == count) {
        batchEnds.push_back(index + 1);
        lines = 0;
      }
    }
  }

  std::size_t BatchBegin(std::size_t batch) const { return batch == 0 ? 0 : batchEnds[batch - 1]; }

  std::shared_ptr<const std::vector<ExportedMesh>> meshes;  // the run's, when the stream holds them
  const ObjText text;
  std::vector<std::size_t> batchEnds;
};

ObjStream::ObjStream(FileSink& sink, const std::string& objPath, const std::string& mtlName, double scale,
                     unsigned jobs, bool showObjects)
    : sink_(sink),
      mtlName_(mtlName),
      shownPath_(std::filesystem::path(objPath).filename().string()),
      scale_(scale),
      showObjects_(showObjects),
      work_(jobs) {}

ObjStream::~ObjStream() = default;

AppError ObjStream::Write(const std::vector<ExportedMesh>& meshes, int fromPercent, int toPercent,
                          std::span<MeshShape> shapes) {
  return WriteRun(nullptr, meshes, fromPercent, toPercent, shapes, 0);
}

AppError ObjStream::WriteOverlapped(std::vector<ExportedMesh> meshes, int fromPercent, int toPercent,
                                    std::span<MeshShape> shapes) {
  auto owned = std::make_shared<const std::vector<ExportedMesh>>(std::move(meshes));
  const std::vector<ExportedMesh>& run = *owned;
  return WriteRun(std::move(owned), run, fromPercent, toPercent, shapes, 1);
}

AppError ObjStream::Finish() { return Drain(0); }

AppError ObjStream::WriteRun(const std::shared_ptr<const std::vector<ExportedMesh>>& owned,
                             const std::vector<ExportedMesh>& meshes, int fromPercent, int toPercent,
                             std::span<MeshShape> shapes, std::size_t runsLeft) {
  if (meshes.empty()) return WriteSlice(owned, meshes, {}, 0, fromPercent, toPercent, runsLeft);
  AppError result;
  for (std::size_t first = 0; first < meshes.size() && !result.Failed(); first += kMeshesPerSlice) {
    const std::size_t size = std::min(kMeshesPerSlice, meshes.size() - first);
    const std::span<const ExportedMesh> slice = std::span(meshes).subspan(first, size);
    const std::span<MeshShape> sliceShapes = shapes.empty() ? shapes : shapes.subspan(first, size);
    result = WriteSlice(owned, slice, sliceShapes, meshes.size(), fromPercent, toPercent, runsLeft);
    sliceStart_ += slice.size();
  }
  sliceStart_ = 0;
  return result;
}

AppError ObjStream::WriteSlice(const std::shared_ptr<const std::vector<ExportedMesh>>& owned,
                               std::span<const ExportedMesh> slice, std::span<MeshShape> shapes,
                               std::size_t meshCount, int fromPercent, int toPercent, std::size_t runsLeft) {
  queued_.push_back(std::make_unique<QueuedText>(owned, slice, shapes, *this));
  const QueuedText& queued = *queued_.back();
  position_ = queued.text.End();
  const std::size_t count = queued.text.PieceCount();
  // The share of the run done once `piece` is written: by meshes, and by pieces within the slice.
  const auto percentAfter = [sliceStart = sliceStart_, sliceSize = slice.size(), count, meshCount, fromPercent,
                             toPercent](std::size_t piece) {
    const double done = meshCount == 0 ? 1.0
                                       : (static_cast<double>(sliceStart) +
                                          static_cast<double>(sliceSize) * static_cast<double>(piece + 1) /
                                              static_cast<double>(count)) /
                                             static_cast<double>(meshCount);
    return fromPercent + static_cast<int>((toPercent - fromPercent) * done);
  };
  ProducePiece produce = [&queued](std::size_t batch, TextChunk& out) {
    for (std::size_t index = queued.BatchBegin(batch); index < queued.batchEnds[batch]; ++index) {
      if (AppError e = queued.text.FormatPiece(index, out); e.Failed()) return e;
    }
    return AppError{};
  };
  ConsumePiece consume = [this, &queued, percentAfter](std::size_t batch, const TextChunk& piece) {
    if (showObjects_) {
      const std::size_t last = queued.batchEnds[batch] - 1;
      const ExportedMesh* mesh = queued.text.MeshOfPiece(last);
      host::SetStatusText("Writing " + shownPath_ + (mesh != nullptr ? ": " + mesh->source->GetName() : ""));
      host::SetStatusPercentage(percentAfter(last));
    }
    return sink_.Write(piece.View());
  };
  if (runsLeft == 0) {
    const AppError written = work_.Run(queued.batchEnds.size(), produce, consume);
    queued_.clear();
    return written;
  }
  work_.Queue(queued.batchEnds.size(), std::move(produce), std::move(consume));
  return Drain(runsLeft);
}

AppError ObjStream::Drain(std::size_t runsLeft) {
  const AppError written = work_.Drain(runsLeft);
  // On a failure the work drops every run; else those it used.
  while (queued_.size() > work_.Queued()) queued_.pop_front();
  return written;
}

}  // namespace vxhost
