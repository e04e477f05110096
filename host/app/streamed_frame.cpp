#include "streamed_frame.h"

#include <algorithm>
#include <optional>

#include "activity.h"
#include "host/evaluation.h"
#include "object_links.h"
#include "summary_table.h"

namespace vxhost {
namespace {

// When each top-level object can be written and when it can go: object i is written once the objects up
// to needs[i] are built (itself and every object it names), and it goes once the objects up to
// lastUser[i] are written (itself and every object that names it; every object for those the document
// names, which any build may read).
class WriteOrder {
 public:
  WriteOrder(const host::BaseDocument& document, const std::vector<host::BaseObject*>& objects)
      : needs_(objects.size()), dropAfter_(objects.size()) {
    const std::vector<std::vector<std::size_t>> named = NamedTopLevelObjects(document, objects);
    std::vector<std::size_t> lastUser(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
      needs_[i] = named[i].empty() ? i : std::max(i, named[i].back());
      lastUser[i] = std::max(lastUser[i], i);
      for (const std::size_t j : named[i]) lastUser[j] = std::max(lastUser[j], i);
    }
    for (const std::size_t j : TopLevelObjectsTheDocumentNames(document, objects)) lastUser[j] = objects.size() - 1;
    for (std::size_t j = 0; j < objects.size(); ++j) dropAfter_[lastUser[j]].push_back(j);
  }

  bool Writable(std::size_t object, std::size_t built) const { return needs_[object] < built; }
  // The objects that may go once `object` (and every object before it) is written.
  const std::vector<std::size_t>& DropAfter(std::size_t object) const { return dropAfter_[object]; }

 private:
  std::vector<std::size_t> needs_;
  std::vector<std::vector<std::size_t>> dropAfter_;
};

}  // namespace

void RecordMeshes(const std::vector<ExportedMesh>& meshes, WrittenFrame& frame,
                  std::vector<ExportedMaterial>& cloneMaterials) {
  for (const ExportedMesh& mesh : meshes) {
    frame.meshes.push_back(
        {mesh.source, mesh.PointCount(), mesh.PolygonCount(), static_cast<std::int64_t>(mesh.selections.size())});
  }
  for (ExportedMaterial& m : CloneColourMaterials(meshes)) {
    if (std::none_of(cloneMaterials.begin(), cloneMaterials.end(),
                     [&m](const ExportedMaterial& listed) { return listed.name == m.name; })) {
      cloneMaterials.push_back(std::move(m));
    }
  }
}

AppError WriteFrameObjectByObject(Scene& scene, ObjStream& obj, WrittenFrame& frame,
                                  std::vector<ExportedMaterial>& cloneMaterials) {
  host::BaseDocument& document = *scene.document;
  std::optional<WriteOrder> order;
  std::size_t written = 0;
  UniqueObjectNames namesInFile;  // the objects' names so far, which later runs' names must not repeat
  // The shapes of the meshes of each object built on another thread (ahead of its turn, or in it while
  // objects build ahead), made on the thread that built it: laying out a mesh's text then costs the
  // writing thread little. Each is written by its builder before the object
  // is handed on, and read here after.
  std::vector<std::vector<MeshShape>> shapesAhead;
  // Where objects build ahead, an object's text is left to the threads while the next one, built ahead,
  // is handed on and its text queued behind, so that they never wait for the writing; the objects it lets
  // go of wait for that. An object built in its turn waits for the text before it: it may read the objects
  // written, and what the run holds while it builds stays what it was.
  const bool overlapped = host::EvaluationThreads() > 1 && host::EvaluationMemoryBudget() > 0;
  std::vector<host::BaseObject*> goOnceWritten;
  const auto letGo = [&document, &goOnceWritten] {
    for (host::BaseObject* object : goOnceWritten) document.RemoveObject(object);
    goOnceWritten.clear();
  };
  const auto finishOverlapped = [&] {
    const AppError e = obj.Finish();
    letGo();
    return e;
  };
  AppError failure;
  const auto writeWhatIsReady = [&](const std::vector<host::BaseObject*>& objects, std::size_t built) -> AppError {
    const std::size_t count = objects.size();
    for (; written < count && order->Writable(written, built); ++written) {
      const host::BaseObject& object = *objects[written];
      {
        const Activity writing("writing '" + frame.objPath + "'");
        std::vector<ExportedMesh> meshes = CollectMeshes(document, object, namesInFile);
        RecordMeshes(meshes, frame, cloneMaterials);
        const auto percent = [count](std::size_t done) { return static_cast<int>(100 * done / count); };
        std::vector<MeshShape> shapes = std::move(shapesAhead[written]);
        if (shapes.size() != meshes.size()) shapes.clear();
        const AppError e = overlapped
                               ? obj.WriteOverlapped(std::move(meshes), percent(written), percent(written + 1), shapes)
                               : obj.Write(meshes, percent(written), percent(written + 1), shapes);
        if (e.Failed()) return e;
        RecordSummary(object, frame);
      }
      // Written now: every object before this one, and this one too unless its text is left to the threads.
      letGo();
      for (const std::size_t j : order->DropAfter(written)) goOnceWritten.push_back(objects[j]);
      if (!overlapped) letGo();
    }
    return {};
  };
  // The order is read before any object builds: objects building ahead may change their own data.
  const bool evaluated = host::EvaluateDocumentObjectByObject(
      document, &frame.timings,
      [&](const std::vector<host::BaseObject*>& objects, std::size_t index) {
        failure = writeWhatIsReady(objects, index + 1);
        return !failure.Failed();
      },
      [&](const std::vector<host::BaseObject*>& objects) {
        order.emplace(document, objects);
        shapesAhead.resize(objects.size());
      },
      [&](const host::BaseObject& object, std::size_t index) {
        UniqueObjectNames names;  // the shapes do not depend on the names, which are made in turn
        shapesAhead[index] = MeshShapes(CollectMeshes(document, object, names));
      },
      overlapped ? host::ObjectInTurn([&](std::size_t) {
        failure = finishOverlapped();
        return !failure.Failed();
      })
                 : host::ObjectInTurn());
  if (!evaluated) {
    const std::int32_t at = document.GetTime().GetFrame(document.GetFps());
    return Fail(kExitRuntime, "the document could not be evaluated at frame " + std::to_string(at));
  }
  if (failure.Failed()) return failure;
  // A document without objects writes the file's header alone.
  if (written == 0) return obj.Write({});
  return finishOverlapped();
}

}  // namespace vxhost
