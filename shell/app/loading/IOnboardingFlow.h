#pragma once
// What the loading state and the progress screen need of the first-run questionnaire, which
// lives in the onboarding module above the shell: its status (decided once the user is loaded),
// its orientation, style, page list and welcome sound, and the view controller of each style
// (IOnBoardingViewFactory; for the style Override the flow's own CurrentOverrideController).
//
// A creator of a view controller (the progress screen, the developer menu) fills the init args
// from the flow, calls Init, subscribes to OnHideAdditionalCanvas, LastPageShown, Closed and
// LastPageHidden, then Show; it forwards the loading progress (SetProgress), polls IsCompleted
// while the status is Show and reads CollectedData when loading ends ("ChildAge" an int,
// "ChildName" a text). On Closed it unsubscribes and disposes the controller, on LastPageHidden
// it hides it; when the loading screen closes it unsubscribes and disposes it.
//
// Every controller reports the end to the flow before it says so: ReportCompleted when the
// questionnaire ends with an answer, ReportClosed (then Closed) when the user closes it. It
// raises LastPageShown with the seconds its last page runs by itself (0 when it waits for the
// user) and OnHideAdditionalCanvas when its first page gives way to the questionnaire proper.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Transform.h"

namespace Platform {
class AudioClip;
}

namespace Velmoor::App {

enum class OnBoardingStatus : std::int32_t { Wait = 0, Show = 1, Pass = 2 };
enum class OnBoardingStyle : std::int32_t {
  Standard = 0,
  Tidemark = 1,
  Override = 2,
  Personalization = 3,
  Tutorial = 4
};

// The view templates and sounds of the questionnaire (shell/app/loading/OnBoardingConfig.h).
class OnBoardingConfig;

// Filled by the creator of a view controller.
struct OnBoardingViewInitArgs {
  // None for the style Override.
  Platform::Ref<::Velmoor::App::OnBoardingConfig> OnBoardingConfig;
  // The view is built under it.
  Platform::Ref<Platform::Transform> OnBoardingViewPanel;
  bool NeedPlayWelcomeSound = false;
  // A clip name of the config's sound set.
  std::string WelcomeSoundName;
  std::vector<std::string> PageIdsOrSettings;
  // The background music's volume.
  Base::Action<float> SetBackgroundSoundVolume;
  // Plays a clip once on the UI's sound source.
  Base::Action<const Platform::Ref<Platform::AudioClip>&> PlaySound;
  bool UsePortrait = false;
};

class IOnBoardingViewController {
 public:
  virtual ~IOnBoardingViewController() = default;
  // The answers so far.
  virtual std::map<std::string, Base::Any> CollectedData() const = 0;
  // Loading may finish.
  virtual bool IsCompleted() const = 0;
  // The last page was shown; the seconds it runs by itself.
  virtual Base::Event<float>& LastPageShown() = 0;
  // A page was shown; true when it wants the progress bar.
  virtual Base::Event<bool>& PageShown() = 0;
  // The loading screen's logo layer must go.
  virtual Base::Event<>& OnHideAdditionalCanvas() = 0;
  // The last page was left forward with its answer complete.
  virtual Base::Event<>& LastPageHidden() = 0;
  virtual Base::Event<>& Closed() = 0;
  // Builds the view, hidden.
  virtual void Init(const OnBoardingViewInitArgs& args) = 0;
  // Loading progress, 0..1.
  virtual void SetProgress(float progress) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Dispose() = 0;
};

class IOnboardingFlow : public virtual Quarn::Service::IService {
 public:
  virtual OnBoardingStatus Status() const = 0;
  virtual bool UsePortrait() const = 0;
  virtual OnBoardingStyle Style() const = 0;
  // Page names (standard and personalization styles) or raw settings entries (the others).
  virtual std::vector<std::string> PagesOrSettings() const = 0;
  virtual bool PlayWelcomeSound() const = 0;
  virtual std::string WelcomeSoundName() const = 0;
  // A new view controller of the active override; none without one.
  virtual std::shared_ptr<IOnBoardingViewController> CurrentOverrideController() = 0;
  // The questionnaire ended with an answer / was closed or skipped.
  virtual void ReportCompleted() = 0;
  virtual void ReportClosed() = 0;
};

// Makes the view controller of a questionnaire style (not Override, whose controller the flow
// gives); none for a style without a view.
class IOnBoardingViewFactory : public virtual Quarn::Service::IService {
 public:
  virtual std::shared_ptr<IOnBoardingViewController> CreateViewController(
      OnBoardingStyle style) = 0;
};

}  // namespace Velmoor::App
