// Fuzz target: any bytes as a scene, run the way the program runs one: loaded with the real modules, its
// actions performed (buttons, evaluations, undo, pack commands), its first and last output frames
// evaluated and formatted as OBJ and MTL text in memory. Never a crash, a hang or unbounded memory, and a
// failure always says what failed. Nothing is written outside the target's own folder: a scene whose
// file dialog would answer with a path elsewhere is left out.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_host_state.h"
#include "host/evaluation.h"
#include "host/modules.h"
#include "host/timer.h"
#include "material_export.h"
#include "mesh_export.h"
#include "obj_writer.h"
#include "scene_loader.h"
#include "scene_runner.h"
#include "text_chunk.h"

namespace {

namespace fs = std::filesystem;

struct Setup {
  Setup() {
    host::SetConsoleEcho(false);
    modules.LoadFolder(VX_PLUGIN_DIR);
  }
  host::ModuleSet modules;
  vxfuzz::ScratchFolder folder;
};

// True when every file the scene's dialogs answer with lies directly in `folder`.
bool DialogFilesStayIn(const vxhost::Scene& scene, const std::string& folder) {
  for (const vxhost::SceneAction& action : scene.actions) {
    if (action.dialogFile && fs::path(*action.dialogFile).lexically_normal().parent_path() != fs::path(folder)) {
      return false;
    }
  }
  return true;
}

void Check(const vxhost::AppError& e) {
  if (e.Failed() && e.message.empty()) __builtin_trap();  // a failure must say what failed
}

// Evaluates `frame` and formats what it gives as the program's files would hold it.
vxhost::AppError FormatFrame(vxhost::Scene& scene, std::int32_t frame) {
  host::BaseDocument& document = *scene.document;
  document.SetTime(host::BaseTime::FromFrame(frame, document.GetFps()));
  if (!host::EvaluateDocument(document)) return vxhost::Fail(vxhost::kExitRuntime, "the document was not evaluated");
  vxhost::UniqueObjectNames names;
  const std::vector<vxhost::ExportedMesh> meshes = vxhost::CollectMeshes(document, names);
  const vxhost::ObjText obj(meshes, "fuzz.mtl");
  for (std::size_t i = 0; i < obj.PieceCount(); ++i) {
    vxhost::TextChunk piece;
    if (vxhost::AppError e = obj.FormatPiece(i, piece); e.Failed()) return e;
  }
  std::string mtl;
  return vxhost::FormatMtl(vxhost::CollectMaterials(document), "fuzz.obj", mtl);
}

void Run(const std::string& text, const Setup& setup) {
  vxhost::Scene scene;
  if (vxhost::AppError e = vxhost::LoadSceneText(text, "fuzz.json", setup.folder.Path(), scene); e.Failed()) {
    return Check(e);
  }
  if (!DialogFilesStayIn(scene, setup.folder.Path())) return;
  host::UseSteppingTimer(scene.timer.start, scene.timer.step);
  if (vxhost::AppError e = vxhost::RunActions(scene); e.Failed()) return Check(e);
  const std::int32_t current = scene.document->GetTime().GetFrame(scene.document->GetFps());
  const vxhost::FrameRange range = scene.outputFrames.value_or(vxhost::FrameRange{current, current});
  Check(FormatFrame(scene, range.first));
  if (range.last != range.first) Check(FormatFrame(scene, range.last));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setup setup;
  Run(std::string(reinterpret_cast<const char*>(data), size), setup);
  vxfuzz::ForgetHostRecords();
  return 0;
}
