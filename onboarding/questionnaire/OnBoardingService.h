#pragma once
// OnBoardingService: whether the first-run questionnaire shows, in which style, with which pages
// and in which orientation, decided once per run after the user record has loaded, and the
// outcome kept in the stored type ("OnBoardingType") and in the analytics user property
// "OnBoardingType".
//
//   Initialize                   status Wait; a stored type other than Installation or Repeat
//                                means the onboarding is over: status Pass.
//   UpdateStatusAfterUserLoad    the decision (only the first call of a run acts unless forced):
//                                the server's "OnBoardingType" user property (only a defined
//                                value counts; any property sets WasRestarted), then an active
//                                override (style Override, type Repeat, shown at every start),
//                                then, while the stored type is still Installation (a
//                                questionnaire answered or closed here does not come back
//                                before the server has heard of it), the account's
//                                "Onboarding" A/B option: "Pass", a style
//                                word in the text ("tidemark", "personalization", "tutorial")
//                                and its entries name_{id;id;0-sound}, whose ids become page
//                                names through the page-id table (unknown ids are logged and
//                                skipped). A status still Wait ends as Pass.
//   ReportCompleted/ReportClosed the views' outcome: type Repeat under a repeating override,
//                                else the completion type (OnBoardingWithStandardOffer, or
//                                NoOnBoarding for "Pass") or NoOnBoarding; status Pass.
//
// Every change of the status and of the stored type is logged ("OnBoardingStatus Wait -> Show",
// "OnBoardingType Installation -> Repeat"). The analytics property is sent once the analytics
// service has started. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/storage/StoredSetting.h"
#include "onboarding/questionnaire/override/OnBoardingOverrideBase.h"
#include "shell/analytics/AnalyticsNeighbours.h"
#include "shell/app/loading/IOnboardingFlow.h"
#include "shell/backend/remote/BackendAnalytics.h"

namespace Velmoor::Onboarding {

using App::OnBoardingStatus;
using App::OnBoardingStyle;

// Stored by number under "OnBoardingType"; the server's user property and analytics use names.
enum class OnBoardingType : std::int32_t {
  Installation = 0,
  NoOnBoarding = 1,
  OnBoardingWithStandardOffer = 2,
  Repeat = 3
};

std::string ToString(OnBoardingType type);
std::string ToString(OnBoardingStatus status);
std::string ToString(OnBoardingOverrideType type);
// A value name (exact case) or the decimal number of a defined value; none for anything else.
std::optional<OnBoardingType> ParseOnBoardingType(std::string_view text);

// The developer switch that shows the onboarding again; off unless a developer turns it on.
struct OnBoardingDebugService {
  static inline bool ForceShowOnBoarding = false;
};

class OnBoardingService final : public Quarn::Service::ServiceBase,
                                public Quarn::Service::IResettableService,
                                public Brisola::Analytics::IOnboardingAnalytics,
                                public Rarerar::Remote::IOnboardingStatus,
                                public App::IOnboardingFlow {
 public:
  using PageIds = std::map<std::int32_t, std::string>;
  using Overrides = std::map<OnBoardingOverrideType, std::shared_ptr<OnBoardingOverrideBase>>;
  using ScreenOrientation = OnBoardingOverrideBase::ScreenOrientation;
  using TypeSetting = Quarn::Engine::Settings::StoredSetting<OnBoardingType>;
  using OverrideSetting = Quarn::Engine::Settings::StoredSetting<OnBoardingOverrideType>;

  explicit OnBoardingService(PageIds supportedPageIds = {});
  // With an override table of the caller's in place of the video override.
  OnBoardingService(PageIds supportedPageIds, Overrides overrides);
  ~OnBoardingService() override;

  void Initialize() override;
  void UpdateStatusAfterUserLoad(bool force) override;

  OnBoardingStatus Status() const override { return status_; }
  OnBoardingStyle Style() const override { return style_; }
  std::vector<std::string> PagesOrSettings() const override { return pagesOrSettings_; }
  bool PlayWelcomeSound() const override { return playWelcomeSound_; }
  std::string WelcomeSoundName() const override { return welcomeSoundName_; }
  bool WasRestarted() const override { return wasRestarted_; }
  // The decision's; tests of the analytics set it.
  void SetWasRestarted(bool restarted) { wasRestarted_ = restarted; }
  TypeSetting& OnboardingType() { return *onboardingType_; }
  OverrideSetting& OnboardingOverride() { return *onboardingOverride_; }
  std::string OnboardingTypeName() override;

  // The stored override when it is still active; none otherwise.
  std::shared_ptr<OnBoardingOverrideBase> CurrentOverride() const;
  std::shared_ptr<App::IOnBoardingViewController> CurrentOverrideController() override;
  ScreenOrientation GetOnboardingOrientation() const;
  bool UsePortrait() const override;

  std::optional<std::string> GetAbTestName() override;

  void ReportClosed() override;
  void ReportCompleted() override;

  // Developer reset: type Installation, then the account's "Onboarding" choice set to `newVal`,
  // or removed when there is none (pushed to the server).
  void Reset(const std::optional<std::string>& newVal);
  // The container's reset: the stored settings back to their defaults.
  void Reset() override;

  bool ForceShowOnBoarding() const { return OnBoardingDebugService::ForceShowOnBoarding; }

  // The account's option of an A/B test set; none without an account or a choice.
  static std::optional<std::string> AbTestOption(std::string_view setName);

  std::optional<std::string> LogName() const override;
  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(0.0f, 0.6f, 0.6f, 1.0f);
  }

 private:
  void SetStatus(OnBoardingStatus status);
  void SetOnBoardingType(OnBoardingType type);
  void UpdateAnalyticsProperty();
  bool CheckOverrides();
  void RunAbStep();
  void InitPagesList(const std::optional<std::string>& option);
  ScreenOrientation DefaultOrientation() const;

  PageIds supportedPageIds_;
  Overrides overrides_;
  std::shared_ptr<TypeSetting> onboardingType_;
  std::shared_ptr<OverrideSetting> onboardingOverride_;
  OnBoardingStatus status_ = OnBoardingStatus::Wait;
  OnBoardingStyle style_ = OnBoardingStyle::Standard;
  std::vector<std::string> pagesOrSettings_;
  bool playWelcomeSound_ = false;
  std::string welcomeSoundName_;
  bool wasRestarted_ = false;
  OnBoardingType cachedCompletionType_ = OnBoardingType::Installation;
  bool statusUpdatedAfterUserLoad_ = false;
  Base::Subscription typeLog_;
  // Waits for the analytics service to start.
  Base::Subscription analyticsStarted_;
};

}  // namespace Velmoor::Onboarding
