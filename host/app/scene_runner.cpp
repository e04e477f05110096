#include "scene_runner.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>

#include "activity.h"
#include "command_actions.h"
#include "file_sink.h"
#include "frame_snapshot.h"
#include "host/button_press.h"
#include "host/status_bar.h"
#include "host/undo.h"
#include "interrupt_cleanup.h"
#include "material_export.h"
#include "texture_export.h"
#include "mesh_export.h"
#include "obj_writer.h"
#include "ordered_work.h"
#include "output_files.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

AppError EvaluateAt(Scene& scene, std::int32_t frame, std::vector<host::OutputTiming>* timings) {
  host::BaseDocument& document = *scene.document;
  document.SetTime(host::BaseTime::FromFrame(frame, document.GetFps()));
  if (!host::EvaluateDocument(document, timings)) {
    return Fail(kExitRuntime, "the document could not be evaluated at frame " + std::to_string(frame));
  }
  return {};
}

std::string FramePath(const fs::path& objPath, std::int32_t frame) {
  char number[16];
  std::snprintf(number, sizeof number, "_%04d", frame);
  fs::path path = objPath;
  path.replace_filename(objPath.stem().string() + number + ".obj");
  return path.string();
}

// Clears the status bar when the frames are done or writing stops early.
class StatusScope {
 public:
  StatusScope() = default;
  ~StatusScope() { host::ClearStatus(); }
  StatusScope(const StatusScope&) = delete;
  StatusScope& operator=(const StatusScope&) = delete;
};

std::vector<MeshCount> CountMeshes(const std::vector<ExportedMesh>& meshes) {
  std::vector<MeshCount> counts;
  for (const ExportedMesh& mesh : meshes) {
    counts.push_back(
        {mesh.source, mesh.PointCount(), mesh.PolygonCount(), static_cast<std::int64_t>(mesh.selections.size())});
  }
  return counts;
}

// Streams the OBJ of `meshes` into `sink`; with a single frame the status bar follows the scene objects
// (not their meshes: a scatter writes thousands of clones, and a log gets a line per object).
AppError WriteObj(const std::vector<ExportedMesh>& meshes, const std::string& objPath, const std::string& mtlName,
                  unsigned jobs, double scale, bool showObjects, FileSink& sink) {
  const ObjText text(meshes, mtlName, scale);
  const std::size_t count = text.PieceCount();
  const std::string shownPath = fs::path(objPath).filename().string();
  return RunInOrder(
      count, jobs, [&text](std::size_t index, TextChunk& out) { return text.FormatPiece(index, out); },
      [&](std::size_t index, const TextChunk& piece) {
        if (showObjects) {
          const ExportedMesh* mesh = text.MeshOfPiece(index);
          host::SetStatusText("Writing " + shownPath + (mesh != nullptr ? ": " + mesh->source->GetName() : ""));
          host::SetStatusPercentage(static_cast<int>(100 * (index + 1) / count));
        }
        return sink.Write(piece.View());
      });
}

// A frame being written on other threads while the next one is built.
struct FrameWrite {
  explicit FrameWrite(const std::vector<ExportedMesh>& meshes) : snapshot(meshes) {}
  FrameSnapshot snapshot;
  FileSink sink;
  std::future<AppError> done;  // last: waited for before the sink and the snapshot go
};

// Starts writing `frame` on threads that take no interrupt signals (those reach the main thread, whose
// handler removes the files).
void StartWriting(FrameWrite& frame, const std::string& objPath, const std::string& mtlName, unsigned jobs,
                  double scale) {
  const InterruptsHeld held;
  frame.done = std::async(std::launch::async, [&frame, objPath, mtlName, jobs, scale] {
    const AppError e = WriteObj(frame.snapshot.Meshes(), objPath, mtlName, jobs, scale, false, frame.sink);
    return e.Failed() ? e : frame.sink.Close();
  });
}

}  // namespace

AppError RunActions(Scene& scene) {
  host::SetActiveDocument(scene.document.get());
  for (host::RenderEngine engine : scene.engines) host::InstallEngine(engine);
  for (std::size_t i = 0; i < scene.actions.size(); ++i) {
    const SceneAction& action = scene.actions[i];
    const Activity doing("running the action " + action.where);
    if (action.kind == SceneAction::Kind::kCommand) {
      if (AppError e = RunCommandAction(action, *scene.document, scene.commandChanges); e.Failed()) return e;
    } else if (action.kind == SceneAction::Kind::kSelect) {
      scene.document->SetActiveObject(action.object);
    } else if (action.kind == SceneAction::Kind::kEvaluate) {
      if (AppError e = EvaluateAt(scene, action.frame, nullptr); e.Failed()) return e;
    } else if (action.kind == SceneAction::Kind::kUndo) {
      for (std::int32_t step = 0; step < action.undoSteps; ++step) {
        if (!host::DoUndo(*scene.document)) {
          return Fail(kExitRuntime, action.where + ": undo: only " + std::to_string(step) + " of " +
                                        std::to_string(action.undoSteps) + " steps could be undone");
        }
      }
    } else if (!host::PressButton(*action.object, action.buttonId)) {
      return Fail(kExitRuntime,
                  action.where + ": '" + action.object->GetName() + "' did not take the press of " + action.buttonName);
    }
  }
  return {};
}

std::string MtlPathFor(const std::string& objPath) {
  const fs::path obj(objPath);
  return (obj.parent_path() / (ObjSafeName(obj.stem().string(), "scene") + ".mtl")).string();
}

AppError WriteFrames(Scene& scene, const std::string& objPath, unsigned jobs, WriteReport& report, double scale) {
  const std::string mtlPath = MtlPathFor(objPath);
  const std::string mtlName = fs::path(mtlPath).filename().string();
  const std::int32_t current = scene.document->GetTime().GetFrame(scene.document->GetFps());
  const FrameRange range = scene.outputFrames.value_or(FrameRange{current, current});
  const std::int64_t count = std::int64_t{range.last} - range.first + 1;

  OutputFiles files;
  StatusScope status;
  std::vector<ExportedMaterial> cloneMaterials;  // colour materials of instance clones, over all frames
  // With several frames, frame N is written from a copy while frame N + 1 is built.
  std::unique_ptr<FrameWrite> writing;
  auto finishWriting = [&writing]() {
    if (!writing) return AppError{};
    const AppError e = writing->done.get();
    writing.reset();
    return e;
  };
  for (std::int32_t frame = range.first;; ++frame) {
    WrittenFrame& out = report.last;
    out = WrittenFrame{};
    out.frame = frame;
    out.objPath = scene.outputFrames ? FramePath(objPath, frame) : objPath;
    host::SetStatusText(count > 1 ? "Writing frames" : "Building the scene");
    const Activity doing("building frame " + std::to_string(frame));
    if (AppError e = EvaluateAt(scene, frame, &out.timings); e.Failed()) return e;
    const std::vector<ExportedMesh> meshes = CollectMeshes(*scene.document);
    out.meshes = CountMeshes(meshes);
    for (ExportedMaterial& m : CloneColourMaterials(meshes)) {
      if (std::none_of(cloneMaterials.begin(), cloneMaterials.end(),
                       [&m](const ExportedMaterial& listed) { return listed.name == m.name; })) {
        cloneMaterials.push_back(std::move(m));
      }
    }
    if (report.frameCount++ == 0) report.firstPath = out.objPath;
    const Activity writingFrame("writing '" + out.objPath + "'");
    if (count == 1) {
      FileSink sink;
      if (AppError e = files.Open(out.objPath, sink); e.Failed()) return e;
      if (AppError e = WriteObj(meshes, out.objPath, mtlName, jobs, scale, true, sink); e.Failed()) return e;
      if (AppError e = sink.Close(); e.Failed()) return e;
      break;
    }
    auto next = std::make_unique<FrameWrite>(meshes);
    if (AppError e = files.Open(out.objPath, next->sink); e.Failed()) return e;
    if (AppError e = finishWriting(); e.Failed()) return e;
    StartWriting(*next, out.objPath, mtlName, jobs, scale);
    writing = std::move(next);
    host::SetStatusText("Writing frames");
    host::SetStatusPercentage(static_cast<int>(100 * (std::int64_t{frame} - range.first) / count));
    if (frame == range.last) break;
  }
  {
    const Activity writingFrame("writing '" + report.last.objPath + "'");
    if (AppError e = finishWriting(); e.Failed()) return e;
  }
  if (count > 1) host::SetStatusPercentage(100);
  const Activity writingMtl("writing '" + mtlPath + "'");
  std::string mtl;
  std::vector<ExportedMaterial> materials = CollectMaterials(*scene.document);
  materials.insert(materials.end(), cloneMaterials.begin(), cloneMaterials.end());
  const TexturePlan textures = PlanTextureCopies(materials, mtlPath);
  report.missingImages = textures.missing;
  if (AppError e = StageTextureCopies(textures, files); e.Failed()) return e;
  if (AppError e = FormatMtl(materials, mtl); e.Failed()) return e;
  if (AppError e = files.Stage(mtlPath, mtl); e.Failed()) return e;
  return files.Commit();
}

}  // namespace vxhost
