#include "fresh_state.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "interrupt_cleanup.h"
#include "own_names.h"
#include "owned_files.h"
#include "record_file.h"
#include "stand_in_folder.h"
#include "system_io.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// A scratch folder is "vxhost-fresh-state-TOKEN", for its run's user alone; its run claims the file
// kClaimFile in it, which names the same token.
constexpr std::string_view kScratchPrefix = "vxhost-fresh-state-";
constexpr const char* kClaimFile = "vxhost-run.lock";
constexpr std::string_view kClaimPurpose = "scratch plug-in folder";
constexpr std::size_t kMaxClaimBytes = 4096;
// Whether `folder` is the scratch folder of a run that has ended: a folder (not a link) of the running
// user's, named with a token, whose claim file is the running user's, names the same token and is held by
// no one. A folder whose claim file is not there yet, or not yet written, is being made, or was made by a
// run that ended before it could claim it; neither can be told from a folder in use, so it stays.
bool IsAbandonedScratchFolder(const fs::path& folder, FileClaim& r_claim) {
  const std::string name = folder.filename().string();
  if (!name.starts_with(kScratchPrefix)) return false;
  const std::string_view token = std::string_view(name).substr(kScratchPrefix.size());
  const EntryFacts facts = InspectEntry(folder.string());
  if (!IsToken(token) || facts.kind != EntryKind::kFolder || !facts.ownedByRunningUser) return false;
  if (!r_claim.TakeAbandoned((folder / kClaimFile).string())) return false;
  const std::optional<std::string> text = r_claim.Contents(kMaxClaimBytes);
  const std::optional<RecordFile> claim = text ? ReadRecordFile(*text, kClaimPurpose, {}) : std::nullopt;
  return claim && claim->token == token;
}

// Removes the scratch folders in `temporary` whose run has ended. The claim goes before the folder itself:
// on some systems a folder holding an open file cannot be removed.
void RemoveAbandonedScratchFolders(const fs::path& temporary) {
  std::error_code ec;
  for (fs::directory_iterator it(temporary, ec), end; !ec && it != end; it.increment(ec)) {
    FileClaim ended;
    if (!IsAbandonedScratchFolder(it->path(), ended)) continue;
    const std::string folder = it->path().string();
    RemoveFolderTreeNow(folder.c_str());
    ended = FileClaim();
    RemoveFolderNow(folder.c_str());
  }
}

}  // namespace

// Allocates nothing: it also runs while the stack unwinds from an allocation failure. The claim goes
// first: on some systems a folder holding an open file cannot be removed.
FreshPluginFolder::~FreshPluginFolder() {
  if (path_.empty()) return;
  claim_ = FileClaim();
  RemoveFolderTreeNow(path_.c_str());
  ForgetScratchFolder(path_);
}

AppError FreshPluginFolder::Make(const std::string& pluginDir) {
  std::error_code ec;
  if (!fs::is_directory(pluginDir, ec)) return {};  // loading it names the missing folder
  const InterruptsHeld held;  // the scratch folder is listed for an interrupt before one can come
  const fs::path temporary = fs::temp_directory_path(ec);
  if (ec) return Fail(kExitRuntime, "--fresh-state: cannot make a scratch plug-in folder: " + ec.message());
  RemoveAbandonedScratchFolders(temporary);
  const std::string token = RandomToken();
  const fs::path scratch = temporary / (std::string(kScratchPrefix) + token);
  if (!MakePrivateFolder(scratch.string())) {
    return Fail(kExitRuntime, "--fresh-state: cannot make a scratch plug-in folder: " +
                                  std::string(std::strerror(errno)));
  }
  path_ = scratch.string();
  pluginDir_ = pluginDir;
  AddScratchFolder(scratch.string());
  const std::string claimFile = (scratch / kClaimFile).string();
  if (AppError e = claim_.Create(claimFile, claimFile); e.Failed()) return Fail(kExitRuntime, "--fresh-state: " + e.message);
  if (!claim_.Write(FormatHeader(kClaimPurpose, token))) {
    return Fail(kExitRuntime, "--fresh-state: cannot write '" + claimFile + "': " + std::strerror(errno));
  }
  fs::path failed;
  StandFor(pluginDir, scratch, failed, ec);
  if (ec) {
    return Fail(kExitRuntime, "--fresh-state: cannot make the scratch folder '" + scratch.string() +
                                  "' stand for '" + pluginDir + "': '" + failed.string() + "': " + ec.message());
  }
  return {};
}

std::string FreshPluginFolder::InUserTerms(std::string message) const {
  return path_.empty() ? message : NamedAsGiven(std::move(message), path_, pluginDir_);
}

std::string NamedAsGiven(std::string message, const std::string& scratch, const std::string& pluginDir) {
  for (std::size_t at = message.find(scratch); at != std::string::npos; at = message.find(scratch, at)) {
    message.replace(at, scratch.size(), pluginDir);
    at += pluginDir.size();
  }
  return message;
}

}  // namespace vxhost
