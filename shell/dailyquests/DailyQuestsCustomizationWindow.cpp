/*
 * Runs the daily quests' dress-up window, from loading its template to the last animation step.
 * Open creates the form and hands the new view a controller; the view's Initialize then picks one
 * opening state from the saved data, sets caption, progress and voice, and may start one of three
 * routines. Those routines and the slot buttons report back through the controller, which changes
 * the service's shared data and saves at once. The item list has to be copied from the
 * configuration before anything is shown, because progress, gift and button code all index into
 * it.
 */
#include "shell/dailyquests/DailyQuestsCustomizationWindow.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/ui/root/IUIController.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/dailyquests/DailyQuestsService.h"

namespace Velmoor::App::DailyQuests {

namespace {

using Brisola::Core::Analytic::FunvaleAnalyticTracker;
using Brisola::Funvale::AssetBundles::AssetsManager;

// Fields filled from the document may be empty references, so a window lacking one of these
// objects simply skips that change.
void SetShown(const Platform::Ref<Platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The registered names of the slot and the window kind, as analytics read them.
template <class E>
std::string NameOf(E value) {
  return Base::Format("{0}", value);
}

}  // namespace

// ---- controller ---------------------------------------------------------------------------

DailyQuestsCustomizationWindowController::DailyQuestsCustomizationWindowController(
    Platform::Ref<DailyQuestsCustomizationWindowInformer> informer,
    MainMenu::MenuWindowType windowType)
    : WindowController(std::move(informer)),
      service_(Quarn::Service::IService::GetOrNull<DailyQuestsService>()),
      windowType_(windowType) {}

void DailyQuestsCustomizationWindowController::Initialize() { WindowController::Initialize(); }

void DailyQuestsCustomizationWindowController::Open(MainMenu::MenuWindowType windowType) {
  const auto assets = AssetsManager::Instance();
  const auto entry =
      assets ? assets->GetLastCachedBundleAndLoadIfNeeded(DailyQuestsConfig::BundleName, false)
             : nullptr;
  const auto ui = Quarn::Service::IService::GetOrNull<IUIController>();
  const auto window = entry ? entry->LoadAsset<Platform::GameObject>(WindowPath)
                            : Platform::Ref<Platform::GameObject>{};
  if (!ui || !window) {
    Quarn::LogUtil::LogError("[DailyQuests] No dress-up window to open from the menu window " +
                             NameOf(windowType));
    return;
  }
  // The menu window's type is captured by value, so the callback stays valid even if the form is
  // created after Open has returned.
  ui->BeginCreateForm<DailyQuestsCustomizationWindowInformer>(
      [windowType](const Platform::Ref<DailyQuestsCustomizationWindowInformer>& informer) {
        if (!informer) return;
        // The view keeps its controller for as long as it lives.
        auto controller =
            std::make_shared<DailyQuestsCustomizationWindowController>(informer, windowType);
        controller->Initialize();
      },
      FormShowParams{FormShowMode::Front}, window);
}

void DailyQuestsCustomizationWindowController::DailyQuestsEntered(const std::string& entryType,
                                                                  const std::string& questName,
                                                                  bool completed) {
  // Remembered as well as tracked, so Entry() can tell later how this opening began.
  entry_ = entryType;
  FunvaleAnalyticTracker::TrackDailyQuestsEntered(entryType, questName, NameOf(windowType_),
                                                  completed);
}

// Ends the gift state. The animated flag is set too because the gift animation stands in for the
// quest-completed one: the service clears that flag in the same step that grants the gift, and
// without this line the next opening that day would play the quest-completed animation as well.
void DailyQuestsCustomizationWindowController::GiftReceived() {
  if (const auto data = service_ ? service_->Data() : nullptr) {
    data->HasGift = false;
    data->QuestCompletedAnimated = true;
    service_->Save();
  }
}

void DailyQuestsCustomizationWindowController::QuestCompletedAnimated() {
  if (const auto data = service_ ? service_->Data() : nullptr) {
    data->QuestCompletedAnimated = true;
    service_->Save();
  }
}

void DailyQuestsCustomizationWindowController::ComeBackTomorrowVoiced() {
  if (const auto data = service_ ? service_->Data() : nullptr) {
    data->ComeBackTomorrowVoiced = true;
    service_->Save();
  }
}

// Moves the tutorial on by exactly one step, so the caller must have checked the current step
// first. The view calls it at step 2 (to 3) and at step 5 (to 6).
void DailyQuestsCustomizationWindowController::TutorialStepCompleted() {
  if (const auto data = service_ ? service_->Data() : nullptr) {
    data->TutorialStep += 1;
    service_->Save();
  }
}

void DailyQuestsCustomizationWindowController::StuffChangedHandler(StuffPosition slot,
                                                                   std::int32_t index,
                                                                   bool available) {
  // Clicks on locked items are tracked too, with available false; the next line lets just the
  // unlocked ones reach the saved choice.
  FunvaleAnalyticTracker::TrackDailyQuestsCustomizationClicked(NameOf(slot), available, index);
  if (available && service_) service_->StuffChangedHandler(slot, index);
}

void DailyQuestsCustomizationWindowController::SoundClickedHandler(const std::string& clipName) {
  FunvaleAnalyticTracker::TrackDailyQuestsSoundClicked(clipName);
}

void DailyQuestsCustomizationWindowController::Close() {
  // A call on a window that is already closed stops here, so the event is not tracked again and
  // the bundle is not unloaded twice.
  if (IsClosed()) return;
  FunvaleAnalyticTracker::TrackReturnToHomePageClicked("DailyQuests");
  // The classroom map's mascot still wears the bundle's items.
  if (windowType_ != MainMenu::MenuWindowType::ClassroomMap) {
    // When the hook is set it replaces the asset manager's unload; the two do not both run.
    if (UnloadBundle) {
      UnloadBundle();
    } else if (const auto assets = AssetsManager::Instance()) {
      if (const auto entry = assets->GetEntry(DailyQuestsConfig::BundleName))
        Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::Unload(entry, false);
    }
  }
  WindowController::Close();
}

// ---- view ---------------------------------------------------------------------------------

Platform::Ref<StuffConfig> DailyQuestsCustomizationWindowInformer::StuffAt(
    std::int32_t index) const {
  // Negative indexes do occur: with no items unlocked, count - 1 is -1, and clamping to the end of
  // an empty list gives -1 as well. The sign is tested before the cast, which would turn -1 into a
  // huge unsigned number. Callers get an empty reference and treat it as no item.
  if (index < 0 || static_cast<std::size_t>(index) >= _stuffArray.size()) return {};
  return _stuffArray[static_cast<std::size_t>(index)];
}

Platform::Ref<StuffButton> DailyQuestsCustomizationWindowInformer::ButtonOf(
    StuffPosition slot) const {
  for (const auto& button : _stuffButtons)
    if (button && button->Position() == slot) return button;
  return {};
}

void DailyQuestsCustomizationWindowInformer::SetBlock(bool on) { SetShown(_block, on); }

DailyQuestsCustomizationWindowInformer::QuestsParts DailyQuestsCustomizationWindowInformer::Quests()
    const {
  // Each part depends on the one before it, so a missing controller leaves all three empty.
  // Callers test the data or configuration they need and not the controller.
  QuestsParts parts;
  parts.Service = Controller() ? Controller()->Service() : nullptr;
  parts.Data = parts.Service ? parts.Service->Data() : nullptr;
  parts.Config = parts.Service ? parts.Service->Config() : Platform::Ref<DailyQuestsConfig>{};
  return parts;
}

void DailyQuestsCustomizationWindowInformer::SetCaption(const std::string& key) {
  if (_questText) _questText->SetKey(key);
}

void DailyQuestsCustomizationWindowInformer::SetProgress(std::int32_t score, std::int32_t cost) {
  if (_progressText) _progressText->SetText(Base::Format("{0}/{1}", score, cost));
}

// Shows an item with its progress, for example score 2 of cost 5 as a bar at 0.4 and the text
// "2/5". A cost of zero would divide by zero, so it counts as a full bar. Without an item the
// image, bar and text stay as they were.
void DailyQuestsCustomizationWindowInformer::ShowStuff(const Platform::Ref<StuffConfig>& stuff,
                                                       std::int32_t score) {
  _stuff = stuff;
  if (!stuff) return;
  if (_stuffImage) _stuffImage->SetSprite(stuff->Sprite());
  const std::int32_t cost = stuff->Cost();
  if (_progressBar)
    _progressBar->SetFillAmount(cost > 0 ? static_cast<float>(score) / static_cast<float>(cost)
                                         : 1.0f);
  SetProgress(score, cost);
}

void DailyQuestsCustomizationWindowInformer::ShowNextStuff() {
  const auto data = Quests().Data;
  if (!data || _stuffArray.empty()) return;
  // Items unlock in list order, so the unlocked count is also the index of the next locked item:
  // with 2 unlocked, index 2 is next. Once all 4 of 4 are unlocked that index would be past the
  // end, and the clamp shows the last item, index 3.
  const std::int32_t last = static_cast<std::int32_t>(_stuffArray.size()) - 1;
  ShowStuff(StuffAt(std::min(data->AvailableStuffCount, last)), data->ScorePoints);
}

void DailyQuestsCustomizationWindowInformer::LoadClip(const std::string& key) {
  // Cleared before any check, so a failed load or an empty key cannot leave the previous line
  // behind for the replay button.
  _localizedClip = {};
  const auto service = Quests().Service;
  const auto assets = AssetsManager::Instance();
  if (!service || !assets || key.empty()) return;
  const auto entry =
      assets->GetLastCachedBundleAndLoadIfNeeded(DailyQuestsConfig::BundleName, true);
  if (!entry) return;
  // A missing voice leaves the clip empty: nothing plays and the replay tracks nothing.
  _localizedClip = entry->LoadAsset<Platform::AudioClip>(
      DailyQuestsConfig::VoicePath(service->LanguageName(), key), false, true);
}

void DailyQuestsCustomizationWindowInformer::PlayLocalizedClip() {
  // Without a clip the old handle is kept, so code that waits on _audioInfo still follows the last
  // voice that was really started.
  if (_localizedClip) _audioInfo = Quarn::Sound::SoundPlayer::PlayInstance(_localizedClip);
}

void DailyQuestsCustomizationWindowInformer::PlayLocalizedClipClicked() {
  PlayLocalizedClip();
  if (_localizedClip && Controller()) Controller()->SoundClickedHandler(_localizedClip->Name());
}

// The light object's own active state serves as the record of whether the light is on; there is no
// separate flag to keep in step.
bool DailyQuestsCustomizationWindowInformer::UnlockedLightOn() const {
  return _availableLight && _availableLight->ActiveSelf();
}

void DailyQuestsCustomizationWindowInformer::Initialize(
    std::shared_ptr<DailyQuestsCustomizationWindowController> controller) {
  WindowInformer::Initialize(controller);
  const auto service = controller ? controller->Service() : nullptr;
  const auto data = service ? service->Data() : nullptr;
  const auto config = service ? service->Config() : nullptr;
  // Leaves the window as its template built it: no buttons are wired, no voice plays and no entry
  // is tracked.
  if (!data || !config) {
    Quarn::LogUtil::LogError("[DailyQuests] The dress-up window has no quests to show");
    return;
  }
  // Must come before the buttons and the branches below, since StuffAt reads this list and would
  // find nothing in an empty one.
  _stuffArray = config->_stuff;
  for (const auto& button : _stuffButtons) {
    if (!button) continue;
    button->Init(_stuffArray, data->Customization, data->AvailableStuffCount);
    button->OnStuffChanged = [this](StuffPosition slot, std::int32_t index, bool available) {
      OnStuffChanged(slot, index, available);
    };
    // The controller saves unlocked choices alone, so each slot starts out counted as unlocked
    // until a locked item is previewed in it.
    _selectedStuffAvailables[static_cast<std::size_t>(button->Position())] = true;
  }
  if (_customizationManager) _customizationManager->UpdateStuff();

  std::string caption = config->_questTextKey;
  std::string voice;
  std::string entry;
  bool playVoice = true;
  // The gift is tested before AllStuffAvailable because unlocking the last item makes both true:
  // with 4 of 4 unlocked and the gift still waiting, the other order would hide the panel and skip
  // the gift animation.
  if (data->HasGift) {
    voice = config->_giftLocalizationKey;
    entry = "CollectReward";
    StartCoroutine(GiftAnimation());
  } else if (service->AllStuffAvailable()) {
    if (_quest) _quest->SetLocalPosition({0.0f, HiddenPanelY, 0.0f});
    entry = "AllStuffAvailable";
  } else if (!service->IsDailyQuestCompleted()) {
    // The routine raises the step to 3, so this greeting is used for one opening and later ones
    // take the ordinary quest line.
    if (data->TutorialStep == 2) {
      voice = config->_tutorialStep_1_LocalizationKey;
      entry = "Onboarding";
      StartCoroutine(TutorialRoutine());
    } else {
      voice = config->_questLocalizationKey;
      entry = "QuestAvailable";
    }
    ShowNextStuff();
  } else if (data->QuestCompletedAnimated) {
    caption = config->_questCompletedTextKey;
    voice = config->_comeBackTomorrowLocalizationKey;
    // Read before the flag is saved, or the line would never be heard. The service clears the flag
    // with each completed quest, so the voice plays by itself once per completion; later openings
    // still load it for the replay button.
    playVoice = !data->ComeBackTomorrowVoiced;
    if (playVoice) controller->ComeBackTomorrowVoiced();
    ShowNextStuff();
    entry = "IsQuestCompleted";
  } else {
    voice = config->_questCompletedLocalizationKey;
    entry = "IsQuestCompleted";
    StartCoroutine(QuestCompletedAnimation());
  }
  // Runs before the routines' own loads, each of which follows at least one wait, so the opening
  // voice comes first. In the AllStuffAvailable state the key is empty and the window stays
  // silent.
  LoadClip(voice);
  SetCaption(caption);
  if (playVoice) PlayLocalizedClip();
  controller->DailyQuestsEntered(entry,
                                 DailyQuestsService::QuestName(service->CurrentDailyQuestType()),
                                 service->IsDailyQuestCompleted());
}

void DailyQuestsCustomizationWindowInformer::OnStuffChanged(StuffPosition slot, std::int32_t index,
                                                            bool available) {
  if (Controller()) Controller()->StuffChangedHandler(slot, index, available);
  // An unlocked choice travels through the controller to the service and its change event; a
  // locked one is put on this window's mascot directly, so nothing is saved.
  if (!available && _customizationManager) _customizationManager->SetStuff(slot, index);
  const auto i = static_cast<std::size_t>(slot);
  if (i < _selectedStuffAvailables.size()) _selectedStuffAvailables[i] = available;
  // The light needs every slot unlocked. With the flags at true, false, true it stays off; picking
  // an unlocked item for the middle slot makes all three true and turns it on, and a single locked
  // preview turns it off again.
  const bool anyLocked = std::find(_selectedStuffAvailables.begin(), _selectedStuffAvailables.end(),
                                   false) != _selectedStuffAvailables.end();
  if (available) {
    if (!UnlockedLightOn() && !anyLocked) {
      SetShown(_availableLight, true);
      SetShown(_notAvailableLight, false);
    }
  } else if (UnlockedLightOn()) {
    SetShown(_availableLight, false);
    SetShown(_notAvailableLight, true);
  }
}

Platform::Routine DailyQuestsCustomizationWindowInformer::QuestCompletedAnimation() {
  SetBlock(true);
  // These are copies held by the routine itself, so the service and its data stay alive across the
  // waits below.
  const auto [service, data, config] = Quests();
  if (!data || !config) co_return;
  const auto stuff = StuffAt(
      std::min(data->AvailableStuffCount, static_cast<std::int32_t>(_stuffArray.size()) - 1));
  const std::int32_t score = data->ScorePoints;
  const std::int32_t cost = stuff ? stuff->Cost() : 0;
  // The service added today's point before the window opened, so the display starts one point back
  // and catches up. With score 3 and cost 5 it opens at 0.4 and "2/5", the bar grows to 0.6 during
  // the one-second wait, and the text then becomes "3/5".
  ShowStuff(stuff, score - 1);
  if (_progressBar && cost > 0) {
    const auto bar = _progressBar;
    Platform::Tweens::ToTarget(
        bar, [bar] { return bar->FillAmount(); }, [bar](float v) { bar->SetFillAmount(v); },
        static_cast<float>(score) / static_cast<float>(cost), 1.0f);
  }
  co_await Platform::WaitSeconds{1.0f};
  SetProgress(score, cost);
  co_await Platform::WaitSeconds{0.2f};
  SetCaption(config->_questCompletedTextKey);
  co_await Platform::WaitSeconds{0.2f};
  LoadClip(config->_comeBackTomorrowLocalizationKey);
  // Saved near the end, so a run that stops earlier is played again at the next opening that day.
  // The come-back voice is loaded but not played here; its own flag stays false, and the next
  // opening speaks it.
  if (Controller()) Controller()->QuestCompletedAnimated();
  SetBlock(false);
}

Platform::Routine DailyQuestsCustomizationWindowInformer::GiftAnimation() {
  SetBlock(true);
  const auto [service, data, config] = Quests();
  if (!data || !config) co_return;
  // Kept in a local because the next line moves the step to 6, while the closing part of the
  // routine still has to know that this was the tutorial's gift.
  const bool tutorialGift = data->TutorialStep == 5;
  if (tutorialGift && Controller()) Controller()->TutorialStepCompleted();
  // The service has already counted the gift as unlocked, so it is the last of the unlocked items:
  // with 3 unlocked it sits at index 2. Its points are spent too, which is why the progress is
  // built from the cost, for example "4/5" and then "5/5", and not from the saved score.
  const auto stuff = StuffAt(data->AvailableStuffCount - 1);
  const std::int32_t cost = stuff ? stuff->Cost() : 0;
  ShowStuff(stuff, cost - 1);
  if (_progressBar) {
    const auto bar = _progressBar;
    Platform::Tweens::ToTarget(
        bar, [bar] { return bar->FillAmount(); }, [bar](float v) { bar->SetFillAmount(v); }, 1.0f,
        0.4f);
  }
  const auto button = stuff ? ButtonOf(stuff->Position()) : Platform::Ref<StuffButton>{};
  if (button) button->ChangeNotAvailable(true);
  SetShown(_playLocalizedClipButton, false);
  co_await Platform::WaitSeconds{0.4f};

  SetProgress(cost, cost);
  StuffButton::Fade(_fullProgress, 1.0f, 0.2f);
  StuffButton::Fade(_done, 1.0f, 0.2f);
  if (button) {
    // The gift is the newest unlocked item of its slot, hence the last index there. The change,
    // the image's flight to the button and the wait below share the same 1.5 seconds.
    button->ChangeStuff(button->AvailableStuffForPositionCount() - 1, 1.5f, true);
    if (_stuffImage)
      Platform::Tweens::Move(_stuffImage->Transform(), button->Transform()->Position(), 1.5f);
  }
  co_await Platform::WaitSeconds{1.5f};
  co_await Platform::NextFrame{};

  // Saved once the item has reached its button; if the routine ends before this point the gift is
  // still waiting at the next opening.
  if (Controller()) Controller()->GiftReceived();
  // The flight left the image over the button. It is moved out of sight here and returned to the
  // panel's centre after the panel has slid away, so the jump back is not seen.
  if (_stuffImage) _stuffImage->Transform()->SetLocalPosition({0.0f, HiddenPanelY, 0.0f});
  if (_quest) Platform::Tweens::LocalMoveY(_quest, HiddenPanelY, 1.0f);
  co_await Platform::WaitSeconds{1.0f};
  co_await Platform::NextFrame{};

  // With nothing left to earn, the panel stays hidden and so does the replay button; the block
  // still has to be lifted on this path.
  if (service->AllStuffAvailable()) {
    SetBlock(false);
    co_return;
  }
  if (_fullProgress) _fullProgress->GameObject()->SetActive(false);
  if (_stuffImage) _stuffImage->Transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  StuffButton::SetAlpha(_fullProgress, 0.0f);
  StuffButton::SetAlpha(_done, 0.0f);
  SetShown(_playLocalizedClipButton, true);
  ShowNextStuff();
  // A gift can be left over from an earlier day. In that case today's quest is open and the
  // caption set by Initialize stays.
  if (service->IsDailyQuestCompleted()) SetCaption(config->_questCompletedTextKey);
  if (_quest) Platform::Tweens::LocalMoveY(_quest, 0.0f, 1.0f);
  co_await Platform::WaitSeconds{1.0f};
  co_await Platform::NextFrame{};

  if (tutorialGift) {
    while (_audioInfo.IsPlaying()) co_await Platform::NextFrame{};
    LoadClip(config->_tutorialStep_2_2_LocalizationKey);
    PlayLocalizedClip();
  }
  // Loaded for the replay button, not played.
  LoadClip(config->_comeBackTomorrowLocalizationKey);
  SetBlock(false);
}

Platform::Routine DailyQuestsCustomizationWindowInformer::TutorialRoutine() {
  // Saved before the first wait, so closing the window during the greeting does not bring it back
  // next time.
  if (Controller()) Controller()->TutorialStepCompleted();
  // Initialize starts the greeting after it has started this routine; without this frame the loop
  // below could find nothing playing and talk over it.
  co_await Platform::NextFrame{};
  while (_audioInfo.IsPlaying()) co_await Platform::NextFrame{};
  co_await Platform::WaitSeconds{0.5f};
  const auto config = Quests().Config;
  if (!config) co_return;
  LoadClip(config->_questLocalizationKey);
  PlayLocalizedClip();
}

}  // namespace Velmoor::App::DailyQuests
