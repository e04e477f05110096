/*
 * Builds every pack folder from the module folder, asked for anew on each call, so nothing here is
 * cached and a changed parent carries through.
 */
#include "pack_paths.h"

#include "module_state.h"

namespace sylvanset {

host::Filename PackFolder() { return host::Filename(sdk::ModuleFolder()); }

host::Filename PresetsFolder() { return PackFolder() + PACK_PRESETS_FOLDER; }

host::Filename ResourceFolder() { return PackFolder() + kPackResourceFolder; }

host::Filename TexturesFolder() { return ResourceFolder() + PACK_TEXTURES_FOLDER; }

host::Filename ThumbnailsFolder() { return ResourceFolder() + PACK_THUMBNAILS_FOLDER; }

}  // namespace sylvanset
