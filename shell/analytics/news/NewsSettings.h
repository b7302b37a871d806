#pragma once
// The news feed's configuration asset ("Configs/NewsSettings"): the app's id on the news server
// (the "game" query value; the field is spelled so) and the picture at the head of the window.

#include <string>

#include "framework/engine/ScriptableObjectSingleton.h"
#include "platform/assets/Sprite.h"

namespace Velmoor::Rarerar::News {

class NewsSettings final : public Quarn::Engine::ScriptableObjectSingleton<NewsSettings> {
 public:
  static constexpr const char* ResourcePath = "Configs/NewsSettings";

  const std::string& AppdId() const noexcept { return _appdId; }
  Platform::Ref<Platform::Sprite> AppSprite() const noexcept { return _appSprite; }

  std::string _appdId;
  Platform::Ref<Platform::Sprite> _appSprite;
};

}  // namespace Velmoor::Rarerar::News
