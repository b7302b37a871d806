#pragma once
// The daily quests' settings asset ("Configs/DailyQuestsConfig" in the resources): the dress-up
// items in unlock order, the quest captions, the voice keys and the languages that have voice
// clips (the first is the fallback). One item asset per dress-up item: its cost in points, its
// picture, its slot and the mascot animator's integer parameter and value that show it.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/engine/ScriptableObjectSingleton.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "shell/dailyquests/DailyQuestsData.h"

namespace Velmoor::App::DailyQuests {

class StuffConfig : public Platform::ScriptableObject {
 public:
  std::int32_t Cost() const noexcept { return _cost; }
  const Platform::Ref<Platform::Sprite>& Sprite() const noexcept { return _sprite; }
  StuffPosition Position() const noexcept { return _position; }
  const std::string& AnimatorParameterKey() const noexcept { return _animatorParameterKey; }
  std::int32_t AnimatorParameterValue() const noexcept { return _animatorParameterValue; }

  // The document's fields.
  std::int32_t _cost = 0;
  Platform::Ref<Platform::Sprite> _sprite;
  StuffPosition _position = StuffPosition::Top;
  std::string _animatorParameterKey;
  std::int32_t _animatorParameterValue = 0;
};

class DailyQuestsConfig : public Quarn::Engine::ScriptableObjectSingleton<DailyQuestsConfig> {
 public:
  static constexpr const char* FileName = "Configs/DailyQuestsConfig";
  // The bundle of the voices, the pictures and the window's mascot.
  static constexpr const char* BundleName = "dailyquestscustomization-content";

  // "DailyQuestsCustomization/Localization/<language>/<key>_<language>.ogg".
  static std::string VoicePath(const std::string& language, const std::string& key);

  // The document's fields.
  std::vector<Platform::Ref<StuffConfig>> _stuff;
  std::string _questTextKey;
  std::string _questCompletedTextKey;
  std::string _questLocalizationKey;
  std::string _questCompletedLocalizationKey;
  std::string _giftLocalizationKey;
  std::string _comeBackTomorrowLocalizationKey;
  std::string _tutorialStep_1_LocalizationKey;
  std::string _tutorialStep_2_1_LocalizationKey;
  std::string _tutorialStep_2_2_LocalizationKey;
  std::vector<std::string> _localizationLanguages;
};

}  // namespace Velmoor::App::DailyQuests
