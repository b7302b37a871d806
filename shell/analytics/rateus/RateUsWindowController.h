#pragma once
// The star window's logic. Choosing star i (from 1) lights stars 1..i in all three groups; in the
// question (Main) it first asks the parental gate (reference RateUs) and moves on only once it is
// solved, later choices move at once: below 4 stars to the Bad group, else to the Good group.
// A group shows by fading its alpha to 1 over 0.3 s and hides by fading to 0, then going
// inactive. Accept calls FeedBackAction in Bad, GotoStoreAction in Good, then closes the window
// (in Main as well); cancel closes it.

#include <array>
#include <cstdint>

#include "base/Delegate.h"
#include "platform/tween/Tween.h"
#include "shell/analytics/rateus/RateUsWindowInformer.h"
#include "shell/app/ui/WindowController.h"

namespace Velmoor::App {
struct ControllerFactory;
}

namespace Velmoor::Rarerar::RateUs {

class RateUsWindowController final
    : public App::WindowController<RateUsWindowInformer, RateUsWindowController> {
 public:
  enum class Mode : std::int32_t { Main = 0, Good = 1, Bad = 2 };
  static constexpr float FadeDuration = 0.3f;

  Mode CurrentMode() const noexcept { return mode_; }
  std::int32_t StarsCount() const noexcept { return starsCount_; }
  void SetFeedBackAction(Base::Action<> action) { feedBackAction_ = std::move(action); }
  void SetGotoStoreAction(Base::Action<> action) { gotoStoreAction_ = std::move(action); }

  // A change of star `count` (from 1), as a toggle reports it.
  void OnRatingChanged(std::int32_t count);
  void Accept();

 protected:
  void OnInitialized() override;

 private:
  friend struct App::ControllerFactory;
  explicit RateUsWindowController(Platform::Ref<RateUsWindowInformer> informer)
      : WindowController(std::move(informer)) {}

  const Platform::Ref<RateUsWindowGroupInformer>& GroupOf(Mode mode) const;
  void ChangeMode(std::int32_t count);
  void ShowGroup(Mode mode);
  void HideGroup(Mode mode);

  Mode mode_ = Mode::Main;
  std::int32_t starsCount_ = 0;
  Base::Action<> feedBackAction_;
  Base::Action<> gotoStoreAction_;
  Platform::Tween showFade_;
  // Per mode: a group shown again stops going inactive.
  std::array<Platform::Tween, 3> hideFades_{};
};

}  // namespace Velmoor::Rarerar::RateUs
