// The MTL and the texture folder of an output take their names from the OBJ's stem made safe for OBJ
// (MtlPathFor, TextureFolderFor), and two OBJs can share a safe stem ("a b.obj" and "a_b.obj" both make
// "a_b.mtl" and "a_b_textures"). The MTL's first line names the OBJ it was written for (its file name,
// beside it), so a run knows whose they are: the OBJ it names, when these are that OBJ's own derived
// names; an MTL without the line (written before it was added) and a texture folder without an MTL are
// the plain-named OBJ's ("a_b.obj"). They belong to another output only while that OBJ (its file, or a
// frame of it) is beside them, or while a live run holds such an MTL there (staged for its commit); an
// output whose MTL or texture folder would be another output's is refused, naming both.
#pragma once

#include <string>

#include "app_error.h"

namespace vxhost {

// The MTL's first line ("# written by vxhost for NAME\n") for the OBJ whose file name is `objFileName`;
// a backslash and each control character in the name are written \\ and \xHH.
std::string MtlFirstLine(const std::string& objFileName);

// The other output beside `objPath` (its OBJ's path) whose MTL and texture folder are the ones `objPath`
// would write; empty when they are not there, are `objPath`'s own, or their OBJ is gone.
std::string OtherOwnerOfDerivedNames(const std::string& objPath);

// Exit 2 naming both outputs when another output's are there: checked before anything is built.
AppError RefuseDerivedNamesOfAnother(const std::string& objPath);
// Exit 5 naming both when another run has written them since this run's first check, or is writing them
// (its MTL for another OBJ is staged there, named in the journal of a run other than `ownRunToken`'s that
// lives): checked just before the commit, with the MTL staged, under the lock of the folder
// (folder_lock.h). Of two runs at once the one that checks second fails, so that neither leaves its OBJ
// beside the other's MTL.
AppError RefuseDerivedNamesTakenMeanwhile(const std::string& objPath, const std::string& ownRunToken);

}  // namespace vxhost
