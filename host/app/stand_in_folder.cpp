#include "stand_in_folder.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPresetsFolder = "Presets";
constexpr const char* kStateFiles[] = {"engine.txt", "creation.txt"};

// What a folder of the stand-in is, which tells what in it is its own.
enum class Role { kPluginFolder, kModuleFolder, kPresetsFolder };

// Whether the folder `name` found in a folder of role `in` is the stand-in's own (and then `r_role` its
// role) rather than a link.
bool IsOwnFolder(Role in, const fs::path& name, Role& r_role) {
  switch (in) {
    case Role::kPluginFolder: r_role = Role::kModuleFolder; return true;
    case Role::kModuleFolder: r_role = Role::kPresetsFolder; return name == kPresetsFolder;
    case Role::kPresetsFolder: r_role = Role::kPresetsFolder; return true;
  }
  return false;
}

// Whether `link` is a link naming `target`.
bool LinksTo(const fs::path& link, const fs::path& target) {
  std::error_code ec;
  return fs::read_symlink(link, ec) == target && !ec;
}

// `link` stands for `target`: a symbolic link, or a copy where the system makes none. A link to another
// file is replaced; anything else at `link` is the stand-in's own and stays.
void Link(const fs::path& target, const fs::path& link, std::error_code& ec) {
  const fs::path absolute = fs::absolute(target, ec);
  if (ec) return;
  const fs::file_status here = fs::symlink_status(link, ec);
  ec.clear();
  if (fs::is_symlink(here)) {
    if (LinksTo(link, absolute)) return;
    fs::remove(link, ec);
    if (ec) return;
  } else if (fs::exists(here)) {
    return;
  }
  std::error_code unknown;  // a target that cannot be looked at is linked as a file, and the link tells
  const bool folder = fs::is_directory(absolute, unknown);
  if (folder) {
    fs::create_directory_symlink(absolute, link, ec);
  } else {
    fs::create_symlink(absolute, link, ec);
  }
  // Another run making the same stand-in at the same time may have made it first.
  if (ec == std::errc::file_exists && LinksTo(link, absolute)) ec.clear();
  if (!ec || ec == std::errc::file_exists) return;
  ec.clear();
  if (folder) {
    fs::copy(absolute, link, fs::copy_options::recursive, ec);
  } else {
    fs::copy_file(absolute, link, ec);
  }
}

// Removes the links of `standIn` whose names `pluginDir` no longer has.
void RemoveStaleLinks(const fs::path& pluginDir, const fs::path& standIn, fs::path& r_failed, std::error_code& ec) {
  for (const fs::directory_entry& entry : fs::directory_iterator(standIn, ec)) {
    std::error_code absent;
    if (!entry.is_symlink(absent) || fs::exists(fs::symlink_status(pluginDir / entry.path().filename(), absent))) {
      continue;
    }
    fs::remove(entry.path(), ec);
    if (ec) {
      r_failed = entry.path();
      return;
    }
  }
  if (ec) r_failed = standIn;
}

void StandFor(Role role, const fs::path& pluginDir, const fs::path& standIn, fs::path& r_failed, std::error_code& ec) {
  for (const fs::directory_entry& entry : fs::directory_iterator(pluginDir, ec)) {
    const fs::path name = entry.path().filename();
    const fs::path target = standIn / name;
    Role inner = role;
    std::error_code unknown;
    if (entry.is_directory(unknown) && IsOwnFolder(role, name, inner)) {
      fs::create_directory(target, ec);
      if (!ec) StandFor(inner, entry.path(), target, r_failed, ec);
      if (ec) return;
    } else if (role != Role::kPresetsFolder || !IsPackStateFile(name)) {
      Link(entry.path(), target, ec);
    }
    if (ec) {
      if (r_failed.empty()) r_failed = target;
      return;
    }
  }
  if (ec) {
    r_failed = pluginDir;
    return;
  }
  RemoveStaleLinks(pluginDir, standIn, r_failed, ec);
}

}  // namespace

void StandFor(const fs::path& pluginDir, const fs::path& standIn, fs::path& r_failed, std::error_code& ec) {
  StandFor(Role::kPluginFolder, pluginDir, standIn, r_failed, ec);
}

bool IsPackStateFile(const fs::path& file) {
  for (const char* name : kStateFiles) {
    if (file.filename() == name) return true;
  }
  return false;
}

}  // namespace vxhost
