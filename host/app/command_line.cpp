/*
 * Reads the program's arguments into a `CommandLine`, rewrites them for a run on one thread, and
 * prints the usage text. The table `kOptions` drives the parsing: `Split` matches an argument
 * against it, and `ParseCommandLine` then passes the option to `ApplyValue` or `ApplyFlag`,
 * depending on whether it takes a value. Arguments that match no option are either the scene file
 * or a refusal with a suggested spelling. Parsing stops at the first error, and each refusal
 * points to --help.
 */
#include "command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>

#include "input_file.h"
#include "nearest_names.h"
#include "quoted_input.h"
#include "usable_cores.h"

namespace vxhost {
namespace {

// The highest count --jobs accepts; its error message quotes this constant, so the two stay in
// step.
constexpr unsigned kMaxJobs = 1024;
// A million megabytes: beyond any machine's memory, and far from the bytes' overflow.
constexpr std::uint64_t kMaxBuildAheadMegabytes = 1000000;

// Both spellings of an option share one id, which is what the check for repeated options and the
// switches below work on.
enum class OptionId { kHelp, kList, kVersion, kQuiet, kFreshState, kPlugins, kOut, kJobs, kScale, kBuildAhead,
                      kDescribe, kDumpDefaults, kSavesIn };

// `takesValue` decides three things: whether a joined value is allowed, whether the next argument
// is consumed, and which of the two apply functions gets the option.
struct OptionSpelling {
  OptionId id;
  const char* longName;
  const char* shortName;  // "" for none
  bool takesValue;
};

// Ends the options: what follows is the scene file even when it begins with '-'.
constexpr const char* kEndOfOptions = "--";

// A new option needs a row here and a case in `ApplyValue` or `ApplyFlag`, whose default branches
// accept an id they do not know without doing anything. The table lives as long as the program, so
// pointers to its rows can be kept.
constexpr OptionSpelling kOptions[] = {
    {OptionId::kHelp, "--help", "-h", false},
    {OptionId::kList, "--list", "", false},
    {OptionId::kVersion, "--version", "", false},
    {OptionId::kQuiet, "--quiet", "-q", false},
    {OptionId::kFreshState, "--fresh-state", "", false},
    {OptionId::kPlugins, "--plugins", "", true},
    {OptionId::kOut, "--out", "", true},
    {OptionId::kJobs, "--jobs", "-j", true},
    {OptionId::kScale, "--scale", "", true},
    {OptionId::kBuildAhead, "--build-ahead", "", true},
    {OptionId::kDescribe, "--describe", "", true},
    {OptionId::kDumpDefaults, "--dump-defaults", "", true},
    {OptionId::kSavesIn, "--saves-in", "", true},
};

// An argument as typed: "--name", "--name=value", "-x", or a short option with its value joined ("-j4").
struct SplitArgument {
  // Null means that the argument is no known option: a scene file or a mistake, which the caller
  // tells apart.
  const OptionSpelling* option = nullptr;
  // An optional, since an empty value differs from none: "--out=" carries an empty one, while
  // "--out" takes the next argument.
  std::optional<std::string> joinedValue;
};

// Looks at one argument only and never at the next. A missing value, or a value given to a flag,
// is left for the caller to judge.
SplitArgument Split(const std::string& arg) {
  const std::size_t equals = arg.find('=');
  const bool isLong = arg.starts_with("--");
  // Only a long option is cut at '='. "-j=4" stays whole here and is handled by the joined form
  // below.
  const std::string name = isLong && equals != std::string::npos ? arg.substr(0, equals) : arg;
  for (const OptionSpelling& option : kOptions) {
    const std::string shortName = option.shortName;
    if (name == option.longName || (!shortName.empty() && name == shortName)) {
      // The cut is at the first '=', so "--plugins=a=b" gives the value "a=b".
      if (isLong && equals != std::string::npos) return {&option, arg.substr(equals + 1)};
      return {&option, std::nullopt};
    }
    // Flags are left out, so "-qh" is not read as "-q" with the value "h" but ends up unknown. A
    // bare "-j" has already matched above, so there is at least one character to take.
    if (option.takesValue && !shortName.empty() && arg.size() > shortName.size() && arg.starts_with(shortName)) {
      // Joined ("-j4") or after '=' ("-j=4"), as a long option takes it.
      const std::size_t from = arg[shortName.size()] == '=' ? shortName.size() + 1 : shortName.size();
      // For "-j4" the value starts at index 2, for "-j=4" at index 3; both give "4".
      return {&option, arg.substr(from)};
    }
  }
  return {};
}

// "unknown argument '--jbos' (did you mean --jobs?)": the option it is most likely a slip for, by its name
// without its dashes and value, whichever dashes it was typed with.
std::string UnknownArgument(const std::string& arg) {
  // Needs a name with at least one character other than '-', or `substr` would throw. The table's
  // spellings all have one; what the user typed may not, so it is handled apart.
  const auto bare = [](const std::string& name) { return name.substr(name.find_first_not_of('-')); };
  std::string typed = arg.substr(0, arg.find('='));
  const std::size_t nameStart = typed.find_first_not_of('-');
  typed = nameStart == std::string::npos ? "" : typed.substr(nameStart);
  std::vector<std::string> names;
  std::vector<std::string> spellings;
  for (const OptionSpelling& option : kOptions) {
    // Both spellings go in, with the empty short names skipped. `names` and `spellings` grow
    // together, so one index fits both.
    for (const std::string spelling : {option.longName, option.shortName}) {
      if (spelling.empty()) continue;
      names.push_back(bare(spelling));
      spellings.push_back(spelling);
    }
  }
  // Nothing is suggested for an argument made of dashes alone, such as "---".
  const std::string meant = typed.empty() ? "" : LikelyMeant(typed, names);
  std::string text = "unknown argument " + QuotedInput(arg);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The suggestion is shown with the option's own dashes, so "-jobs" is answered with "--jobs".
    if (!meant.empty() && names[i] == meant) return text + " (did you mean " + spellings[i] + "?)";
  }
  return text;
}

// Every refusal of the command line ends the same way, pointing to where the options are told.
AppError Refuse(const std::string& message) { return Fail(kExitUsage, message + " (try --help)"); }

// The options that choose what the program does instead of building a scene; --help wins over them all.
bool SetsMode(OptionId id) {
  return id == OptionId::kList || id == OptionId::kVersion || id == OptionId::kDescribe || id == OptionId::kDumpDefaults;
}

// Checks one value and stores it in `out`. Its messages carry no pointer to --help, because the
// caller passes them through `Refuse`, which adds it.
AppError ApplyValue(OptionId id, const std::string& value, CommandLine& out) {
  switch (id) {
    case OptionId::kPlugins: out.pluginDir = value; return {};
    case OptionId::kOut: {
      out.outPath = value;
      const std::filesystem::path path(out.outPath);
      // The extension is compared exactly, so "tree.OBJ" is refused. A name that is only ".obj"
      // counts as a name without an extension and is refused too.
      if (path.extension() != ".obj" || path.stem().empty()) {
        return Fail(kExitUsage, "--out needs a file name ending in .obj, not " + QuotedInput(out.outPath));
      }
      return {};
    }
    case OptionId::kJobs: {
      unsigned jobs = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), jobs);
      // All of the text must be used: "4x" stops before the 'x', and an empty text, a leading
      // blank, a sign or a number too big for `unsigned` fails as well. 0 parses but falls below
      // the range.
      if (ec != std::errc{} || end != value.data() + value.size() || jobs < 1 || jobs > kMaxJobs) {
        return Fail(kExitUsage, "--jobs needs a whole number from 1 to " + std::to_string(kMaxJobs) + ", not " +
                                    QuotedInput(value));
      }
      out.jobs = jobs;
      return {};
    }
    case OptionId::kBuildAhead: {
      std::uint64_t megabytes = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), megabytes);
      // Unlike --jobs, 0 is a valid value here, meaning one object at a time, so only the upper
      // limit is tested.
      if (ec != std::errc{} || end != value.data() + value.size() || megabytes > kMaxBuildAheadMegabytes) {
        return Fail(kExitUsage, "--build-ahead needs a whole number of megabytes from 0 to " +
                                    std::to_string(kMaxBuildAheadMegabytes) + ", not " + QuotedInput(value));
      }
      out.buildAheadMegabytes = megabytes;
      return {};
    }
    case OptionId::kScale: {
      double scale = 0.0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), scale);
      // `from_chars` also reads "inf" and "nan", so finiteness needs its own test; a NaN would
      // slip past `scale <= 0.0`, as comparisons with it are false. "1e-2" is accepted.
      if (ec != std::errc{} || end != value.data() + value.size() || !std::isfinite(scale) || scale <= 0.0) {
        return Fail(kExitUsage, "--scale needs a number greater than 0, not " + QuotedInput(value));
      }
      out.scale = scale;
      return {};
    }
    case OptionId::kSavesIn:
      // Reached by "--saves-in=" or by an empty next argument.
      if (value.empty()) return Fail(kExitUsage, "--saves-in needs a folder");
      out.savesFolder = value;
      return {};
    // Both modes need the name of an object or command, so they take it as their value and differ
    // only in the mode. Whether the name exists is not checked here.
    case OptionId::kDescribe:
    case OptionId::kDumpDefaults:
      out.mode = id == OptionId::kDescribe ? Mode::kDescribe : Mode::kDumpDefaults;
      out.objectName = value;
      return {};
    default: return {};
  }
}

// Handles the options without a value; nothing here can fail.
void ApplyFlag(OptionId id, CommandLine& out) {
  switch (id) {
    case OptionId::kHelp: out.mode = Mode::kHelp; break;
    case OptionId::kList: out.mode = Mode::kList; break;
    case OptionId::kVersion: out.mode = Mode::kVersion; break;
    case OptionId::kQuiet: out.quiet = true; break;
    case OptionId::kFreshState: out.freshState = true; break;
    default: break;
  }
}

}  // namespace

AppError ParseCommandLine(int argc, const char* const* argv, const std::string& defaultPluginDir, CommandLine& out) {
  // The defaults are set before the loop, so an option that is given simply overwrites them.
  out.pluginDir = defaultPluginDir;
  out.jobs = UsableCores();
  std::set<OptionId> given;
  // Points into `kOptions`, so the message about a second mode can name the first one.
  const OptionSpelling* modeOption = nullptr;  // the one of --list, --version, --describe, --dump-defaults
  bool optionsEnded = false;  // after "--" every argument is a scene file, also one that begins with '-'
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Only the first "--" ends the options; a second one is taken as the name of the scene file.
    if (!optionsEnded && arg == kEndOfOptions) {
      optionsEnded = true;
      continue;
    }
    // With the options ended, nothing is matched against the table, so even "--list" is a file
    // name.
    const SplitArgument split = optionsEnded ? SplitArgument{} : Split(arg);
    if (split.option == nullptr) {
      // The name for the standard input may pass although it begins with '-'. An empty argument is
      // refused here, since an empty `sceneFile` stands for no scene file at all.
      if (!optionsEnded && arg != kStandardInputName && (arg.empty() || arg[0] == '-')) {
        return Refuse(UnknownArgument(arg));
      }
      if (!out.sceneFile.empty()) {
        return Refuse("one scene file at a time: " + QuotedInput(out.sceneFile) + " and " + QuotedInput(arg));
      }
      out.sceneFile = arg;
      continue;
    }
    const OptionSpelling& option = *split.option;
    // Checked by id, so "-j 4 --jobs=2" counts as a repeat although the spellings differ. The
    // message uses the long name in either case.
    if (!given.insert(option.id).second) return Refuse(std::string(option.longName) + " is given twice");
    if (SetsMode(option.id)) {
      if (modeOption != nullptr) {
        return Refuse(std::string(modeOption->longName) + " and " + option.longName + " cannot be combined");
      }
      modeOption = &option;
    }
    if (!option.takesValue) {
      // Tests whether a value was joined, not whether it has text, so "--quiet=" is refused just
      // like "--quiet=1".
      if (split.joinedValue) return Refuse(std::string(option.longName) + " takes no value");
      ApplyFlag(option.id, out);
      continue;
    }
    if (!split.joinedValue && i + 1 >= argc) return Refuse(arg + " needs a value");
    // The next argument is taken as it is, even when it looks like an option: "--scale -1" reads
    // "-1", which `ApplyValue` then refuses. Advancing `i` keeps the loop from reading the value
    // again as an argument.
    const std::string value = split.joinedValue ? *split.joinedValue : argv[++i];
    if (AppError e = ApplyValue(option.id, value, out); e.Failed()) return Refuse(e.message);
  }
  return {};
}

// Gives the same command line with any --jobs option replaced by "--jobs 1": "vxhost -j 8 --quiet
// -- -x.json" becomes "vxhost --quiet --jobs 1 -- -x.json". Dropping the old one matters, because
// the parser refuses an option given twice.
std::vector<std::string> CommandLineOnOneThread(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  if (argc > 0) arguments.emplace_back(argv[0]);
  int i = 1;
  // The `string_view` makes this a comparison of text; two plain pointers would be compared by
  // address.
  for (; i < argc && argv[i] != std::string_view(kEndOfOptions); ++i) {
    const SplitArgument split = Split(argv[i]);
    const bool valueFollows = split.option != nullptr && split.option->takesValue && !split.joinedValue;
    if (split.option == nullptr || split.option->id != OptionId::kJobs) {
      arguments.emplace_back(argv[i]);
      // The value is copied along with its option and then skipped, so a value that looks like
      // "--jobs" is not mistaken for the option.
      if (valueFollows && i + 1 < argc) arguments.emplace_back(argv[i + 1]);
    }
    if (valueFollows) ++i;
  }
  // Has to come before "--", after which these two would be read as scene files.
  arguments.insert(arguments.end(), {"--jobs", "1"});
  // A last option that lacks its value moves `i` to argc + 1, and an empty argument list leaves it
  // above argc too. The `min` keeps the range from starting past its end.
  arguments.insert(arguments.end(), argv + std::min(i, argc), argv + argc);  // "--" and the scene file after it
  return arguments;
}

// "scenes/forest.json" gives "out/forest.obj"; the scene's own folder is dropped. Only the last
// extension goes, so "a.b.json" becomes "a.b.obj".
std::string DefaultOutPath(const std::string& sceneFile) {
  const std::string stem = sceneFile.empty()                   ? "default"
                           : sceneFile == kStandardInputName ? "stdin"
                                                             : std::filesystem::path(sceneFile).stem().string();
  return (std::filesystem::path("out") / (stem + ".obj")).string();
}

void PrintUsage(std::FILE* out) {
  // The text is itself the format string, so a percent sign added to it must be doubled. It is
  // written by hand and not built from `kOptions`, so a changed option, default or limit has to be
  // changed here as well.
  std::fprintf(out,
               "usage: vxhost [SCENE.json | -] [--out FILE.obj] [--scale F] [--plugins DIR] [--jobs N | -j N] [--quiet]\n"
               "              [--build-ahead MB] [--fresh-state] [--saves-in DIR] [-- SCENE.json]\n"
               "       vxhost --list | --describe OBJECT|COMMAND | --dump-defaults OBJECT | --version | --help\n"
               "\n"
               "Builds a scene, evaluates it and writes the result as OBJ with an MTL file beside it.\n"
               "With no scene file it builds the default scene: one tree with its default settings; with '-'\n"
               "(or a pipe, such as /dev/stdin) it reads the scene from the standard input.\n"
               "\n"
               "An option's value is the next argument or follows '=' (--out=tree.obj, --jobs=4, -j=4); -j\n"
               "also takes it joined (-j4). Each option is given at most once, and only\n"
               "one of --list, --version, --describe and --dump-defaults. '--' ends the options: what follows\n"
               "is the scene file, also one whose name begins with '-' (-- -x.json, or ./-x.json); any other\n"
               "argument that begins with '-' and is no option is refused.\n"
               "\n"
               "  SCENE.json               the scene to build (see scenes/ for examples); '-' reads it from\n"
               "                           the standard input, its files relative to the current folder\n"
               "  --out FILE.obj           where to write (default out/<scene name>.obj, out/default.obj\n"
               "                           for the default scene, out/stdin.obj for one from the standard\n"
               "                           input); a frame range writes FILE_<frame>.obj\n"
               "  --scale F                multiply every written position by F (the host works in\n"
               "                           centimetres: 0.01 writes metres)\n"
               "  --plugins DIR            load modules from DIR (default: the program's own plug-in folder,\n"
               "                           plugins/ of its build, or lib/vxhost/plugins/ of its install)\n"
               "  --jobs N, -j N           threads that format the output and build independent top-level\n"
               "                           objects side by side (default: the cores the process may use,\n"
               "                           by its affinity and CPU limit); the files are the same for any N\n"
               "  --build-ahead MB         memory that up to N of a single frame's independent objects may\n"
               "                           take by their estimates while they build ahead of their turn, at\n"
               "                           most half the free memory (default 512, at most a quarter of the\n"
               "                           free memory; 0: one object at a time, so the peak stays about\n"
               "                           one object's whatever their number); the files are the same for\n"
               "                           any MB\n"
               "  --fresh-state            start the content packs from their defaults: the dialog state they\n"
               "                           keep in their plug-in folder (the last render engine, the creation\n"
               "                           mode) is neither read nor changed\n"
               "  --saves-in DIR           a scene's commands may also save (a pack's user presets) inside DIR;\n"
               "                           without it they save only inside the scene file's own folder (the\n"
               "                           current folder for a scene from the standard input)\n"
               "  --quiet, -q              print no progress, no summary and no lines of what the actions did\n"
               "                           or where the output went; warnings and errors still go to stderr\n"
               "  --list                   list the loaded modules and the plug-ins each registered\n"
               "  --describe OBJECT        print each parameter of OBJECT: id, name, type, default, declared limits,\n"
               "                           unit (unit=cm, unit=degrees, unit=radians) and \"reserved\" for an\n"
               "                           id that does nothing\n"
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
               "  5  the output cannot be written (nothing is left behind), or the standard output cannot\n"
               "     take all its text\n"
               "  6  an object cannot be created, refuses a button press, the document cannot be evaluated, or\n"
               "     memory runs out\n"
               "  129, 130, 143  ended by SIGHUP, SIGINT or SIGTERM (nothing is left behind)\n"
               "  141, 152       ended by SIGPIPE (the reader of its output has gone) or SIGXCPU (the CPU time\n"
               "                 limit; nothing is left behind)\n");
}

}  // namespace vxhost
