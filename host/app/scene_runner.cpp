#include "scene_runner.h"

#include <cstdio>
#include <filesystem>

#include "command_actions.h"
#include "host/button_press.h"
#include "host/status_bar.h"
#include "host/undo.h"
#include "obj_writer.h"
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
  explicit StatusScope(const std::string& text) { host::SetStatusText(text); }
  ~StatusScope() { host::ClearStatus(); }
  StatusScope(const StatusScope&) = delete;
  StatusScope& operator=(const StatusScope&) = delete;
};

}  // namespace

AppError RunActions(Scene& scene) {
  host::SetActiveDocument(scene.document.get());
  for (const SceneAction& action : scene.actions) {
    if (action.kind == SceneAction::Kind::kCommand) {
      if (AppError e = RunCommandAction(action); e.Failed()) return e;
    } else if (action.kind == SceneAction::Kind::kEvaluate) {
      if (AppError e = EvaluateAt(scene, action.frame, nullptr); e.Failed()) return e;
    } else if (action.kind == SceneAction::Kind::kUndo) {
      for (std::int32_t step = 0; step < action.undoSteps; ++step) {
        if (!host::DoUndo(*scene.document)) {
          return Fail(kExitRuntime, "undo: only " + std::to_string(step) + " of " + std::to_string(action.undoSteps) +
                                        " steps could be undone");
        }
      }
    } else if (!host::PressButton(*action.object, action.buttonId)) {
      return Fail(kExitRuntime, "'" + action.object->GetName() + "' did not take the press of " + action.buttonName);
    }
  }
  return {};
}

AppError WriteFrames(Scene& scene, const std::string& objPath, std::vector<WrittenFrame>& written) {
  const fs::path obj(objPath);
  if (obj.filename().empty() || obj.extension() != ".obj") {
    return Fail(kExitOutput, "the output '" + objPath + "' must name a file ending in .obj");
  }
  fs::path mtl = obj;
  mtl.replace_extension(".mtl");
  const std::int32_t current = scene.document->GetTime().GetFrame(scene.document->GetFps());
  const FrameRange range = scene.outputFrames.value_or(FrameRange{current, current});
  const std::int64_t count = std::int64_t{range.last} - range.first + 1;

  OutputFiles files;
  StatusScope status("Writing frames");
  for (std::int32_t frame = range.first;; ++frame) {
    WrittenFrame out;
    out.frame = frame;
    out.objPath = scene.outputFrames ? FramePath(obj, frame) : objPath;
    if (AppError e = EvaluateAt(scene, frame, &out.timings); e.Failed()) return e;
    out.meshes = CollectMeshes(*scene.document);
    if (AppError e = files.Stage(out.objPath, FormatObj(out.meshes, mtl.filename().string())); e.Failed()) return e;
    written.push_back(std::move(out));
    if (count > 1) host::SetStatusPercentage(static_cast<int>(100 * (std::int64_t{frame} - range.first + 1) / count));
    if (frame == range.last) break;
  }
  if (AppError e = files.Stage(mtl.string(), FormatMtl(CollectMaterials(*scene.document))); e.Failed()) return e;
  return files.Commit();
}

}  // namespace vxhost
