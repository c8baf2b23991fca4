#pragma once

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The tests that read the program's own sources: src/ is the compile
// definition ORVA_SOURCE_DIR, which tests/CMakeLists.txt gives every test
// program.

#ifndef ORVA_SOURCE_DIR
#error "ORVA_SOURCE_DIR (the source tree's src/ folder) is defined by tests/CMakeLists.txt"
#endif

namespace orva::test {

inline std::filesystem::path sourceRoot() { return std::filesystem::path(ORVA_SOURCE_DIR).lexically_normal(); }

// The headers and sources under src/<folder> (all of src/ for an empty
// folder), subfolders too, in path order.
inline std::vector<std::filesystem::path> sourceFilesUnder(const std::string& folder = {}) {
  namespace fs = std::filesystem;
  static const std::set<std::string> kExtensions{".h", ".hpp", ".hh", ".inl", ".cpp", ".cc", ".cxx"};
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(sourceRoot() / folder))
    if (entry.is_regular_file() && kExtensions.count(entry.path().extension().string()) != 0)
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// How a test names a file of src/: "src/sales/lists/fil03.cpp".
inline std::string sourceName(const std::filesystem::path& file) {
  return (std::filesystem::path("src") / file.lexically_relative(sourceRoot())).generic_string();
}

}  // namespace orva::test
