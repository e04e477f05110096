// What every material builder of the packs shares: the part kind, the image paths and material names of
// a pass, the host timer's stamp, and the texture tag that puts a material on a part.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/document.h"
#include "host/material.h"
#include "host/objects.h"
#include "host/render_engines.h"
#include "host/tags.h"

namespace sylvanset {

// The arguments every builder of a pack takes, in this order, so that a material command calls any
// engine's builder alike; a pack declares its builders with the function type, so none can drift from it.
using MaterialBuilderFunction = void(host::BaseObject* object, std::int32_t count, std::string imageName,
                                     std::string alphaName, std::string partName, bool weights, bool secondInput,
                                     std::string& outName);
using MaterialBuilder = MaterialBuilderFunction*;

// Makes one pass of a build in the document's open undo step; false ends the build there (the passes made
// before stay).
using PassMaker = std::function<bool(host::BaseDocument& document, std::int32_t pass, bool leaf)>;
// The frame of every builder: when the plug-in of `engine`'s row in the engine table is installed (the
// host's own materials need none; otherwise the status bar says "<engine's name> for Cinema 4D is not
// found") and the object is in a document, passes 1 to `count` of part `partName` in one undo step there.
// False when nothing was opened.
bool BuildPasses(host::BaseObject* object, host::RenderEngine engine, const std::string& partName, std::int32_t count,
                 const PassMaker& makePass);
// "leaf" and "l" name a leaf part: no time stamp in its names, the pass number in its restrictions.
bool IsLeafPart(const std::string& partName);
// The file of image `name` in the textures folder: <name>.jpg.
std::string TextureFile(const std::string& name);
// The image of pass `pass` of `count`: the image itself for one pass, <image>-<pass> for several.
std::string PassImageName(const std::string& imageName, std::int32_t count, std::int32_t pass);
// textures/<image>.jpg for one pass, textures/<image>-<pass>.jpg for several.
std::string TexturePath(const std::string& imageName, std::int32_t count, std::int32_t pass);
// textures/<alpha>.jpg, the same for every pass.
std::string AlphaPath(const std::string& alphaName);

// The image a material's bump reads: the pass's colour image (the tree pack), an image of its own (the
// shrub pack), or none (the shrub pack given no bump image).
struct BumpImage {
  enum class Source : std::uint8_t { kColourImage, kOwnImage, kNone };
  Source source = Source::kColourImage;
  std::string name;  // the own image's name, without extension

  static BumpImage ColourImage() { return {}; }
  // An own image of that name; none for an empty name.
  static BumpImage Named(const std::string& name) {
    return name.empty() ? BumpImage{Source::kNone, {}} : BumpImage{Source::kOwnImage, name};
  }
};
// textures/<bump>.jpg, the same for every pass.
std::string BumpPath(const std::string& bumpName);
// The name of pass `pass`: prefix + image, with "-" + pass when there are several passes.
std::string PassName(const std::string& prefix, const std::string& imageName, std::int32_t count, std::int32_t pass);
// The host's timer truncated toward zero to an integer, saturated to the int32 range (0 for no number).
std::int32_t TimerStamp();
// Appends "-" and the timer's stamp.
std::string WithTimeStamp(const std::string& name);
// The name of a pass's material: its PassName, stamped for a part that is no leaf part, so that it
// differs from the materials of earlier commands.
std::string MaterialName(const std::string& prefix, const std::string& imageName, std::int32_t count, std::int32_t pass,
                         bool leaf);
// The selection a pass's tag is restricted to: the part name and the pass number for a leaf part, the
// part name alone otherwise.
std::string PassRestriction(const std::string& partName, bool leaf, std::int32_t pass);
// A texture tag carrying `material` with UVW projection, restricted to `restriction`.
std::unique_ptr<host::BaseTag> MakeTextureTag(const host::BaseMaterial& material, const std::string& restriction);
// Records the new tag in the open undo step and inserts it as the object's first tag.
void InsertTag(host::BaseDocument& document, host::BaseObject& object, std::unique_ptr<host::BaseTag> tag);
// Inserts the material as the document's first (without making its name unique) and records it as new.
host::BaseMaterial* InsertMaterial(host::BaseDocument& document, std::unique_ptr<host::BaseMaterial> material);
// Records the new tag and material in the open undo step and inserts both first: the tag on the object,
// the material in the document (without making its name unique). The inserted material.
host::BaseMaterial* InsertTagAndMaterial(host::BaseDocument& document, host::BaseObject& object,
                                         std::unique_ptr<host::BaseTag> tag,
                                         std::unique_ptr<host::BaseMaterial> material);
// Lets the host and the engine take in a finished material: the host's material update (preview and
// rebuild), the update message to the material, and a refresh of the editor.
void UpdateMaterial(host::BaseMaterial& material);

}  // namespace sylvanset
