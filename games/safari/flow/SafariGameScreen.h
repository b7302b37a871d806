#pragma once
// The safari game's screen "GameView" and its two windows. Along the screen runs a row of candy
// slots: each candy earned flies into the next empty slot; when a present is earned and the slots
// are full and still, the present window ("RewardWindow") opens, the candies fly into the gift,
// and the slots start again with the next present's count. A level's candies wait until the
// level-complete window ("LevelCompleteWindow") has closed, then pop in 0.05 s apart. Candies
// arriving while the present window is open wait for it to close. The screen also carries the
// back button, the bell and restart buttons, and a tip telling the child to drag the scene when
// the watched object (the train) has been off screen for 5 s. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/safari/flow/SafariLevels.h"
#include "games/safari/kit/EventsManager.h"
#include "games/safari/kit/UIEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class Animator;
class AudioClip;
class AudioSource;
class Image;
class RichTextUI;
}  // namespace Platform

namespace Velmoor::App::Safari {

// One candy slot.
class CandyItem final : public Platform::MonoBehaviour {
 public:
  bool slotted() const;
  void SetSlotted(bool value);
  bool AnimationInProgress() const noexcept { return animationInProgress; }

  // The slot shown empty, its candy back home and opaque.
  void Restore();
  // The candy flies in from that world position.
  void AnimateFrom(const Platform::Vector3& worldPosition);
  // After the delay the candy flies to that world position and goes; it fades at once.
  void AnimateTo(const Platform::Vector3& worldPosition, float delay);
  // After the delay the candy pops in.
  void AnimateScale(float delay);
  // Flight time over that local distance at animSpeed.
  float FlightTime(const Platform::Vector3& from, const Platform::Vector3& to) const;

  // The document's fields.
  Platform::Ref<Platform::Image> placeholder;
  Platform::Ref<Platform::Image> candy;
  float animSpeed = 1000.0f;
  Platform::Ease easing = Platform::Ease::OutQuad;
  float colorSpeed = 2.0f;
  Platform::Vector2 scaleFrom{1.2f, 1.2f};
  Platform::Vector2 scaleTo{1.0f, 1.0f};

 protected:
  void Awake() override;

 private:
  bool animationInProgress = false;
  Platform::Vector3 defaultPos;
};

enum class ScreenDragTipState : std::int32_t {
  None = 0,
  WaitingShow = 1,
  LeftDragShowing = 2,
  RightDragShowing = 3,
  WaitingHide = 4,
};

class SafariGameScreen final : public AppScreen {
 public:
  static constexpr float TipShowDelay = 5.0f;
  static constexpr float TipHideDelay = 0.6f;

  // The interface manager's current screen when it is this kind; none otherwise.
  static Platform::Ref<SafariGameScreen> Current();

  void OnAccountLoaded(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);
  void SetSlotsCount(std::int32_t count);
  void SetActiveCount(std::int32_t count);
  Platform::Ref<CandyItem> CreateCandyItem();
  std::int32_t firstEmptyCandyIndex() const;
  void SetDragScreenHint(Platform::Ref<Platform::Transform> target);
  void PlayCandyRewardSound();
  void OnBackButtonClicked();

  // The handlers (public for the tests).
  void OnCandyRewarded(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);
  void OnShowReward(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);
  void OnWindowHidden(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);
  void AnimateAfterLevelComplete();

  const std::vector<Platform::Ref<CandyItem>>& CandyItems() const noexcept { return candyItemsPool; }
  const std::vector<float>& AwardsOnLevelCompleteClose() const noexcept {
    return awardsOnLevelCompleteClose;
  }
  std::size_t AwardsOnPresentClose() const noexcept { return awardsOnPresentClose.size(); }
  bool ShowingPresentWindow() const noexcept { return showingPresentWindow; }
  ScreenDragTipState TipState() const noexcept { return _screenDragTipState; }
  const Platform::Ref<Platform::GameObject>& DragScreenTip() const noexcept { return _dragScreenTip; }

  // The document's fields.
  Platform::Ref<Platform::GameObject> Bell;
  Platform::Ref<Platform::GameObject> RestartButton;
  Platform::Ref<Platform::RectTransform> candyItemsContainer;
  Platform::Ref<CandyItem> candyItemPrefab;
  float DragTipViewportX = 0.5f;
  Platform::Ref<Platform::RichTextUI> errorsText;
  Platform::Ref<Platform::RichTextUI> currentLevelText;
  float candiesDelay = 0.05f;

 protected:
  void OnInit(const std::shared_ptr<EventsManagerArgs>& args) override;
  void Update() override;

 private:
  // The level-candy spacing from now.
  float NextCandyDelay();
  void ShowCandy(const std::shared_ptr<EventsManagerArgs>& args);
  bool AllSlotsFullAndStill() const;
  Platform::Routine OpenPresentWhenReady();
  void OpenPresent();
  void OnPresentClosed();
  void UpdateDragTip(float deltaTime);

  std::vector<Platform::Ref<CandyItem>> candyItemsPool;
  bool showingPresentWindow = false;
  std::vector<std::shared_ptr<EventsManagerArgs>> awardsOnPresentClose;
  std::vector<float> awardsOnLevelCompleteClose;
  std::int32_t nextLevelAmount = 0;
  float lastCandyDelay = 0.0f;
  Platform::Ref<Platform::Transform> _hintTargetTransform;
  ScreenDragTipState _screenDragTipState = ScreenDragTipState::None;
  Platform::Ref<Platform::GameObject> _dragScreenTip;
  float _tipDelayElapsed = 0.0f;
};

class LevelCompleteWindow final : public AppWindow {
 public:
  static constexpr float HintDelay = 5.0f;

  // A clone under rewardContainer at its origin; none logs "Reward prefab can't be null!".
  void PlaceReward(const Platform::Ref<Platform::GameObject>& prefab);
  void PlaySecondSound();
  void PlayCandySound();

  // The document's fields.
  std::vector<Platform::Ref<Platform::GameObject>> candies;
  Platform::Ref<Platform::GameObject> placeholderPrefab;
  Platform::Ref<Platform::RectTransform> rewardContainer;
  Platform::Ref<Platform::Animator> catAnimator;
  std::string triggerForCatAnimation = "catCorrect";
  Platform::Ref<Platform::AudioSource> firstSound;
  Platform::Ref<Platform::AudioSource> secondSound;
  Platform::Ref<Platform::AudioClip> _candyRewardSound;
  Platform::Ref<Platform::GameObject> _hintHand;

 protected:
  void OnInit(const std::shared_ptr<EventsManagerArgs>& args) override;
  void OnDestroy() override;

 private:
  void OnHideStart();
  Platform::Tween _delayedHintShow;
};

class RewardWindow final : public AppWindow {
 public:
  // The document's fields.
  Platform::Ref<Platform::Image> gift;
  float startScale = 0.5f;
  float endScale = 2.0f;
  float animDuration = 2.0f;
  float delayStep = 0.2f;

 protected:
  void OnInit(const std::shared_ptr<EventsManagerArgs>& args) override;

 private:
  Platform::Routine FireCompleteAfter(float seconds);
};

void RegisterSafariScreenTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Safari
