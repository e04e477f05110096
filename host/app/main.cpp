// vxhost: the headless host. It loads the modules from the plug-in folder, builds a scene (a scene file
// or the built-in default), evaluates it and writes the result; it also lists and describes plug-ins.
#include <charconv>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "activity.h"
#include "command_line.h"
#include "dialog_report.h"
#include "host/command_data.h"
#include "host/console.h"
#include "host/evaluation.h"
#include "host/modules.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "host/timer.h"
#include "interrupt_cleanup.h"
#include "nearest_names.h"
#include "object_report.h"
#include "progress_display.h"
#include "scene_loader.h"
#include "scene_runner.h"
#include "summary_table.h"
#include "system_io.h"
#include "ticker.h"

namespace {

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

// A new object of the plug-in named by `which`: a plug-in id, else a registered name.
std::unique_ptr<host::BaseObject> CreateObject(const std::string& which) {
  std::int32_t id = 0;
  const auto [end, ec] = std::from_chars(which.data(), which.data() + which.size(), id);
  if (ec == std::errc{} && end == which.data() + which.size()) return host::AllocObject(id);
  return host::AllocObjectByName(which);
}

// The id of the command plug-in named by `which` (its id or its name), or 0.
std::int32_t FindCommandPlugin(const std::string& which) {
  std::int32_t id = 0;
  const auto [end, ec] = std::from_chars(which.data(), which.data() + which.size(), id);
  if (ec == std::errc{} && end == which.data() + which.size()) {
    return host::FindPlugin(id, host::HOST_PLUGIN_TYPE_COMMAND) != nullptr ? id : 0;
  }
  return host::FindCommandId(which);
}

int DescribeCommand(std::int32_t id, const std::string& which) {
  const host::PluginRecord* record = host::FindPlugin(id, host::HOST_PLUGIN_TYPE_COMMAND);
  std::printf("command %d %s\n", id, record != nullptr ? record->name.c_str() : which.c_str());
  if (!vxhost::PrintCommandDialog(id, stdout)) {
    std::fprintf(stderr, "vxhost: the command '%s' opens no dialog to describe\n", which.c_str());
    return vxhost::kExitRuntime;
  }
  return vxhost::kExitOk;
}

int Report(const vxhost::CommandLine& commandLine) {
  const bool describing = commandLine.mode == vxhost::Mode::kDescribe;
  std::unique_ptr<host::BaseObject> object = CreateObject(commandLine.objectName);
  if (!object && describing) {
    if (const std::int32_t command = FindCommandPlugin(commandLine.objectName); command != 0) {
      return DescribeCommand(command, commandLine.objectName);
    }
  }
  if (!object) {
    std::vector<std::string> known;
    for (const host::PluginRecord& p : host::RegisteredPlugins()) {
      if (p.type == host::HOST_PLUGIN_TYPE_OBJECT || (describing && p.type == host::HOST_PLUGIN_TYPE_COMMAND)) {
        known.push_back(p.name);
      }
    }
    const std::string nearest =
        known.empty() ? "" : " (nearest: " + vxhost::NearestNames(commandLine.objectName, known) + ")";
    std::fprintf(stderr, "vxhost: no %s plug-in is named '%s'%s; --list shows them\n",
                 describing ? "object or command" : "object", commandLine.objectName.c_str(), nearest.c_str());
    return vxhost::kExitUsage;
  }
  if (commandLine.mode == vxhost::Mode::kDumpDefaults) {
    vxhost::PrintContainer(*object, stdout);
  } else if (!vxhost::PrintDescription(*object, stdout)) {
    std::fprintf(stderr, "vxhost: '%s' gives no description\n", commandLine.objectName.c_str());
    return vxhost::kExitRuntime;
  }
  return vxhost::kExitOk;
}

int Fail(const vxhost::AppError& error) {
  std::fprintf(stderr, "vxhost: %s\n", error.message.c_str());
  return error.exitCode;
}

int RunScene(const vxhost::CommandLine& commandLine) {
  vxhost::InstallInterruptCleanup();
  vxhost::Scene scene;
  {
    const vxhost::Activity reading(commandLine.sceneFile.empty() ? "making the default scene"
                                                                 : "reading the scene '" + commandLine.sceneFile + "'");
    const vxhost::AppError loaded = commandLine.sceneFile.empty()
                                        ? vxhost::MakeDefaultScene(scene)
                                        : vxhost::LoadSceneFile(commandLine.sceneFile, scene);
    if (loaded.Failed()) return Fail(loaded);
  }
  host::UseSteppingTimer(scene.timer.start, scene.timer.step);
  const std::string outPath =
      commandLine.outPath.empty() ? vxhost::DefaultOutPath(commandLine.sceneFile) : commandLine.outPath;
  vxhost::WriteReport written;
  host::SetEvaluationThreads(commandLine.jobs);
  {
    const bool terminal = vxhost::StandardErrorIsTerminal();
    vxhost::ProgressDisplay progress(stderr, terminal);
    std::optional<vxhost::Ticker> redraw;  // draws a build that has run long between its reports
    if (terminal) redraw.emplace(vxhost::kRedrawInterval, [&progress] { progress.Refresh(); });
    if (vxhost::AppError e = vxhost::RunActions(scene); e.Failed()) return Fail(e);
    if (vxhost::AppError e = vxhost::WriteFrames(scene, outPath, commandLine.jobs, written); e.Failed()) {
      return Fail(e);
    }
  }
  vxhost::PrintSummary(written.last, stdout);
  for (const std::string& change : scene.commandChanges) std::printf("%s\n", change.c_str());
  vxhost::WarnOfEmptyGenerators(written.last, stderr);
  for (const std::string& image : written.missingImages) {
    std::fprintf(stderr, "vxhost: warning: the image '%s' that a material names is missing; the MTL keeps its path\n",
                 image.c_str());
  }
  if (written.frameCount == 1) {
    std::printf("wrote %s\n", written.last.objPath.c_str());
  } else {
    std::printf("wrote %lld frames, %s .. %s\n", static_cast<long long>(written.frameCount), written.firstPath.c_str(),
                written.last.objPath.c_str());
  }
  return vxhost::kExitOk;
}

int Run(int argc, char** argv) {
  vxhost::CommandLine commandLine;
  if (vxhost::AppError e = vxhost::ParseCommandLine(argc, argv, VX_DEFAULT_PLUGIN_DIR, commandLine); e.Failed()) {
    return Fail(e);
  }
  if (commandLine.mode == vxhost::Mode::kHelp) {
    vxhost::PrintUsage(stdout);
    return vxhost::kExitOk;
  }
  host::SetConsoleEcho(commandLine.mode == vxhost::Mode::kList || commandLine.mode == vxhost::Mode::kScene);
  // Declared first so that it outlives every object its modules made.
  host::ModuleSet modules;
  for (const std::string& error : modules.LoadFolder(commandLine.pluginDir)) {
    std::fprintf(stderr, "vxhost: %s\n", error.c_str());
  }
  switch (commandLine.mode) {
    case vxhost::Mode::kList: ListModules(modules); return vxhost::kExitOk;
    case vxhost::Mode::kDescribe:
    case vxhost::Mode::kDumpDefaults: return Report(commandLine);
    case vxhost::Mode::kScene:
    case vxhost::Mode::kHelp: break;
  }
  return RunScene(commandLine);
}

// The run cannot go on (memory ran out, no thread could be started): what it made is removed, as after an
// interrupt, and it fails. Prints without building strings: memory may still be short.
int Abandon(const char* what, const char* doing, const char* name = "") {
  vxhost::RemoveLeftovers();
  std::fprintf(stderr, "vxhost: %s while %s%s%s; no output was written\n", what, doing, name,
               *name != '\0' ? "'" : "");
  return vxhost::kExitRuntime;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const host::BuildOutOfMemory& e) {
    return Abandon("out of memory", "building '", e.ObjectName());
  } catch (const std::bad_alloc&) {
    return Abandon("out of memory", vxhost::CurrentActivity().c_str());
  } catch (const std::exception& e) {
    return Abandon(e.what(), vxhost::CurrentActivity().c_str());
  }
}
