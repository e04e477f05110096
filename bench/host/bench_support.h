// What the host program's benchmarks share: a scratch folder and the modules, loaded once.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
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

// The objects of an "objects" array, comma-separated: `count` default trees "Tree 1", "Tree 2", ... on a
// grid eight to a row, 10 m apart, each with its own seed.
inline std::string TreeGridObjects(int count) {
  std::string objects;
  for (int i = 0; i < count; ++i) {
    objects += std::string(i > 0 ? ",\n" : "") + R"({"type": "Verdanix", "name": "Tree )" + std::to_string(i + 1) +
               R"(", "position": [)" + std::to_string(1000 * (i % 8)) + ", 0, " + std::to_string(1000 * (i / 8)) +
               R"(], "parameters": {"TREE_SEED": )" + std::to_string(1000 + i) + "}}";
  }
  return objects;
}

}  // namespace vxbench
