// The object names of one OBJ file, made unique as they are taken: readers that key objects by name keep
// every object apart, and a file written in runs takes its names in the order one run of all would.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vxhost {

class UniqueObjectNames {
 public:
  // `name` when the file holds no object of that name as written (ObjSafeName), else the first of `name`
  // with "_2", "_3", ... that it does not hold. The name returned is the file's from then on.
  std::string Take(std::string name);

 private:
  // A scatter names each of thousands of clones, so the names are kept in one run of characters and
  // found through a table of their hashes (open addressing, a power of two in size, at most half full):
  // taking a name costs no allocation of its own and one look into the table, mostly.
  struct Slot {
    std::uint64_t hash = 0;
    std::size_t begin = 0;  // in characters_
    std::size_t size = 0;   // 0: the slot is free (a name as written is never empty)
  };

  // Adds `name` as written, unless the file holds it already: then false.
  bool TakeAsWritten(const std::string& name);
  bool Insert(std::string_view written);
  std::string_view NameIn(const Slot& slot) const { return std::string_view(characters_).substr(slot.begin, slot.size); }
  void Grow();

  std::string characters_;  // every name as written, one after the other
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace vxhost
