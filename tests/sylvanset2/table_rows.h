// Reads the pipe-separated rows of a test data file ("| a | b | ... |"): one vector of cells per row,
// each cell trimmed and stripped of its quotes or backticks; "-" reads as an empty cell.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace sylvanset2 {

inline std::vector<std::vector<std::string>> ReadTableRows(const std::string& path) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::size_t start = line.find('|');
    while (start != std::string::npos) {
      const std::size_t end = line.find('|', start + 1);
      if (end == std::string::npos) break;
      std::string cell = line.substr(start + 1, end - start - 1);
      const std::size_t first = cell.find_first_not_of(' ');
      const std::size_t last = cell.find_last_not_of(' ');
      cell = first == std::string::npos ? std::string() : cell.substr(first, last - first + 1);
      if (cell.size() >= 2 && (cell.front() == '"' || cell.front() == '`')) cell = cell.substr(1, cell.size() - 2);
      if (cell == "-") cell.clear();
      cells.push_back(cell);
      start = end;
    }
    if (!cells.empty()) rows.push_back(cells);
  }
  return rows;
}

inline std::string ShrubTestData(const std::string& file) { return std::string(VX_SHRUB_TEST_DATA_DIR) + "/" + file; }

}  // namespace sylvanset2
