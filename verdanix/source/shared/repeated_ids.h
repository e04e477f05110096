// The check the programs that write id headers make first: no two rows of a generator's tables share an id,
// which the generator's description could not hold. A repeated id stops the build with the file and line
// of both rows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/id_header.h"

namespace descriptions {

// A row of a table as the check sees it.
struct NamedId {
  std::int32_t id;
  std::string_view name;
};

template <typename Row>
std::vector<NamedId> NamedIds(std::span<const Row> rows) {
  std::vector<NamedId> ids;
  for (const Row& row : rows) ids.push_back({row.id, row.name});
  return ids;
}

// The lines of the files `sources` that open a row of `id` ("{<id>, " first on the line), each as
// "<file>:<line>".
inline std::vector<std::string> RowPlaces(std::int32_t id, std::span<char* const> sources) {
  const std::string opening = "{" + std::to_string(id) + ", ";
  std::vector<std::string> places;
  for (const char* source : sources) {
    std::ifstream file(source);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      const std::size_t text = line.find_first_not_of(' ');
      if (text != std::string::npos && line.compare(text, opening.size(), opening) == 0) {
        places.push_back(std::string(source) + ":" + std::to_string(number));
      }
    }
  }
  return places;
}

// The first id two rows of `tables` share, with the names of both and the lines of `sources` that hold
// its rows; nothing when every id is one row's.
inline std::optional<std::string> RepeatedIdFault(std::initializer_list<std::vector<NamedId>> tables,
                                                  std::span<char* const> sources) {
  std::map<std::int32_t, std::string_view> seen;
  for (const std::vector<NamedId>& table : tables) {
    for (const NamedId& row : table) {
      const auto [at, first] = seen.emplace(row.id, row.name);
      if (first) continue;
      std::string fault = std::to_string(row.id) + " is the id of two rows, " + std::string(at->second) + " and " +
                          std::string(row.name);
      const std::vector<std::string> places = RowPlaces(row.id, sources);
      for (std::size_t i = 0; i < places.size(); ++i) fault += (i == 0 ? ": " : " and ") + places[i];
      return fault;
    }
  }
  return std::nullopt;
}

// The check of `program <header> <source>...`: true when every id of `tables` is one row's; otherwise
// false, having said on stderr which id and where its rows stand.
inline bool EveryIdOnce(int argc, char** argv, const char* program,
                        std::initializer_list<std::vector<NamedId>> tables) {
  const std::span<char* const> sources(argv + std::min(argc, 2), argv + argc);
  const std::optional<std::string> fault = RepeatedIdFault(tables, sources);
  if (fault) std::fprintf(stderr, "%s: %s\n", program, fault->c_str());
  return !fault;
}

// WriteIdHeader once every id of `rows` is one row's; 1, having said which is not, when one is not.
inline int WriteIdHeader(int argc, char** argv, const char* program, std::string_view madeFrom,
                         std::initializer_list<std::vector<NamedId>> rows, std::initializer_list<std::string> blocks) {
  return EveryIdOnce(argc, argv, program, rows) ? WriteIdHeader(argc, argv, program, madeFrom, blocks) : 1;
}

}  // namespace descriptions
