#pragma once
// The in-menu tutorial's status and its window. The status ("TutorialStatus", stored as its
// number) starts at Initialize; when the account's own product section has arrived it becomes
// Show when the "Tutorial" A/B option is exactly "enabled", else Pass. After the user record
// loads, the server's user property "TutorialStatus" (a value name or number of a defined value)
// replaces it without being sent back. Every change the service makes is stored at once and
// sent to the backend as the user property "TutorialStatus" = the value's name. While the status
// is Show the menu opens the tutorial's window, which marks it Completed once its second page is
// reached (or on skip or completion). Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/storage/StoredSetting.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/remote/BackendAnalytics.h"
#include "shell/menu/IMenuTutorial.h"

namespace Velmoor::Onboarding {

class OnBoardingTutorialViewController;

enum class TutorialStatus : std::int32_t { Initialize = 0, Show = 1, Pass = 2, Completed = 666 };

std::string_view ToString(TutorialStatus status);
// A value name (exact) or the number of a defined value; none for anything else.
std::optional<TutorialStatus> ParseTutorialStatus(std::string_view text);

class TutorialService final : public Quarn::Service::ServiceBase,
                              public Rarerar::Remote::ITutorialStatus,
                              public App::MainMenu::IMenuTutorial {
 public:
  static constexpr const char* StatusKey = "TutorialStatus";
  static constexpr const char* AbTestSetName = "Tutorial";
  static constexpr const char* EnabledOption = "enabled";
  // Where the window's template is (tests point it elsewhere).
  static inline std::string ViewPath = "UI/Views/MainMenu/OnboardingTutorialView";

  TutorialService();

  void Initialize() override;
  void UpdateStatusAfterUserLoad() override;

  bool IsTutorialShowing() override { return Status() == TutorialStatus::Show; }
  std::shared_ptr<App::IWindowController> ShowTutorialIfNeeded(const MaskRects& maskRects,
                                                               MoveTrainAction moveTrain,
                                                               bool force) override;
  // The same, typed.
  std::shared_ptr<OnBoardingTutorialViewController> ShowTutorial(const MaskRects& maskRects,
                                                                 MoveTrainAction moveTrain,
                                                                 bool force);

  void ReportCompleted() { SetStatus(TutorialStatus::Completed); }
  // Back to Initialize; the account's "Tutorial" choice becomes `newVal`, or is removed.
  void Reset(const std::optional<std::string>& newVal);

  TutorialStatus Status() { return status_->Value(); }

  std::optional<std::string> LogName() const override;

 protected:
  void OnDispose() override;

 private:
  void OnProductSectionReceived(Rarerar::Account::ProductSection section);
  void SetStatus(TutorialStatus status);

  std::unique_ptr<Quarn::Engine::Settings::StoredSetting<TutorialStatus>> status_;
  std::shared_ptr<Rarerar::Account::AccountBase> account_;
  Base::Subscription sectionSubscription_;
};

}  // namespace Velmoor::Onboarding
