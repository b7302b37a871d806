#pragma once
// Two small records the games' configurations share: one slide's picture and text key, and a
// game's difficulty suffix for one of the app's difficulty sets (by the set's name).

#include <string>

#include "platform/assets/Sprite.h"

namespace Velmoor::App {

class SlideVisualInfo {
 public:
  const Platform::Ref<Platform::Sprite>& Sprite() const noexcept { return _sprite; }
  void SetSprite(Platform::Ref<Platform::Sprite> sprite) { _sprite = std::move(sprite); }
  const std::string& LocalizedStringKey() const noexcept { return _localizedStringKey; }
  void SetLocalizedStringKey(std::string key) { _localizedStringKey = std::move(key); }

  // The document's fields.
  Platform::Ref<Platform::Sprite> _sprite;
  std::string _localizedStringKey;
};

class DifficultySetSetting {
 public:
  const std::string& SetName() const noexcept { return _setName; }
  void SetSetName(std::string name) { _setName = std::move(name); }
  const std::string& DifficultySuffix() const noexcept { return _difficultySuffix; }
  void SetDifficultySuffix(std::string suffix) { _difficultySuffix = std::move(suffix); }

  // The document's fields.
  std::string _setName;
  std::string _difficultySuffix;
};

}  // namespace Velmoor::App
