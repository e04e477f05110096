#include "command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "usable_cores.h"

namespace vxhost {
namespace {

constexpr unsigned kMaxJobs = 1024;
// A million megabytes: beyond any machine's memory, and far from the bytes' overflow.
constexpr std::uint64_t kMaxBuildAheadMegabytes = 1000000;

}  // namespace

AppError ParseCommandLine(int argc, const char* const* argv, const std::string& defaultPluginDir, CommandLine& out) {
  out.pluginDir = defaultPluginDir;
  out.jobs = UsableCores();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--help" || arg == "-h") {
      out.mode = Mode::kHelp;
    } else if (arg == "--list") {
      out.mode = Mode::kList;
    } else if (arg == "--version") {
      out.mode = Mode::kVersion;
    } else if (arg == "--quiet" || arg == "-q") {
      out.quiet = true;
    } else if (arg == "--fresh-state") {
      out.freshState = true;
    } else if ((arg == "--plugins" || arg == "--out" || arg == "--describe" || arg == "--dump-defaults" ||
                arg == "--jobs" || arg == "--scale" || arg == "--build-ahead") &&
               !hasValue) {
      return Fail(kExitUsage, arg + " needs a value (try --help)");
    } else if (arg == "--plugins") {
      out.pluginDir = argv[++i];
    } else if (arg == "--out") {
      out.outPath = argv[++i];
      const std::filesystem::path path(out.outPath);
      if (path.extension() != ".obj" || path.stem().empty()) {
        return Fail(kExitUsage, "--out needs a file name ending in .obj, not '" + out.outPath + "'");
      }
    } else if (arg == "--jobs") {
      const std::string value = argv[++i];
      unsigned jobs = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), jobs);
      if (ec != std::errc{} || end != value.data() + value.size() || jobs < 1 || jobs > kMaxJobs) {
        return Fail(kExitUsage,
                    "--jobs needs a whole number from 1 to " + std::to_string(kMaxJobs) + ", not '" + value + "'");
      }
      out.jobs = jobs;
    } else if (arg == "--build-ahead") {
      const std::string value = argv[++i];
      std::uint64_t megabytes = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), megabytes);
      if (ec != std::errc{} || end != value.data() + value.size() || megabytes > kMaxBuildAheadMegabytes) {
        return Fail(kExitUsage, "--build-ahead needs a whole number of megabytes from 0 to " +
                                    std::to_string(kMaxBuildAheadMegabytes) + ", not '" + value + "'");
      }
      out.buildAheadMegabytes = megabytes;
    } else if (arg == "--scale") {
      const std::string value = argv[++i];
      double scale = 0.0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), scale);
      if (ec != std::errc{} || end != value.data() + value.size() || !std::isfinite(scale) || scale <= 0.0) {
        return Fail(kExitUsage, "--scale needs a number greater than 0, not '" + value + "'");
      }
      out.scale = scale;
    } else if (arg == "--describe" || arg == "--dump-defaults") {
      out.mode = arg == "--describe" ? Mode::kDescribe : Mode::kDumpDefaults;
      out.objectName = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && out.sceneFile.empty()) {
      out.sceneFile = arg;
    } else {
      return Fail(kExitUsage, "unknown argument '" + arg + "' (try --help)");
    }
  }
  return {};
}

std::string DefaultOutPath(const std::string& sceneFile) {
  const std::string stem = sceneFile.empty() ? "default" : std::filesystem::path(sceneFile).stem().string();
  return (std::filesystem::path("out") / (stem + ".obj")).string();
}

void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               "usage: vxhost [SCENE.json] [--out FILE.obj] [--scale F] [--plugins DIR] [--jobs N] [--quiet]\n"
               "              [--build-ahead MB] [--fresh-state]\n"
               "       vxhost --list | --describe OBJECT|COMMAND | --dump-defaults OBJECT | --version | --help\n"
               "\n"
               "Builds a scene, evaluates it and writes the result as OBJ with an MTL file beside it.\n"
               "With no scene file it builds the default scene: one tree with its default settings.\n"
               "\n"
               "  SCENE.json               the scene to build (see scenes/ for examples)\n"
               "  --out FILE.obj           where to write (default out/<scene name>.obj, out/default.obj\n"
               "                           for the default scene); a frame range writes FILE_<frame>.obj\n"
               "  --scale F                multiply every written position by F (the host works in\n"
               "                           centimetres: 0.01 writes metres)\n"
               "  --plugins DIR            load modules from DIR (default: the build's plug-in folder)\n"
               "  --jobs N                 threads that format the output and build independent top-level\n"
               "                           objects side by side (default: the cores the process may use,\n"
               "                           by its affinity and CPU limit); the files are the same for any N\n"
               "  --build-ahead MB         memory that up to N of a single frame's independent objects may\n"
               "                           take by their estimates while they build ahead of their turn, at\n"
               "                           most half the free memory (default 0: one object at a time, so\n"
               "                           the peak stays about one object's whatever their number); the\n"
               "                           files are the same for any MB\n"
               "  --fresh-state            start the content packs from their defaults: the dialog state they\n"
               "                           keep in their plug-in folder (the last render engine, the creation\n"
               "                           mode) is neither read nor changed\n"
               "  --quiet, -q              print no progress, no summary and no lines of what the actions did\n"
               "                           or where the output went; warnings and errors still go to stderr\n"
               "  --list                   list the loaded modules and the plug-ins each registered\n"
               "  --describe OBJECT        print each parameter of OBJECT: id, name, type, default, declared limits\n"
               "  --describe COMMAND       print the gadgets of the dialog COMMAND opens: id, kind, label, values\n"
               "  --dump-defaults OBJECT   print the parameter container of a new OBJECT\n"
               "  --version                the suite's version and the modules loaded from the plug-in folder\n"
               "  --help, -h               this text\n"
               "OBJECT and COMMAND are a plug-in id or the registered name of an object or command plug-in.\n"
               "\n"
               "exit codes:\n"
               "  0  done\n"
               "  2  bad command line\n"
               "  3  the scene file cannot be used (malformed JSON, unknown type, parameter or object name,\n"
               "     a value of the wrong type or outside its limits)\n"
               "  4  a file cannot be read (the scene file or a mesh it names)\n"
               "  5  the output cannot be written (nothing is left behind)\n"
               "  6  an object cannot be created, refuses a button press, the document cannot be evaluated, or\n"
               "     memory runs out\n"
               "  129, 130, 143  ended by SIGHUP, SIGINT or SIGTERM (nothing is left behind)\n");
}

}  // namespace vxhost
