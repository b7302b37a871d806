#pragma once
// The sprites a rich-text label can inline with <sprite=N>, <sprite name="X"> or
// <sprite index=N>: a list of named sprites, drawn one em high on the baseline, as wide as the
// sprite's aspect. A configuration asset, so content can keep one as an ".asset.json" document.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/ScriptableObject.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class Sprite;

class SpriteAsset final : public ScriptableObject {
 public:
  SpriteAsset() = default;

  // The name defaults to the sprite's.
  void Add(Ref<Platform::Sprite> sprite, std::string name = {});
  int SpriteCount() const { return static_cast<int>(sprites_.size()); }
  // None for an index out of range.
  Ref<Platform::Sprite> GetSprite(int index) const;
  const std::string& GetName(int index) const;
  // -1 when no sprite has that name.
  int GetSpriteIndexFromName(std::string_view name) const;

  // The index a tag means: by name when it names one, else by index.
  std::optional<int> Resolve(std::string_view name, std::optional<int> index) const;

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  std::vector<std::string> names_;
  std::vector<Ref<Platform::Sprite>> sprites_;
};

}  // namespace Platform
