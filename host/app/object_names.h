// The object names of one OBJ file, made unique as they are taken: readers that key objects by name keep
// every object apart, and a file written in runs takes its names in the order one run of all would.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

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
  // A scatter names each of thousands of clones, so the names are kept in blocks of characters that grow
  // as they fill and found through a small table of their hashes (open addressing, a power of two in size,
  // at most half full): taking a name costs no allocation of its own and one look into the table, mostly.
  struct Slot {
    std::uint32_t hash = 0;  // its low bits
    std::uint32_t name = 0;  // in written_, counted from 1; 0: the slot is free
  };

  // Adds candidate_ unless the file holds it as written already: then false.
  bool TakeCandidate();
  std::string_view Keep(std::string_view text);
  void Grow();

  // The characters of every name taken, as written and, where that differs, as given.
  std::pmr::monotonic_buffer_resource characters_;
  std::vector<std::string_view> written_;  // every name taken, as written, in `characters_`
  std::vector<Slot> slots_;
  std::string candidate_;   // the name being tried, as given
  std::string safe_;        // it as written, where that differs
  std::string_view taken_;  // the last name taken, as given
};

}  // namespace vxhost
