/*
 * Runs one tween at a time on the overlay's alpha, with state_ telling which way it goes. The
 * overlay's object is active from the start of a fade-in to the end of a fade-out. A fade-in keeps
 * its callback in _fadeInEnd, where later calls can reach it, while a fade-out's callback lives
 * inside its tween.
 */
#include "shell/app/ui/orientation/FadingViewHandler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"

namespace Velmoor::App {

void FadingViewHandler::Awake() {
  if (!LoadingCanvas) return;
  LoadingCanvas->SetAlpha(0.0f);
  LoadingCanvas->GameObject()->SetActive(false);
}

void FadingViewHandler::OnDestroy() {
  if (fadeTween_) fadeTween_.Kill();
}

bool FadingViewHandler::IsShowed() const {
  // Stays true through a fade-out, as the object is switched off when that tween ends.
  return LoadingCanvas && LoadingCanvas->GameObject()->ActiveInHierarchy();
}

void FadingViewHandler::FadeInLoading(Base::Action<> callback, std::optional<float> duration) {
  // A callback still waiting here is called before the new one takes its place, so it is not lost.
  if (_fadeInEnd) _fadeInEnd();
  if (LoadingCanvas->Alpha() >= 1.0f) {
    if (callback) callback();
    return;
  }
  _fadeInEnd = std::move(callback);
  if (state_ == FadeState::FadingOut && fadeTween_) {
    // Kill(false) skips the fade-out's completion, which would switch the canvas off. The new fade
    // starts from the alpha reached so far, such as 0.4.
    fadeTween_.Kill(false);
    fadeTween_ = nullptr;
  }
  // A running fade-in goes on with its own duration; this request has changed just the callback.
  if (state_ == FadeState::FadingIn && fadeTween_ && fadeTween_.IsActive()) return;
  LoadingCanvas->GameObject()->SetActive(true);
  state_ = FadeState::FadingIn;
  _loadingStartTime = Platform::Time::Time();
  const auto canvas = LoadingCanvas;
  fadeTween_ = Platform::Tweens::To([canvas] { return canvas->Alpha(); },
                                    [canvas](float a) { canvas->SetAlpha(a); }, 1.0f,
                                    duration.value_or(FadeInOutTime))
                   .SetTarget(Platform::Ref<Platform::Object>(this))
                   .OnComplete([this] {
                     // The callback is moved out and the field cleared before the call, so a
                     // callback that starts another fade-in neither runs twice nor has its new
                     // callback wiped.
                     Base::Action<> end = std::move(_fadeInEnd);
                     _fadeInEnd = nullptr;
                     state_ = FadeState::None;
                     if (end) end();
                   });
}

void FadingViewHandler::FadeOutLoading(Base::Action<> callback, std::optional<float> duration) {
  if (fadeTween_) fadeTween_.Kill(false);
  fadeTween_ = nullptr;
  if (duration && *duration == 0.0f) {
    LoadingCanvas->SetAlpha(0.0f);
    LoadingCanvas->GameObject()->SetActive(false);
    state_ = FadeState::None;
    if (callback) callback();
    return;
  }
  state_ = FadeState::FadingOut;
  float delay = 0.1f;
  // The minimum counts from the start of the fade-in and applies when a positive duration is
  // given. The delay is then the full minimum, not the rest of it: with a minimum of 1 s and 0.4 s
  // gone, the fade starts 1 s from now.
  if (duration && *duration > 0.0f &&
      Platform::Time::Time() - _loadingStartTime < MinLoadingScreenTime)
    delay = MinLoadingScreenTime;
  const auto canvas = LoadingCanvas;
  fadeTween_ = Platform::Tweens::To([canvas] { return canvas->Alpha(); },
                                    [canvas](float a) { canvas->SetAlpha(a); }, 0.0f,
                                    duration.value_or(FadeInOutTime))
                   .SetDelay(delay)
                   .SetTarget(Platform::Ref<Platform::Object>(this))
                   .OnComplete([this, callback = std::move(callback)] {
                     LoadingCanvas->GameObject()->SetActive(false);
                     state_ = FadeState::None;
                     if (callback) callback();
                   });
}

}  // namespace Velmoor::App
