#pragma once
// One bright window of the tutorial's dark overlay: the shining frame and the cut-out whose
// alpha fades it in and out (0.3 s each way). Show and Hide stop what the item was doing first,
// so a page change halfway through a fade starts from a clean state.

#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class CanvasGroup;
class Image;
}  // namespace Platform

namespace Velmoor::Onboarding {

void RegisterTutorialTypes(Base::Reflection::ModuleBuilder& m);

class OnBoardingTutorialMaskItem final : public Platform::MonoBehaviour {
 public:
  static constexpr float FadeDuration = 0.3f;

  OnBoardingTutorialMaskItem() = default;

  void Show();
  void Hide();
  void Dispose();

  const Platform::Ref<Platform::Image>& ShiningImage() const noexcept { return _shiningImage; }
  const Platform::Ref<Platform::CanvasGroup>& Mask() const noexcept { return _mask; }

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  friend void RegisterTutorialTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::Image> _shiningImage;
  Platform::Ref<Platform::CanvasGroup> _mask;
  Platform::Tween maskTween_;
  Platform::Tween imageTween_;
};

}  // namespace Velmoor::Onboarding
