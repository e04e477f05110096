// Where a content pack keeps its files: all under the pack's own module folder.
#pragma once

#include <string>

#include "host/files.h"

namespace sylvanset {

inline constexpr const char* PACK_PRESETS_FOLDER = "Presets";
inline constexpr const char* kPackResourceFolder = "res";
inline constexpr const char* PACK_TEXTURES_FOLDER = "textures";
inline constexpr const char* PACK_THUMBNAILS_FOLDER = "thumbnails";
inline constexpr const char* PACK_ENGINE_FILE = "engine.txt";
inline constexpr const char* PACK_CREATION_FILE = "creation.txt";

// The module's own folder, remembered when the host initialised the module.
host::Filename PackFolder();
// <module>/Presets, <module>/res, <module>/res/textures and <module>/res/thumbnails.
host::Filename PresetsFolder();
host::Filename ResourceFolder();
host::Filename TexturesFolder();
host::Filename ThumbnailsFolder();

}  // namespace sylvanset
