// vxhost: the headless host. It loads the modules from the plug-in folder and reports what they registered.
#include <cstdio>
#include <cstring>
#include <string>

#include "host/console.h"
#include "host/modules.h"
#include "host/registry.h"

namespace {

void PrintUsage() {
  std::printf(
      "usage: vxhost [--plugins DIR] [--list]\n"
      "  --plugins DIR  load modules from DIR (default: the build's plug-in folder)\n"
      "  --list         list the loaded modules and what each registered\n");
}

const char* PluginTypeName(std::int32_t type) {
  switch (type) {
    case host::HOST_PLUGIN_TYPE_OBJECT: return "object";
    case host::HOST_PLUGIN_TYPE_COMMAND: return "command";
    case host::HOST_PLUGIN_TYPE_LIBRARY: return "library";
    default: return "plug-in";
  }
}

void ListModules(const host::ModuleSet& modules) {
  for (const host::LoadedModule& m : modules.Modules()) {
    std::printf("module %s (%s)%s\n", m.name.c_str(), m.file.c_str(), m.started ? "" : " [not started]");
    for (const host::PluginRecord& p : host::RegisteredPlugins()) {
      if (p.module != m.name) continue;
      std::printf("  %-8s %10d  %s\n", PluginTypeName(p.type), p.id, p.name.c_str());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string pluginDir = VX_DEFAULT_PLUGIN_DIR;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      PrintUsage();
      return 0;
    }
    if (std::strcmp(argv[i], "--plugins") == 0 && i + 1 < argc) {
      pluginDir = argv[++i];
    } else if (std::strcmp(argv[i], "--list") == 0) {
      // listing is what this version does
    } else {
      std::fprintf(stderr, "vxhost: unknown argument '%s' (try --help)\n", argv[i]);
      return 2;
    }
  }
  host::SetConsoleEcho(true);
  host::ModuleSet modules;
  for (const std::string& error : modules.LoadFolder(pluginDir)) std::fprintf(stderr, "vxhost: %s\n", error.c_str());
  ListModules(modules);
  return 0;
}
