/*
 * Builds and runs the hub screen. Initialize collects the services and must come before Start,
 * which creates the window, tiles and avatar and then plays the welcome conversation. The end of
 * that conversation wires the avatar's gestures, creates the carousel panel and leads to either
 * the award view or the hint. The welcome, the hint and a custom conversation share the one
 * avatar, so starting a custom, word or follow-up welcome conversation first disposes of whatever
 * is talking. A failed build is logged and raises the exit event instead of showing a partial hub.
 */
#include "english/hub/MainMenuWindowController.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarDescription.h"
#include "english/avatar/CustomizationModel.h"
#include "english/awards/AwardView.h"
#include "english/conversations/Conditions.h"
#include "english/conversations/ConversationController.h"
#include "english/flow/MainMenuDebugGroup.h"
#include "english/flow/MainMenuTestWordsController.h"
#include "english/hub/MainMenuHintController.h"
#include "english/hub/MainMenuItemController.h"
#include "english/hub/MainMenuItemHierarchy.h"
#include "english/hub/MainMenuItemSwipePanel.h"
#include "english/hub/MainMenuWindowHierarchy.h"
#include "english/hub/ShakeController.h"
#include "english/hub/WelcomeConversationController.h"
#include "english/learning/MiniGamesPlayHistoryModel.h"
#include "english/learning/PlayerModel.h"
#include "english/services/MainCamera.h"
#include "english/services/UiManager.h"
#include "english/services/WQKSoundsService.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale {

namespace {

using Quarn::LogUtil;

constexpr const char* HubLogTag = "MainMenu";
// Lives outside the controller, so a hub built later can open on the tile tapped last; -1 means
// that none has been tapped yet.
std::int32_t hubLastSelectedIndex = -1;

std::int32_t ActionHash() {
  static const std::int32_t hash = Platform::Animator::StringToHash("Action");
  return hash;
}

void ShowObject(const Platform::Ref<Platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The layer's service, none when the layer or the service is missing.
template <class T>
std::shared_ptr<T> LayerService(const std::string& layer) {
  if (!Quarn::Service::ServiceContainer::HasLayer(layer)) return nullptr;
  return Quarn::Service::ServiceContainer::GetLayer(layer)->TryGetService<T>();
}

}  // namespace

std::int32_t MainMenuWindowController::LastSelectedIndex() { return hubLastSelectedIndex; }
void MainMenuWindowController::SetLastSelectedIndex(std::int32_t index) {
  hubLastSelectedIndex = index;
}

// Gives the avatar's x beside the carousel, moving it further out on wider views. At 16:9 the
// aspect is about 1.778, d is 0.444 and x is 4.18 + 0.4 = 4.58, returned as -4.58 unless flipped.
// Views narrower than 4:3 stay at 4.18, and the growth ends at 5.08.
float MainMenuWindowController::AvatarAsideX(float aspect, bool flipDirection) {
  const float d = aspect - 1.3333334f;
  const float x = d < 0.0f ? 4.18f : 4.18f + 0.9f * std::min(d, 1.0f);
  return flipDirection ? x : -x;
}

// The gauge covers half a turn: a fraction of 0.25 gives 45 degrees, or -45 right to left.
// Fractions outside 0 to 1 are clamped so that the gauge can't turn past its ends.
float MainMenuWindowController::ProgressAngle(float fraction, bool rightToLeft) {
  const float angle = 180.0f * std::clamp(fraction, 0.0f, 1.0f);
  return rightToLeft ? -angle : angle;
}

MainMenuWindowController::MainMenuWindowController() = default;
MainMenuWindowController::~MainMenuWindowController() = default;

bool MainMenuWindowController::RightToLeft() const {
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  return language && language->IsRightToLeft();
}

void MainMenuWindowController::Initialize() {
  _recognitionAvailability = WordvaleGameState::GetService<RecognitionAvailabilityService>();
  _camera = WordvaleGameState::GetService<MainCamera>();
  _conversationPlayerLocator = WordvaleGameState::GetService<ConversationPlayerLocator>();
  _uiManager = WordvaleGameState::GetService<UiManager>();
  _soundManager = WordvaleGameState::GetService<WQKSoundsService>();
  _player = WordvaleGameState::GetService<PlayerModel>();
  _playHistory = WordvaleGameState::GetService<MiniGamesPlayHistoryModel>();
  _customizationModel = WordvaleGameState::GetService<CustomizationModel>();
  // These can fire before CreateMainMenu has made the window, which is why both handlers return
  // early without a hierarchy.
  _subscriptions.push_back(
      _player->ModelChanged().Subscribe([this] { HandlePlayerModelChanged(); }));
  _subscriptions.push_back(
      _customizationModel->ModelChanged().Subscribe([this] { HandleCustomizationModelChanged(); }));

  // The three services looked up in this layer are optional, so their uses test for null, unlike
  // those of the player or customization model, which are used directly.
  _awardView = LayerService<AwardView>(Layer());
  if (_awardView) {
    _subscriptions.push_back(
        _awardView->AwardReceivedCompleted().Subscribe([this] { HandleAwardReceivedCompleted(); }));
  }
  _shake = LayerService<ShakeController>(Layer());
  _engineEventProxy = LayerService<EngineEventProxy>(Layer());
  // The locator is given a bare pointer, so OnDispose has to take it back.
  _conversationPlayerLocator->SetConversationPlayer(this);
}

void MainMenuWindowController::Start() {
  if (!CreateMainMenu()) return;
  StartWelcomeConversation();
}

// Raises the same event as the close button, so whoever listens for a normal exit also handles a
// hub that couldn't be built.
void MainMenuWindowController::Fail(const std::string& what) {
  LogUtil::LogError(*this, "The English hub has no " + what + "; back to the menu");
  _exitClicked.Raise();
}

// Returns false after Fail as soon as a needed piece is absent, and Start then skips the welcome
// conversation. The window's own parts are checked before the first tile is cloned; the avatar is
// checked after the tiles exist, so a false result can still leave tiles for OnDispose to clean
// up.
bool MainMenuWindowController::CreateMainMenu() {
  _hierarchy = _uiManager->CreateWindow<MainMenuWindowHierarchy>(WindowPath, FormShowMode::Usual);
  if (!_hierarchy) {
    Fail(std::string("window \"") + WindowPath + "\"");
    return false;
  }
  ShowObject(_hierarchy->HintArrows, false);
  _player->ForceModelUpdate();
  _subscriptions.push_back(_hierarchy->ClosePressed().Subscribe([this] {
    if (!ButtonsLocked()) _exitClicked.Raise();
  }));

  const auto& general = WordvaleGameState::GeneralDescription();
  if (!general) {
    Fail("general description");
    return false;
  }
  const auto& itemTemplate = _hierarchy->MainMenuItemPrefab;
  if (!itemTemplate || !itemTemplate->GetComponent<MainMenuItemHierarchy>()) {
    Fail("tile template (MainMenuItemPrefab with a MainMenuItemHierarchy) in the window");
    return false;
  }
  if (!_hierarchy->SwipePanelHierarchy) {
    Fail("carousel panel (SwipePanelHierarchy) in the window");
    return false;
  }

  std::vector<Platform::Ref<MiniGameHeaderDescription>> headers;
  const WordvaleGameState* game = WordvaleGameState::Instance();
  const auto disabled = game ? game->DisabledGames() : std::nullopt;
  // Empty entries and disabled games get no tile, so the count and the offsets below refer to the
  // remaining games only.
  for (const auto& header : general->MiniGames) {
    if (!header) continue;
    if (disabled &&
        std::find(disabled->begin(), disabled->end(), header->miniGameType) != disabled->end()) {
      continue;
    }
    headers.push_back(header);
  }
  // Being stable, the sort keeps the description's order for games with equal Index. The result
  // fixes each tile's place in _mainMenuItems, which the remembered selection is based on.
  std::stable_sort(headers.begin(), headers.end(),
                   [](const auto& a, const auto& b) { return a->Index < b->Index; });

  const auto n = static_cast<float>(headers.size());
  const auto parent = itemTemplate->Transform()->Parent();
  for (std::size_t i = 0; i < headers.size(); ++i) {
    // Cloned under the template's own parent without keeping the world position, so the copy takes
    // over the template's local placement.
    const auto clone = Platform::Object::Instantiate(itemTemplate, parent, false);
    auto item = std::make_shared<MainMenuItemController>(
        clone->GetComponent<MainMenuItemHierarchy>(), headers[i]);
    _subscriptions.push_back(item->Clicked().Subscribe(
        [this](MainMenuItemController& tile) { HandleMenuClicked(tile); }));
    // With 5 games the tiles start at 5, 6, 7, 8 and 9 steps, on a strip whose total length is 5
    // steps.
    item->Show((n + static_cast<float>(i)) * ItemStep, n * ItemStep, VisibleZoneDistance);
    _mainMenuItems.push_back(std::move(item));
  }
  // Hidden only after the cloning, because a copy of an inactive object would be inactive too.
  itemTemplate->SetActive(false);
  if (const auto& button = _hierarchy->CustomizationButton) {
    const std::weak_ptr<MainMenuWindowController> weak = weak_from_this();
    // Holds the hub weakly, and is kept as a member so that OnDispose can remove this very
    // listener.
    _customizationButtonClicked = Base::Delegate<void()>([weak] {
      if (const auto self = weak.lock()) self->HandleCustomizationClicked();
    });
    button->OnClick().AddListener(_customizationButtonClicked);
  }

  const auto& avatarDescription = general->AvatarDescription;
  const auto avatarTemplate =
      avatarDescription ? Quarn::Engine::AssetProvider::Get(avatarDescription->AvatarGameObject)
                        : Platform::Ref<Platform::GameObject>();
  if (!avatarTemplate) {
    Fail("avatar template (AvatarDescription.AvatarGameObject)");
    return false;
  }
  // The avatar starts large and in the middle for the welcome conversation; MoveAvatarAside later
  // shrinks it and makes room for the carousel.
  _avatar = std::make_shared<AvatarController>(Platform::Object::Instantiate(avatarTemplate), true);
  _avatar->DoMove(Platform::Vector3(0.0f, -2.38f, 83.0f), Platform::Vector3(1.8f, 1.8f, 1.8f),
                  0.0f);

  HandlePlayerModelChanged();

  // The debug callbacks lock a weak pointer, so they do nothing once the hub is gone.
  const std::weak_ptr<MainMenuWindowController> weakSelf = weak_from_this();
  const auto self = [weakSelf] { return weakSelf.lock(); };
  _mainMenuDebugGroup = std::make_shared<MainMenuDebugGroup>(
      MainMenuDebugHub{[self] {
                         if (const auto hub = self()) hub->PlayNextWelcomeConversation();
                       },
                       [self] {
                         if (const auto hub = self()) hub->ResetStartConversation();
                       },
                       [self](const Platform::Ref<ConversationDescription>& description) {
                         if (const auto hub = self()) hub->StartConversation(description);
                       }});
  _testWordsController = std::make_shared<MainMenuTestWordsController>(_avatar.get());
  _subscriptions.push_back(_testWordsController->BeforeWordConversationStarted().Subscribe(
      [this](const Platform::Ref<WordDescription>&) { DisposeAllConversationsAndHint(); }));

  // The menu buttons stay away during the welcome conversation; HandleWelcomeCompleted brings them
  // back with a fade.
  if (_hierarchy->MenuButtonsCanvasGroup) {
    _hierarchy->MenuButtonsCanvasGroup->GameObject()->SetActive(false);
  }
  HandleCustomizationModelChanged();
  HandleRecognitionCounterOrAvailableChanged();
  if (_welcome) _welcome->StartIfNeeded(_avatar.get());
  // Comes last, so the per-frame update sees only a fully built hub. Without the event proxy there
  // is no polling of the bundles.
  if (_engineEventProxy) _update = _engineEventProxy->Updated().Subscribe([this] { Update(); });
  return true;
}

void MainMenuWindowController::StartWelcomeConversation() {
  if (_welcome) _welcome->Dispose();
  _welcome = std::make_unique<WelcomeConversationController>(false);
  // Subscribed before Start so that a conversation which completes within Start is still heard.
  _subscriptions.push_back(_welcome->Completed().Subscribe([this] { HandleWelcomeCompleted(); }));
  _welcome->Start(_avatar.get());
}

std::int32_t MainMenuWindowController::FocusIndex() const {
  return hubLastSelectedIndex == -1 ? 0 : hubLastSelectedIndex;
}

// Turns the hub from its welcome stage to normal use. The first completion builds the panel and
// the lasting subscriptions; a later one must not do so twice, so it only lays the tiles out again
// and moves the avatar, both with a duration of 0.
void MainMenuWindowController::HandleWelcomeCompleted() {
  _welcomeConversationCompleted.Raise();
  if (_avatar) _avatar->SetIdleVariantEnabled(true);
  HandlePlayerModelChanged();
  if (_initializedAfterWelcomeConversationCompleted) {
    if (_mainMenuItemSwipePanel) _mainMenuItemSwipePanel->ShowItems(FocusIndex(), 0.0f);
    MoveAvatarAside(0.0f);
    return;
  }
  if (const auto& group = _hierarchy ? _hierarchy->MenuButtonsCanvasGroup : nullptr) {
    group->GameObject()->SetActive(true);
    // Fades from whatever alpha the group has now; the tween is registered with the controller, so
    // its life is tied to the hub's.
    AddDisposable(Platform::Tweens::ToTarget(
        group, [group] { return group ? group->Alpha() : 1.0f; },
        [group](float alpha) {
          if (group) group->SetAlpha(alpha);
        },
        1.0f, 0.5f));
  }
  // Called once directly to show the present state, since the subscriptions below only report
  // later changes.
  HandleRecognitionCounterOrAvailableChanged();
  _afterWelcomeSubscriptions.push_back(_recognitionAvailability->AvailableChanged().Subscribe(
      [this] { HandleRecognitionCounterOrAvailableChanged(); }));
  _afterWelcomeSubscriptions.push_back(_player->RecognitionCounterChanged().Subscribe(
      [this] { HandleRecognitionCounterOrAvailableChanged(); }));
  if (_shake)
    _afterWelcomeSubscriptions.push_back(_shake->Shake().Subscribe([this] { HandleShake(); }));
  if (_avatar) {
    _afterWelcomeSubscriptions.push_back(
        _avatar->ClickOnAvatar().Subscribe([this] { HandleClickOnAvatar(); }));
    _afterWelcomeSubscriptions.push_back(
        _avatar->SwipeOnAvatar().Subscribe([this] { HandleSwipeOnAvatar(); }));
  }
  if (_hierarchy) {
    _mainMenuItemSwipePanel =
        MainMenuItemSwipePanel::Create(_hierarchy->SwipePanelHierarchy, _mainMenuItems);
    // Once the user scrolls without help, the hint has done its work and is dropped.
    _afterWelcomeSubscriptions.push_back(_mainMenuItemSwipePanel->ScrollStarted().Subscribe([this] {
      if (!_hintController) return;
      _hintController->Dispose();
      _hintController.reset();
    }));
    _mainMenuItemSwipePanel->ShowItems(FocusIndex(), 0.5f);
  }
  // Must follow the creation of the panel, which tells MoveAvatarAside the side; without a panel
  // it assumes left to right.
  MoveAvatarAside(0.5f);
  const auto awards = _customizationModel->GetAwardParts();
  // With awards waiting, the window is hidden at once and the hint is put off until
  // HandleAwardReceivedCompleted. Without an award view nothing would bring the window back, so
  // that case goes straight to the hint.
  if (!awards.empty() && _awardView) {
    ShowWindowOverTheWorld(false, 0.0f);
    _awardView->Process(awards);
  } else {
    StartHint();
  }
  _initializedAfterWelcomeConversationCompleted = true;
}

void MainMenuWindowController::MoveAvatarAside(float duration) {
  if (!_avatar) return;
  const float height = _camera ? _camera->GetViewHeight() : 0.0f;
  // Without a camera or with a height of 0 the view counts as 4:3, which avoids dividing by zero
  // and puts the avatar at 4.18 to one side.
  const float aspect = height > 0.0f ? _camera->GetViewWidth() / height : 4.0f / 3.0f;
  const bool flip = _mainMenuItemSwipePanel && _mainMenuItemSwipePanel->FlipDirection();
  _avatar->DoMove(Platform::Vector3(AvatarAsideX(aspect, flip), -1.5f, 83.0f),
                  Platform::Vector3(1.3f, 1.3f, 1.3f), duration);
}

// Replaces any earlier hint. The new one receives the avatar as a bare pointer and so must be
// disposed of before the avatar is.
void MainMenuWindowController::StartHint() {
  if (_hintController) _hintController->Dispose();
  const auto arrows = _hierarchy ? _hierarchy->HintArrows : Platform::Ref<Platform::GameObject>();
  _hintController = std::make_shared<MainMenuHintController>(
      WordvaleGameState::GeneralDescription(), _avatar.get(), arrows, _mainMenuItems,
      _mainMenuItemSwipePanel);
  _hintController->Start();
}

void MainMenuWindowController::HandleMenuClicked(MainMenuItemController& item) {
  const auto found = std::find_if(_mainMenuItems.begin(), _mainMenuItems.end(),
                                  [&item](const auto& tile) { return tile.get() == &item; });
  if (found == _mainMenuItems.end()) return;
  const auto index = static_cast<std::int32_t>(found - _mainMenuItems.begin());
  const auto count = static_cast<std::int32_t>(_mainMenuItems.size());
  const bool flip = _hierarchy && _hierarchy->SwipePanelHierarchy &&
                    _hierarchy->SwipePanelHierarchy->FlipDirectionForRtlLanguages && RightToLeft();
  // Flipped, the position is counted from the other end: of 5 tiles, index 1 is stored as 4 and
  // index 0 as 5. The value can thus equal the count, so use it as a number of steps for ShowItems
  // and not as a subscript into the tiles.
  hubLastSelectedIndex = flip ? count - index : index;
  LogUtil::Log(*this, Base::Format("Last Selected Index {0}", hubLastSelectedIndex));

  const auto& header = item.MiniGameHeaderHeader();
  const bool active = item.IsActive();
  if (active) {
    if (header && !header->StartSound.IsNull()) _soundManager->PlayOneShot(header->StartSound);
    if (header) _playHistory->IncreaseGamePlayCounter(header->MiniGameName);
  } else {
    if (_hierarchy && _hierarchy->ClickOnLockedItemSound) {
      const auto& source = _hierarchy->ClickOnLockedItemSound;
      source->PlayOneShot(source->Clip());
    }
    const auto& general = WordvaleGameState::GeneralDescription();
    // A tile that isn't active answers with the locked sound and, if its conditions allow, a
    // conversation, which ends any hint or conversation in progress.
    const auto welcome = general ? general->WelcomeDescription : nullptr;
    if (welcome && welcome->ComingSoonGameConversation &&
        welcome->ComingSoonGameConversation->CheckConditions()) {
      StartConversation(welcome->ComingSoonGameConversation->Conversation());
    }
  }
  // Raised for inactive tiles as well; the second argument tells the listener whether the game can
  // be opened.
  _clicked.Raise(item.GetMiniGameType(), active);
}

void MainMenuWindowController::HandleCustomizationClicked() {
  if (!ButtonsLocked()) _customizationClicked.Raise();
}

// Like the click and swipe handlers below, this leaves the avatar alone while the player is
// resting.
void MainMenuWindowController::HandleShake() {
  if (_avatar && !_player->IsResting()) _avatar->Shake();
}

void MainMenuWindowController::HandleClickOnAvatar() {
  if (_avatar && !_player->IsResting()) _avatar->Hello();
}

void MainMenuWindowController::HandleSwipeOnAvatar() {
  if (_avatar && !_player->IsResting()) _avatar->Swipe();
}

void MainMenuWindowController::HandlePlayerModelChanged() {
  if (!_hierarchy) return;
  if (_hierarchy->AvatarLevel) {
    _hierarchy->AvatarLevel->SetText(std::to_string(_player->AvatarLevel()));
  }
  // At the top level the two max-level objects take the place of the level panel; the gauge is
  // still updated.
  const bool max = _player->MaxLevelReached();
  ShowObject(_hierarchy->MaxLevelReached, max);
  ShowObject(_hierarchy->MaxLevelExperience, max);
  ShowObject(_hierarchy->AvatarLevelPanel, !max);
  SetProgress(_player->GetExperience());
}

void MainMenuWindowController::SetProgress(float fraction) {
  if (!_hierarchy) return;
  if (const auto& gauge = _hierarchy->AvatarExperienceProgress) {
    gauge->SetLocalEulerAngles(
        Platform::Vector3(0.0f, 0.0f, ProgressAngle(fraction, RightToLeft())));
  }
  // The cutter is shown for the low part of the gauge: at 0.25 (45 degrees) it is on, at 0.3 (54
  // degrees) and above it is off.
  ShowObject(_hierarchy->AvatarExperienceProgressCutter, fraction < 0.3f);
}

void MainMenuWindowController::HandleRecognitionCounterOrAvailableChanged() {
  if (!_hierarchy) return;
  const bool available = _recognitionAvailability->Available();
  // Without a microphone the hub is simply quiet, not asleep waiting for the connection.
  const bool waiting = !available && _recognitionAvailability->HasMicrophone();
  // Resting alone is enough for the sleeping background, even with recognition available. The
  // no-internet window below depends on availability only.
  ShowObject(_hierarchy->BackgroundSleep, _player->IsResting() || waiting);
  if (available) {
    _recognitionAvailability->HideNoInternetWindow();
  } else {
    _recognitionAvailability->ShowNoInternetWindow();
  }
}

void MainMenuWindowController::HandleCustomizationModelChanged() {
  if (!_hierarchy) return;
  if (const auto& button = _hierarchy->CustomizationButton) {
    button->GameObject()->SetActive(_customizationModel->HasNotClosedElements());
  }
  ShowObject(_hierarchy->CustomizationButtonNew, _customizationModel->HasNewElements());
}

// Shows or hides the whole window through a canvas group, which is added on first use if the
// window has none. Input switches at once while the alpha may still be fading, so a window on its
// way out already ignores taps.
void MainMenuWindowController::ShowWindowOverTheWorld(bool shown, float duration) {
  if (!_hierarchy) return;
  auto group = _hierarchy->GetComponent<Platform::CanvasGroup>();
  if (!group) group = _hierarchy->GameObject()->AddComponent<Platform::CanvasGroup>();
  group->SetBlocksRaycasts(shown);
  group->SetInteractable(shown);
  // An older fade left running would keep overwriting the alpha set below.
  _windowFade.Kill();
  if (duration <= 0.0f) {
    group->SetAlpha(shown ? 1.0f : 0.0f);
    return;
  }
  _windowFade = Platform::Tweens::ToTarget(
      group, [group] { return group ? group->Alpha() : 1.0f; },
      [group](float alpha) {
        if (group) group->SetAlpha(alpha);
      },
      shown ? 1.0f : 0.0f, duration);
}

void MainMenuWindowController::HandleAwardReceivedCompleted() {
  ShowWindowOverTheWorld(true, AwardWindowFadeSeconds);
  if (_hierarchy && _hierarchy->CustomizationButtonAnimator) {
    _hierarchy->CustomizationButtonAnimator->SetTrigger(ActionHash());
  }
  StartHint();
}

void MainMenuWindowController::StartConversation(
    const Platform::Ref<ConversationDescription>& description) {
  StartCustomConversation(description, nullptr);
}

// Sets the lock before the conversation starts. The callback goes into a shared_ptr so that copies
// of the completion handler refer to the same one.
void MainMenuWindowController::LockButtonsAndPlay(
    const Platform::Ref<ConversationDescription>& description, Base::Action<> onCompleted) {
  _buttonsButtonsLocked = true;
  StartCustomConversation(description, std::make_shared<Base::Action<>>(std::move(onCompleted)));
}

// Plays one conversation and then any chain it schedules. onCompleted belongs to the first one
// only: it is called when that ends, before the next starts, and the follow-ups are given none.
void MainMenuWindowController::StartCustomConversation(
    const Platform::Ref<ConversationDescription>& description,
    std::shared_ptr<Base::Action<>> onCompleted) {
  DisposeAllConversationsAndHint();
  if (!description) {
    LogUtil::LogError(*this, "A hub conversation was asked for without its description");
    // A caller waiting for the end is still told, otherwise it would wait for a conversation that
    // never began.
    if (onCompleted && *onCompleted) (*onCompleted)();
    return;
  }
  auto conversation =
      std::make_shared<ConversationController>(description, _avatar.get(), HubLogTag, true);
  // Stored before Start: a conversation that completes within Start may chain to the next, which
  // has to find this one here and replace it. The local pointer keeps the object alive until Start
  // returns.
  _customConversation = conversation;
  const std::weak_ptr<MainMenuWindowController> weak = weak_from_this();
  conversation->AddDisposable(conversation->Completed().Subscribe(
      [weak, description, onCompleted](const ConversationCompleteResult& result) {
        const auto self = weak.lock();
        if (!self) return;
        LogUtil::Log(*self, Base::Format("Completed {0} {1} {2}", description->Name(),
                                         result.IsSuccess, result.AnswerTid.value_or("")));
        if (onCompleted && *onCompleted) (*onCompleted)();
        // Checked after the callback because the callback may itself have disposed of the hub, and
        // then no follow-up may start.
        if (self->IsDisposed() || !result.NextScheduledConversation) return;
        self->StartCustomConversation(result.NextScheduledConversation, nullptr);
      }));
  conversation->Start();
}

void MainMenuWindowController::DisposeCustomConversation() {
  if (!_customConversation) return;
  // The member is emptied before Dispose, so a call that comes back here during the disposal finds
  // nothing to do.
  const auto conversation = std::move(_customConversation);
  _customConversation.reset();
  conversation->Dispose();
}

// Silences the welcome, the hint and the custom conversation; run before new speech so that two
// don't use the avatar at once. Each part may be absent, so repeated calls are harmless.
void MainMenuWindowController::DisposeAllConversationsAndHint() {
  if (_welcome) _welcome->Dispose();
  _welcome.reset();
  if (_hintController) _hintController->Dispose();
  _hintController.reset();
  DisposeCustomConversation();
}

void MainMenuWindowController::PlaySoundSequence(
    const std::vector<Platform::Ref<Platform::AudioClip>>& clips) {
  DisposeAllConversationsAndHint();
  _soundManager->PlaySequence(clips);
}

void MainMenuWindowController::StartWordConversation(const Platform::Ref<WordDescription>& word) {
  LogUtil::Log(*this, "Start word conversation " + (word ? word->Name() : std::string()));
  DisposeAllConversationsAndHint();
  if (_testWordsController) _testWordsController->StartConversation(word);
}

// Unlike StartWelcomeConversation, this doesn't listen for Completed, so its end doesn't run
// HandleWelcomeCompleted.
void MainMenuWindowController::PlayNextWelcomeConversation() {
  DisposeAllConversationsAndHint();
  _welcome = std::make_unique<WelcomeConversationController>(true);
  _welcome->Start(_avatar.get());
}

void MainMenuWindowController::ResetStartConversation() {
  // Does nothing once DisposeAllConversationsAndHint has dropped the welcome controller.
  if (_welcome) _welcome->ResetStartConversationPlayed();
}

Platform::Ref<Platform::Button> MainMenuWindowController::CustomizationButton() const {
  return _hierarchy ? _hierarchy->CustomizationButton : nullptr;
}

Platform::Ref<Platform::RectTransform> MainMenuWindowController::CustomizationButtonTransform()
    const {
  const auto button = CustomizationButton();
  return button ? button->GetComponent<Platform::RectTransform>() : nullptr;
}

void MainMenuWindowController::Update() {
  for (const auto& item : _mainMenuItems) {
    const auto& query = item->BundleQueryState();
    // Refreshes the download state each frame for active tiles whose bundles are still missing;
    // false means that it never starts a download. A tile drops out of the polling as soon as its
    // query reports downloaded.
    if (query && !query->IsDownloaded() && item->IsActive()) item->UpdateBundleState(false);
  }
}

// Takes the hub apart in order of use: first what moves or updates the tiles, then the window and
// tiles, then those that talk through the avatar, and the avatar after them.
void MainMenuWindowController::OnDispose() {
  if (_mainMenuItemSwipePanel) _mainMenuItemSwipePanel->Dispose();
  _update.Dispose();
  _windowFade.Kill();
  if (_hierarchy) {
    // The press tweens and the button listener refer to objects of the window, so they go before
    // it is destroyed.
    for (const auto& item : _mainMenuItems) item->KillPressTween();
    if (_hierarchy->CustomizationButton) {
      _hierarchy->CustomizationButton->OnClick().RemoveListener(_customizationButtonClicked);
    }
    Platform::Object::Destroy(_hierarchy->GameObject());
  }
  for (const auto& item : _mainMenuItems) item->Dispose();
  // The conversations, the hint and the test words controller hold the avatar as a bare pointer,
  // so they must be gone before it is reset below.
  DisposeAllConversationsAndHint();
  for (auto& subscription : _afterWelcomeSubscriptions) subscription.Dispose();
  _afterWelcomeSubscriptions.clear();
  if (_testWordsController) _testWordsController->Dispose();
  _testWordsController.reset();
  if (_avatar) _avatar->Dispose();
  _avatar.reset();
  if (_mainMenuDebugGroup) _mainMenuDebugGroup->Dispose();
  _mainMenuDebugGroup.reset();
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
  // Withdrawn only if it is still this hub, so that a player registered since then stays in place.
  if (_conversationPlayerLocator && _conversationPlayerLocator->ConversationPlayer() == this) {
    _conversationPlayerLocator->SetConversationPlayer(nullptr);
  }
}

}  // namespace Velmoor::App::Wordvale
