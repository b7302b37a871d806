/*
 * Keeps sprites and their names in two parallel lists and resolves a name or an index to a
 * position in them.
 */
#include "platform/ui/text/SpriteAsset.h"

#include "platform/assets/Sprite.h"

namespace Platform {

void SpriteAsset::Add(Ref<Platform::Sprite> sprite, std::string name) {
  // With neither name nor sprite, an empty name is still stored, so both lists grow together.
  if (name.empty() && sprite) name = sprite->Name();
  names_.push_back(std::move(name));
  sprites_.push_back(std::move(sprite));
}

Ref<Platform::Sprite> SpriteAsset::GetSprite(int index) const {
  if (index < 0 || index >= SpriteCount()) return {};
  return sprites_[static_cast<std::size_t>(index)];
}

const std::string& SpriteAsset::GetName(int index) const {
  static const std::string empty;
  if (index < 0 || index >= static_cast<int>(names_.size())) return empty;
  return names_[static_cast<std::size_t>(index)];
}

int SpriteAsset::GetSpriteIndexFromName(std::string_view name) const {
  // Stops at the shorter list, so a match is valid in both; among duplicate names the first wins.
  for (std::size_t i = 0; i < names_.size() && i < sprites_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

std::optional<int> SpriteAsset::Resolve(std::string_view name, std::optional<int> index) const {
  if (!name.empty()) {
    if (int i = GetSpriteIndexFromName(name); i >= 0) return i;
  }
  // An unknown name falls back to the index: with three sprites, 2 is accepted and 3 gives none.
  if (index && *index >= 0 && *index < SpriteCount()) return index;
  return std::nullopt;
}

}  // namespace Platform
