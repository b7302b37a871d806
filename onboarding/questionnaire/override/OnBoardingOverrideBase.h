#pragma once
// A campaign's replacement of the whole onboarding, switched on by an A/B option: while IsActive,
// the onboarding service shows its Controller instead of a questionnaire, in its Orientation, and
// an override that is Repeated shows again at every start.

#include <cstdint>
#include <memory>

#include "shell/app/loading/IOnboardingFlow.h"
#include "shell/app/ui/orientation/UiOrientationService.h"

namespace Velmoor::Onboarding {

// Stored by number under "OnOverrideBoardingType".
enum class OnBoardingOverrideType : std::int32_t { None = 0, Youtube = 1 };

class OnBoardingOverrideBase {
 public:
  using ScreenOrientation = App::UiOrientationService::Orientation;

  virtual ~OnBoardingOverrideBase() = default;

  virtual OnBoardingOverrideType OverrideType() const = 0;
  virtual bool Repeated() const = 0;
  virtual ScreenOrientation Orientation() const = 0;
  // A new view controller on every call.
  virtual std::shared_ptr<App::IOnBoardingViewController> Controller() const = 0;
  virtual bool IsActive() const = 0;
};

}  // namespace Velmoor::Onboarding
