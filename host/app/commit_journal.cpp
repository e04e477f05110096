/*
 * Writes a run's journal record by record and turns a journal's text back into what it says.
 * Create must come first, as it claims the file and writes the header; the Add methods then append
 * tagged records through that claim. Reading goes the other way: ReadJournal learns the role from
 * the header, and ContentsOf replays the records in order, so that a later record can take back
 * what an earlier one said.
 */
#include "commit_journal.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "own_names.h"
#include "record_file.h"
#include "system_io.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

struct RolePurpose {
  JournalRole role;
  std::string_view purpose;
};

// A journal holds its role only as this text in its header. Were a text changed, journals left by
// ended runs would no longer be read, and their commits would stay unfinished.
constexpr RolePurpose kRolePurposes[] = {
    {JournalRole::kDecides, "commit journal"},
    {JournalRole::kFollows, "commit journal following the folder above"},
};

constexpr char kFileTag = 'F';
constexpr char kNotMadeTag = 'N';
constexpr char kSubfolderTag = 'S';
constexpr char kCommitTag = 'C';
constexpr char kUndoneTag = 'U';

// Each tag with its number of fields; NamesAreSound and ContentsOf index the fields by these
// counts without checking them again.
constexpr RecordKind kJournalRecords[] = {
    {kFileTag, 3}, {kNotMadeTag, 1}, {kSubfolderTag, 1}, {kCommitTag, 0}, {kUndoneTag, 0},
};

std::string_view PurposeOf(JournalRole role) {
  for (const RolePurpose& r : kRolePurposes) {
    if (r.role == role) return r.purpose;
  }
  return {};
}

// Whether the record's names are plain names of the journal's folder, the temporary and earlier ones of
// the form the run gives its own.
bool NamesAreSound(const Record& record) {
  if (record.tag == kFileTag) {
    return IsOwnName(record.fields[0], kNewFileEnding) && IsOwnName(record.fields[1], kEarlierFileEnding) &&
           IsPlainName(record.fields[2]);
  }
  if (record.tag == kNotMadeTag) return IsOwnName(record.fields[0], kNewFileEnding);
  if (record.tag == kSubfolderTag) return IsPlainName(record.fields[0]);
  return true;
}

std::optional<JournalContents> ContentsOf(const RecordFile& file, JournalRole role) {
  JournalContents contents;
  contents.role = role;
  contents.runToken = file.token;
  for (const Record& record : file.records) {
    // One unsound name voids the whole journal, since a later run renames and removes files by
    // these names.
    if (!NamesAreSound(record)) return std::nullopt;
    if (record.tag == kFileTag) {
      contents.files.push_back({record.fields[0], record.fields[1], record.fields[2]});
    } else if (record.tag == kNotMadeTag) {
      // The file's record was added before the file was made, so it is taken out again here; a
      // later run would otherwise remove a file that is not this run's.
      std::erase_if(contents.files, [&](const JournalFile& f) { return f.temporary == record.fields[0]; });
    } else if (record.tag == kSubfolderTag) {
      contents.subfolders.push_back(record.fields[0]);
    } else {
      // The last mark wins: C alone gives true, C followed by U gives false.
      contents.committed = record.tag == kCommitTag;
    }
  }
  return contents;
}

}  // namespace

std::optional<JournalContents> ReadJournal(std::string_view text) {
  for (const RolePurpose& r : kRolePurposes) {
    if (const std::optional<RecordFile> file = ReadRecordFile(text, r.purpose, kJournalRecords)) {
      return ContentsOf(*file, r.role);
    }
  }
  return std::nullopt;
}

AppError CommitJournal::Create(const std::string& folder, JournalRole role, const std::string& runToken,
                               const std::string& shownAs) {
  path_ = (fs::path(folder) / OwnName(kJournalEnding)).string();
  shownAs_ = shownAs;
  if (AppError e = claim_.Create(path_, shownAs); e.Failed()) return e;
  const AppError e = Add(FormatHeader(PurposeOf(role), runToken));
  // The error already holds the text of errno here, so the removal cannot change the reason given.
  if (e.Failed()) Remove();
  return e;
}

AppError CommitJournal::AddFile(const JournalFile& file) {
  // ContentsOf reads the fields back by position, so this order must stay the same in both.
  const std::string_view fields[] = {file.temporary, file.earlier, file.final};
  return Add(FormatRecord(kFileTag, fields));
}

AppError CommitJournal::AddNotMade(const std::string& temporary) {
  const std::string_view fields[] = {temporary};
  return Add(FormatRecord(kNotMadeTag, fields));
}

AppError CommitJournal::AddSubfolder(const std::string& name) {
  const std::string_view fields[] = {name};
  return Add(FormatRecord(kSubfolderTag, fields));
}

AppError CommitJournal::AddCommitMark() { return Add(FormatRecord(kCommitTag, {})); }

AppError CommitJournal::AddUndoneMark() { return Add(FormatRecord(kUndoneTag, {})); }

// A kill leaves the record whole or cut short, and one cut short counts as not begun.
AppError CommitJournal::Add(const std::string& record) {
  if (claim_.Write(record)) return {};
  return Fail(kExitOutput, "cannot write '" + shownAs_ + "': its journal '" + path_ + "': " + std::strerror(errno));
}

void CommitJournal::Remove() {
  RemoveFileNow(path_.c_str());
  claim_ = FileClaim();
}

}  // namespace vxhost
