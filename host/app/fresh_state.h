// --fresh-state: the content packs keep their dialog state (the last render engine, the creation mode) in
// files of their plug-in folder, as they do in the host, so a run starts from what the run before left.
// A fresh plug-in folder is a scratch folder that links every module's files but those state files, so the
// packs start from their defaults and what they write goes to the scratch folder, which goes at the end,
// also when the run is interrupted or fails. The scratch folder's name carries a random token, and only
// the run's user may enter it; the run claims a file in it that names the token while it lives
// (file_claim.h): a run that makes a scratch folder first removes those of its user whose claim no one
// holds, which runs ended by a kill left, and no other folder.
#pragma once

#include <filesystem>
#include <string>

#include "app_error.h"
#include "file_claim.h"
#include "stand_in_folder.h"

namespace vxhost {

class FreshPluginFolder {
 public:
  FreshPluginFolder() = default;
  ~FreshPluginFolder();
  FreshPluginFolder(const FreshPluginFolder&) = delete;
  FreshPluginFolder& operator=(const FreshPluginFolder&) = delete;

  // Makes the scratch folder from `pluginDir`; exit 6 naming what could not be made. Nothing is made when
  // `pluginDir` is not a folder (Path() stays empty), so that loading it names it as it does without.
  AppError Make(const std::string& pluginDir);
  const std::string& Path() const { return path_; }
  // `message` with the scratch folder named as the user's plug-in folder, which the user knows and which
  // is there when the message is read.
  std::string InUserTerms(std::string message) const;

 private:
  std::string path_;
  std::string pluginDir_;
  FileClaim claim_;
};

// `message` with every `scratch` in it replaced by `pluginDir`.
std::string NamedAsGiven(std::string message, const std::string& scratch, const std::string& pluginDir);

}  // namespace vxhost
