#pragma once
// The file steps both serializers share.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quarn::Serialization::detail {

// The file's bytes; none when it does not exist; a Base::IOException when it exists but cannot
// be read.
std::optional<std::vector<std::uint8_t>> ReadSaveFile(const std::string& fileName);
void DeleteSaveFile(const std::string& fileName);

}  // namespace Quarn::Serialization::detail
