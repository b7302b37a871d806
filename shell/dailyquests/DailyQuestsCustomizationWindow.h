#pragma once
// The dress-up window of the daily quests: the progress towards the next item, the voice of the
// day, the quest-completed and gift animations, one button per body slot and the window's mascot.
// The entry it opens with, the first that applies: "CollectReward" (an item waits: the gift
// animation), "AllStuffAvailable" (the quest panel out of sight), "Onboarding" / "QuestAvailable"
// (today's quest open; at TutorialStep 2 the tutorial routine), "IsQuestCompleted" (done, and
// animated once). An unlocked choice is saved and worn by every mascot; a locked one is only
// previewed on the window's mascot. Closing from the classroom map keeps the dress-up bundle,
// whose mascot the map still shows; from any other window it unloads it. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Routine.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"
#include "shell/dailyquests/CustomizationManager.h"
#include "shell/dailyquests/StuffButton.h"
#include "shell/menu/MenuWindowInformerBase.h"

namespace Velmoor::App::DailyQuests {

class DailyQuestsService;
class DailyQuestsCustomizationWindowInformer;

class DailyQuestsCustomizationWindowController
    : public WindowController<DailyQuestsCustomizationWindowInformer,
                              DailyQuestsCustomizationWindowController> {
 public:
  DailyQuestsCustomizationWindowController(
      Platform::Ref<DailyQuestsCustomizationWindowInformer> informer,
      MainMenu::MenuWindowType windowType);

  void Initialize() override;
  void Close() override;

  void DailyQuestsEntered(const std::string& entryType, const std::string& questName,
                          bool completed);
  void GiftReceived();
  void QuestCompletedAnimated();
  void ComeBackTomorrowVoiced();
  void TutorialStepCompleted();
  void StuffChangedHandler(StuffPosition slot, std::int32_t index, bool available);
  void SoundClickedHandler(const std::string& clipName);

  MainMenu::MenuWindowType WindowType() const noexcept { return windowType_; }
  const std::shared_ptr<DailyQuestsService>& Service() const noexcept { return service_; }
  // The entry the window opened with.
  const std::string& Entry() const noexcept { return entry_; }

  // The window's template in the dress-up bundle.
  static constexpr const char* WindowPath =
      "Assets/AssetBundle/DailyQuestsCustomization/DailyQuestsCustomizationWindow.prefab";
  // Opens the window from the dress-up bundle (loaded when cached); a missing bundle or template
  // is logged and nothing opens.
  static void Open(MainMenu::MenuWindowType windowType);

  // Unloads the dress-up bundle when the window closes (the app's asset manager; tests record).
  static inline Base::Action<> UnloadBundle;

 private:
  std::shared_ptr<DailyQuestsService> service_;
  MainMenu::MenuWindowType windowType_;
  std::string entry_;
};

class DailyQuestsCustomizationWindowInformer
    : public WindowInformer<DailyQuestsCustomizationWindowController> {
 public:
  static constexpr float HiddenPanelY = -450.0f;

  void Initialize(std::shared_ptr<DailyQuestsCustomizationWindowController> controller) override;
  void PlayLocalizedClipClicked();
  bool IsPlaying() const { return _audioInfo.IsPlaying(); }
  const Platform::Ref<Platform::AudioClip>& CurrentClip() const noexcept { return _localizedClip; }
  // The voice playing or last played.
  const Quarn::Sound::AudioInfo& Voice() const noexcept { return _audioInfo; }
  bool UnlockedLightOn() const;

  // The document's fields.
  Platform::Ref<Platform::Image> _progressBar;
  Platform::Ref<Platform::RichTextUI> _progressText;
  Platform::Ref<Platform::Image> _fullProgress;
  Platform::Ref<Platform::Image> _done;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> _questText;
  Platform::Ref<Platform::Image> _stuffImage;
  Platform::Ref<Platform::Transform> _quest;
  std::vector<Platform::Ref<StuffButton>> _stuffButtons;
  Platform::Ref<Platform::GameObject> _block;
  Platform::Ref<Platform::GameObject> _availableLight;
  Platform::Ref<Platform::GameObject> _notAvailableLight;
  Platform::Ref<Platform::GameObject> _playLocalizedClipButton;
  Platform::Ref<CustomizationManager> _customizationManager;

 private:
  void LoadClip(const std::string& key);
  void PlayLocalizedClip();
  void ShowNextStuff();
  void ShowStuff(const Platform::Ref<StuffConfig>& stuff, std::int32_t score);
  void SetProgress(std::int32_t score, std::int32_t cost);
  void SetCaption(const std::string& key);
  void OnStuffChanged(StuffPosition slot, std::int32_t index, bool available);
  Platform::Ref<StuffButton> ButtonOf(StuffPosition slot) const;
  Platform::Ref<StuffConfig> StuffAt(std::int32_t index) const;
  Platform::Routine QuestCompletedAnimation();
  Platform::Routine GiftAnimation();
  Platform::Routine TutorialRoutine();
  void SetBlock(bool on);
  struct QuestsParts {
    std::shared_ptr<DailyQuestsService> Service;
    std::shared_ptr<DailyQuestsData> Data;
    Platform::Ref<DailyQuestsConfig> Config;
  };
  // The service, its data and its configuration (each none when missing).
  QuestsParts Quests() const;

  std::vector<Platform::Ref<StuffConfig>> _stuffArray;
  Platform::Ref<StuffConfig> _stuff;
  Platform::Ref<Platform::AudioClip> _localizedClip;
  Quarn::Sound::AudioInfo _audioInfo;
  std::array<bool, CustomizationManager::SlotCount> _selectedStuffAvailables{true, true, true};
};

}  // namespace Velmoor::App::DailyQuests
