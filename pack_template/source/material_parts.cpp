/*
 * Holds the frame and the pieces from which the material builders are made. BuildPasses checks the
 * engine, opens an undo step, calls the builder's function once per pass and closes the step.
 * Within a pass the builder takes its paths, names and selection restriction from the helpers
 * here, then inserts the tag and material, which record themselves in the open step. The insert
 * functions therefore belong between StartUndo and EndUndo.
 */
#include "material_parts.h"

#include <cmath>
#include <limits>

#include "host/events.h"
#include "host/messages.h"
#include "host/registry.h"
#include "host/status_bar.h"
#include "host/texture_tag.h"
#include "host/timer.h"
#include "host/undo.h"
#include "pack_paths.h"

namespace sylvanset {
namespace {

// Added by TextureFile alone, so image, alpha and bump names are passed without an extension.
constexpr const char* kImageExtension = ".jpg";

// textures/<name>.jpg.
std::string ImagePath(const std::string& name) { return (TexturesFolder() + TextureFile(name)).GetString(); }

// The plug-in of the engine's row installed, the object in a document, and an undo step opened there:
// the document, or nullptr (nothing opened).
host::BaseDocument* StartMaterialBuild(host::BaseObject* object, host::RenderEngine engine) {
  const host::RenderEngineRecord& record = host::EngineRecord(engine);
  if (record.plugin != 0 && host::FindPlugin(record.plugin, host::HOST_PLUGIN_TYPE_ANY) == nullptr) {
    host::SetStatusText(std::string(record.name) + " for Cinema 4D is not found");
    return nullptr;
  }
  host::BaseDocument* document = object != nullptr ? object->GetDocument() : nullptr;
  // Opened last, after everything that can fail, so a nullptr result leaves no undo step for the
  // caller to close.
  if (document != nullptr) host::StartUndo(*document);
  return document;
}

}  // namespace

bool BuildPasses(host::BaseObject* object, host::RenderEngine engine, const std::string& partName, std::int32_t count,
                 const PassMaker& makePass) {
  host::BaseDocument* document = StartMaterialBuild(object, engine);
  if (document == nullptr) return false;
  const bool leaf = IsLeafPart(partName);
  // Passes count from 1, and the numbers in file names, material names and restrictions follow. A
  // count of 0 makes nothing but still returns true.
  for (std::int32_t pass = 1; pass <= count; ++pass) {
    // Leaves the loop instead of returning, so that EndUndo still closes the step.
    if (!makePass(*document, pass, leaf)) break;
  }
  host::EndUndo(*document);
  return true;
}

std::string TextureFile(const std::string& name) { return name + kImageExtension; }

// The number appears only when there are several passes: "bark" with count 3 and pass 2 gives
// "bark-2", with count 1 it stays "bark".
std::string PassImageName(const std::string& imageName, std::int32_t count, std::int32_t pass) {
  return count > 1 ? imageName + "-" + std::to_string(pass) : imageName;
}

// Accepts two exact, case-sensitive spellings; any other part gets time-stamped material names and
// an unnumbered restriction.
bool IsLeafPart(const std::string& partName) { return partName == "leaf" || partName == "l"; }

std::string TexturePath(const std::string& imageName, std::int32_t count, std::int32_t pass) {
  return ImagePath(PassImageName(imageName, count, pass));
}

std::string AlphaPath(const std::string& alphaName) { return ImagePath(alphaName); }

std::string BumpPath(const std::string& bumpName) { return ImagePath(bumpName); }

std::string PassName(const std::string& prefix, const std::string& imageName, std::int32_t count, std::int32_t pass) {
  return prefix + imageName + (count > 1 ? "-" + std::to_string(pass) : std::string());
}

std::int32_t TimerStamp() {
  const double t = std::trunc(host::GetTimer());
  // NaN has to be caught before the clamp, since fmax and fmin would ignore it and return the
  // lower limit.
  if (std::isnan(t)) return 0;
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  // Converting a double outside the integer's range is undefined, hence the clamp: 12345.9 was
  // truncated to 12345, while 3000000000 becomes 2147483647.
  return static_cast<std::int32_t>(std::fmin(std::fmax(t, kLow), kHigh));
}

std::string WithTimeStamp(const std::string& name) { return name + "-" + std::to_string(TimerStamp()); }

std::string MaterialName(const std::string& prefix, const std::string& imageName, std::int32_t count, std::int32_t pass,
                         bool leaf) {
  const std::string name = PassName(prefix, imageName, count, pass);
  // A leaf material gets the same name on every build, such as "COR-leaf-2"; for other parts the
  // name varies with the timer.
  return leaf ? name : WithTimeStamp(name);
}

std::string PassRestriction(const std::string& partName, bool leaf, std::int32_t pass) {
  // Each leaf pass targets its own selection, so "leaf" with pass 2 gives "leaf2". Other parts use
  // one name for all passes: "trunk" stays "trunk".
  return leaf ? partName + std::to_string(pass) : partName;
}

std::unique_ptr<host::BaseTag> MakeTextureTag(const host::BaseMaterial& material, const std::string& restriction) {
  auto tag = std::make_unique<host::BaseTag>(host::HOST_TEXTURE_TAG);
  tag->Data().SetLink(host::HOST_TEXTURE_MATERIAL, material.AsLink());
  tag->Data().SetInt32(host::HOST_TEXTURE_PROJECTION, host::HOST_PROJECTION_UVW);
  tag->Data().SetString(host::HOST_TEXTURE_RESTRICTION, restriction);
  return tag;
}

void InsertTag(host::BaseDocument& document, host::BaseObject& object, std::unique_ptr<host::BaseTag> tag) {
  // Recorded before the insertion because the serial is read through `tag`, which the move on the
  // next line empties.
  host::AddUndoElement(document, host::HOST_UNDO_NEW, tag->Serial());
  object.InsertTag(std::move(tag));
}

host::BaseMaterial* InsertMaterial(host::BaseDocument& document, std::unique_ptr<host::BaseMaterial> material) {
  host::BaseMaterial* inserted = document.InsertMaterial(std::move(material));
  // Here the insertion comes first, and the serial is read through the returned pointer because
  // `material` has been moved from.
  host::AddUndoElement(document, host::HOST_UNDO_NEW, inserted->Serial());
  return inserted;
}

host::BaseMaterial* InsertTagAndMaterial(host::BaseDocument& document, host::BaseObject& object,
                                         std::unique_ptr<host::BaseTag> tag,
                                         std::unique_ptr<host::BaseMaterial> material) {
  // `tag` must already hold its link to the material, since nothing here connects the two.
  InsertTag(document, object, std::move(tag));
  return InsertMaterial(document, std::move(material));
}

void UpdateMaterial(host::BaseMaterial& material) {
  material.Update(true, true);
  material.Message(host::HOST_MSG_UPDATE);
  // Posts its own event, so a builder that updates each material posts one per pass besides any at
  // its end.
  host::PostUpdateEvent();
}

}  // namespace sylvanset
