// The program's standard streams as a user's shell gives them: a scene piped in ("-", /dev/stdin) or
// redirected from a file, stdout that holds only results while every diagnostic reaches stderr once, and
// a terminal on stderr whose TERM cannot redraw a line (dumb, unset) that gets no control codes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app_error.h"
#include "exec_words_posix.h"
#include "program_runner.h"
#include "resource_limits_fixture.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

constexpr char kTriangle[] = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
constexpr char kTriangleScene[] = R"({"objects": [{"type": "Polygon", "name": "Tri", "geometry": {"obj": "mesh/tri.obj"}}]})";
// A tree whose build refuses: it would need more than the budget of points.
constexpr char kRefusedTreeScene[] =
    R"({"objects": [{"type": "Verdanix", "name": "Big", "parameters": {"TREE_BRANCH_SEGMENTS": 4096}}]})";

// A selected tree whose pack saves its user preset as `file`.
std::string SceneThatSaves(const std::string& file) {
  return R"({"objects": [{"type": "Verdanix", "name": "Tree", "selected": true}],
             "actions": [{"command": "Verdanix Sylvan Set 1"},
                         {"command": 1041067, "press": "Save Preset", "file": ")" +
         file + R"("}]})";
}

// Whether `text` holds a carriage return that is no part of a line end: a line drawn over.
bool DrawsOver(const std::string& text) {
  for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1)) {
    if (at + 1 == text.size() || text[at + 1] != '\n') return true;
  }
  return false;
}

struct StreamRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Where the child's standard input comes from: text written into a pipe, or a file.
struct Input {
  std::optional<std::string> piped;
  fs::path file;
};

// What the child's environment holds besides this process's: TERM set to a value, or removed.
struct Terminal {
  bool onStandardError = false;  // stderr is a terminal (a pseudo-terminal this test reads)
  std::optional<std::string> term;
};

// Reads `file` to its end into `text`.
void ReadAll(int file, std::string& text) {
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(file, buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      return;  // a pseudo-terminal whose other side has closed reads EIO
    }
  }
}

// Runs vxhost with `arguments` in `folder` on `plugins`, its stdin as `input` says, its stdout a pipe
// and its stderr a pipe or, with `terminal.onStandardError`, a pseudo-terminal.
StreamRun RunWithStreams(const fs::path& plugins, std::vector<std::string> arguments, const fs::path& folder,
                         const Input& input, const Terminal& terminal = {}) {
  std::vector<std::string> words = {VX_HOST_PROGRAM, "--plugins", plugins.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv = ExecList(words);
  std::vector<std::string> variables =
      EnvironmentKept([](std::string_view variable) { return !variable.starts_with("TERM="); });
  if (terminal.term) variables.push_back("TERM=" + *terminal.term);
  std::vector<char*> envp = ExecList(variables);
  const std::string where = folder.string();
  const std::string inputFile = input.file.string();

  StreamRun run;
  int inPipe[2] = {-1, -1};
  int outPipe[2] = {-1, -1};
  int errPipe[2] = {-1, -1};
  if (input.piped && ::pipe2(inPipe, O_CLOEXEC) != 0) return run;
  if (::pipe2(outPipe, O_CLOEXEC) != 0) return run;
  int errRead = -1;
  std::string terminalName;
  if (terminal.onStandardError) {
    errRead = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (errRead < 0 || ::fcntl(errRead, F_SETFD, FD_CLOEXEC) != 0 || ::grantpt(errRead) != 0 ||
        ::unlockpt(errRead) != 0) {
      return run;
    }
    terminalName = ::ptsname(errRead);
  } else {
    if (::pipe2(errPipe, O_CLOEXEC) != 0) return run;
    errRead = errPipe[0];
  }
  const pid_t child = ::fork();
  if (child == 0) {
    // Every descriptor but the three is closed at exec: a copy of the input pipe's writer would keep
    // the program waiting for more of the scene.
    const int in = input.piped ? inPipe[0] : ::open(inputFile.c_str(), O_RDONLY | O_CLOEXEC);
    const int err =
        terminal.onStandardError ? ::open(terminalName.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC) : errPipe[1];
    if (in < 0 || err < 0 || ::dup2(in, STDIN_FILENO) < 0 || ::dup2(outPipe[1], STDOUT_FILENO) < 0 ||
        ::dup2(err, STDERR_FILENO) < 0 || ::chdir(where.c_str()) != 0) {
      ::_exit(127);
    }
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  if (input.piped) {
    ::close(inPipe[0]);
    // The scene is small: the pipe takes it whole before the program reads it.
    const ssize_t written = ::write(inPipe[1], input.piped->data(), input.piped->size());
    EXPECT_EQ(written, static_cast<ssize_t>(input.piped->size()));
    ::close(inPipe[1]);
  }
  ::close(outPipe[1]);
  if (errPipe[1] >= 0) ::close(errPipe[1]);
  // Both are read side by side, so that neither fills while the other is waited for.
  pollfd streams[] = {{outPipe[0], POLLIN, 0}, {errRead, POLLIN, 0}};
  std::string* texts[] = {&run.out, &run.err};
  int open = 2;
  while (open > 0) {
    if (::poll(streams, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (streams[i].fd < 0 || streams[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = ::read(streams[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
        continue;
      }
      if (got < 0 && errno == EINTR) continue;
      ::close(streams[i].fd);
      streams[i].fd = -1;
      --open;
    }
    // A pseudo-terminal reports its end only once every writer has closed it: the child's exit.
    if (terminal.onStandardError && streams[1].fd >= 0 && ::waitpid(child, nullptr, WNOHANG | WNOWAIT) == child) {
      const int flags = ::fcntl(streams[1].fd, F_GETFL);
      ::fcntl(streams[1].fd, F_SETFL, flags | O_NONBLOCK);
      ReadAll(streams[1].fd, run.err);
      ::close(streams[1].fd);
      streams[1].fd = -1;
      --open;
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

// A folder with the scene's mesh where the scene names it, relative to the folder.
void WriteMesh(const fs::path& folder) {
  fs::create_directories(folder / "mesh");
  std::ofstream(folder / "mesh" / "tri.obj") << kTriangle;
}

TEST(StandardStreams, APipedSceneFindsItsFilesFromTheCurrentFolderAndIsWrittenAsStdin) {
  const PrivatePlugins plugins;
  for (const char* named : {"-", "/dev/stdin"}) {
    SCOPED_TRACE(named);
    ScratchFolder folder;
    WriteMesh(folder.Path());
    const StreamRun run = RunWithStreams(plugins.Path(), {named}, folder.Path(), {kTriangleScene, {}});
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_NE(run.out.find("wrote out/stdin.obj\n"), std::string::npos) << run.out;
    EXPECT_EQ(EverythingIn(folder.Path()), (std::set<std::string>{"mesh/", "mesh/tri.obj", "out/", "out/stdin.mtl",
                                                                  "out/stdin.obj"}));
    EXPECT_NE(ReadWholeFile(folder.Path() / "out" / "stdin.obj").find("f 1 2 3"), std::string::npos);
  }
}

TEST(StandardStreams, ASceneRedirectedFromAFileIsThatFileToTheRun) {
  const PrivatePlugins plugins;
  ScratchFolder folder;
  WriteMesh(folder.Path());
  // The scene file lies in another folder: its files are still found from the current one, which is
  // the folder of a scene from the standard input.
  fs::create_directories(folder.Path() / "scenes");
  const fs::path scene = folder.Path() / "scenes" / "tri.obj";  // a scene file that an --out could name
  std::ofstream(scene) << kTriangleScene;
  const StreamRun written = RunWithStreams(plugins.Path(), {"-", "--out", "one.obj"}, folder.Path(), {{}, scene});
  ASSERT_EQ(written.exitCode, kExitOk) << written.err;
  EXPECT_TRUE(fs::is_regular_file(folder.Path() / "one.obj"));

  const StreamRun refused =
      RunWithStreams(plugins.Path(), {"-", "--out", "scenes/tri.obj"}, folder.Path(), {{}, scene});
  EXPECT_EQ(refused.exitCode, kExitUsage) << refused.err;
  EXPECT_NE(refused.err.find("the output 'scenes/tri.obj' is the scene file '-' that the run reads"),
            std::string::npos)
      << refused.err;
  EXPECT_EQ(ReadWholeFile(scene), kTriangleScene);
  EXPECT_EQ(EverythingIn(folder.Path()), (std::set<std::string>{"mesh/", "mesh/tri.obj", "one.mtl", "one.obj",
                                                                "scenes/", "scenes/tri.obj"}));
}

TEST(StandardStreams, APipedSceneIsHeldToTheLimitsOfAFile) {
  const PrivatePlugins plugins;
  struct Case {
    const char* what;
    std::string scene;
    int exitCode;
    const char* message;
  };
  const Case cases[] = {
      {"malformed JSON", "{\"objects\": [", kExitScene, "vxhost: stdin: malformed JSON"},
      {"more than the limit of a scene file", std::string((64 << 20) + 1, ' '), kExitInput,
       "cannot read the scene file '-': it is larger than the limit of 64 MB"},
      {"a mesh that is a pipe", R"({"objects": [{"type": "Polygon", "name": "F", "geometry": {"obj": "f.obj"}}]})",
       kExitInput, "cannot read the mesh file './f.obj': it is not a regular file"},
      {"a save outside the current folder", SceneThatSaves("../up"), kExitUsage,
       "leads out of the scene's folder through '..'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo((folder.Path() / "f.obj").c_str(), 0600), 0);
    Input input;
    // A scene larger than a pipe holds goes through a file, which a pipe's writer would block on.
    if (c.scene.size() > 4096) {
      std::ofstream(folder.Path() / ".scene") << c.scene;
      input.file = folder.Path() / ".scene";
      fs::remove(folder.Path() / "f.obj");
    } else {
      input.piped = c.scene;
    }
    const StreamRun run = RunWithStreams(plugins.Path(), {"-"}, folder.Path(), input);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(folder.Path() / "out"));
  }
}

TEST(StandardStreams, APipedScenesSaveGoesToTheCurrentFolder) {
  const PrivatePlugins plugins;
  ScratchFolder folder;
  const StreamRun run = RunWithStreams(plugins.Path(), {"-", "-q"}, folder.Path(), {SceneThatSaves("mine"), {}});
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(EverythingIn(folder.Path()),
            (std::set<std::string>{"mine", "out/", "out/stdin.mtl", "out/stdin.obj"}));
}

TEST(StandardStreams, ABuildsRefusalIsOnStderrOnceAndStdoutHoldsOnlyTheResults) {
  const PrivatePlugins plugins;
  ScratchFolder folder;
  const StreamRun run = RunWithStreams(plugins.Path(), {"-"}, folder.Path(), {kRefusedTreeScene, {}});
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  std::vector<std::string> lines;
  for (std::size_t from = 0; from < run.out.size();) {
    const std::size_t end = run.out.find('\n', from);
    lines.push_back(run.out.substr(from, end - from));
    from = end == std::string::npos ? run.out.size() : end + 1;
  }
  ASSERT_EQ(lines.size(), 3u) << run.out;
  EXPECT_TRUE(lines[0].starts_with("object                   type             meshes     points")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("Big                      Verdanix              0          0")) << lines[1];
  EXPECT_EQ(lines[2], "wrote out/stdin.obj");
  const std::string refusal = "Verdanix: the tree would need 11273461 points";
  const std::size_t first = run.err.find(refusal);
  ASSERT_NE(first, std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(refusal, first + 1), std::string::npos) << "said twice:\n" << run.err;
  EXPECT_NE(run.err.find("vxhost: warning: 'Big' (Verdanix) built no geometry: " + refusal), std::string::npos)
      << run.err;
}

// Every mode prints its results on stdout and what its modules say at load on stderr, or nothing.
TEST(StandardStreams, EveryModesStdoutIsItsResultOnly) {
  const PrivatePlugins plugins;
  ScratchFolder folder;
  std::ofstream(folder.Path() / "empty.json") << "{}";
  struct Case {
    std::vector<std::string> arguments;
    const char* firstLine;  // how the result begins
  };
  const Case cases[] = {
      {{"--list"}, "module "},
      {{"--describe", "Verdanix"}, ""},
      {{"--dump-defaults", "Verdanix"}, ""},
      {{"--version"}, "vxhost "},
      {{"empty.json"}, "object "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const StreamRun run = RunWithStreams(plugins.Path(), c.arguments, folder.Path(), {"", {}});
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_TRUE(run.out.starts_with(c.firstLine)) << run.out.substr(0, 200);
    EXPECT_EQ(run.err, "");
  }
}

TEST(StandardStreams, ATerminalThatCannotRedrawGetsNoControlCodes) {
  const PrivatePlugins plugins;
  // A tree whose writing, on one thread, lasts well past the progress display's quiet second on an idle
  // machine too (about half a gigabyte of text): a shorter one shows nothing when the writer is quick.
  constexpr char kSlowScene[] =
      R"({"objects": [{"type": "Verdanix", "name": "T", "parameters": {"TREE_BRANCH_SEGMENTS": 250}}]})";
  struct Case {
    const char* what;
    std::optional<std::string> term;
    bool redraws;
  };
  const Case cases[] = {
      {"TERM=dumb", "dumb", false},
      {"no TERM", std::nullopt, false},
      {"an empty TERM", "", false},
      {"TERM=xterm", "xterm", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const StreamRun run =
        RunWithStreams(plugins.Path(), {"-", "-j", "1"}, folder.Path(), {kSlowScene, {}}, {true, c.term});
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_EQ(run.err.find('\033') != std::string::npos, c.redraws) << run.err;
    EXPECT_EQ(DrawsOver(run.err), c.redraws) << run.err;
  }
}

}  // namespace
}  // namespace vxhost
