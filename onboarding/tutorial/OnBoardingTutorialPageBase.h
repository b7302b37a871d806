#pragma once
// The pages of the in-menu tutorial: the data half of each dialog page. The view controller shows
// a page with its continue callback, takes its answers (ClaimAnalytics) when the child goes
// forward from it, and disposes it once its dialog has faded out. Answers are "ChildAge" (an
// int) and "ChildName" (a text, or an empty value when none was typed).
//
//   plain page   no answers
//   Age          the chosen age, 4 until one is chosen
//   Name         the typed name
//   Grid         named toggles; no answers
//   Push         leaving it forward asks for push permission; its answer is the chosen variant
//   Start        the emitters come on one by one, `EmitersDelay` apart (real time), each with
//                its sound
//   Ending       the items fade in and tick one by one while the percent and the bar follow the
//                curve over `_duration` (game time); then it continues by itself

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Any.h"
#include "base/Delegate.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class AudioClip;
class CanvasGroup;
class InputField;
class ParticleSystem;
class RichTextUI;
class Toggle;
}  // namespace Platform
namespace Velmoor::App {
class SkeletonProgressBar;
}

namespace Velmoor::Onboarding {

void RegisterTutorialTypes(Base::Reflection::ModuleBuilder& m);

class OnBoardingTutorialPageBase : public Platform::MonoBehaviour {
 public:
  using Answers = std::map<std::string, Base::Any>;
  static constexpr const char* ChildAgeKey = "ChildAge";
  static constexpr const char* ChildNameKey = "ChildName";

  OnBoardingTutorialPageBase() = default;

  // The page's answers; none for a page without any.
  virtual std::optional<Answers> ClaimAnalytics() { return std::nullopt; }
  virtual void Show(Base::Action<> continueCallback) { continue_ = std::move(continueCallback); }
  virtual void Dispose() {}

  std::string AnalyticsName;

 protected:
  void Continue() {
    if (continue_) continue_();
  }

 private:
  Base::Action<> continue_;
};

class OnBoardingTutorialPageAge final : public OnBoardingTutorialPageBase {
 public:
  static constexpr std::int32_t DefaultAge = 4;

  std::optional<Answers> ClaimAnalytics() override;
  void OnAgeSelectedHandler(std::int32_t age) { _age = age; }
  std::int32_t Age() const noexcept { return _age; }

 private:
  std::int32_t _age = DefaultAge;
};

class OnBoardingTutorialPageName final : public OnBoardingTutorialPageBase {
 public:
  std::optional<Answers> ClaimAnalytics() override;

 private:
  friend void RegisterTutorialTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Ref<Platform::InputField> _nameInput;
};

struct OnBoardingTutorialGridToggle {
  std::string Name;
  Platform::Ref<Platform::Toggle> Toggle;
};

class OnBoardingTutorialPageGrid final : public OnBoardingTutorialPageBase {
 public:
  std::vector<OnBoardingTutorialGridToggle> Toggles;
};

class OnBoardingTutorialPagePush final : public OnBoardingTutorialPageBase {
 public:
  // Asks for push permission (source Tutorial, without the app's pre-prompt) and answers
  // `AnalyticsPropertyName` -> the chosen variant.
  std::optional<Answers> ClaimAnalytics() override;
  void OnSelectedHandler(std::int32_t variant) { _variant = variant; }

  std::string AnalyticsPropertyName;

 private:
  std::int32_t _variant = -1;
};

class OnBoardingTutorialPageStart final : public OnBoardingTutorialPageBase {
 public:
  void Show(Base::Action<> continueCallback) override;
  void Dispose() override;

  std::vector<Platform::Ref<Platform::GameObject>> Emiters;
  float EmitersDelay = 0.5f;
  Platform::Ref<Platform::AudioClip> EmitterSound;

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  std::vector<Platform::Tween> pending_;
};

struct OnBoardingTutorialEndingItem {
  Platform::Ref<Platform::CanvasGroup> Group;
  Platform::Ref<Platform::Toggle> Toggle;
};

class OnBoardingTutorialPageEnding final : public OnBoardingTutorialPageBase {
 public:
  void Show(Base::Action<> continueCallback) override;
  void Dispose() override;

  // The eased progress (0 to 1) shown now.
  float Progress() const noexcept { return progress_; }

 protected:
  void Update() override;
  void OnDestroy() override { Dispose(); }

 private:
  friend void RegisterTutorialTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Routine Run();

  float _waitBefore = 0.5f;
  float _waitAfter = 0.5f;
  float _duration = 2.0f;
  Platform::Ref<Platform::RichTextUI> _progressText;
  Platform::Ref<App::SkeletonProgressBar> _progressBar;
  Platform::Ref<Platform::ParticleSystem> _particles;
  std::vector<OnBoardingTutorialEndingItem> _items;
  Platform::AnimationCurve _progressCurve;

  std::optional<float> startTime_;
  float progress_ = 0.0f;
  bool running_ = false;
  std::vector<Platform::Tween> fades_;
  Platform::Coroutine routine_;
};

}  // namespace Velmoor::Onboarding
