#include "streamed_frame.h"

#include <algorithm>
#include <optional>

#include "activity.h"
#include "host/evaluation.h"
#include "object_links.h"

namespace vxhost {
namespace {

void DropOutputs(host::BaseObject& object) {
  for (const auto& child : object.Children()) DropOutputs(*child);
  if (host::IsGenerator(object)) object.SetCache(nullptr);
}

// When each top-level object can be written and when its output can go: object i is written once the
// objects up to needs[i] are built (itself and every object it names), and its output goes once the
// objects up to lastUser[i] are written (itself and every object that names it).
class WriteOrder {
 public:
  explicit WriteOrder(const std::vector<std::vector<std::size_t>>& named)
      : needs_(named.size()), dropAfter_(named.size()) {
    std::vector<std::size_t> lastUser(named.size());
    for (std::size_t i = 0; i < named.size(); ++i) {
      needs_[i] = named[i].empty() ? i : std::max(i, named[i].back());
      lastUser[i] = std::max(lastUser[i], i);
      for (const std::size_t j : named[i]) lastUser[j] = std::max(lastUser[j], i);
    }
    for (std::size_t j = 0; j < named.size(); ++j) dropAfter_[lastUser[j]].push_back(j);
  }

  bool Writable(std::size_t object, std::size_t built) const { return needs_[object] < built; }
  // The objects whose outputs may go once `object` (and every object before it) is written.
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

void RecordGeneratorsWithoutOutput(const host::BaseObject& object, WrittenFrame& frame) {
  if (host::IsGenerator(object) && object.GetCache() == nullptr) frame.withoutOutput.push_back(&object);
  for (const auto& child : object.Children()) RecordGeneratorsWithoutOutput(*child, frame);
}

AppError WriteFrameObjectByObject(Scene& scene, ObjStream& obj, bool letGoOfOutputs, WrittenFrame& frame,
                                  std::vector<ExportedMaterial>& cloneMaterials) {
  host::BaseDocument& document = *scene.document;
  std::optional<WriteOrder> order;
  std::size_t written = 0;
  AppError failure;
  const auto writeWhatIsReady = [&](const std::vector<host::BaseObject*>& objects, std::size_t built) -> AppError {
    const std::size_t count = objects.size();
    for (; written < count && order->Writable(written, built); ++written) {
      const host::BaseObject& object = *objects[written];
      {
        const Activity writing("writing '" + frame.objPath + "'");
        const std::vector<ExportedMesh> meshes = CollectMeshes(document, object);
        RecordMeshes(meshes, frame, cloneMaterials);
        RecordGeneratorsWithoutOutput(object, frame);
        const auto percent = [count](std::size_t done) { return static_cast<int>(100 * done / count); };
        if (AppError e = obj.Write(meshes, percent(written), percent(written + 1)); e.Failed()) return e;
      }
      if (!letGoOfOutputs) continue;
      for (const std::size_t j : order->DropAfter(written)) DropOutputs(*objects[j]);
    }
    return {};
  };
  const bool evaluated = host::EvaluateDocumentObjectByObject(
      document, &frame.timings, [&](const std::vector<host::BaseObject*>& objects, std::size_t index) {
        if (!order) order.emplace(NamedTopLevelObjects(document, objects));
        failure = writeWhatIsReady(objects, index + 1);
        return !failure.Failed();
      });
  if (!evaluated) {
    const std::int32_t at = document.GetTime().GetFrame(document.GetFps());
    return Fail(kExitRuntime, "the document could not be evaluated at frame " + std::to_string(at));
  }
  if (failure.Failed()) return failure;
  // A document without objects writes the file's header alone.
  return written == 0 ? obj.Write({}) : AppError{};
}

}  // namespace vxhost
