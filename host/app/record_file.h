// The form of the small files a run keeps to prove later what it made (its commit journals, the lock file
// of its scratch folder): a header naming what the file is and the token of the run that made it, then
// records, each a tag, its fields and a checksum. A file is taken for one of these only when its header
// and every record it holds whole are right, so that a file of the same name that another program or a
// user wrote, or one cut or damaged, is never taken for one. Records are only ever added at the end: one
// cut short there (its writer was killed while adding it) is left out, as if it had not been begun.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vxhost {

// A tag of records and how many fields each of its records has.
struct RecordKind {
  char tag;
  int fields;
};

struct Record {
  char tag = 0;
  std::vector<std::string> fields;  // none holds a zero byte
};

// The bytes of a record: the tag, each field, and a checksum of them, which tells a damaged record.
std::string FormatRecord(char tag, std::span<const std::string_view> fields);
// The header of a file of `purpose` made by the run of `token`.
std::string FormatHeader(std::string_view purpose, std::string_view token);

struct RecordFile {
  std::string token;            // of the run that made the file
  std::vector<Record> records;  // after the header, in order
};

// What `text` holds when it is a file of `purpose` whose records are all of `kinds`; nothing when it is
// not one or a whole record in it is damaged.
std::optional<RecordFile> ReadRecordFile(std::string_view text, std::string_view purpose,
                                         std::span<const RecordKind> kinds);

}  // namespace vxhost
