#pragma once
// One game's save as it travels to and from the server: the save version and one text per
// save-data object. On the wire it is compact JSON, {"SaveVersion": 3, "StringData": ["..."]},
// with members that have no value left out; a null member of a received one stays none.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmoor::App {

struct ServerSaveContainer {
  std::int32_t SaveVersion = 0;
  std::optional<std::vector<std::optional<std::string>>> StringData;

  // SaveVersion combined by exclusive-or with the string hash of every text (a missing one adds
  // nothing). The hash is the same in every run, since the account compares it with the one it
  // stored in an earlier run.
  std::int32_t GetSaveHash() const;
  // The legacy string hash over UTF-16 code units: two accumulators from 5381 take the units in
  // turn, each step (accumulator × 33) ^ unit, a unit 0 ends the text; first + second ×
  // 1566083941, all wrapping at 32 bits.
  static std::int32_t StringHash(std::string_view text);

  std::string ToCompactJson() const;
  // A Base::FormatException for text that is not such an object.
  static ServerSaveContainer FromJson(std::string_view text);

  bool operator==(const ServerSaveContainer&) const = default;
};

}  // namespace Velmoor::App
