#pragma once
// Whole-file reads. Each caller words its own error, so these only say whether the read worked:
// none when the file cannot be opened or read to its end (a missing file, a directory).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Base::File {

std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& file);
std::optional<std::string> ReadAllText(const std::filesystem::path& file);

}  // namespace Base::File
