/*
 * Fades a full-screen image in and out through its alpha and reports the end by callback. FadeIn
 * and FadeOut share one tween slot: they settle the running fade through KillFade, then store the
 * tween that FadeTo builds. The image object is switched on before fading in and off after fading
 * out.
 */
#include "shell/app/levels/NavigationViewInformer.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "shell/app/levels/NavigationPanel.h"
#include "shell/app/ui/orientation/FadingViewHandler.h"

namespace Velmoor::App {

void NavigationViewInformer::OnCreated() {
  ViewInformer::OnCreated();
  fadingViewHandler_ = GameObject()->GetComponent<App::FadingViewHandler>();
  if (FadeoutImage) {
    FadeoutImage->GameObject()->SetActive(false);
    FadeoutImage->SetColor(Platform::Color(0, 0, 0, 1));
  }
}

void NavigationViewInformer::OnDestroy() {
  // Kill(false) drops the tween without completing it, so the pending callback does not run while
  // the view is being destroyed.
  if (_fadeTween) _fadeTween.Kill(false);
  ViewInformer::OnDestroy();
}

void NavigationViewInformer::KillFade() {
  if (!_fadeTween) return;
  // The slot is emptied before Kill(true) because completing runs the fade's callback, which may
  // call FadeIn or FadeOut. That nested call then finds no old tween, and whatever it stores is
  // recognised below as new.
  Platform::Tween running = _fadeTween;
  _fadeTween = nullptr;
  running.Kill(true);
  // A fade the completed one started in its callback gives way to the one asked for now.
  if (_fadeTween) {
    Platform::Tween nested = _fadeTween;
    _fadeTween = nullptr;
    nested.Kill(false);
  }
}

Platform::Tween NavigationViewInformer::FadeTo(float alpha, float duration, Base::Action<> end) {
  const auto image = FadeoutImage;
  return Platform::Tweens::To([image] { return image->Color().a; },
                              [image](float a) {
                                Platform::Color color = image->Color();
                                color.a = a;
                                image->SetColor(color);
                              },
                              alpha, duration)
      .SetTarget(Platform::Ref<Platform::Object>(this))
      .OnComplete([end = std::move(end)] {
        if (end) end();
      });
}

void NavigationViewInformer::FadeIn(Base::Action<> callback, float duration) {
  KillFade();
  // The callback runs synchronously here, before FadeIn returns, and the image keeps its current
  // state.
  if (duration == 0 || !FadeoutImage) {
    if (callback) callback();
    return;
  }
  FadeoutImage->GameObject()->SetActive(true);
  _fadeTween = FadeTo(1.0f, duration, std::move(callback));
}

void NavigationViewInformer::FadeOut(Base::Action<> callback, float duration) {
  KillFade();
  if (duration == 0 || !FadeoutImage) {
    if (callback) callback();
    return;
  }
  _fadeTween = FadeTo(0.0f, duration, [image = FadeoutImage, callback = std::move(callback)] {
    // Hiding comes before the callback, so a callback that starts FadeIn at once does not have its
    // image switched off afterwards.
    if (image) image->GameObject()->SetActive(false);
    if (callback) callback();
  });
}

}  // namespace Velmoor::App
