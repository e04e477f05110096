// Two outputs never share an MTL or a texture folder: "a b.obj" and "a_b.obj" both make "a_b.mtl" and
// "a_b_textures", and the MTL's first line says which OBJ they are. An output whose MTL or texture folder
// is another output's, while that OBJ is there, is refused with exit 2 naming both before anything is
// built, and the other's files stay as they were; two runs at once leave one OBJ with its own MTL.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app_error.h"
#include "derived_names.h"
#include "exec_words_posix.h"
#include "folder_state.h"
#include "own_files.h"
#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// A ground in the material `material`, which shows the image "<material>.jpg"; over three frames when
// `frames`.
std::string GroundScene(const std::string& material, bool frames = false) {
  return R"({"materials": [{"name": ")" + material + R"(", "image": ")" + material + R"(.jpg"}],
             "objects": [{"type": "Polygon", "name": "Ground", "geometry": {"grid": {"segments": [1, 1]}},
                          "textures": [{"material": ")" +
         material + R"("}]}])" + (frames ? R"(, "output": {"frames": [1, 3]})" : "") + "}";
}

// The scenes bark.json, leaf.json and bark_frames.json with their images, beside the output folder "out".
void PutScenes(const fs::path& f) {
  for (const char* material : {"Bark", "Leaf"}) {
    fs::copy_file(fs::path(VX_PLUGIN_DIR) / "sylvanset1" / "res" / "thumbnails" / "young-31.jpg",
                  f / (std::string(material) + ".jpg"));
  }
  std::ofstream(f / "bark.json") << GroundScene("Bark");
  std::ofstream(f / "leaf.json") << GroundScene("Leaf");
  std::ofstream(f / "bark_frames.json") << GroundScene("Bark", true);
}

std::string FirstLine(const fs::path& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// Every OBJ in `out` names an MTL there that was written for it and holds every material it uses, whose
// images are there; no temporary file, journal or file moved aside is left.
void ExpectEachObjWithItsOwnMtl(const fs::path& out) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(out)) {
    const std::string name = entry.path().filename().string();
    EXPECT_FALSE(IsOwnFileName(name)) << name;
    if (entry.path().extension() != ".obj") continue;
    const std::string obj = ReadWholeFile(entry.path());
    std::smatch mtllib;
    ASSERT_TRUE(std::regex_search(obj, mtllib, std::regex("\nmtllib ([^\n]+)\n"))) << name;
    const fs::path mtlPath = out / mtllib[1].str();
    EXPECT_EQ(FirstLine(mtlPath) + "\n", MtlFirstLine(name)) << name;
    const std::string mtl = ReadWholeFile(mtlPath);
    const std::regex usemtl("\nusemtl ([^\n]+)");
    for (std::sregex_iterator it(obj.begin(), obj.end(), usemtl), end; it != end; ++it) {
      EXPECT_NE(mtl.find("newmtl " + (*it)[1].str() + "\n"), std::string::npos) << name << " uses " << (*it)[1];
    }
    const std::regex image("\nmap_Kd ([^\n]+)");
    for (std::sregex_iterator it(mtl.begin(), mtl.end(), image), end; it != end; ++it) {
      EXPECT_TRUE(fs::is_regular_file(out / (*it)[1].str())) << mtllib[1] << " names " << (*it)[1];
    }
  }
}

struct SceneRun {
  std::string scene;
  std::string out;
};

void WriteLegacyMtl(const fs::path& f) {
  fs::create_directories(f / "out");
  std::ofstream(f / "out" / "a_b.mtl") << "# written by vxhost\nnewmtl default\nKd 0.8 0.8 0.8\n";
}

void WritePlainObj(const fs::path& f) {
  fs::create_directories(f / "out");
  std::ofstream(f / "out" / "a_b.obj") << "# written by vxhost\nmtllib a_b.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
}

TEST(DerivedNames, AnOutputWhoseMtlOrTextureFolderIsAnothersIsRefusedNamingBoth) {
  struct Case {
    const char* what;
    std::vector<SceneRun> earlier;                 // run first, each of them successfully
    std::function<void(const fs::path&)> put;  // then this changes the folder
    SceneRun run;
    std::string other;  // the output named as the owner; "": the run writes
  };
  const std::string tabbed = "out/a\\b\tc.obj";  // its MTL is "a\b_c.mtl"
  const Case cases[] = {
      {"the plain name after the spaced one", {{"bark.json", "out/a b.obj"}}, nullptr, {"leaf.json", "out/a_b.obj"},
       "out/a b.obj"},
      {"the spaced name after the plain one", {{"bark.json", "out/a_b.obj"}}, nullptr, {"leaf.json", "out/a b.obj"},
       "out/a_b.obj"},
      {"after the frames of the other", {{"bark_frames.json", "out/a b.obj"}}, nullptr, {"leaf.json", "out/a_b.obj"},
       "out/a b.obj"},
      {"a control character and a backslash in the other's name", {{"bark.json", tabbed}}, nullptr,
       {"leaf.json", "out/a\\b_c.obj"}, tabbed},
      {"the same output again", {{"bark.json", "out/a b.obj"}}, nullptr, {"leaf.json", "out/a b.obj"}, ""},
      {"the same output with a control character again", {{"bark.json", tabbed}}, nullptr, {"leaf.json", tabbed}, ""},
      {"the other's OBJ removed", {{"bark.json", "out/a b.obj"}},
       [](const fs::path& f) { fs::remove(f / "out" / "a b.obj"); }, {"leaf.json", "out/a_b.obj"}, ""},
      {"an earlier version's MTL, its plain-named OBJ there", {},
       [](const fs::path& f) {
         WriteLegacyMtl(f);
         WritePlainObj(f);
       },
       {"leaf.json", "out/a b.obj"}, "out/a_b.obj"},
      {"an earlier version's MTL alone", {}, WriteLegacyMtl, {"leaf.json", "out/a b.obj"}, ""},
      {"an earlier version's MTL, written for this plain name", {},
       [](const fs::path& f) {
         WriteLegacyMtl(f);
         WritePlainObj(f);
       },
       {"leaf.json", "out/a_b.obj"}, ""},
      {"a texture folder without its MTL, its plain-named OBJ there", {},
       [](const fs::path& f) {
         WritePlainObj(f);
         fs::create_directories(f / "out" / "a_b_textures");
         std::ofstream(f / "out" / "a_b_textures" / "Bark.jpg") << "an image";
       },
       {"leaf.json", "out/a b.obj"}, "out/a_b.obj"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const fs::path& f = folder.Path();
    PutScenes(f);
    for (const SceneRun& earlier : c.earlier) {
      ASSERT_EQ(RunHostProgram(earlier.scene + " --out '" + earlier.out + "'", f).exitCode, kExitOk) << c.what;
    }
    if (c.put) c.put(f);
    const FolderState before = StateOf(f);
    const ProgramRun run = RunHostProgram(c.run.scene + " --out '" + c.run.out + "'", f);
    if (c.other.empty()) {
      EXPECT_EQ(run.exitCode, kExitOk) << c.what << ":\n" << run.err;
      EXPECT_NE(ReadWholeFile(f / c.run.out).find("\nusemtl Leaf\n"), std::string::npos) << c.what;
      ExpectEachObjWithItsOwnMtl(f / "out");
      continue;
    }
    EXPECT_EQ(run.exitCode, kExitUsage) << c.what << ":\n" << run.err;
    EXPECT_NE(run.err.find("the output '" + c.run.out + "' would write the MTL"), std::string::npos)
        << c.what << ":\n" << run.err;
    EXPECT_NE(run.err.find("which are those of the output '" + c.other + "' beside it"), std::string::npos)
        << c.what << ":\n" << run.err;
    EXPECT_EQ(ChangesOf(before, StateOf(f)), std::set<std::string>{}) << c.what;
  }
}

// A vxhost run in `folder` writing `scene` to `out` on the built plug-in folder, its console to
// "<log>.out" and "<log>.err" there; it stops itself just before its commit when `stopBeforeCommit`.
pid_t StartRun(const fs::path& folder, const SceneRun& run, const std::string& log, bool stopBeforeCommit) {
  std::vector<std::string> words = {VX_HOST_PROGRAM, "--plugins", VX_PLUGIN_DIR, "--quiet",
                                    run.scene,       "--out",     run.out};
  const std::vector<char*> arguments = ExecList(words);
  const std::string out = (folder / (log + ".out")).string();
  const std::string err = (folder / (log + ".err")).string();
  const std::string stop = "1:" + std::to_string(SIGSTOP);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(folder.c_str()) != 0 || !std::freopen(out.c_str(), "w", stdout) ||
        !std::freopen(err.c_str(), "w", stderr)) {
      ::_exit(127);
    }
    if (stopBeforeCommit) ::setenv("VXHOST_TEST_SIGNAL_AT_COMMIT_STEP", stop.c_str(), 1);
    ::execv(arguments[0], arguments.data());
    ::_exit(127);
  }
  return child;
}

int ExitCodeIn(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

int ExitCodeOf(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return ExitCodeIn(status);
}

// Waits up to a minute for `done`; false when it did not come.
bool WaitFor(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

char ProcessState(pid_t id) {
  std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), {});
  const std::size_t close = text.rfind(')');
  return close == std::string::npos || close + 2 >= text.size() ? 0 : text[close + 2];
}

// Whether a file in `out` is an MTL written, or being written, for the OBJ named `objFileName`.
bool HoldsAnMtlFor(const fs::path& out, const std::string& objFileName) {
  std::error_code ec;
  for (fs::directory_iterator it(out, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file() && FirstLine(it->path()) + "\n" == MtlFirstLine(objFileName)) return true;
  }
  return false;
}

// The second run passes the check before anything is built while the first stands just before its
// commit, its MTL staged: at its own commit the second finds the first writing the names it would take
// and fails with exit 5 naming both, leaving nothing of its own; the first then commits.
TEST(DerivedNames, ARunThatFindsAnotherWritingItsNamesAtItsCommitFailsLeavingNothing) {
  if (!fs::is_directory("/proc/self")) GTEST_SKIP() << "this system has no /proc to see a process stop";
  for (const auto& [first, second] : {std::pair{"out/a b.obj", "out/a_b.obj"}, std::pair{"out/a_b.obj", "out/a b.obj"}}) {
    ScratchFolder folder;
    const fs::path& f = folder.Path();
    PutScenes(f);
    const pid_t stopped = StartRun(f, {"bark.json", first}, "first", true);
    if (!WaitFor([&] { return ProcessState(stopped) == 'T'; })) {
      ::kill(stopped, SIGKILL);
      FAIL() << "the first run did not stop before its commit: " << ReadWholeFile(f / "first.err");
    }
    EXPECT_EQ(ExitCodeOf(StartRun(f, {"leaf.json", second}, "second", false)), kExitOutput)
        << ReadWholeFile(f / "second.err");
    ::kill(stopped, SIGCONT);
    EXPECT_EQ(ExitCodeOf(stopped), kExitOk) << ReadWholeFile(f / "first.err");
    const std::string err = ReadWholeFile(f / "second.err");
    EXPECT_NE(err.find("another run is writing the output '" + std::string(first) + "', and with it the MTL"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("that the output '" + std::string(second) + "' would write"), std::string::npos) << err;
    EXPECT_TRUE(fs::exists(f / first));
    EXPECT_FALSE(fs::exists(f / second));
    EXPECT_TRUE(fs::exists(f / "out" / "a_b_textures" / "Bark.jpg"));
    EXPECT_FALSE(fs::exists(f / "out" / "a_b_textures" / "Leaf.jpg"));
    ExpectEachObjWithItsOwnMtl(f / "out");
  }
}

// The second run, a tree that takes a while to write, is stopped once it has passed the check before
// anything is built and begun to write, before its MTL is staged; the first runs whole meanwhile. At its
// commit the second finds the names taken and fails with exit 5 naming both, leaving nothing of its own.
TEST(DerivedNames, ARunThatFindsItsNamesWrittenMeanwhileFailsAtItsCommitLeavingNothing) {
  if (!fs::is_directory("/proc/self")) GTEST_SKIP() << "this system has no /proc to see a process stop";
  constexpr int kAttempts = 5;  // the stop may come after the tree's MTL is staged; then it is tried again
  for (const auto& [first, second] : {std::pair{"out/a b.obj", "out/a_b.obj"}, std::pair{"out/a_b.obj", "out/a b.obj"}}) {
    bool checked = false;
    for (int attempt = 0; attempt < kAttempts && !checked; ++attempt) {
      ScratchFolder folder;
      const fs::path& f = folder.Path();
      PutScenes(f);
      std::ofstream(f / "tree.json") << R"({"objects": [{"type": "Verdanix", "name": "Tree"}]})";
      const pid_t slow = StartRun(f, {"tree.json", second}, "second", false);
      const bool writing = WaitFor([&] {
        std::error_code ec;
        return fs::exists(f / "out", ec) && !fs::is_empty(f / "out", ec);
      });
      ::kill(slow, SIGSTOP);
      if (!writing || !WaitFor([&] { return ProcessState(slow) == 'T'; })) {
        ::kill(slow, SIGKILL);
        ExitCodeOf(slow);
        FAIL() << "the tree's run did not begin to write: " << ReadWholeFile(f / "second.err");
      }
      if (HoldsAnMtlFor(f / "out", fs::path(second).filename().string())) {
        ::kill(slow, SIGCONT);
        ExitCodeOf(slow);
        continue;
      }
      checked = true;
      const ProgramRun run = RunHostProgram(std::string("bark.json --out '") + first + "'", f);
      EXPECT_EQ(run.exitCode, kExitOk) << run.err;
      const FolderState written = StateOf(f / "out");
      ::kill(slow, SIGCONT);
      EXPECT_EQ(ExitCodeOf(slow), kExitOutput) << ReadWholeFile(f / "second.err");
      const std::string err = ReadWholeFile(f / "second.err");
      EXPECT_NE(err.find("another run has written the output '" + std::string(first) + "', and with it the MTL"),
                std::string::npos)
          << err;
      EXPECT_NE(err.find("that the output '" + std::string(second) + "' would write"), std::string::npos) << err;
      // What the tree's run had begun to write goes; nothing of the first run's changes.
      const std::set<std::string> firstFiles = {fs::path(first).filename().string(), "a_b.mtl", "a_b_textures",
                                                "a_b_textures/Bark.jpg"};
      for (const std::string& change : ChangesOf(written, StateOf(f / "out"))) {
        EXPECT_TRUE(change[0] == '-' && !firstFiles.contains(change.substr(1))) << change;
      }
      EXPECT_TRUE(fs::exists(f / first));
      EXPECT_FALSE(fs::exists(f / second));
      ExpectEachObjWithItsOwnMtl(f / "out");
    }
    EXPECT_TRUE(checked) << "the tree's run staged its MTL before it could be stopped, " << kAttempts << " times";
  }
}

// Started together, one of the two writes its files and the other is refused, before it builds or at
// its commit, whichever way their steps fall.
TEST(DerivedNames, TwoRunsAtOnceLeaveOneObjWithItsOwnMtl) {
  constexpr int kRounds = 4;
  for (int round = 0; round < kRounds; ++round) {
    ScratchFolder folder;
    const fs::path& f = folder.Path();
    PutScenes(f);
    const pid_t spaced = StartRun(f, {"bark.json", "out/a b.obj"}, "spaced", false);
    const pid_t plain = StartRun(f, {"leaf.json", "out/a_b.obj"}, "plain", false);
    const int spacedExit = ExitCodeOf(spaced);
    const int plainExit = ExitCodeOf(plain);
    const std::set<int> refusals = {kExitUsage, kExitOutput};
    EXPECT_TRUE((spacedExit == kExitOk && refusals.contains(plainExit)) ||
                (plainExit == kExitOk && refusals.contains(spacedExit)))
        << spacedExit << " " << plainExit << "\n"
        << ReadWholeFile(f / "spaced.err") << ReadWholeFile(f / "plain.err");
    EXPECT_EQ(fs::exists(f / "out" / "a b.obj"), spacedExit == kExitOk);
    EXPECT_EQ(fs::exists(f / "out" / "a_b.obj"), plainExit == kExitOk);
    ExpectEachObjWithItsOwnMtl(f / "out");
  }
}

}  // namespace
}  // namespace vxhost
