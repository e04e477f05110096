// The object names of one OBJ file, made unique as they are taken: readers that key objects by name keep
// every object apart, and a file written in runs takes its names in the order one run of all would.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "number_runs.h"
#include "text_index.h"

namespace vxhost {

class UniqueObjectNames {
 public:
  UniqueObjectNames() = default;
  UniqueObjectNames(const UniqueObjectNames&) = delete;
  UniqueObjectNames& operator=(const UniqueObjectNames&) = delete;

  // `name` when the file holds no object of that name as written (ObjSafeName), else the first of `name`
  // with "_2", "_3", ... that it does not hold. The name answered is the file's from then on; its
  // characters are kept here, for as long as this object lives.
  std::string_view Take(std::string_view name);

 private:
  // A name as written that ends in '_' and a number as the file writes numbers (no leading zero, up to
  // NumberRuns::kLargest) is held as a number of its stem, the text before that '_': "Tile_12" as 12 of "Tile".
  // A scatter names thousands of clones "Clones/Tile_1", "Clones/Tile_2", ..., each of which only
  // lengthens a run of numbers of the stem the one before used, and the first free "_N" after a name is
  // found at the end of a run instead of by trying every number below it.

  // Adds `written`, a name as written, unless the file holds it: then false. `kept` is the copy of it
  // kept here, when one was made.
  bool TakeWritten(std::string_view written, std::string_view& kept);
  NumberRuns& NumbersOf(std::string_view stem);
  std::string_view Keep(std::string_view text);

  // The characters of the names answered, of the stems and of the other names as written.
  std::pmr::monotonic_buffer_resource characters_;
  TextIndex others_;  // the names as written that are no number of a stem
  TextIndex stems_;
  std::vector<NumberRuns> numbers_;              // of each stem, by its number in stems_
  std::uint32_t lastStem_ = TextIndex::kAbsent;  // clones in a row share their stem
  std::string safe_;                             // a name as written, where that differs from it as given
  std::string numbered_;                         // a name with its "_N", as given
};

}  // namespace vxhost
