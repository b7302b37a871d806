#pragma once
// The flight window laid over the flight scene: the fragment counter (a yellow collected number
// over the needed one, a bar sized by its width with one pin between every two facts), the
// level's fact picture, the talking avatar, and the child's lane input (swipes, a held finger,
// optional left, right and win buttons). Until the child first swipes or presses a lane button a
// hand swings across the bottom as a hint, after 3 s without activity; the hint ends for good
// with that input or once the bar passes 90 %, and is held back while PauseShowingHand(true).
//
// Life: the root UI clones it from the configuration's flight window; the flight run's view
// controller initialises it (Init, then InitSwiper); it closes with the flight. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "games/rocket/flight/ISwiper.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class GameObject;
class Image;
class RectTransform;
class SkeletonGraphic;
class RichTextUI;
}  // namespace Platform

namespace Velmoor::App::Zorbit {

class ZorbitFlightAvatarComponent;
class ZorbitFlightSwipeComponent;
class ZorbitFlightViewController;

class ZorbitFlightViewInformer final : public WindowInformer<ZorbitFlightViewController>,
                                       public ISwiper {
 public:
  static constexpr float HintDelay = 3.0f;
  static constexpr float HintSwingDuration = 1.0f;
  static constexpr float HintEndProgress = 0.9f;

  ZorbitFlightViewInformer() = default;

  void Init(std::int32_t fragmentCount, std::int32_t factCount, const std::string& factName);
  // "<color=#FEFE00>current</color>/need" and the bar at current / need.
  void UpdateCount(std::int32_t current, std::int32_t need);
  void SetProgress(float percent);
  void InitSwiper(const std::vector<float>& positions);
  // Holds the hint back (true) or lets it run again (false); returns the value.
  bool PauseShowingHand(bool value);
  void StopTutorialTween();

  // Bound in the view layout.
  void OnLeftButtonClicked();
  void OnRightButtonClicked();
  void OnWinButtonClicked();

  void OnSwipe(SwipeDirection direction) override;
  void OnChangeLine(std::int32_t line) override;

  const Platform::Ref<ZorbitFlightAvatarComponent>& AvatarComponent() const noexcept {
    return Avatar;
  }
  const Platform::Ref<ZorbitFlightSwipeComponent>& Swiper() const noexcept {
    return SwipeComponent;
  }
  bool HasInput() const noexcept { return _hasInput; }
  bool IsHandHeldBack() const noexcept { return _handShowOnPause; }
  float CurrentPercent() const noexcept { return _currentPercent; }
  // The pins made by Init (the template pin not among them).
  const std::vector<Platform::Ref<Platform::Image>>& Pins() const noexcept { return _pins; }
  const Platform::Ref<Platform::SkeletonGraphic>& FactPicture() const noexcept {
    return _factClone;
  }
  const Platform::Tween& TutorialHandTween() const noexcept { return _tutorialHandTween; }

  // Serialized fields (set on the view template).
  Platform::Ref<Platform::SkeletonGraphic> Fact;
  Platform::Ref<ZorbitFlightSwipeComponent> SwipeComponent;
  Platform::Ref<ZorbitFlightAvatarComponent> Avatar;
  Platform::Ref<Platform::Image> ProgressImage;
  Platform::Ref<Platform::RectTransform> StartAnchor;
  Platform::Ref<Platform::RectTransform> EndAnchor;
  Platform::Ref<Platform::RichTextUI> Text;
  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<Platform::Image> PinImagePrefab;

 private:
  void StartHint();
  void ShowHand();
  void HideHand();

  Platform::Vector2 _fullProgressSize;
  bool _hasInput = false;
  Platform::Tween _tutorialHandTween;
  bool _handShowOnPause = false;
  float _currentPercent = 0.0f;
  std::vector<Platform::Ref<Platform::Image>> _pins;
  Platform::Ref<Platform::SkeletonGraphic> _factClone;
};

}  // namespace Velmoor::App::Zorbit
