#include "scene_runner.h"

#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <unordered_set>

#include "activity.h"
#include "command_actions.h"
#include "derived_names.h"
#include "document_state.h"
#include "file_sink.h"
#include "folder_lock.h"
#include "frame_snapshot.h"
#include "host/button_press.h"
#include "host/status_bar.h"
#include "host/undo.h"
#include "host_notices.h"
#include "interrupt_cleanup.h"
#include "material_export.h"
#include "texture_export.h"
#include "mesh_export.h"
#include "obj_writer.h"
#include "obj_stream.h"
#include "output_files.h"
#include "run_inputs.h"
#include "quoted_input.h"
#include "streamed_frame.h"
#include "summary_table.h"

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


// Clears the status bar when the frames are done or writing stops early.
class StatusScope {
 public:
  StatusScope() = default;
  ~StatusScope() { host::ClearStatus(); }
  StatusScope(const StatusScope&) = delete;
  StatusScope& operator=(const StatusScope&) = delete;
};

// A frame being written on other threads while the next one is built.
struct FrameWrite {
  explicit FrameWrite(const std::vector<ExportedMesh>& meshes) : snapshot(meshes) {}
  FrameSnapshot snapshot;
  FileSink sink;
  std::future<AppError> done;  // last: waited for before the sink and the snapshot go
};

// Starts writing `frame` on threads that take no interrupt signals (those reach the work thread, whose
// handler removes the files).
void StartWriting(FrameWrite& frame, const std::string& objPath, const std::string& mtlName, double scale,
                  unsigned jobs) {
  const InterruptsHeld held;
  frame.done = std::async(std::launch::async, [&frame, objPath, mtlName, scale, jobs] {
    const AppError e = ObjStream(frame.sink, objPath, mtlName, scale, jobs, false).Write(frame.snapshot.Meshes());
    return e.Failed() ? e : frame.sink.Close();
  });
}

// The run's only frame: written object by object as the document is built, each object let go of once
// written and no longer named, since nothing evaluates the document after it.
AppError WriteOnlyFrame(Scene& scene, OutputFiles& files, const std::string& mtlName, double scale, unsigned jobs,
                        WrittenFrame& out, std::vector<ExportedMaterial>& cloneMaterials) {
  FileSink sink;
  if (AppError e = files.Open(out.objPath, sink); e.Failed()) return e;
  ObjStream obj(sink, out.objPath, mtlName, scale, jobs, true);
  if (AppError e = WriteFrameObjectByObject(scene, obj, out, cloneMaterials); e.Failed()) return e;
  host::SetStatusPercentage(100);  // also when the last objects write nothing
  return sink.Close();
}

// What the host showed while the action ran, on stderr as the console's lines reach stdout, each line
// naming the action it came from.
void PrintNotices(const SceneAction& action, const std::string& source, const NoticeMark& shownBefore) {
  for (const std::string& notice : NoticesSince(shownBefore)) {
    std::fprintf(stderr, "vxhost: %s%s%s: %s\n", action.where.c_str(), action.where.empty() ? "" : " ", source.c_str(),
                 notice.c_str());
  }
}

// Adds the lines `frame`'s builds printed that the run's report does not hold yet: a line every frame
// prints (a wind bake's) shows once, and one only an early frame printed is not lost.
// `r_kept` holds the lines the report has.
void KeepBuildLines(const WrittenFrame& frame, std::unordered_set<std::string>& r_kept, WriteReport& r_report) {
  for (const std::string& line : frame.buildLines) {
    if (r_kept.insert(line).second) r_report.buildLines.push_back(line);
  }
}

}  // namespace

AppError RunActions(Scene& scene) {
  host::SetActiveDocument(scene.document.get());
  for (host::RenderEngine engine : scene.engines) host::InstallEngine(engine);
  for (std::size_t i = 0; i < scene.actions.size(); ++i) {
    const SceneAction& action = scene.actions[i];
    const Activity doing("running the action " + action.where);
    const NoticeMark shownBefore = MarkNotices();
    if (action.kind == SceneAction::Kind::kCommand) {
      if (AppError e = RunCommandAction(action, *scene.document, scene.commandChanges); e.Failed()) return e;
      PrintNotices(action, CommandActionLabel(action), shownBefore);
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
    } else {
      const std::string pressed = QuotedInput(action.object->GetName()) + ", press " + action.buttonName;
      const DocumentState before(*scene.document);
      if (!host::PressButton(*action.object, action.buttonId)) {
        std::string shown;
        for (const std::string& notice : NoticesSince(shownBefore)) shown += " (" + notice + ")";
        return Fail(kExitRuntime, action.where + ": " + QuotedInput(action.object->GetName()) +
                                      " did not take the press of " + action.buttonName + shown);
      }
      const std::string changed = DocumentState(*scene.document).ChangesSince(before);
      scene.commandChanges.push_back(pressed + ": " + (changed.empty() ? "changed nothing" : changed));
      PrintNotices(action, pressed, shownBefore);
    }
  }
  return {};
}

std::string FramePath(const std::string& objPath, std::int32_t frame) {
  char number[16];
  std::snprintf(number, sizeof number, "_%04d", frame);
  fs::path path = objPath;
  path.replace_filename(fs::path(objPath).stem().string() + number + ".obj");
  return path.string();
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

  // Held for the last check of the names the files take, and on its failure until the files are gone.
  std::optional<FolderLock> checking;
  OutputFiles files;
  StatusScope status;
  std::vector<ExportedMaterial> cloneMaterials;  // colour materials of instance clones, over all frames
  // With several frames, frame N is written from a copy while frame N + 1 is built.
  std::unique_ptr<FrameWrite> writing;
  std::unordered_set<std::string> keptLines;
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
    if (report.frameCount++ == 0) report.firstPath = out.objPath;
    if (count == 1) {
      scene.document->SetTime(host::BaseTime::FromFrame(frame, scene.document->GetFps()));
      if (AppError e = WriteOnlyFrame(scene, files, mtlName, scale, jobs, out, cloneMaterials); e.Failed()) return e;
      KeepBuildLines(out, keptLines, report);
      break;
    }
    if (AppError e = EvaluateAt(scene, frame, &out.timings); e.Failed()) return e;
    UniqueObjectNames names;  // the frame's copy of the meshes takes their names along
    const std::vector<ExportedMesh> meshes = CollectMeshes(*scene.document, names);
    RecordMeshes(meshes, out, cloneMaterials);
    for (const auto& object : scene.document->Objects()) RecordSummary(*object, out);
    KeepBuildLines(out, keptLines, report);
    const Activity writingFrame("writing '" + out.objPath + "'");
    auto next = std::make_unique<FrameWrite>(meshes);
    if (AppError e = files.Open(out.objPath, next->sink); e.Failed()) return e;
    if (AppError e = finishWriting(); e.Failed()) return e;
    StartWriting(*next, out.objPath, mtlName, scale, jobs);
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
  // The images of materials the build made are known only now.
  if (AppError e = RefuseOutputsOverInputs(ImagesOf(materials), FilesInTextureFolder(mtlPath)); e.Failed()) return e;
  const TexturePlan textures = PlanTextureCopies(materials, mtlPath);
  report.missingImages = textures.missing;
  if (AppError e = StageTextureCopies(textures, files); e.Failed()) return e;
  if (AppError e = FormatMtl(materials, fs::path(objPath).filename().string(), mtl); e.Failed()) return e;
  if (AppError e = files.Stage(mtlPath, mtl); e.Failed()) return e;
  const fs::path folder = fs::path(mtlPath).parent_path();
  checking.emplace(folder.empty() ? std::string(".") : folder.string());
  if (AppError e = RefuseDerivedNamesTakenMeanwhile(objPath, files.RunToken()); e.Failed()) return e;
  checking.reset();
  return files.Commit();
}

}  // namespace vxhost
