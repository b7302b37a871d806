#pragma once
// Whole files read and written by the content tests.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Velmoor::Rarerar::Testing {

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The parent folders made first; an existing file is replaced.
inline void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace Velmoor::Rarerar::Testing
