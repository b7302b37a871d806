#pragma once
// The hangar window: Accept, Cancel, Go and close buttons, the animated help hand and the swipe
// areas (ZorbitScrollController). A tap on the hangar casts a ray through the hangar camera: a
// ring part other than the front one is brought to the front; the front part, or empty space,
// accepts; a part mounted in another slot is ignored.

#include <optional>

#include "games/rocket/hangar/ZorbitScrollController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class AudioClip;
}

namespace Velmoor::App::Zorbit {

class ZorbitHangarInformer;
class ZorbitHangarViewController;

class ZorbitHangarViewInformer final : public WindowInformer<ZorbitHangarViewController>,
                                       public IZorbitScrollController {
 public:
  static constexpr float kGoScale = 4.0f;
  static constexpr float kGoShowSeconds = 0.3f;
  static constexpr float kGoHideSeconds = 0.1f;
  static constexpr float kHiddenScale = 0.01f;

  ZorbitHangarViewInformer() = default;

  // Button handlers bound in the template.
  void OnAcceptItemClicked();
  void OnCancelItemClicked();
  void OnGoClicked();
  void OnNextItemClicked();
  void OnPrevItemClicked();

  void ScrollingStarted(ActionType action) override;
  void Scrolling(ActionType action, float delta) override;
  void ScrollingEnded(ActionType action) override;
  void Click(Platform::PointerEventData& eventData) override;

  void SetCancelBtnState(bool active);
  // With a position: the hand over that world point of the hangar, staying; without: back at its
  // default place, hidden after hideDelay seconds (never without one).
  void ShowHelp(std::optional<Platform::Vector3> position, std::optional<float> hideDelay);
  // The hand on the Go button, staying. (The button is a point of the window, not of the
  // hangar: it needs no conversion through the hangar's camera.)
  void ShowHelpAtGoBtn();
  void HideHelp();
  void ShowGoBtn();
  void HideGoBtn();
  bool IsHelpVisible() const;

  // The hangar the taps go to, shared by every hangar view: the hangar controller sets it; else
  // it is looked up in the scene on a tap whenever the remembered one is gone.
  static void SetHangar(const Platform::Ref<ZorbitHangarInformer>& hangar) { _hangar = hangar; }

  // The template's fields.
  Platform::Ref<Platform::GameObject> GoBtn;
  Platform::Ref<Platform::GameObject> CancelBtn;
  Platform::Ref<Platform::GameObject> HandHelpAnimator;
  Platform::Ref<Platform::AudioClip> GoBtnClipSound;

 protected:
  void OnDestroy() override;

 private:
  static Platform::Ref<ZorbitHangarInformer> Hangar();

  std::optional<Platform::Vector3> _defaultHelpHandPosition;
  Platform::Tween _helpTween;
  Platform::Tween _goBtnTweener;
  static inline Platform::Ref<ZorbitHangarInformer> _hangar;
};

}  // namespace Velmoor::App::Zorbit
