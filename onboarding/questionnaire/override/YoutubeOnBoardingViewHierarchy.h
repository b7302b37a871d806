#pragma once
// The video onboarding's view (the root component of "Prefabs/UI/OnboardingOverride/
// YoutubeVideoView"): a video player that plays VideoPath full screen and a skip button inside a
// canvas group.
//
//   Init        subscribes to the player's end and error (an error logs "VideoPlayer Error: "
//               and the message and counts as the end) and to the skip button, which fades the
//               group out (not interactable, so a second tap does nothing) and calls OnSkip.
//   Play(delay) turns the background music off and starts the video; with a delay above 0 the
//               skip group is hidden and fades in after that many real seconds.
//   Dispose     the background music back on at volume 1, a pending skip delay cancelled.

#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class Button;
class CanvasGroup;
class VideoPlayer;
}  // namespace Platform

namespace Velmoor::App {
class IUIController;
}

namespace Velmoor::Onboarding {

void RegisterOnboardingTypes(Base::Reflection::ModuleBuilder& m);

class YoutubeOnBoardingViewHierarchy final : public Platform::MonoBehaviour {
 public:
  static constexpr float FadeDuration = 0.3f;

  YoutubeOnBoardingViewHierarchy() = default;

  void Init();
  void Play(float skipDelay);
  // Completed: OnEndReached, else OnSkip.
  void EndReached(bool completed);
  void Dispose();

  Base::Action<> OnSkip;
  Base::Action<> OnEndReached;

  // ---- configuration ----
  Platform::Ref<Platform::VideoPlayer> MediaPlayer;
  Platform::Ref<Platform::Button> SkipBtn;
  Platform::Ref<Platform::CanvasGroup> SkipGroup;
  std::string VideoPath;

 private:
  friend void RegisterOnboardingTypes(Base::Reflection::ModuleBuilder& m);

  void SkipClicked();
  void FadeSkipGroup(float alpha);
  void KillSkipTween();

  std::shared_ptr<App::IUIController> ui_;
  Platform::Tween skipTween_;
  Platform::Tween skipFade_;
  std::vector<Base::Subscription> playerEvents_;
};

}  // namespace Velmoor::Onboarding
