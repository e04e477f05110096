// Where a scene may save. A scene comes from whoever wrote it, and its commands save files (a pack's
// user presets) where it says: before anything is built, a save is refused (exit 2) when it is a file
// the run reads or one of the run's own outputs, by what file each is and not by its spelling (a link,
// "..", another name of a hard link), and when it leaves the scene's folder (an absolute path, ".."
// above the folder, a link on the way that leads out of it) for anywhere but the folder the user names
// with --saves-in, which is the user's own word.
#pragma once

#include <string>
#include <vector>

#include "app_error.h"
#include "scene.h"

namespace vxhost {

// Whether `a` and `b` name one file: the same file by identity, or, for a file not there yet, the same
// place once links and ".." on the way are resolved.
bool NameOneFile(const std::string& a, const std::string& b);

// Exit 2 naming the save and what it would write over, or how it leaves the scene's folder. `outputs`
// are the files of the run (FilesTheRunWrites), `textureFolder` the folder beside the MTL, nothing in
// which a save may be; `savesFolder` is the folder --saves-in names, or empty.
AppError RefuseUnsafeSaves(const std::vector<SaveDestination>& saves, const std::vector<SceneInput>& inputs,
                           const std::vector<std::string>& outputs, const std::string& textureFolder,
                           const std::string& savesFolder);

}  // namespace vxhost
