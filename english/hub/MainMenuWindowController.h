#pragma once
// The English hub's window: the talking avatar, the carousel of mini-game tiles, the level and
// experience gauge, the customization and close buttons and the sleeping background. The hub
// state puts it into "MainMenuLayer" beside the AwardView, an EngineEventProxy and the
// ShakeController; the layer's initialisation runs Initialize (services, and this controller
// becomes the game's conversation player). Start builds the window with the big centred avatar
// and runs the welcome; when the welcome completes the buttons fade in, the tiles appear around
// the last selected one, the avatar steps aside and awards or the hint follow.
//
// The hub state listens to Clicked (a tile: its game and whether it is available),
// CustomizationClicked and ExitClicked; while ButtonsLocked (a game's start conversation) the
// close and customization buttons do nothing. Disposing (with the layer) removes the window and
// every conversation, and stops being the conversation player. Only the last selected tile
// (LastSelectedIndex) carries over to the next visit. Made with std::make_shared (its callbacks
// hold it weakly). Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "english/content/GeneralDescription.h"
#include "english/conversations/IConversationPlayer.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace Platform {
class AudioClip;
class Button;
class RectTransform;
}  // namespace Platform

namespace Velmoor::App {
class EngineEventProxy;
}

namespace Velmoor::App::Wordvale {

class AvatarController;
class AwardView;
class ConversationController;
class CustomizationModel;
class MainCamera;
class MainMenuDebugGroup;
class MainMenuHintController;
class MainMenuItemController;
class MainMenuItemSwipePanel;
class MainMenuTestWordsController;
class MainMenuWindowHierarchy;
class MiniGamesPlayHistoryModel;
class PlayerModel;
class RecognitionAvailabilityService;
class ShakeController;
class UiManager;
class WQKSoundsService;
class WelcomeConversationController;

class MainMenuWindowController final
    : public Quarn::Service::ServiceBase,
      public IConversationPlayer,
      public std::enable_shared_from_this<MainMenuWindowController> {
 public:
  static constexpr const char* WindowPath =
      "Assets/AssetBundle/Wordvale/MainMenu/Prefab/MainMenuWindow.prefab";
  static constexpr float ItemStep = 380.0f;
  static constexpr float VisibleZoneDistance = 1700.0f;
  // How long the window takes to come back once the award view has ended.
  static constexpr float AwardWindowFadeSeconds = 0.3f;

  MainMenuWindowController();
  ~MainMenuWindowController() override;
  std::optional<std::string> LogName() const override { return "MainMenuWindowController"; }

  // Takes the services of "WQK" and of its own layer and becomes the conversation player.
  void Initialize() override;
  // Builds the window and runs the welcome. A missing window, tile or avatar template is
  // logged (naming it) and raises ExitClicked, so the hub goes back to the menu.
  void Start();

  Base::Event<MiniGameType, bool>& Clicked() { return _clicked; }
  Base::Event<>& ExitClicked() { return _exitClicked; }
  Base::Event<>& WelcomeConversationCompleted() { return _welcomeConversationCompleted; }
  Base::Event<>& CustomizationClicked() { return _customizationClicked; }

  // Stops every conversation and the hint and runs this one on the hub avatar.
  void StartConversation(const Platform::Ref<ConversationDescription>& description) override;
  // Locks the close and customization buttons, runs the conversation and calls back when it
  // completes (whatever its result).
  void LockButtonsAndPlay(const Platform::Ref<ConversationDescription>& description,
                          Base::Action<> onCompleted);
  void UnlockButtons() { _buttonsButtonsLocked = false; }
  bool ButtonsLocked() const noexcept { return _buttonsButtonsLocked; }
  void DisposeCustomConversation();
  void DisposeAllConversationsAndHint();
  void PlaySoundSequence(const std::vector<Platform::Ref<Platform::AudioClip>>& clips);
  void StartWordConversation(const Platform::Ref<WordDescription>& word);
  // Debug entries: a new welcome that forgets this run's greeting; clear the first-start flag.
  void PlayNextWelcomeConversation();
  void ResetStartConversation();

  // What the award view flies items into; none before the window exists.
  Platform::Ref<Platform::Button> CustomizationButton() const;
  Platform::Ref<Platform::RectTransform> CustomizationButtonTransform() const;
  const Platform::Ref<MainMenuWindowHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  const std::vector<std::shared_ptr<MainMenuItemController>>& Items() const noexcept {
    return _mainMenuItems;
  }
  const std::shared_ptr<MainMenuItemSwipePanel>& SwipePanel() const noexcept {
    return _mainMenuItemSwipePanel;
  }
  const std::shared_ptr<AvatarController>& Avatar() const noexcept { return _avatar; }
  WelcomeConversationController* Welcome() const noexcept { return _welcome.get(); }
  MainMenuHintController* Hint() const noexcept { return _hintController.get(); }
  ConversationController* CustomConversation() const noexcept { return _customConversation.get(); }

  // The tile to centre when the carousel shows again: -1 until a tile was tapped in this run.
  static std::int32_t LastSelectedIndex();
  static void SetLastSelectedIndex(std::int32_t index);
  // The avatar's x beside the carousel for a view of that aspect (width / height).
  static float AvatarAsideX(float aspect, bool flipDirection);
  // The gauge's z rotation in degrees for an experience fraction.
  static float ProgressAngle(float fraction, bool rightToLeft);

 protected:
  void OnDispose() override;

 private:
  bool CreateMainMenu();
  void StartWelcomeConversation();
  void HandleWelcomeCompleted();
  void HandleMenuClicked(MainMenuItemController& item);
  void HandleCustomizationClicked();
  void HandlePlayerModelChanged();
  void HandleRecognitionCounterOrAvailableChanged();
  void HandleCustomizationModelChanged();
  void HandleAwardReceivedCompleted();
  // The window lays out on the app's overlay canvas, which draws over every scene renderer: while
  // the award view presents (its dimmed back, box, items and the stand-in of the customization
  // button are scene renderers) the window is hidden and lets taps through, and it fades back at
  // the end.
  void ShowWindowOverTheWorld(bool shown, float duration);
  void HandleShake();
  void HandleClickOnAvatar();
  void HandleSwipeOnAvatar();
  void SetProgress(float fraction);
  void MoveAvatarAside(float duration);
  void StartHint();
  void StartCustomConversation(const Platform::Ref<ConversationDescription>& description,
                               std::shared_ptr<Base::Action<>> onCompleted);
  void Update();
  std::int32_t FocusIndex() const;
  bool RightToLeft() const;
  // Logs the missing part of the content and leaves the hub.
  void Fail(const std::string& what);

  Base::Event<MiniGameType, bool> _clicked;
  Base::Event<> _exitClicked, _welcomeConversationCompleted, _customizationClicked;

  std::shared_ptr<RecognitionAvailabilityService> _recognitionAvailability;
  std::shared_ptr<UiManager> _uiManager;
  std::shared_ptr<MiniGamesPlayHistoryModel> _playHistory;
  std::shared_ptr<WQKSoundsService> _soundManager;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<CustomizationModel> _customizationModel;
  std::shared_ptr<AwardView> _awardView;
  std::shared_ptr<ShakeController> _shake;
  std::shared_ptr<MainCamera> _camera;
  std::shared_ptr<ConversationPlayerLocator> _conversationPlayerLocator;
  std::shared_ptr<EngineEventProxy> _engineEventProxy;

  Platform::Ref<MainMenuWindowHierarchy> _hierarchy;
  std::vector<std::shared_ptr<MainMenuItemController>> _mainMenuItems;
  std::shared_ptr<AvatarController> _avatar;
  std::shared_ptr<MainMenuItemSwipePanel> _mainMenuItemSwipePanel;

  std::shared_ptr<MainMenuDebugGroup> _mainMenuDebugGroup;
  std::shared_ptr<MainMenuTestWordsController> _testWordsController;
  std::unique_ptr<WelcomeConversationController> _welcome;
  std::shared_ptr<MainMenuHintController> _hintController;
  std::shared_ptr<ConversationController> _customConversation;

  std::vector<Base::Subscription> _subscriptions;
  std::vector<Base::Subscription> _afterWelcomeSubscriptions;
  Base::Subscription _update;
  Platform::Tween _windowFade;
  Base::Delegate<void()> _customizationButtonClicked;
  bool _buttonsButtonsLocked = false;
  bool _initializedAfterWelcomeConversationCompleted = false;
};

}  // namespace Velmoor::App::Wordvale
