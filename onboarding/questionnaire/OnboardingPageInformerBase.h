#pragma once
// A page of the standard onboarding view. The view shows it with the answers so far
// (OnboardingPageShowParams), asks it whether the user may go on (CanContinue drives the continue
// button and the automatic move of Nothing-mode pages; CanCompletePage may refuse the move
// itself) and, when leaving it, for its answers (CollectData). Showing fades the additional
// layers and then the page's own layer in over 0.3 s, hiding fades them out; while a fade runs
// (AnimationNotFinished) the view ignores moves. Each Show restarts the page's real-time clock;
// each Hide sets TimeToComplete to the whole seconds since.
//
// Page kinds call back into the view only through the show params' callbacks.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Any.h"
#include "base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"
#include "shell/app/loading/IOnboardingFlow.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class CanvasGroup;
}

namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::Onboarding {

void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

// One value per key; a page writing a key again replaces it.
using OnboardingAnswers = std::map<std::string, Base::Any>;

enum class Mode : std::int32_t { Progress = 0, Button = 1, Nothing = 2, Empty = 3 };

enum class CurriculumType : std::int32_t {
  None = 0,
  PreReception = 1,
  Reception = 2,
  FirstGrade = 3
};
// The name the answers store; none for a name that is not one.
std::string CurriculumTypeName(CurriculumType type);
std::optional<CurriculumType> ParseCurriculumType(const std::string& name);

struct OnboardingPageShowParams {
  std::optional<std::string> ChildName;
  std::int32_t ChildAge = -1;
  CurriculumType Curriculum = CurriculumType::None;
  Base::Action<> UserDoneSomethingCallback;
  Base::Action<> ContinueClickCallback;
  Base::Action<> SkipClickCallback;
  Base::Action<> BackClickCallback;
  App::OnBoardingViewInitArgs InitArgs;
};

class OnboardingPageInformerBase : public Platform::MonoBehaviour {
 public:
  static constexpr float FadeDuration = 0.3f;

  OnboardingPageInformerBase() = default;

  virtual bool IsPersonalizePage() const { return false; }
  // Seconds the page runs by itself.
  virtual float PageDuration() const { return 0.0f; }
  virtual void Show(const OnboardingPageShowParams& params);
  virtual void Hide();
  virtual bool CanCompletePage() { return true; }
  virtual bool CanContinue() const { return true; }
  virtual void CollectData(OnboardingAnswers& answers) const { (void)answers; }

  Mode PageMode() const noexcept { return _mode; }
  const std::string& PType() const noexcept { return _pageType; }
  const std::string& AnaliticsName() const noexcept { return _analiticsName; }
  const std::string& ContinueButtonLocalizedTextKey() const noexcept {
    return _continueButtonLocalizedTextKey;
  }
  bool HidePageCounter() const noexcept { return _hidePageCounter; }
  bool HideBackButton() const noexcept { return _hideBackButton; }
  std::int32_t TimeToComplete() const noexcept { return timeToComplete_; }
  void SetTimeToComplete(std::int32_t seconds) noexcept { timeToComplete_ = seconds; }
  bool AnimationNotFinished() const noexcept { return animationNotFinished_; }
  // Real time since app start at the last Show.
  float StartTime() const noexcept { return startTime_; }
  // Whole real seconds since the last Show.
  std::int32_t SecondsSinceShow() const;
  const std::optional<OnboardingPageShowParams>& ShowParams() const noexcept { return showParams_; }

 protected:
  // The show params' answer callback, when there are params.
  void UserDoneSomething() const;
  const Platform::Ref<Quarn::Engine::Localization::LocalizedRichText>& MessageText() const {
    return _messageText;
  }
  const std::string& UnnamedTextKey() const noexcept { return _unnamedTextKey; }

 private:
  friend void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);
  void Fade(const Platform::Ref<Platform::CanvasGroup>& layer, bool visible);

  Platform::Ref<Platform::CanvasGroup> _pageCanvasGroup;
  std::vector<Platform::Ref<Platform::CanvasGroup>> _additionalCanvasGroups;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> _messageText;
  Mode _mode = Mode::Button;
  std::string _pageType = "Base";
  std::string _namedTextKey;
  std::string _unnamedTextKey;
  std::string _analiticsName;
  std::string _continueButtonLocalizedTextKey;
  bool _hidePageCounter = false;
  bool _hideBackButton = false;

  std::optional<OnboardingPageShowParams> showParams_;
  std::int32_t timeToComplete_ = 0;
  float startTime_ = 0.0f;
  bool animationNotFinished_ = false;
};

}  // namespace Velmoor::Onboarding
