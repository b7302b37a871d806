#pragma once
// What the loading state and the progress screen need of the first-run questionnaire, which
// lives in the onboarding module above the shell: its status (decided once the user is loaded),
// its orientation and style, and, for the style Override, the view controller it runs. The
// questionnaire view reports its answers (CollectedData: "ChildAge" an int, "ChildName" a text).

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/Any.h"
#include "base/Event.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App {

enum class OnBoardingStatus : std::int32_t { Wait = 0, Show = 1, Pass = 2 };
enum class OnBoardingStyle : std::int32_t {
  Standard = 0,
  Tidemark = 1,
  Override = 2,
  Personalization = 3,
  Tutorial = 4
};

class IOnBoardingViewController {
 public:
  virtual ~IOnBoardingViewController() = default;
  // Builds the view under `panel`.
  virtual void Init(const Platform::Ref<Platform::Transform>& panel) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetProgress(float progress) = 0;
  virtual bool IsCompleted() const = 0;
  virtual std::map<std::string, Base::Any> CollectedData() const = 0;
  // The last page was shown (the auto-progress duration), hidden (finished); closed early.
  virtual Base::Event<float>& LastPageShown() = 0;
  virtual Base::Event<>& LastPageHidden() = 0;
  virtual Base::Event<>& Closed() = 0;
  virtual void Dispose() = 0;
};

class IOnboardingFlow : public virtual Quarn::Service::IService {
 public:
  virtual OnBoardingStatus Status() const = 0;
  virtual bool UsePortrait() const = 0;
  virtual OnBoardingStyle Style() const = 0;
  // The view controller of the style Override; none for the other styles.
  virtual std::shared_ptr<IOnBoardingViewController> CurrentOverrideController() = 0;
};

}  // namespace Velmoor::App
