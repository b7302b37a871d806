/*
 * Decides whether the daily-quests button shows and which mark it carries, from the service's
 * saved data. Init must run first: it fetches the service and sets the tutorial flag that
 * ButtonClickedHandler relies on. A tap updates the marks and the tutorial step, then passes
 * control to OnClickedAction.
 */
#include "shell/dailyquests/DailyQuestsButton.h"

#include "framework/core/services/IService.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/dailyquests/DailyQuestsService.h"

namespace Velmoor::App::DailyQuests {

namespace {
void Show(const Platform::Ref<Platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void DailyQuestsButton::Init(bool tutorialAvailable) {
  _service = Quarn::Service::IService::GetOrNull<DailyQuestsService>();
  // Comes before Enabled() and Data() are read, so both reflect the initialised service.
  if (_service) _service->InitializeWithAbTestOption();
  const auto data = _service ? _service->Data() : nullptr;
  if (!_service || !_service->Enabled() || !data) {
    GameObject()->SetActive(false);
    return;
  }
  const std::int32_t step = data->TutorialStep;
  if (step == 0) {
    GameObject()->SetActive(false);
    return;
  }
  _needTutorial = step == 1 || step == 4;
  if (_needTutorial && !tutorialAvailable) {
    GameObject()->SetActive(false);
    return;
  }
  Show(_tutorial, _needTutorial);
  if (_needTutorial && step == 4) PlayTutorialVoice();
  GameObject()->SetActive(true);
  // Refreshes the quest before its completion is read for the marks below.
  _service->UpdateDailyQuest();

  const bool done = _service->IsDailyQuestCompleted();
  // The gift takes precedence and hides the other two marks, even when all items are unlocked.
  if (done && data->HasGift) {
    Show(_gift, true);
    Show(_quest, false);
    Show(_timer, false);
    return;
  }
  Show(_gift, false);
  if (_service->AllStuffAvailable()) {
    Show(_quest, false);
    Show(_timer, true);
  } else {
    Show(_quest, !done);
    Show(_timer, done);
  }
}

// Needs a non-null _service, which Init has checked. A missing configuration, bundle or clip just
// leaves the step silent.
void DailyQuestsButton::PlayTutorialVoice() {
  const auto config = _service->Config();
  const auto assets = Brisola::Funvale::AssetBundles::AssetsManager::Instance();
  if (!config || !assets) return;
  const auto entry =
      assets->GetLastCachedBundleAndLoadIfNeeded(DailyQuestsConfig::BundleName, true);
  if (!entry) return;
  const auto clip = entry->LoadAsset<Platform::AudioClip>(
      DailyQuestsConfig::VoicePath(_service->LanguageName(),
                                   config->_tutorialStep_2_1_LocalizationKey),
      false, true);
  if (clip) _audioInfo = Quarn::Sound::SoundPlayer::PlayInstance(clip);
}

void DailyQuestsButton::ButtonClickedHandler() {
  if (_gift && _gift->ActiveSelf()) {
    Show(_gift, false);
    if (!_service || !_service->AllStuffAvailable()) Show(_timer, true);
  }
  // Moves step 1 to 2 or step 4 to 5 and saves before the action runs, so whatever it opens reads
  // the new step. Clearing the flag keeps a second tap from advancing again.
  if (_needTutorial) {
    Show(_tutorial, false);
    if (const auto data = _service ? _service->Data() : nullptr) {
      data->TutorialStep += 1;
      _service->Save();
    }
    // Cuts the voice so it does not talk over what the tap opens.
    _audioInfo.Stop();
    _needTutorial = false;
  }
  if (OnClickedAction) OnClickedAction();
}

}  // namespace Velmoor::App::DailyQuests
