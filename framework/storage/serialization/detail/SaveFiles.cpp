/*
 * Reads a save file whole or deletes it, treating a missing file as a normal case in both.
 */
#include "framework/storage/serialization/detail/SaveFiles.h"

#include <filesystem>
#include <system_error>

#include "base/Errors.h"
#include "base/File.h"

namespace Quarn::Serialization::detail {

std::optional<std::vector<std::uint8_t>> ReadSaveFile(const std::string& fileName) {
  std::error_code error;
  if (!std::filesystem::exists(fileName, error)) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> bytes;
  // A directory passes the existence test but not this one, so bytes stays empty and the
  // IOException below is raised.
  if (std::filesystem::is_regular_file(fileName, error)) bytes = Base::File::ReadAllBytes(fileName);
  if (!bytes) throw Base::IOException("The file '" + fileName + "' cannot be read.");
  return bytes;
}

void DeleteSaveFile(const std::string& fileName) {
  std::error_code error;
  if (std::filesystem::is_regular_file(fileName, error)) std::filesystem::remove(fileName);
}

}  // namespace Quarn::Serialization::detail
