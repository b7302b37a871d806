#pragma once
// The closing pages and the push page.
// Ending: its items' checks fade in one after the other, each at the end of its own duration
// (real time); it can go on once the last check has started to fade in; it runs for the sum of
// the durations. ProgressEnding: after a pause its items fade in and tick one by one over the
// duration while a percent text and a bar follow the progress, then the particles stop and,
// after another pause, it is complete (game time). Both may ask for push permission on show.
// Push: asks for push permission when left, unless cancelled (which leaves without asking).

#include <vector>

#include "onboarding/questionnaire/OnboardingPageInformerBase.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace Platform {
class ParticleSystem;
class RichTextUI;
class Toggle;
}  // namespace Platform

namespace Velmoor::App {
class SkeletonProgressBar;
}

namespace Velmoor::Onboarding {

class OnboardingPageInformerEnding : public OnboardingPageInformerBase {
 public:
  struct Item {
    Platform::Ref<Platform::CanvasGroup> CheckLayer;
    float Duration = 1.0f;  // seconds
  };

  OnboardingPageInformerEnding() = default;

  bool IsPersonalizePage() const override { return true; }
  float PageDuration() const override;
  void Show(const OnboardingPageShowParams& params) override;
  void Hide() override;
  bool CanContinue() const override;

  int ItemIndex() const noexcept { return itemIndex_; }

 private:
  friend void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);
  void StartItem(int index);

  std::vector<Item> _items;
  bool _showPushRequest = false;
  int itemIndex_ = 0;
  Platform::Tween delay_;
};

class OnboardingPageInformerProgressEnding : public OnboardingPageInformerBase {
 public:
  struct Item {
    Platform::Ref<Platform::CanvasGroup> Layer;
    Platform::Ref<Platform::Toggle> Toggle;
  };

  OnboardingPageInformerProgressEnding() = default;

  bool IsPersonalizePage() const override { return true; }
  float PageDuration() const override { return _waitBefore + _duration + _waitAfter; }
  void Show(const OnboardingPageShowParams& params) override;
  bool CanContinue() const override { return complete_; }
  bool CanCompletePage() override { return complete_; }

  bool Complete() const noexcept { return complete_; }

 protected:
  void Update() override;

 private:
  friend void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Routine Progress();

  float _waitBefore = 0.5f;
  float _waitAfter = 0.5f;
  float _duration = 2.0f;
  Platform::Ref<Platform::RichTextUI> _progressText;
  Platform::Ref<App::SkeletonProgressBar> _skeletonProgressBar;
  Platform::Ref<Platform::ParticleSystem> _particles;
  std::vector<Item> _items;
  bool _showPushRequest = true;
  bool complete_ = false;
  float progressStartTime_ = 0.0f;
  bool progressStarted_ = false;
};

class OnboardingPageInformerPush : public OnboardingPageInformerBase {
 public:
  OnboardingPageInformerPush() = default;

  void Show(const OnboardingPageShowParams& params) override;
  bool CanCompletePage() override;
  void OnCancelClicked();

 private:
  bool armed_ = false;
};

}  // namespace Velmoor::Onboarding
