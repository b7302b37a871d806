#pragma once
// A progress bar of the loading kind: the bar's fill and a percent text, "{0:F0}%" or, unless
// the hierarchy says DontUseLoadingText, the localised "Loading" text, a blank and the percent
// ("Loading 46%" at 0.456), written right-to-left aware. The onboarding views carry one over
// their pages.

#include "platform/engine/MonoBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class RichTextUI;
}

namespace Quarn::Engine::UI {
class ProgressBarWithAnimatedTexture;
}

namespace Velmoor::App {

class ProgressBarHierarchy : public Platform::MonoBehaviour {
 public:
  ProgressBarHierarchy() = default;

  // The document's fields.
  Platform::Ref<Quarn::Engine::UI::ProgressBarWithAnimatedTexture> Slider;
  Platform::Ref<Platform::RichTextUI> ProgressText;
  bool DontUseLoadingText = false;
};

class ProgressBarController {
 public:
  static constexpr const char* LoadingTextKey = "Loading";

  explicit ProgressBarController(Platform::Ref<ProgressBarHierarchy> hierarchy)
      : hierarchy_(std::move(hierarchy)) {}

  // 0..1; missing parts of the hierarchy are skipped.
  void SetProgress(float progress);
  void SetVisible(bool visible);

 private:
  Platform::Ref<ProgressBarHierarchy> hierarchy_;
};

}  // namespace Velmoor::App
