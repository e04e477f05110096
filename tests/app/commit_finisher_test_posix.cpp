// What a run does with what it finds in a folder it writes into: it finishes or removes only what an
// ended run of the same user provably made there (named in a sound journal of that user's that no one
// holds, and, in a folder others may write into, of that user's too), and leaves everything else as it
// is, without a word: files named as earlier versions of the program named theirs, journals damaged,
// planted, of another user, or naming files elsewhere. Each case runs the program as a user does and
// compares every file of the folders afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "commit_journal.h"
#include "ended_process.h"
#include "other_user_posix.h"
#include "own_files.h"
#include "own_names.h"
#include "program_runner.h"
#include "started_run_posix.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNullScene = R"({"objects": [{"type": "Null"}]})";
constexpr const char* kFramesScene = R"({"objects": [{"type": "Polygon", "name": "Ground",
    "geometry": {"grid": {"segments": [3, 3]}}}], "output": {"frames": [1, 3]}})";
// Poppies by their preset button: the MTL names images copied into "f_textures" beside it.
constexpr const char* kTexturedScene = R"({"objects": [{"type": 1034620, "name": "Poppies"}],
    "actions": [{"press": "FLOWER_PRESET_COQUELICOT", "object": "Poppies"}]})";

// A journal as a run writes it, with any names in it, left in `folder` as a run killed outright leaves it;
// false when it cannot be written.
bool PlantJournal(const fs::path& folder, const std::vector<JournalFile>& files, bool committed,
                  const std::vector<std::string>& subfolders = {}, JournalRole role = JournalRole::kDecides,
                  const std::string& runToken = RandomToken()) {
  CommitJournal journal;
  bool written = !journal.Create(folder.string(), role, runToken, "planted").Failed();
  for (const std::string& name : subfolders) written = written && !journal.AddSubfolder(name).Failed();
  for (const JournalFile& file : files) written = written && !journal.AddFile(file).Failed();
  return written && (!committed || !journal.AddCommitMark().Failed());
}

// The only journal in `folder`.
fs::path JournalIn(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (IsOwnName(entry.path().filename().string(), kJournalEnding)) return entry.path();
  }
  return {};
}

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A folder the tests plant files in and run the program into: "out", and "elsewhere", where the runner
// keeps a file of its own; both sticky and writable by everyone when `shared`, as /tmp is. The top folder
// is open to everyone, so that another user reaches them.
class Folders {
 public:
  explicit Folders(bool shared) {
    fs::permissions(Top(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    for (const fs::path& folder : {Out(), Elsewhere()}) {
      fs::create_directory(folder);
      if (shared) ::chmod(folder.c_str(), 01777);
    }
    Write(Top() / "null.json", kNullScene);
    Write(Top() / "frames.json", kFramesScene);
    Write(Elsewhere() / "keep.txt", "the runner's");
    Write(Out() / "keep.txt", "the runner's too");
  }
  const fs::path& Top() const { return top_.Path(); }
  fs::path Out() const { return Top() / "out"; }
  fs::path Elsewhere() const { return Top() / "elsewhere"; }

 private:
  ScratchFolder top_;
};

// A temporary file and an earlier file of the run's own form, by their names, and a final name.
JournalFile OwnFile(const std::string& final) { return {OwnName(kNewFileEnding), OwnName(kEarlierFileEnding), final}; }

struct PlantedCase {
  const char* what;
  bool shared;
  bool byAnotherUser;  // the case needs another user (nobody), which only a test run as root can act as
  std::function<void(const Folders&, const OtherUser& nobody)> plant;
  bool journalGoes = false;  // the journal planted is the runner's own, which it removes once judged
};

// Plants the case's files, runs the program into the folder and expects every file as it was, but the
// program's output.
void ExpectLeftAsItIs(const PlantedCase& c, const OtherUser& nobody) {
  Folders folders(c.shared);
  c.plant(folders, nobody);
  if (::testing::Test::HasFatalFailure()) return;
  std::map<std::string, std::string> expected = FolderContents(folders.Top());
  if (c.journalGoes) expected.erase(JournalIn(folders.Out()).lexically_relative(folders.Top()).generic_string());
  const ProgramRun run = RunHostProgram("null.json --out out/n.obj", folders.Top());
  EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.err;
  EXPECT_EQ(run.err, "") << c.what;
  expected["out/n.obj"] = ReadWholeFile(folders.Out() / "n.obj");
  expected["out/n.mtl"] = ReadWholeFile(folders.Out() / "n.mtl");
  EXPECT_EQ(FolderContents(folders.Top()), expected) << c.what;
}

std::vector<PlantedCase> PlantedCases() {
  const std::string ended = std::to_string(EndedProcessId());
  return {
      {"names of earlier versions, and names like the program's own without a journal", false, false,
       [&](const Folders& f, const OtherUser&) {
         Write(f.Out() / "backup.tar.partial-1", "a backup");
         Write(f.Out() / "photo.jpg.commit-7", (f.Elsewhere() / "keep.txt").string() + '\0');
         Write(f.Out() / "thesis.tex.previous-2", "the thesis, an earlier draft");
         Write(f.Out() / "thesis.tex", "the thesis");
         Write(f.Out() / "notes.txt.previous-99999", "notes");
         Write(f.Out() / ("x.obj.partial-" + ended), "x");
         Write(f.Out() / OwnName(kNewFileEnding), "named as a temporary file is");
         Write(f.Out() / OwnName(kEarlierFileEnding), "named as an earlier file is");
         Write(f.Out() / OwnName(kJournalEnding), "named as a journal is");
         Write(f.Out() / ".vxhost-1.journal", "");
       }},
      {"a killed run's journal with a damaged checksum", false, false,
       [](const Folders& f, const OtherUser&) {
         ASSERT_EQ(WaitForExit(StartHostProgram(f.Top(), {"frames.json", "--out", "out/g.obj"}, "2")), 128 + SIGKILL);
         const fs::path journal = JournalIn(f.Out());
         std::string text = ReadWholeFile(journal);
         ASSERT_GT(text.size(), 2u);
         text[text.size() - 2] = text[text.size() - 2] == '0' ? '1' : '0';  // the commit mark's checksum
         Write(journal, text);
       }},
      {"a journal naming a file by a path", false, false,
       [](const Folders& f, const OtherUser&) {
         const JournalFile file = OwnFile("../elsewhere/keep.txt");
         Write(f.Out() / file.temporary, "planted");
         ASSERT_TRUE(PlantJournal(f.Out(), {file}, true));
       }},
      {"a journal naming a file by an absolute path", false, false,
       [](const Folders& f, const OtherUser&) {
         const JournalFile file = OwnFile((f.Elsewhere() / "keep.txt").string());
         Write(f.Out() / file.temporary, "planted");
         ASSERT_TRUE(PlantJournal(f.Out(), {file}, true));
       }},
      {"a journal naming a new file in another folder", false, false,
       [](const Folders& f, const OtherUser&) {
         JournalFile file = OwnFile("keep.txt");
         Write(f.Elsewhere() / file.temporary, "planted");
         file.temporary = "../elsewhere/" + file.temporary;
         ASSERT_TRUE(PlantJournal(f.Out(), {file}, true));
       }},
      {"a journal naming the folder above as the one of its followers", false, false,
       [](const Folders& f, const OtherUser&) {
         const std::string run = RandomToken();
         const JournalFile file = OwnFile("frames.json");
         Write(f.Top() / file.temporary, "planted");
         ASSERT_TRUE(PlantJournal(f.Top(), {file}, false, {}, JournalRole::kFollows, run));
         ASSERT_TRUE(PlantJournal(f.Out(), {}, true, {".."}, JournalRole::kDecides, run));
       }},
      {"a link to a sound journal", false, false,
       [](const Folders& f, const OtherUser&) {
         const JournalFile file = OwnFile("keep.txt");
         Write(f.Out() / file.temporary, "planted");
         fs::create_directory(f.Top() / "journals");
         ASSERT_TRUE(PlantJournal(f.Top() / "journals", {file}, true));
         fs::create_symlink(JournalIn(f.Top() / "journals"), f.Out() / OwnName(kJournalEnding));
       }},
      {"a sound journal of another user's", false, true,
       [](const Folders& f, const OtherUser& nobody) {
         const JournalFile file = OwnFile("keep.txt");
         Write(f.Out() / file.temporary, "planted");
         ASSERT_TRUE(PlantJournal(f.Out(), {file}, true));
         ASSERT_EQ(::lchown(JournalIn(f.Out()).c_str(), nobody.user, nobody.group), 0);
       }},
      {"in a sticky folder, another user's journal naming that user's new file", true, true,
       [](const Folders& f, const OtherUser& nobody) {
         ASSERT_TRUE(RunAs(nobody, [&] {
           const JournalFile file = OwnFile("keep.txt");
           Write(f.Out() / file.temporary, "planted");
           return PlantJournal(f.Out(), {file}, true);
         }));
       }},
      // As when another user made a file of the name of the runner's new file once it was in place, and the
      // runner's run was killed before it removed its journal.
      {"in a sticky folder, the runner's journal naming another user's new file", true, true,
       [](const Folders& f, const OtherUser& nobody) {
         const JournalFile file = OwnFile("keep.txt");
         ASSERT_TRUE(RunAs(nobody, [&] {
           Write(f.Out() / file.temporary, "planted");
           return fs::exists(f.Out() / file.temporary);
         }));
         ASSERT_TRUE(PlantJournal(f.Out(), {file}, true));
       },
       true},
      {"in sticky folders, another user's journal of the old names naming the runner's file in the other", true,
       true,
       [](const Folders& f, const OtherUser& nobody) {
         ASSERT_TRUE(RunAs(nobody, [&] {
           Write(f.Out() / "a.obj.commit-4242", (f.Elsewhere() / "keep.txt").string() + '\0');
           Write(f.Elsewhere() / "keep.txt.partial-4242", "planted");
           return fs::exists(f.Elsewhere() / "keep.txt.partial-4242");
         }));
       }},
  };
}

TEST(CommitFinisher, WhatNoSoundJournalOfTheRunnersNamesIsLeftAsItIs) {
  for (const PlantedCase& c : PlantedCases()) {
    if (!c.byAnotherUser) ExpectLeftAsItIs(c, OtherUser{});
  }
}

TEST(CommitFinisher, WhatAnotherUserLeftOrMadeIsLeftAsItIs) {
  std::string whyNot;
  const std::optional<OtherUser> nobody = Nobody(whyNot);
  if (!nobody) GTEST_SKIP() << whyNot;
  for (const PlantedCase& c : PlantedCases()) {
    if (c.byAnotherUser) ExpectLeftAsItIs(c, *nobody);
  }
}

// In a sticky folder open to everyone a commit the runner's run began is finished as anywhere else, and
// look-alikes beside it (another user's, where the test can act as one) stay.
TEST(CommitFinisher, TheRunnersCommitCutShortInAStickyFolderIsFinished) {
  Folders folders(true);
  const fs::path out = folders.Out();
  ASSERT_EQ(RunHostProgram("frames.json --out alone/g.obj", folders.Top()).exitCode, 0);
  ASSERT_EQ(WaitForExit(StartHostProgram(folders.Top(), {"frames.json", "--out", "out/g.obj"}, "3")), 128 + SIGKILL);
  auto plantLookAlikes = [&] {
    Write(out / "g_0001.obj.partial-1", "a look-alike");
    Write(out / OwnName(kNewFileEnding), "a look-alike");
    return true;
  };
  std::string whyNot;
  const std::optional<OtherUser> nobody = Nobody(whyNot);
  ASSERT_TRUE(nobody ? RunAs(*nobody, plantLookAlikes) : plantLookAlikes());  // another user's where it can be
  std::map<std::string, std::string> expected;
  for (const auto& [name, contents] : FolderContents(out)) {
    if (!IsOwnFileName(name) || contents == "a look-alike") expected[name] = contents;
  }
  for (const auto& [name, contents] : FolderContents(folders.Top() / "alone")) expected[name] = contents;

  const ProgramRun run = RunHostProgram("null.json --out out/n.obj", folders.Top());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  expected["n.obj"] = ReadWholeFile(out / "n.obj");
  expected["n.mtl"] = ReadWholeFile(out / "n.mtl");
  EXPECT_EQ(FolderContents(out), expected);
}

// A run killed before or during its commit leaves files in the textures folder beside its output too; the
// next run into the output's folder, of another output, removes them or puts them in place with the rest.
TEST(CommitFinisher, TheTexturesFolderOfAKilledRunIsCleanedByTheNextRunIntoItsFolder) {
  for (const char* step : {"1", "2"}) {
    const bool committed = std::string(step) != "1";
    Folders folders(false);
    const fs::path& top = folders.Top();
    Write(top / "textured.json", kTexturedScene);
    ASSERT_EQ(RunHostProgram("textured.json --out alone/f.obj", top).exitCode, 0);
    ASSERT_FALSE(fs::is_empty(top / "alone" / "f_textures"));
    std::map<std::string, std::string> expected = FolderContents(folders.Out());
    ASSERT_EQ(WaitForExit(StartHostProgram(top, {"textured.json", "--out", "out/f.obj"}, step)), 128 + SIGKILL);
    ASSERT_FALSE(OwnFilesBelow(folders.Out() / "f_textures").empty()) << step;
    expected["f_textures"] = "folder";  // made by the killed run
    if (committed) {
      for (const auto& [name, contents] : FolderContents(top / "alone")) expected[name] = contents;
    }

    const ProgramRun run = RunHostProgram("null.json --out out/n.obj", top);
    EXPECT_EQ(run.exitCode, 0) << step << ": " << run.err;
    expected["n.obj"] = ReadWholeFile(folders.Out() / "n.obj");
    expected["n.mtl"] = ReadWholeFile(folders.Out() / "n.mtl");
    EXPECT_EQ(FolderContents(folders.Out()), expected) << "killed at step " << step;
  }
}

}  // namespace
}  // namespace vxhost
