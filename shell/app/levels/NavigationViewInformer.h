#pragma once
// The base view of a level-based game: its level strip, its loading overlay (the view's own
// FadingViewHandler) and a full-screen black image for the short fade between two levels. A fade
// in progress is completed (its callback runs) when the next one starts; a fade of duration 0
// only calls back.

#include "base/Delegate.h"
#include "platform/tween/Tween.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/ui/ViewInformer.h"

namespace Velmoor::App {

class FadingViewHandler;
class NavigationPanel;

class NavigationViewInformer : public ViewInformer {
 public:
  NavigationViewInformer() = default;

  Platform::Ref<App::NavigationPanel> _navigationPanel;
  Platform::Ref<Platform::Image> FadeoutImage;

  const Platform::Ref<App::NavigationPanel>& NavigationPanel() const noexcept {
    return _navigationPanel;
  }
  const Platform::Ref<App::FadingViewHandler>& FadingViewHandler() const noexcept {
    return fadingViewHandler_;
  }

  // Covers the screen with the black image, then calls back.
  void FadeIn(Base::Action<> callback, float duration);
  // Uncovers it, then hides the image and calls back.
  void FadeOut(Base::Action<> callback, float duration);

 protected:
  void OnCreated() override;
  void OnDestroy() override;

 private:
  void KillFade();
  // The image's alpha towards `alpha`, then `end`.
  Platform::Tween FadeTo(float alpha, float duration, Base::Action<> end);

  Platform::Ref<App::FadingViewHandler> fadingViewHandler_;
  Platform::Tween _fadeTween;
};

}  // namespace Velmoor::App
