/*
 * Turns a save into JSON and back, and reduces it to a hash for comparing saves.
 */
#include "shell/content/ServerSaveContainer.h"

#include "base/Json.h"
#include "base/Text.h"

namespace Velmoor::App {

std::int32_t ServerSaveContainer::StringHash(std::string_view text) {
  const std::u16string units = Base::Text::ToUtf16(text);
  // Unsigned arithmetic makes the wrap-around well defined. For "a" (97), first becomes 177573 ^
  // 97 = 177604 and second stays 5381.
  std::uint32_t first = 5381;
  std::uint32_t second = 5381;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::uint32_t unit = units[i];
    if (unit == 0) break;
    std::uint32_t& accumulator = i % 2 == 0 ? first : second;
    accumulator = (accumulator * 33u) ^ unit;
  }
  return static_cast<std::int32_t>(first + second * 1566083941u);
}

std::int32_t ServerSaveContainer::GetSaveHash() const {
  std::int32_t hash = SaveVersion;
  if (StringData)
    for (const std::optional<std::string>& text : *StringData)
      if (text) hash ^= StringHash(*text);
  return hash;
}

std::string ServerSaveContainer::ToCompactJson() const {
  nlohmann::ordered_json json = Base::Json::ToJson(*this);
  // Only top-level nulls go; those inside StringData stay, keeping each text at its object's
  // position. erase returns the next element, so only the other branch advances.
  for (auto it = json.begin(); it != json.end();) it = it->is_null() ? json.erase(it) : ++it;
  return Base::Json::Dump(json);
}

ServerSaveContainer ServerSaveContainer::FromJson(std::string_view text) {
  return Base::Json::Deserialize<ServerSaveContainer>(text);
}

}  // namespace Velmoor::App
