#include "base/File.h"

#include <fstream>
#include <iterator>

namespace Base::File {

namespace {
template <class Container>
std::optional<Container> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  try {
    Container data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
  } catch (const std::ios_base::failure&) {
    // A directory opens but throws on its first read.
    return std::nullopt;
  }
}
}  // namespace

std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& file) {
  return ReadAll<std::vector<std::uint8_t>>(file);
}

std::optional<std::string> ReadAllText(const std::filesystem::path& file) {
  return ReadAll<std::string>(file);
}

}  // namespace Base::File
