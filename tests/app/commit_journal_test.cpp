// A journal is read back as its run wrote it, a record its run was killed while adding is left out, and
// anything else (a damaged byte, a name that is no plain name of the journal's folder, another kind of
// file) makes it no journal at all.
#include "commit_journal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "own_names.h"
#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// The text of a journal `write` adds to after its header.
std::string JournalText(JournalRole role, const std::string& runToken, const std::function<void(CommitJournal&)>& write) {
  // The folder is declared before the journal, so the journal object is destroyed first, and the
  // text is read while both still exist. The check is an EXPECT because an ASSERT cannot be used
  // in a function that returns a value.
  ScratchFolder folder;
  CommitJournal journal;
  EXPECT_FALSE(journal.Create(folder.Path().string(), role, runToken, "x.obj").Failed());
  write(journal);
  return ReadWholeFile(journal.Path());
}

// The braces follow the field order of JournalFile: temporary, earlier, final. The two own names
// take different endings, which the reader tells apart.
JournalFile OwnFile(const std::string& final) { return {OwnName(kNewFileEnding), OwnName(kEarlierFileEnding), final}; }

TEST(CommitJournal, IsReadBackAsItsRunWroteIt) {
  const std::string run = RandomToken();
  const JournalFile a = OwnFile("a.obj");
  const JournalFile b = OwnFile("b b.obj");
  // A final name of 255 characters is the longest that common Linux file systems take. It is only
  // recorded here; no file of that name is made.
  const JournalFile c = OwnFile(std::string(255, 'c'));
  const std::string text = JournalText(JournalRole::kDecides, run, [&](CommitJournal& j) {
    EXPECT_FALSE(j.AddFile(a).Failed());
    EXPECT_FALSE(j.AddFile(b).Failed());
    // This takes b back out by its temporary name, so reading gives two files, a at index 0 and c
    // at index 1, though three were added.
    EXPECT_FALSE(j.AddNotMade(b.temporary).Failed());
    EXPECT_FALSE(j.AddSubfolder("a_textures").Failed());
    EXPECT_FALSE(j.AddFile(c).Failed());
    EXPECT_FALSE(j.AddCommitMark().Failed());
  });
  const std::optional<JournalContents> read = ReadJournal(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->role, JournalRole::kDecides);
  EXPECT_EQ(read->runToken, run);
  ASSERT_EQ(read->files.size(), 2u);
  EXPECT_EQ(read->files[0].temporary, a.temporary);
  EXPECT_EQ(read->files[0].earlier, a.earlier);
  EXPECT_EQ(read->files[0].final, a.final);
  EXPECT_EQ(read->files[1].final, c.final);
  EXPECT_EQ(read->subfolders, std::vector<std::string>{"a_textures"});
  EXPECT_TRUE(read->committed);

  // A writer that adds nothing leaves the header alone, which is already a whole journal: it has a
  // role and a run token and is not committed.
  const std::optional<JournalContents> follower = ReadJournal(JournalText(JournalRole::kFollows, run, [](CommitJournal&) {}));
  ASSERT_TRUE(follower);
  EXPECT_EQ(follower->role, JournalRole::kFollows);
  EXPECT_FALSE(follower->committed);
  // An undone mark after the commit mark cancels it, so the journal still reads but no longer
  // counts as committed.
  const std::optional<JournalContents> undone = ReadJournal(JournalText(JournalRole::kDecides, run, [](CommitJournal& j) {
    EXPECT_FALSE(j.AddCommitMark().Failed());
    EXPECT_FALSE(j.AddUndoneMark().Failed());
  }));
  ASSERT_TRUE(undone);
  EXPECT_FALSE(undone->committed);
}

// Killed while adding its commit mark, a run leaves part of it: the journal reads as one without it. A
// byte changed anywhere before it makes the text no journal.
TEST(CommitJournal, ARecordCutShortIsLeftOutAndADamagedOneSpoilsTheJournal) {
  const std::string marked = JournalText(JournalRole::kDecides, RandomToken(), [](CommitJournal& j) {
    EXPECT_FALSE(j.AddFile(OwnFile("a.obj")).Failed());
    EXPECT_FALSE(j.AddCommitMark().Failed());
  });
  // The search starts one byte before the final newline, so it finds the newline that ends the
  // record before the mark. In "h\nf\nm\n", of size 6, it starts at 4, finds 3 and gives 4, where
  // "m" begins.
  const std::size_t markAt = marked.rfind('\n', marked.size() - 2) + 1;
  ASSERT_TRUE(ReadJournal(marked)->committed);
  // The first cut drops the mark entirely and the last drops only its newline, so even a mark
  // complete but for its line end must not count.
  for (std::size_t cut = markAt; cut < marked.size(); ++cut) {
    const std::optional<JournalContents> read = ReadJournal(marked.substr(0, cut));
    ASSERT_TRUE(read) << "cut at " << cut;
    EXPECT_FALSE(read->committed) << "cut at " << cut;
    EXPECT_EQ(read->files.size(), 1u) << "cut at " << cut;
  }
  // Flipping one bit changes the byte whatever it was: "a" becomes "A", and a newline becomes "*",
  // which joins two records. The loop covers the header and the file record, line ends included.
  for (std::size_t at = 0; at < markAt; ++at) {
    std::string damaged = marked;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
    EXPECT_FALSE(ReadJournal(damaged)) << "byte " << at << " changed";
  }
}

TEST(CommitJournal, NamesThatAreNoPlainNamesOfItsFolderMakeItNoJournal) {
  struct Case {
    const char* what;
    std::function<void(CommitJournal&)> write;
  };
  const JournalFile sound = OwnFile("a.obj");
  // The inner lambda copies the name and the sound file, since it runs in the loop below, after
  // the string made from the literal is gone.
  auto withFinal = [&](const std::string& final) {
    return [=](CommitJournal& j) { EXPECT_FALSE(j.AddFile({sound.temporary, sound.earlier, final}).Failed()); };
  };
  // Each case spoils one name and keeps the others sound. The journal accepts every one of them as
  // it is written; the refusal comes from ReadJournal.
  const Case cases[] = {
      {"a final name with a folder", withFinal("sub/a.obj")},
      {"a final name in the folder above", withFinal("../a.obj")},
      {"an absolute final name", withFinal("/tmp/a.obj")},
      {"the folder itself", withFinal(".")},
      {"the folder above", withFinal("..")},
      {"an empty final name", withFinal("")},
      {"a temporary name not of the run's own form",
       [&](CommitJournal& j) { EXPECT_FALSE(j.AddFile({"a.obj.partial-1", sound.earlier, "a.obj"}).Failed()); }},
      {"a temporary name in another folder",
       [&](CommitJournal& j) { EXPECT_FALSE(j.AddFile({"../" + sound.temporary, sound.earlier, "a.obj"}).Failed()); }},
      {"an earlier name of the temporary names' form",
       [&](CommitJournal& j) { EXPECT_FALSE(j.AddFile({sound.temporary, sound.temporary, "a.obj"}).Failed()); }},
      {"a subfolder above", [](CommitJournal& j) { EXPECT_FALSE(j.AddSubfolder("..").Failed()); }},
      {"a subfolder deeper down", [](CommitJournal& j) { EXPECT_FALSE(j.AddSubfolder("a/b").Failed()); }},
      {"a file not made that is no temporary name", [](CommitJournal& j) { EXPECT_FALSE(j.AddNotMade("a.obj").Failed()); }},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ReadJournal(JournalText(JournalRole::kDecides, RandomToken(), c.write))) << c.what;
  }
  // The counterpart to the cases above: the same writer with a plain name, space included, gives a
  // journal that reads.
  EXPECT_TRUE(ReadJournal(JournalText(JournalRole::kDecides, RandomToken(), withFinal("a b.obj"))));
  EXPECT_FALSE(ReadJournal("")) << "an empty file";
  // The zero byte is appended as a character because one inside the literal would end the string
  // there.
  EXPECT_FALSE(ReadJournal(std::string("/tmp/keep.txt") + '\0')) << "a journal of the names earlier versions used";
}

}  // namespace
}  // namespace vxhost
