// What the host program's benchmarks share: a scratch folder and the modules, loaded once.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "host/console.h"
#include "host/modules.h"

namespace vxbench {

// A fresh, empty folder under /tmp, removed with what it holds when the benchmark is done with it.
struct ScratchFolder {
  ScratchFolder() {
    char name[] = "/tmp/vx-bench-XXXXXX";
    path = ::mkdtemp(name);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::filesystem::path path;
};

// The modules of the plug-in folder, loaded on the first call, with the console's echo off.
inline host::ModuleSet& Modules() {
  static host::ModuleSet* modules = [] {
    host::SetConsoleEcho(false);
    auto* set = new host::ModuleSet();
    set->LoadFolder(VX_PLUGIN_DIR);
    return set;
  }();
  return *modules;
}

}  // namespace vxbench
