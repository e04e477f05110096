#include "obj_stream.h"

#include <algorithm>
#include <filesystem>

#include "host/status_bar.h"

namespace vxhost {
namespace {

// Lines of text handed to a thread at a time: about as many as one piece of a large mesh.
constexpr std::int64_t kLinesPerBatch = 1 << 14;
// Meshes laid out at a time: what the writer holds for a scatter's clones stays that of a slice, not of
// them all, with batches enough for every thread.
constexpr std::size_t kMeshesPerSlice = 1 << 14;

}  // namespace

ObjStream::ObjStream(FileSink& sink, const std::string& objPath, const std::string& mtlName, double scale,
                     unsigned jobs, bool showObjects)
    : sink_(sink),
      mtlName_(mtlName),
      shownPath_(std::filesystem::path(objPath).filename().string()),
      scale_(scale),
      work_(jobs),
      showObjects_(showObjects) {}

AppError ObjStream::Write(const std::vector<ExportedMesh>& meshes, int fromPercent, int toPercent,
                          std::span<MeshShape> shapes) {
  if (meshes.empty()) return WriteSlice(meshes, {}, 0, fromPercent, toPercent);
  for (std::size_t first = 0; first < meshes.size(); first += kMeshesPerSlice) {
    const std::size_t size = std::min(kMeshesPerSlice, meshes.size() - first);
    const std::span<const ExportedMesh> slice = std::span(meshes).subspan(first, size);
    const std::span<MeshShape> sliceShapes = shapes.empty() ? shapes : shapes.subspan(first, size);
    if (AppError e = WriteSlice(slice, sliceShapes, meshes.size(), fromPercent, toPercent); e.Failed()) return e;
    sliceStart_ += slice.size();
  }
  sliceStart_ = 0;
  return {};
}

AppError ObjStream::WriteSlice(std::span<const ExportedMesh> slice, std::span<MeshShape> shapes,
                               std::size_t meshCount, int fromPercent, int toPercent) {
  const ObjText text(slice, mtlName_, scale_, position_, shapes);
  const std::size_t count = text.PieceCount();
  // Pieces go to the threads in batches: a hand-off costs more than a small mesh's text, and a run of one
  // batch stays on this thread.
  batchEnds_.clear();
  std::int64_t lines = 0;
  for (std::size_t index = 0; index < count; ++index) {
    lines += text.PieceLines(index);
    if (lines >= kLinesPerBatch || index + 1 == count) {
      batchEnds_.push_back(index + 1);
      lines = 0;
    }
  }
  const auto batchBegin = [this](std::size_t batch) { return batch == 0 ? 0 : batchEnds_[batch - 1]; };
  // The share of the run done once `piece` is written: by meshes, and by pieces within the slice.
  const auto percentAfter = [&](std::size_t piece) {
    const double done = meshCount == 0 ? 1.0
                                       : (static_cast<double>(sliceStart_) +
                                          static_cast<double>(slice.size()) * static_cast<double>(piece + 1) /
                                              static_cast<double>(count)) /
                                             static_cast<double>(meshCount);
    return fromPercent + static_cast<int>((toPercent - fromPercent) * done);
  };
  const AppError written = work_.Run(
      batchEnds_.size(),
      [&](std::size_t batch, TextChunk& out) {
        for (std::size_t index = batchBegin(batch); index < batchEnds_[batch]; ++index) {
          if (AppError e = text.FormatPiece(index, out); e.Failed()) return e;
        }
        return AppError{};
      },
      [&](std::size_t batch, const TextChunk& piece) {
        if (showObjects_) {
          const std::size_t last = batchEnds_[batch] - 1;
          const ExportedMesh* mesh = text.MeshOfPiece(last);
          host::SetStatusText("Writing " + shownPath_ + (mesh != nullptr ? ": " + mesh->source->GetName() : ""));
          host::SetStatusPercentage(percentAfter(last));
        }
        return sink_.Write(piece.View());
      });
  if (!written.Failed()) position_ = text.End();
  return written;
}

}  // namespace vxhost
