#include "run_plugin_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "interrupt_cleanup.h"
#include "kept_state.h"

namespace vxhost {
namespace {

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}

// `message` with the scratch folder and the kept folder named as `given` (an empty name stands for none).
std::string Named(std::string message, const std::string& scratch, const std::string& kept, const std::string& given) {
  if (!scratch.empty()) message = NamedAsGiven(std::move(message), scratch, given);
  if (!kept.empty()) message = NamedAsGiven(std::move(message), kept, given);
  return message;
}

}  // namespace

AppError RunPluginFolder::Make(const std::string& pluginDir, const std::string& installedPluginDir, bool fresh) {
  given_ = pluginDir;
  loaded_ = pluginDir;
  const bool installed = !installedPluginDir.empty() && SameFolder(pluginDir, installedPluginDir);
  if (installed) {
    std::string why;
    kept_ = KeptPluginFolder(StateHome(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")), pluginDir, why);
    if (!kept_.empty()) loaded_ = kept_;
    if (kept_.empty() && !fresh) std::fprintf(stderr, "vxhost: the packs' dialog state is not kept: %s\n", why.c_str());
  }
  if (!fresh && (!installed || !kept_.empty())) return {};
  InstallInterruptCleanup();  // an interrupt from here on removes the scratch folder
  const AppError made = fresh_.Make(loaded_);
  // The installed folder is loaded as it is where not even a scratch folder can be made for it.
  if (made.Failed() && !fresh) return {};
  if (made.Failed()) return made;
  if (!fresh_.Path().empty()) loaded_ = fresh_.Path();
  return {};
}

std::string RunPluginFolder::InUserTerms(std::string message) const {
  return Named(std::move(message), fresh_.Path(), kept_, given_);
}

std::function<std::string(const std::string&)> RunPluginFolder::Naming() const {
  return [scratch = fresh_.Path(), kept = kept_, given = given_](const std::string& line) {
    return Named(line, scratch, kept, given);
  };
}

}  // namespace vxhost
