// vxhost: the headless host. It loads the modules from the plug-in folder and reports what they registered.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "host/console.h"
#include "host/modules.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "object_report.h"

namespace {

void PrintUsage() {
  std::printf(
      "usage: vxhost [--plugins DIR] [--list] [--describe OBJECT] [--dump-defaults OBJECT]\n"
      "  --plugins DIR            load modules from DIR (default: the build's plug-in folder)\n"
      "  --list                   list the loaded modules and what each registered (the default)\n"
      "  --describe OBJECT        create OBJECT and print its description\n"
      "  --dump-defaults OBJECT   create OBJECT and print its parameter container\n"
      "OBJECT is a plug-in id or the registered name of an object plug-in.\n");
}

const char* PluginTypeName(std::int32_t type) {
  switch (type) {
    case host::HOST_PLUGIN_TYPE_OBJECT:
      return "object";
    case host::HOST_PLUGIN_TYPE_COMMAND:
      return "command";
    case host::HOST_PLUGIN_TYPE_LIBRARY:
      return "library";
    default:
      return "plug-in";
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

// A new object of the plug-in named by `which`: a plug-in id, else a registered name.
std::unique_ptr<host::BaseObject> CreateObject(const std::string& which) {
  std::int32_t id = 0;
  const auto [end, ec] = std::from_chars(which.data(), which.data() + which.size(), id);
  if (ec == std::errc{} && end == which.data() + which.size()) return host::AllocObject(id);
  return host::AllocObjectByName(which);
}

enum class Report { kList, kDescription, kContainer };

}  // namespace

int main(int argc, char** argv) {
  std::string pluginDir = VX_DEFAULT_PLUGIN_DIR;
  Report report = Report::kList;
  std::string objectName;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      PrintUsage();
      return 0;
    }
    if (std::strcmp(argv[i], "--plugins") == 0 && i + 1 < argc) {
      pluginDir = argv[++i];
    } else if (std::strcmp(argv[i], "--list") == 0) {
      report = Report::kList;
    } else if ((std::strcmp(argv[i], "--describe") == 0 || std::strcmp(argv[i], "--dump-defaults") == 0) &&
               i + 1 < argc) {
      report = std::strcmp(argv[i], "--describe") == 0 ? Report::kDescription : Report::kContainer;
      objectName = argv[++i];
    } else {
      std::fprintf(stderr, "vxhost: unknown argument '%s' (try --help)\n", argv[i]);
      return 2;
    }
  }
  host::SetConsoleEcho(report == Report::kList);
  host::ModuleSet modules;
  for (const std::string& error : modules.LoadFolder(pluginDir))
    std::fprintf(stderr, "vxhost: %s\n", error.c_str());
  if (report == Report::kList) {
    ListModules(modules);
    return 0;
  }
  std::unique_ptr<host::BaseObject> object = CreateObject(objectName);
  if (!object) {
    std::fprintf(stderr, "vxhost: cannot create an object of '%s'\n", objectName.c_str());
    return 1;
  }
  if (report == Report::kContainer) {
    vxhost::PrintContainer(*object, stdout);
  } else if (!vxhost::PrintDescription(*object, stdout)) {
    std::fprintf(stderr, "vxhost: '%s' gives no description\n", objectName.c_str());
    return 1;
  }
  return 0;
}
