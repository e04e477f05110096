#include "fresh_state.h"

#include <system_error>
#include <utility>

#include "interrupt_cleanup.h"
#include "system_io.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

constexpr const char* kScratchPrefix = "vxhost-fresh-state-";
// The file of a scratch folder its run claims; made under another name and renamed once claimed, so that
// a run looking for abandoned folders never finds it unclaimed while its run starts.
constexpr const char* kClaimFile = "vxhost-run.lock";
constexpr const char* kClaimFileMaking = "vxhost-run.lock.new";
constexpr const char* kPresetsFolder = "Presets";
constexpr const char* kStateFiles[] = {"engine.txt", "creation.txt"};

// `link` stands for `target`: a symbolic link, or a copy where the system makes none.
void LinkOrCopy(const fs::path& target, const fs::path& link, std::error_code& ec) {
  const fs::path absolute = fs::absolute(target, ec);
  if (ec) return;
  if (fs::is_directory(absolute, ec)) {
    fs::create_directory_symlink(absolute, link, ec);
    if (ec) fs::copy(absolute, link, fs::copy_options::recursive, ec);
  } else {
    fs::create_symlink(absolute, link, ec);
    if (ec) fs::copy_file(absolute, link, ec);
  }
}

// Every entry of `from` stands in `to`; a "Presets" folder gets a folder of its own whose entries, but
// the state files, stand in it.
void LinkEntries(const fs::path& from, const fs::path& to, std::error_code& ec) {
  for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
    const fs::path target = to / entry.path().filename();
    if (entry.path().filename() == kPresetsFolder && entry.is_directory(ec)) {
      fs::create_directory(target, ec);
      if (ec) return;
      for (const fs::directory_entry& preset : fs::directory_iterator(entry.path(), ec)) {
        if (IsPackStateFile(preset.path())) continue;
        LinkOrCopy(preset.path(), target / preset.path().filename(), ec);
        if (ec) return;
      }
    } else {
      LinkOrCopy(entry.path(), target, ec);
    }
    if (ec) return;
  }
}

// Removes the scratch folders in `temporary` whose run has ended: their claim file is there and no one
// holds it. A folder without one is still being made, or was made by a run that ended before it could
// claim it; neither can be told from a folder in use, so it stays.
void RemoveAbandonedScratchFolders(const fs::path& temporary) {
  std::error_code ec;
  for (fs::directory_iterator it(temporary, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& folder = it->path();
    std::error_code kind;
    if (!folder.filename().string().starts_with(kScratchPrefix) || !it->is_directory(kind) || it->is_symlink(kind)) {
      continue;
    }
    FileClaim ended;
    if (ended.TakeAbandoned((folder / kClaimFile).string())) RemoveFolderTreeNow(folder.string().c_str());
  }
}

// Makes a scratch folder of a name no other run uses: "vxhost-fresh-state-PID", or with "-2", "-3", ...
// after it where a run of that process id in another namespace has one.
fs::path MakeScratchFolder(const fs::path& temporary, std::error_code& ec) {
  const std::string base = kScratchPrefix + std::to_string(ProcessId());
  for (int n = 1;; ++n) {
    const fs::path folder = temporary / (n == 1 ? base : base + "-" + std::to_string(n));
    if (fs::create_directory(folder, ec)) return folder;
    if (ec || n == 1000) return {};
  }
}

}  // namespace

bool IsPackStateFile(const fs::path& file) {
  for (const char* name : kStateFiles) {
    if (file.filename() == name) return true;
  }
  return false;
}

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
  fs::path scratch;
  if (!ec) {
    RemoveAbandonedScratchFolders(temporary);
    scratch = MakeScratchFolder(temporary, ec);
  }
  if (scratch.empty()) {
    return Fail(kExitRuntime, "--fresh-state: cannot make a scratch plug-in folder: " +
                                  (ec ? ec.message() : std::string("every name is taken")));
  }
  path_ = scratch.string();
  pluginDir_ = pluginDir;
  AddScratchFolder(scratch.string());
  const std::string making = (scratch / kClaimFileMaking).string();
  if (AppError e = claim_.Take(making, making); e.Failed()) return Fail(kExitRuntime, "--fresh-state: " + e.message);
  fs::rename(making, scratch / kClaimFile, ec);
  if (ec) {
    return Fail(kExitRuntime,
                "--fresh-state: cannot claim the scratch folder '" + scratch.string() + "': " + ec.message());
  }
  for (const fs::directory_entry& module : fs::directory_iterator(pluginDir, ec)) {
    const fs::path target = scratch / module.path().filename();
    if (module.is_directory(ec)) {
      fs::create_directory(target, ec);
      if (!ec) LinkEntries(module.path(), target, ec);
    } else {
      LinkOrCopy(module.path(), target, ec);
    }
    if (ec) {
      return Fail(kExitRuntime, "--fresh-state: cannot link '" + module.path().string() +
                                    "' into the scratch folder '" + scratch.string() + "': " + ec.message());
    }
  }
  if (ec) {
    return Fail(kExitRuntime, "--fresh-state: cannot read the plug-in folder '" + pluginDir + "': " + ec.message());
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
