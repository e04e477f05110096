// vxhost: the headless host. It loads the modules from the plug-in folder, builds a scene (a scene file
// or the built-in default), evaluates it and writes the result; it also lists and describes plug-ins.
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "activity.h"
#include "address_space_threads.h"
#include "build_ahead_budget.h"
#include "command_line.h"
#include "dialog_report.h"
#include "input_file.h"
#include "host/command_data.h"
#include "host/console.h"
#include "host/evaluation.h"
#include "host/modules.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "host/timer.h"
#include "interrupt_cleanup.h"
#include "memory_limits.h"
#include "nearest_names.h"
#include "object_report.h"
#include "plugin_folder.h"
#include "progress_display.h"
#include "run_inputs.h"
#include "run_plugin_folder.h"
#include "quoted_input.h"
#include "scene_loader.h"
#include "scene_runner.h"
#include "summary_table.h"
#include "system_io.h"
#include "ticker.h"
#include "work_thread.h"

namespace {

// The threads the scene's run gave itself; 1 until it starts.
unsigned gThreads = 1;
// The memory limit it keeps to (KeepToMemoryLimits); 0 for none.
std::uint64_t gMemoryLimit = 0;
// Whether a new run of the program finds the scene again: not one read from a pipe or the standard input.
bool gSceneReadsAgain = true;

// Text that did not reach the standard output whole (a full disk, a file-size limit, a pipe whose reader
// has gone while its signal is ignored) fails a run that would otherwise succeed, with exit code 5 and the
// system's reason: a listing, a description or a summary cut short never reads as a whole one. Called
// once the text is printed, before anything else can fail and set errno.
int CheckStandardOutput(int exitCode) {
  // A write that failed left its reason; text printed after it is tried again by the flush, which then
  // fails for the reason of its own.
  const int lastReason = errno;
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  if (exitCode != vxhost::kExitOk || (flushed && std::ferror(stdout) == 0)) return exitCode;
  const int reason = errno != 0 ? errno : lastReason;
  const std::string why = reason != 0 ? std::string(": ") + std::strerror(reason) : " whole";
  if (vxhost::OutputWasWritten()) {
    std::fprintf(stderr, "vxhost: cannot write the standard output%s; the output was written: %s\n", why.c_str(),
                 vxhost::OutputWritten().c_str());
  } else {
    std::fprintf(stderr, "vxhost: cannot write the standard output%s\n", why.c_str());
  }
  return vxhost::kExitOutput;
}

const char* PluginTypeName(std::int32_t type) {
  switch (type) {
    case host::HOST_PLUGIN_TYPE_OBJECT: return "object";
    case host::HOST_PLUGIN_TYPE_COMMAND: return "command";
    case host::HOST_PLUGIN_TYPE_LIBRARY: return "library";
    default: return "plug-in";
  }
}

void ListModules(const host::ModuleSet& modules, const vxhost::RunPluginFolder& plugins) {
  for (const host::LoadedModule& m : modules.Modules()) {
    std::printf("module %s (%s)%s\n", m.name.c_str(), plugins.InUserTerms(m.file).c_str(),
                m.started ? "" : " [not started]");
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

void PrintVersion(const host::ModuleSet& modules, const std::string& pluginDir,
                  const vxhost::RunPluginFolder& plugins) {
  std::printf("vxhost %s\n", VX_SUITE_VERSION);
  std::printf("plug-in folder %s\n", pluginDir.c_str());
  for (const host::LoadedModule& m : modules.Modules()) {
    std::printf("module %s (%s)%s\n", m.name.c_str(), plugins.InUserTerms(m.file).c_str(),
                m.started ? "" : " [not started]");
  }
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
    std::fprintf(stderr, "vxhost: no %s plug-in is named %s%s; --list shows them\n",
                 describing ? "object or command" : "object", vxhost::QuotedInput(commandLine.objectName).c_str(),
                 nearest.c_str());
    return vxhost::kExitUsage;
  }
  if (commandLine.mode == vxhost::Mode::kDumpDefaults) {
    const host::PluginRecord* record = host::FindPlugin(object->GetType(), host::HOST_PLUGIN_TYPE_OBJECT);
    vxhost::PrintContainer(*object, record != nullptr ? record->name : commandLine.objectName, stdout);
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

// The messages of a run on a plug-in folder the host made name the user's folder, not the one made.
int Fail(const vxhost::AppError& error, const vxhost::RunPluginFolder& plugins) {
  return Fail({error.exitCode, plugins.InUserTerms(error.message)});
}

int RunScene(const vxhost::CommandLine& commandLine, const vxhost::RunPluginFolder& plugins) {
  vxhost::InstallInterruptCleanup();
  gMemoryLimit = vxhost::KeepToMemoryLimits();
  vxhost::Scene scene;
  {
    const vxhost::Activity reading(commandLine.sceneFile.empty() ? "making the default scene"
                                                                 : "reading the scene '" + commandLine.sceneFile + "'");
    const vxhost::AppError loaded = commandLine.sceneFile.empty() ? vxhost::MakeDefaultScene(scene)
                                                                  : vxhost::LoadSceneFile(commandLine.sceneFile, scene);
    if (loaded.Failed()) return Fail(loaded, plugins);
  }
  // Standard input redirected from a file is read to its end: a new run would find nothing more.
  gSceneReadsAgain = !scene.readFromStream && commandLine.sceneFile != vxhost::kStandardInputName;
  for (const std::string& warning : scene.warnings) std::fprintf(stderr, "vxhost: warning: %s\n", warning.c_str());
  host::UseSteppingTimer(scene.timer.start, scene.timer.step);
  const std::string outPath =
      !commandLine.outPath.empty() ? commandLine.outPath
      : scene.readFromStream       ? vxhost::DefaultOutPath(vxhost::kStandardInputName)
                                   : vxhost::DefaultOutPath(commandLine.sceneFile);
  if (vxhost::AppError e = vxhost::RefuseFilesTheRunWouldLose(scene, outPath, commandLine.savesFolder); e.Failed()) {
    return Fail(e, plugins);
  }
  vxhost::WriteReport written;
  const unsigned jobs = vxhost::ThreadsThatFit(commandLine.jobs, gMemoryLimit);
  gThreads = jobs;
  host::SetEvaluationThreads(jobs);
  {
    const bool terminal = vxhost::StandardErrorRedrawsLines();
    std::optional<vxhost::ProgressDisplay> progress;
    if (!commandLine.quiet) progress.emplace(stderr, terminal);
    std::optional<vxhost::Ticker> redraw;  // draws a build that has run long between its reports
    if (terminal && progress) redraw.emplace(vxhost::kRedrawInterval, [&progress] { progress->Refresh(); });
    if (vxhost::AppError e = vxhost::RunActions(scene); e.Failed()) return Fail(e, plugins);
    host::SetEvaluationMemoryBudget(
        vxhost::BuildAheadBudget(commandLine.buildAheadMegabytes, vxhost::MemoryLeftForTheProcess(jobs)));
    if (vxhost::AppError e = vxhost::WriteFrames(scene, outPath, jobs, written, commandLine.scale); e.Failed()) {
      return Fail(e, plugins);
    }
  }
  if (!commandLine.quiet) {
    vxhost::PrintSummary(written.last, stdout);
    for (const std::string& change : scene.commandChanges) std::printf("%s\n", change.c_str());
  }
  if (!commandLine.quiet) {
    for (const std::string& line : written.buildLines) {
      std::fprintf(stderr, "%s\n", plugins.InUserTerms(line).c_str());
    }
  }
  vxhost::WarnOfEmptyGenerators(written.last, stderr);
  for (const std::string& image : written.missingImages) {
    std::fprintf(stderr, "vxhost: warning: the image '%s' that a material names is missing; the MTL keeps its path\n",
                 plugins.InUserTerms(image).c_str());
  }
  if (commandLine.quiet) return vxhost::kExitOk;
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
  const std::string ownPluginDir =
      vxhost::ProgramPluginFolder(vxhost::RunningProgramFile(), VX_BUILD_FOLDER, VX_BUILD_PLUGIN_DIR).string();
  if (vxhost::AppError e = vxhost::ParseCommandLine(argc, argv, ownPluginDir, commandLine); e.Failed()) {
    return Fail(e);
  }
  if (commandLine.mode == vxhost::Mode::kHelp) {
    vxhost::PrintUsage(stdout);
    return CheckStandardOutput(vxhost::kExitOk);
  }
  // What the modules print goes to stderr; a run reports the lines of their builds with the summary
  // (RecordSummary), a refusal once, as the warning that names the generator that built nothing.
  host::SetConsoleEcho(!commandLine.quiet &&
                           (commandLine.mode == vxhost::Mode::kList || commandLine.mode == vxhost::Mode::kScene),
                       host::PassLines::kReportedByTheFrontEnd);
  // Declared before the modules, which it holds, and them before every object their modules made.
  vxhost::RunPluginFolder plugins;
  const std::string installed = ownPluginDir == VX_BUILD_PLUGIN_DIR ? "" : ownPluginDir;
  if (vxhost::AppError e = plugins.Make(commandLine.pluginDir, installed, commandLine.freshState); e.Failed()) {
    return Fail(e);
  }
  if (plugins.Path() != commandLine.pluginDir) host::SetConsoleEchoShown(plugins.Naming());
  host::ModuleSet modules;
  for (const std::string& error : modules.LoadFolder(plugins.Path())) {
    std::fprintf(stderr, "vxhost: %s\n", plugins.InUserTerms(error).c_str());
  }
  switch (commandLine.mode) {
    case vxhost::Mode::kList: ListModules(modules, plugins); return CheckStandardOutput(vxhost::kExitOk);
    case vxhost::Mode::kVersion:
      PrintVersion(modules, commandLine.pluginDir, plugins);
      return CheckStandardOutput(vxhost::kExitOk);
    case vxhost::Mode::kDescribe:
    case vxhost::Mode::kDumpDefaults: return CheckStandardOutput(Report(commandLine));
    case vxhost::Mode::kScene:
    case vxhost::Mode::kHelp: break;
  }
  return CheckStandardOutput(RunScene(commandLine, plugins));
}

// The run cannot go on (memory ran out, no thread could be started): what it made is removed, as after an
// interrupt, and it fails. Prints without building strings: memory may still be short.
// A commit that came before is reported, not denied: its files stay in place.
int Abandon(const char* what, const char* doing, const char* name = "") {
  vxhost::ReportAbandonedRun(what, doing, name);
  return vxhost::kExitRuntime;
}

// A run on several threads under a memory limit that ran out of memory before writing anything runs
// again on one thread, which needs the least memory and writes the same bytes: a run that fits under a
// limit on one thread then fits under it whatever --jobs says. Returns only when it cannot.
void RunAgainOnOneThread(int argc, char** argv) {
  if (gThreads < 2 || gMemoryLimit == 0 || !gSceneReadsAgain || vxhost::OutputWasWritten()) return;
  vxhost::RemoveLeftovers();
  std::vector<std::string> oneThread = vxhost::CommandLineOnOneThread(argc, argv);
  std::vector<char*> arguments;
  for (std::string& argument : oneThread) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  vxhost::WriteToStandardError("vxhost: out of memory on several threads; running again on one\n");
  std::fflush(stdout);
  vxhost::RunProgramAgain(arguments.data());
}

int RunToTheEnd(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const host::BuildOutOfMemory& e) {
    RunAgainOnOneThread(argc, argv);
    return Abandon("out of memory", "building '", e.ObjectName());
  } catch (const std::bad_alloc&) {
    RunAgainOnOneThread(argc, argv);
    return Abandon("out of memory", vxhost::CurrentActivity().c_str());
  } catch (const std::exception& e) {
    return Abandon(e.what(), vxhost::CurrentActivity().c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  vxhost::HoldClosedStandardStreams();
  vxhost::FailWritesPastTheFileSizeLimit();
  vxhost::SignalBeforeTheHardCpuLimit();
  vxhost::InstallTerminateCleanup();
  const auto work = [argc, argv] { return RunToTheEnd(argc, argv); };
  if (const std::optional<int> exitCode = vxhost::RunOnWorkThread(work)) return *exitCode;
  // No thread could be started: the work runs here, on the stack the system gave.
  return work();
}
