// The program's conventions: --version names the suite and the modules it loaded, --quiet leaves stdout
// empty while warnings still reach stderr, -h is --help, values follow their option spaced or after
// "=", an option given twice is refused, and "--" ends the options.
#include "command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "program_runner.h"

namespace vxhost {
namespace {

TEST(CommandLine, ShortAndLongFormsSetTheSameMode) {
  struct Case {
    std::vector<const char*> arguments;
    Mode mode;
    bool quiet;
  };
  const Case cases[] = {
      {{"vxhost", "-h"}, Mode::kHelp, false},
      {{"vxhost", "--help"}, Mode::kHelp, false},
      {{"vxhost", "--version"}, Mode::kVersion, false},
      {{"vxhost", "s.json", "-q"}, Mode::kScene, true},
      {{"vxhost", "--quiet", "s.json"}, Mode::kScene, true},
  };
  for (const Case& c : cases) {
    CommandLine parsed;
    ASSERT_FALSE(ParseCommandLine(static_cast<int>(c.arguments.size()), c.arguments.data(), "plugins", parsed).Failed())
        << c.arguments[1];
    EXPECT_EQ(parsed.mode, c.mode) << c.arguments[1];
    EXPECT_EQ(parsed.quiet, c.quiet) << c.arguments[1];
  }
}

// A value follows its option as the next argument or after "=", and -j takes it joined as well: each
// spelling sets what the spaced long form sets.
TEST(CommandLine, EveryValueSpellingSetsTheSameOption) {
  struct Case {
    std::vector<const char*> arguments;
    std::string outPath;
    unsigned jobs;
    double scale;
    std::string pluginDir;
  };
  const Case cases[] = {
      {{"vxhost", "--out", "a.obj"}, "a.obj", 0, 1.0, "plugins"},
      {{"vxhost", "--out=a.obj"}, "a.obj", 0, 1.0, "plugins"},
      {{"vxhost", "--out=x=y.obj"}, "x=y.obj", 0, 1.0, "plugins"},
      {{"vxhost", "--jobs", "4"}, "", 4, 1.0, "plugins"},
      {{"vxhost", "--jobs=4"}, "", 4, 1.0, "plugins"},
      {{"vxhost", "-j", "4"}, "", 4, 1.0, "plugins"},
      {{"vxhost", "-j4"}, "", 4, 1.0, "plugins"},
      {{"vxhost", "-j=4"}, "", 4, 1.0, "plugins"},
      {{"vxhost", "--scale=0.01"}, "", 0, 0.01, "plugins"},
      {{"vxhost", "--plugins=/opt/p", "s.json"}, "", 0, 1.0, "/opt/p"},
  };
  for (const Case& c : cases) {
    CommandLine parsed;
    const AppError e = ParseCommandLine(static_cast<int>(c.arguments.size()), c.arguments.data(), "plugins", parsed);
    ASSERT_FALSE(e.Failed()) << c.arguments[1] << ": " << e.message;
    EXPECT_EQ(parsed.outPath, c.outPath) << c.arguments[1];
    if (c.jobs != 0) {
      EXPECT_EQ(parsed.jobs, c.jobs) << c.arguments[1];
    }
    EXPECT_EQ(parsed.scale, c.scale) << c.arguments[1];
    EXPECT_EQ(parsed.pluginDir, c.pluginDir) << c.arguments[1];
  }
  const std::vector<const char*> described = {"vxhost", "--describe=Verdanix"};
  CommandLine parsed;
  ASSERT_FALSE(ParseCommandLine(static_cast<int>(described.size()), described.data(), "plugins", parsed).Failed());
  EXPECT_EQ(parsed.mode, Mode::kDescribe);
  EXPECT_EQ(parsed.objectName, "Verdanix");
}

// An option given twice, in any spelling, is refused rather than the last one taken silently; so are two
// modes, a value given to a flag, a second scene file and a missing or empty value.
TEST(CommandLine, RepeatedOrMalformedOptionsAreRefusedByName) {
  struct Case {
    std::vector<const char*> arguments;
    const char* message;
  };
  const Case cases[] = {
      {{"vxhost", "--out", "a.obj", "--out", "b.obj"}, "--out is given twice"},
      {{"vxhost", "--out=a.obj", "--out", "b.obj"}, "--out is given twice"},
      {{"vxhost", "--jobs", "2", "-j4"}, "--jobs is given twice"},
      {{"vxhost", "-j", "2", "-j", "2"}, "--jobs is given twice"},
      {{"vxhost", "-q", "--quiet"}, "--quiet is given twice"},
      {{"vxhost", "--fresh-state", "--fresh-state"}, "--fresh-state is given twice"},
      {{"vxhost", "--describe", "Verdanix", "--dump-defaults", "Verdanix"},
       "--describe and --dump-defaults cannot be combined"},
      {{"vxhost", "--list", "--version"}, "--list and --version cannot be combined"},
      {{"vxhost", "--quiet=yes"}, "--quiet takes no value"},
      {{"vxhost", "a.json", "b.json"}, "one scene file at a time: 'a.json' and 'b.json'"},
      {{"vxhost", "--", "a.json", "b.json"}, "one scene file at a time: 'a.json' and 'b.json'"},
      {{"vxhost", "a.json", "--", "-b.json"}, "one scene file at a time: 'a.json' and '-b.json'"},
      {{"vxhost", "-x.json"}, "unknown argument '-x.json' (try --help)"},
      {{"vxhost", "-x.json", "--"}, "unknown argument '-x.json' (try --help)"},
      {{"vxhost", "-j"}, "-j needs a value"},
      {{"vxhost", "--jobs="}, "--jobs needs a whole number from 1 to 1024, not ''"},
      {{"vxhost", "-jx"}, "--jobs needs a whole number from 1 to 1024, not 'x'"},
      {{"vxhost", "--out=tree.txt"}, "--out needs a file name ending in .obj, not 'tree.txt'"},
      {{"vxhost", "--saves-in="}, "--saves-in needs a folder"},
      {{"vxhost", "--saves-in", "a", "--saves-in=b"}, "--saves-in is given twice"},
      {{"vxhost", "--outfile=a.obj"}, "unknown argument '--outfile=a.obj'"},
      {{"vxhost", "-x"}, "unknown argument '-x'"},
      {{"vxhost", ""}, "unknown argument ''"},
  };
  for (const Case& c : cases) {
    CommandLine parsed;
    const AppError e = ParseCommandLine(static_cast<int>(c.arguments.size()), c.arguments.data(), "plugins", parsed);
    EXPECT_EQ(e.exitCode, kExitUsage) << c.message;
    EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
  }
}

// An unknown option is told the one it is most likely a slip for (a misspelling, a cut-short or
// lengthened name, a single dash), and no guess is made for one near none; every refusal of the command
// line, a bad value too, ends by pointing to --help.
TEST(CommandLine, AnUnknownOptionIsToldTheNearestAndEveryRefusalPointsToHelp) {
  struct Case {
    std::vector<const char*> arguments;
    const char* message;
  };
  const Case cases[] = {
      {{"vxhost", "--jbos", "2"}, "unknown argument '--jbos' (did you mean --jobs?) (try --help)"},
      {{"vxhost", "--sclae=2"}, "unknown argument '--sclae=2' (did you mean --scale?) (try --help)"},
      {{"vxhost", "--sca", "2"}, "unknown argument '--sca' (did you mean --scale?) (try --help)"},
      {{"vxhost", "--outfile=a.obj"}, "unknown argument '--outfile=a.obj' (did you mean --out?) (try --help)"},
      {{"vxhost", "-quiet"}, "unknown argument '-quiet' (did you mean --quiet?) (try --help)"},
      {{"vxhost", "--Fresh-Stat"}, "unknown argument '--Fresh-Stat' (did you mean --fresh-state?) (try --help)"},
      {{"vxhost", "-J4"}, "unknown argument '-J4' (did you mean -j?) (try --help)"},
      {{"vxhost", "-x"}, "unknown argument '-x' (try --help)"},
      {{"vxhost", "--frobnicate"}, "unknown argument '--frobnicate' (try --help)"},
      {{"vxhost", "---"}, "unknown argument '---' (try --help)"},
      {{"vxhost", "-j=0"}, "--jobs needs a whole number from 1 to 1024, not '0' (try --help)"},
      {{"vxhost", "-j="}, "--jobs needs a whole number from 1 to 1024, not '' (try --help)"},
      {{"vxhost", "--scale", "0"}, "--scale needs a number greater than 0, not '0' (try --help)"},
      {{"vxhost", "--out=a.txt"}, "--out needs a file name ending in .obj, not 'a.txt' (try --help)"},
      {{"vxhost", "--saves-in="}, "--saves-in needs a folder (try --help)"},
      {{"vxhost", "--build-ahead", "8GB"},
       "--build-ahead needs a whole number of megabytes from 0 to 1000000, not '8GB' (try --help)"},
      {{"vxhost", "-", "a.json"}, "one scene file at a time: '-' and 'a.json' (try --help)"},
  };
  for (const Case& c : cases) {
    CommandLine parsed;
    const AppError e = ParseCommandLine(static_cast<int>(c.arguments.size()), c.arguments.data(), "plugins", parsed);
    EXPECT_EQ(e.exitCode, kExitUsage) << c.message;
    EXPECT_EQ(e.message, c.message);
  }
}

// "-" is the scene from the standard input, written by default as out/stdin.obj.
TEST(CommandLine, ADashIsTheSceneFromTheStandardInput) {
  const std::vector<const char*> arguments = {"vxhost", "-", "-q"};
  CommandLine parsed;
  ASSERT_FALSE(ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), "plugins", parsed).Failed());
  EXPECT_EQ(parsed.sceneFile, "-");
  EXPECT_EQ(DefaultOutPath(parsed.sceneFile), (std::filesystem::path("out") / "stdin.obj").string());
}

TEST(CommandLine, TheProgramRefusesARepeatedOptionWithExitCode2) {
  ScratchFolder folder;
  const ProgramRun run = RunHostProgram("--out=a.obj --out=b.obj", folder.Path());
  EXPECT_EQ(run.exitCode, kExitUsage);
  EXPECT_NE(run.err.find("--out is given twice"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "a.obj"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "b.obj"));
}

// Running again on one thread replaces the jobs option in any spelling and keeps every other argument,
// also a value that merely looks like one ("--out -j.obj"), so the new command line parses.
TEST(CommandLine, TheOneThreadCommandLineReplacesOnlyTheJobsOption) {
  struct Case {
    std::vector<const char*> arguments;
    std::vector<std::string> oneThread;
  };
  const Case cases[] = {
      {{"vxhost", "s.json"}, {"vxhost", "s.json", "--jobs", "1"}},
      {{"vxhost", "s.json", "--jobs", "4", "-q"}, {"vxhost", "s.json", "-q", "--jobs", "1"}},
      {{"vxhost", "--jobs=4", "s.json"}, {"vxhost", "s.json", "--jobs", "1"}},
      {{"vxhost", "-j", "4", "s.json"}, {"vxhost", "s.json", "--jobs", "1"}},
      {{"vxhost", "-j4", "--out", "-j.obj"}, {"vxhost", "--out", "-j.obj", "--jobs", "1"}},
      {{"vxhost", "--out=a.obj", "--scale", "0.01"}, {"vxhost", "--out=a.obj", "--scale", "0.01", "--jobs", "1"}},
      {{"vxhost", "-j4", "--", "-j.json"}, {"vxhost", "--jobs", "1", "--", "-j.json"}},
      {{"vxhost", "--jobs", "4", "--", "--jobs"}, {"vxhost", "--jobs", "1", "--", "--jobs"}},
  };
  for (const Case& c : cases) {
    const int argc = static_cast<int>(c.arguments.size());
    const std::vector<std::string> oneThread = CommandLineOnOneThread(argc, c.arguments.data());
    EXPECT_EQ(oneThread, c.oneThread) << c.arguments[1];
    std::vector<const char*> again;
    for (const std::string& argument : oneThread) again.push_back(argument.c_str());
    CommandLine parsed;
    EXPECT_FALSE(ParseCommandLine(static_cast<int>(again.size()), again.data(), "plugins", parsed).Failed())
        << c.arguments[1];
    EXPECT_EQ(parsed.jobs, 1u) << c.arguments[1];
  }
}

// "--" ends the options: every argument after it is the scene file, whatever it begins with, and a second
// "--" is one too.
TEST(CommandLine, DoubleDashEndsTheOptions) {
  struct Case {
    std::vector<const char*> arguments;
    std::string sceneFile;
    std::string outPath;
  };
  const Case cases[] = {
      {{"vxhost", "--", "-x.json"}, "-x.json", ""},
      {{"vxhost", "--out", "a.obj", "--", "--out"}, "--out", "a.obj"},
      {{"vxhost", "--", "--"}, "--", ""},
      {{"vxhost", "--"}, "", ""},
      {{"vxhost", "s.json", "--"}, "s.json", ""},
      {{"vxhost", "./-x.json"}, "./-x.json", ""},
  };
  for (const Case& c : cases) {
    CommandLine parsed;
    const AppError e = ParseCommandLine(static_cast<int>(c.arguments.size()), c.arguments.data(), "plugins", parsed);
    ASSERT_FALSE(e.Failed()) << c.arguments.back() << ": " << e.message;
    EXPECT_EQ(parsed.mode, Mode::kScene) << c.arguments.back();
    EXPECT_EQ(parsed.sceneFile, c.sceneFile) << c.arguments.back();
    EXPECT_EQ(parsed.outPath, c.outPath) << c.arguments.back();
  }
}

// A scene file whose name begins with '-' is reached after "--" or by a path that begins otherwise, and
// writes out/-x.obj; on its own it is an unknown option and nothing is written.
TEST(CommandLine, ASceneFileNamedLikeAnOptionIsReachedAfterDoubleDash) {
  struct Case {
    const char* arguments;
    int exitCode;
  };
  const Case cases[] = {{"-- -x.json", 0}, {"./-x.json", 0}, {"-x.json", 2}};
  for (const Case& c : cases) {
    ScratchFolder folder;
    std::ofstream(folder.Path() / "-x.json") << R"({"objects": [{"type": "Null", "name": "n"}]})";
    const ProgramRun run = RunHostProgram(c.arguments, folder.Path());
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.err;
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
      files.insert(entry.path().lexically_relative(folder.Path()).generic_string());
    }
    if (c.exitCode == 0) {
      EXPECT_EQ(files, (std::set<std::string>{"-x.json", "out", "out/-x.mtl", "out/-x.obj"})) << c.arguments;
      EXPECT_NE(run.out.find("wrote " + (std::filesystem::path("out") / "-x.obj").string()), std::string::npos)
          << run.out;
    } else {
      EXPECT_EQ(files, std::set<std::string>{"-x.json"}) << c.arguments;
      EXPECT_EQ(run.err, "vxhost: unknown argument '-x.json' (try --help)\n");
    }
  }
}

// Objects build ahead of their turn in the memory given them, or in the default budget when none is given
// (BuildAheadBudget); 0 is given, and builds one object at a time.
TEST(CommandLine, BuildAheadMemoryIsTheDefaultUnlessGiven) {
  const std::vector<const char*> plain = {"vxhost", "s.json"};
  const std::vector<const char*> given = {"vxhost", "s.json", "--build-ahead", "8000"};
  const std::vector<const char*> none = {"vxhost", "s.json", "--build-ahead", "0"};
  CommandLine byDefault;
  ASSERT_FALSE(ParseCommandLine(static_cast<int>(plain.size()), plain.data(), "plugins", byDefault).Failed());
  EXPECT_EQ(byDefault.buildAheadMegabytes, std::nullopt);
  CommandLine withRoom;
  ASSERT_FALSE(ParseCommandLine(static_cast<int>(given.size()), given.data(), "plugins", withRoom).Failed());
  EXPECT_EQ(withRoom.buildAheadMegabytes, 8000u);
  CommandLine oneAtATime;
  ASSERT_FALSE(ParseCommandLine(static_cast<int>(none.size()), none.data(), "plugins", oneAtATime).Failed());
  EXPECT_EQ(oneAtATime.buildAheadMegabytes, 0u);
}

TEST(CommandLine, VersionNamesTheSuiteAndEveryModuleLoaded) {
  ScratchFolder folder;
  const ProgramRun run = RunHostProgram("--version", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.rfind("vxhost ", 0), 0u) << run.out;
  for (const char* module : {"shapeworks", "verdanix", "sylvanset1", "sylvanset2"}) {
    EXPECT_NE(run.out.find(std::string("\nmodule ") + module + " ("), std::string::npos) << run.out;
  }
}

TEST(CommandLine, QuietWritesTheFilesAndKeepsOnlyWarnings) {
  ScratchFolder folder;
  std::ofstream(folder.Path() / "scene.json")
      << R"({"objects": [{"type": "Verdanix", "name": "T", "parameters": {"TREE_LEVEL_COUNT": 1}},
                         {"type": "Scatterlace", "name": "S"}]})";
  const ProgramRun run = RunHostProgram("scene.json --out scene.obj --quiet", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("vxhost: warning: 'S' (Scatterlace) built no geometry"), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "scene.obj"));
}

}  // namespace
}  // namespace vxhost
