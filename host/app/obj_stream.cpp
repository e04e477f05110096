#include "obj_stream.h"

#include <filesystem>

#include "host/status_bar.h"

namespace vxhost {

ObjStream::ObjStream(FileSink& sink, const std::string& objPath, const std::string& mtlName, unsigned jobs,
                     bool showObjects)
    : sink_(sink),
      mtlName_(mtlName),
      shownPath_(std::filesystem::path(objPath).filename().string()),
      work_(jobs),
      showObjects_(showObjects) {}

AppError ObjStream::Write(const std::vector<ExportedMesh>& meshes, int fromPercent, int toPercent) {
  const ObjText text(meshes, mtlName_, position_);
  const std::size_t count = text.PieceCount();
  const AppError written = work_.Run(
      count, [&text](std::size_t index, TextChunk& out) { return text.FormatPiece(index, out); },
      [&](std::size_t index, const TextChunk& piece) {
        if (showObjects_) {
          const ExportedMesh* mesh = text.MeshOfPiece(index);
          host::SetStatusText("Writing " + shownPath_ + (mesh != nullptr ? ": " + mesh->source->GetName() : ""));
          host::SetStatusPercentage(fromPercent +
                                    static_cast<int>((toPercent - fromPercent) * static_cast<std::int64_t>(index + 1) /
                                                     static_cast<std::int64_t>(count)));
        }
        return sink_.Write(piece.View());
      });
  if (!written.Failed()) position_ = text.End();
  return written;
}

}  // namespace vxhost
