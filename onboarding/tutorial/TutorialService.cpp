/*
 * Decides whether the menu's tutorial is due, remembers that decision and opens the window. The
 * status comes from the A/B option when the product section arrives, or from the server's user
 * property after the user loads, and ShowTutorial reads it. The window reports back through
 * ReportCompleted, which goes through SetStatus like the service's other own changes. Initialize
 * must have found an account for the A/B route to work.
 */
#include "onboarding/tutorial/TutorialService.h"

#include <charconv>
#include <utility>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "onboarding/tutorial/OnBoardingTutorialViewController.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/AnalyticTracker.h"
#include "shell/analytics/BrisolaUserPropertiesLogger.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/AbTestResetHelper.h"

namespace Velmoor::Onboarding {

namespace {

// Parsing accepts just the values listed here, so a new status has to be added both here and in
// ToString.
constexpr TutorialStatus kStatuses[] = {TutorialStatus::Initialize, TutorialStatus::Show,
                                        TutorialStatus::Pass, TutorialStatus::Completed};

}  // namespace

std::string_view ToString(TutorialStatus status) {
  switch (status) {
    case TutorialStatus::Initialize:
      return "Initialize";
    case TutorialStatus::Show:
      return "Show";
    case TutorialStatus::Pass:
      return "Pass";
    case TutorialStatus::Completed:
      return "Completed";
  }
  // Reached by a number cast to the enum that matches no enumerator.
  return "Initialize";
}

// Names are tried first, then whole numbers: "Show" and "1" both give Show, "666" gives Completed,
// while "3" and "1x" give none.
std::optional<TutorialStatus> ParseTutorialStatus(std::string_view text) {
  for (TutorialStatus status : kStatuses)
    if (text == ToString(status)) return status;
  std::int32_t number = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, number);
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  for (TutorialStatus status : kStatuses)
    if (static_cast<std::int32_t>(status) == number) return status;
  return std::nullopt;
}

TutorialService::TutorialService()
    : status_(std::make_unique<Quarn::Engine::Settings::StoredSetting<TutorialStatus>>(
          StatusKey, TutorialStatus::Initialize)) {}

std::optional<std::string> TutorialService::LogName() const {
  static const std::string name = Quarn::LogUtil::CreateLogPrefix("TutorialService");
  return name;
}

void TutorialService::Initialize() {
  ServiceBase::Initialize();
  account_ = IService::GetOrNull<Rarerar::Account::AccountBase>();
  // With no account service there is no subscription, and the A/B option never sets the status.
  if (!account_) return;
  // The subscription ends with the service (OnDispose), so it may name the service itself.
  sectionSubscription_ = account_->ProductSectionReceived().Subscribe(
      [this](Rarerar::Account::ProductSection section) { OnProductSectionReceived(section); });
}

void TutorialService::OnDispose() {
  // The subscription ends first, so that no section can arrive while the account is being let go.
  sectionSubscription_.Dispose();
  account_.reset();
  ServiceBase::OnDispose();
}

void TutorialService::OnProductSectionReceived(Rarerar::Account::ProductSection section) {
  if (section != Rarerar::Account::ProductSection::Funvale) return;
  // Only an undecided status is settled here; a section that arrives again later leaves Show, Pass
  // and Completed alone. A missing option counts as not enabled and gives Pass.
  if (Status() != TutorialStatus::Initialize || !account_) return;
  const std::optional<std::string> option =
      account_->GetAbTestSelectedOptionBySetName(AbTestSetName);
  SetStatus(option && *option == EnabledOption ? TutorialStatus::Show : TutorialStatus::Pass);
}

void TutorialService::UpdateStatusAfterUserLoad() {
  // Looks the account up again when Initialize found none or hasn't run yet.
  const auto account = account_ ? account_ : IService::GetOrNull<Rarerar::Account::AccountBase>();
  if (!account) return;
  const std::optional<std::string> value =
      account->GetUserPropertyStrValue(StatusKey, std::nullopt);
  if (!value) return;
  if (const auto status = ParseTutorialStatus(*value)) {
    // The server's value wins over whatever status is stored locally. A missing or unreadable one
    // changes nothing.
    status_->SetValue(*status);
  } else {
    Quarn::LogUtil::LogWarning(*this, "the server's TutorialStatus '" + *value + "' is ignored");
  }
}

// Stores first, so the status holds even when no analytics hub or logger is there to send it. The
// name that is sent can be read back by ParseTutorialStatus.
void TutorialService::SetStatus(TutorialStatus status) {
  status_->SetValue(status);
  const auto hub = Brisola::Analytics::AnalyticTracker::Service();
  const auto logger =
      hub ? hub->GetLogger<Brisola::Analytics::BrisolaUserPropertiesLogger>(
                Brisola::Analytics::AnalyticLogger::LoggerType::BrisolaUserProperties)
          : Platform::Ref<Brisola::Analytics::BrisolaUserPropertiesLogger>();
  if (logger) logger->SetUserPropertyUnchecked(StatusKey, std::string(ToString(status)));
}

void TutorialService::Reset(const std::optional<std::string>& newVal) {
  // Being back at Initialize lets the next product section decide afresh from the A/B option.
  SetStatus(TutorialStatus::Initialize);
  if (newVal)
    Rarerar::Account::AbTestResetHelper::Set(AbTestSetName, *newVal);
  else
    Rarerar::Account::AbTestResetHelper::Reset({AbTestSetName});
}

std::shared_ptr<App::IWindowController> TutorialService::ShowTutorialIfNeeded(
    const MaskRects& maskRects, MoveTrainAction moveTrain, bool force) {
  return ShowTutorial(maskRects, std::move(moveTrain), force);
}

std::shared_ptr<OnBoardingTutorialViewController> TutorialService::ShowTutorial(
    const MaskRects& maskRects, MoveTrainAction moveTrain, bool force) {
  // Force skips the status test and leaves the status itself as it is.
  if (!force && Status() != TutorialStatus::Show) return nullptr;
  const auto ui = App::AppContext::UI();
  if (!ui) {
    Quarn::LogUtil::LogError(*this, "no root UI: the tutorial is not shown");
    return nullptr;
  }
  std::shared_ptr<OnBoardingTutorialViewController> controller;
  try {
    // The lambda captures locals by reference and fills `controller`, which is read straight after
    // the call. If it hasn't run by then, the result is null.
    ui->BeginCreateForm<OnBoardingTutorialViewInformer>(
        [&](const Platform::Ref<OnBoardingTutorialViewInformer>& informer) {
          controller = App::ControllerFactory::Create<OnBoardingTutorialViewController>(informer);
        },
        App::FormShowParams{}, ViewPath);
  } catch (const Base::Exception& error) {
    Quarn::LogUtil::LogError(
        *this, "the tutorial's template '" + ViewPath + "' cannot be shown: " + error.Message());
    return nullptr;
  }
  if (!controller) return nullptr;
  controller->Initialize();
  // The controller stores the completion callback, so a shared pointer in it would make the
  // controller own itself and never be freed.
  std::weak_ptr<OnBoardingTutorialViewController> weak = controller;
  // Init shows the first page right away, so it comes after Initialize. With no pages the
  // controller has already been closed when it is returned.
  controller->Init(
      maskRects,
      [weak] {
        if (const auto self = weak.lock()) self->Close();
      },
      [moveTrain = std::move(moveTrain)](App::GameContentId id, float delta) {
        // The wrapper is never empty itself, so the caller's action has to be tested here.
        if (moveTrain) moveTrain(id, delta);
      });
  return controller;
}

}  // namespace Velmoor::Onboarding
