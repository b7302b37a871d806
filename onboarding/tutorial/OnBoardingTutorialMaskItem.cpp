/*
 * Fades one mask's cut-out and shining frame together and switches their object on and off. Show
 * and Hide keep their tweens in the same two fields and both start by killing them, so a Hide left
 * halfway doesn't later switch off an object that Show has turned on again.
 */
#include "onboarding/tutorial/OnBoardingTutorialMaskItem.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::Onboarding {

namespace {

Platform::Tween FadeMask(const Platform::Ref<Platform::CanvasGroup>& mask, float from, float to) {
  // An empty tween stands for a missing part; Hide tests for it when it picks the tween to wait
  // for.
  if (!mask) return {};
  return Platform::Tweens::ToTarget(
             mask, [mask] { return mask->Alpha(); }, [mask](float a) { mask->SetAlpha(a); }, to,
             OnBoardingTutorialMaskItem::FadeDuration)
      .From(from);
}

Platform::Tween FadeImage(const Platform::Ref<Platform::Image>& image, float to) {
  if (!image) return {};
  return Platform::Tweens::ToTarget(
      image, [image] { return image->Color().a; },
      [image](float a) {
        // The colour is read again on each step, so only alpha changes and a tint set meanwhile
        // survives.
        Platform::Color c = image->Color();
        c.a = a;
        image->SetColor(c);
      },
      to, OnBoardingTutorialMaskItem::FadeDuration);
}

void SetImageAlpha(const Platform::Ref<Platform::Image>& image, float alpha) {
  if (!image) return;
  Platform::Color c = image->Color();
  c.a = alpha;
  image->SetColor(c);
}

}  // namespace

void OnBoardingTutorialMaskItem::Show() {
  Dispose();
  // Both alphas go to 0 before activation, so the item doesn't flash at its old alpha.
  if (_mask) _mask->SetAlpha(0.0f);
  SetImageAlpha(_shiningImage, 0.0f);
  GameObject()->SetActive(true);
  maskTween_ = FadeMask(_mask, 0.0f, 1.0f);
  imageTween_ = FadeImage(_shiningImage, 1.0f);
}

void OnBoardingTutorialMaskItem::Hide() {
  Dispose();
  const Platform::Ref<Platform::GameObject> object = GameObject();
  maskTween_ = FadeMask(_mask, 1.0f, 0.0f);
  imageTween_ = FadeImage(_shiningImage, 0.0f);
  // The deactivation follows the slower of the two; without either it is at once.
  Platform::Tween last = imageTween_ ? imageTween_ : maskTween_;
  if (last)
    last.OnComplete([object] {
      if (object) object->SetActive(false);
    });
  else
    object->SetActive(false);
}

void OnBoardingTutorialMaskItem::Dispose() {
  maskTween_.Kill();
  imageTween_.Kill();
}

}  // namespace Velmoor::Onboarding
