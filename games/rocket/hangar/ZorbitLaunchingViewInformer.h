#pragma once
// The countdown window: the label shows 3, 2, 1, each scaled from 0.001 to 2 over 2 s; after the
// third the label hides and the controller hears CommandCompleteCounting (6 s after the start).
// The skip button is the controller's CommandNext.

#include <cstdint>
#include <memory>

#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class RichTextUI;
}

namespace Velmoor::App::Zorbit {

class ZorbitLaunchingViewController;

class ZorbitLaunchingViewInformer final : public WindowInformer<ZorbitLaunchingViewController> {
 public:
  static constexpr float kStepSeconds = 2.0f;
  static constexpr float kHiddenScale = 0.001f;
  static constexpr float kShownScale = 2.0f;

  ZorbitLaunchingViewInformer() = default;

  // Keeps the controller and shrinks the label.
  void Initialize(std::shared_ptr<ZorbitLaunchingViewController> controller) override;
  void StartCounting();
  void NextScore();
  void OnNextButtonClicked();
  void StopTimer();
  std::int32_t Score() const noexcept { return _score; }

  // The template's field.
  Platform::Ref<Platform::RichTextUI> text;

 protected:
  void OnDestroy() override;

 private:
  std::int32_t _score = 0;
  std::int32_t _endScore = 0;
  Platform::Tween _timerTween;
};

}  // namespace Velmoor::App::Zorbit
