// The plug-in folder a run gives its modules: the folder its command line names, or one the host makes to
// stand for it (stand_in_folder.h). The installed program's own plug-in folder stands in the user's kept
// folder (kept_state.h), so that the packs' state is the user's and the install is never written to; where
// that folder cannot be made or written, the run says once on stderr that the packs' state is not kept and
// goes on as a --fresh-state run. A --fresh-state run loads from a scratch folder (fresh_state.h) made from
// the user's kept folder where there is one, so the presets the user saved there are at hand. Messages
// name the folder the command line names, not the one made for it.
#pragma once

#include <functional>
#include <string>

#include "app_error.h"
#include "fresh_state.h"

namespace vxhost {

class RunPluginFolder {
 public:
  // `pluginDir`: the folder the command line names; `installedPluginDir`: the installed program's own
  // plug-in folder, empty for the program of a build; `fresh`: whether the packs start from their defaults.
  // Fails only as --fresh-state does when its scratch folder cannot be made.
  AppError Make(const std::string& pluginDir, const std::string& installedPluginDir, bool fresh);
  // The folder the modules load from.
  const std::string& Path() const { return loaded_; }
  // `message` with the folders made for the run named as the folder the command line names.
  std::string InUserTerms(std::string message) const;
  // InUserTerms, as a function that outlives this object (for the console's echo).
  std::function<std::string(const std::string&)> Naming() const;

 private:
  std::string given_;
  std::string kept_;
  std::string loaded_;
  FreshPluginFolder fresh_;
};

}  // namespace vxhost
