/*
 * Decides whether the questionnaire shows and writes the outcome back to storage and analytics.
 * Initialize sets the starting status from the stored type; UpdateStatusAfterUserLoad then
 * consults the server's property, the override table and the A/B option in that order. RunAbStep
 * and InitPagesList fill the style, page names and welcome sound that the views read, and the
 * views end the run through ReportClosed or ReportCompleted. These steps share the stored type and
 * override, status_ and cachedCompletionType_, so Initialize has to precede the decision, and the
 * decision a report.
 */
#include "onboarding/questionnaire/OnBoardingService.h"

#include <array>
#include <charconv>

#include "framework/core/logging/LogUtil.h"
#include "onboarding/questionnaire/override/OnBoardingOverrideYoutube.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/AnalyticsAccount.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/backend/account/AbTestResetHelper.h"
#include "shell/backend/account/AbTestsHelper.h"
#include "shell/backend/account/AccountBase.h"

namespace Velmoor::Onboarding {

namespace {

using Quarn::Service::IService;
using Rarerar::Account::AbTestsHelper;

// Order matters: a name's index is the enum's number. ToString indexes by value and
// ParseOnBoardingType casts the index back, so a new type needs its name at the matching place.
constexpr std::array<const char*, 4> TypeNames = {"Installation", "NoOnBoarding",
                                                  "OnBoardingWithStandardOffer", "Repeat"};

OnBoardingStyle StyleOf(const std::optional<std::string>& option) {
  return static_cast<OnBoardingStyle>(AbTestsHelper::GetOnBoardingStyle(option));
}

// A whole decimal number, nothing around it.
std::optional<std::int32_t> ParseId(std::string_view text) {
  std::int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // from_chars stops at the first character that is no digit, so the end check is what rejects
  // "12a". A number too large for 32 bits sets the error and also gives none.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

}  // namespace

std::string ToString(OnBoardingType type) {
  // A negative value turns into a huge index here, fails the bound check and is printed as its
  // number, as is 4 or above.
  const auto index = static_cast<std::size_t>(type);
  return index < TypeNames.size() ? TypeNames[index] : std::to_string(static_cast<int>(type));
}

std::string ToString(OnBoardingStatus status) {
  switch (status) {
    case OnBoardingStatus::Wait:
      return "Wait";
    case OnBoardingStatus::Show:
      return "Show";
    case OnBoardingStatus::Pass:
      return "Pass";
  }
  return std::to_string(static_cast<int>(status));
}

std::string ToString(OnBoardingOverrideType type) {
  switch (type) {
    case OnBoardingOverrideType::None:
      return "None";
    case OnBoardingOverrideType::Youtube:
      return "Youtube";
  }
  return std::to_string(static_cast<int>(type));
}

std::optional<OnBoardingType> ParseOnBoardingType(std::string_view text) {
  // Names are tried before numbers, and the index found is the value: "Repeat" matches at 3.
  for (std::size_t i = 0; i < TypeNames.size(); ++i)
    if (text == TypeNames[i]) return static_cast<OnBoardingType>(i);
  // A number counts only when it names a value: a newer server's type is not ours to store.
  const std::optional<std::int32_t> number = ParseId(text);
  // "2" gives OnBoardingWithStandardOffer; "4" and "-1" parse as numbers but give none.
  if (number && *number >= 0 && *number < static_cast<std::int32_t>(TypeNames.size()))
    return static_cast<OnBoardingType>(*number);
  return std::nullopt;
}

OnBoardingService::OnBoardingService(PageIds supportedPageIds)
    : OnBoardingService(
          std::move(supportedPageIds),
          {{OnBoardingOverrideType::Youtube, std::make_shared<OnBoardingOverrideYoutube>()}}) {}

OnBoardingService::OnBoardingService(PageIds supportedPageIds, Overrides overrides)
    : supportedPageIds_(std::move(supportedPageIds)),
      overrides_(std::move(overrides)),
      onboardingType_(
          std::make_shared<TypeSetting>("OnBoardingType", OnBoardingType::Installation)),
      onboardingOverride_(std::make_shared<OverrideSetting>("OnOverrideBoardingType",
                                                            OnBoardingOverrideType::None)) {}

// Both subscriptions hold lambdas that capture a bare this, so they must end before the members
// they read are destroyed.
OnBoardingService::~OnBoardingService() {
  // Nothing calls back into a service that is gone, disposed or not.
  analyticsStarted_.Dispose();
  typeLog_.Dispose();
}

std::optional<std::string> OnBoardingService::LogName() const {
  static const std::string name = Quarn::LogUtil::CreateLogPrefix("OnBoardingService");
  return name;
}

std::optional<std::string> OnBoardingService::AbTestOption(std::string_view setName) {
  // An empty option still counts as an answer here; the second lookup runs just when the account
  // is absent or has no choice at all.
  if (const auto account = IService::GetOrNull<Rarerar::Account::AccountBase>())
    if (std::optional<std::string> option = account->GetAbTestSelectedOptionBySetName(setName))
      return option;
  // An account without the choice may still have it through its analytics face.
  if (const auto account = IService::GetOrNull<Brisola::Analytics::IAnalyticsAccount>())
    return account->GetAbTestSelectedOptionBySetName(std::string(setName));
  return std::nullopt;
}

void OnBoardingService::Initialize() {
  playWelcomeSound_ = false;
  status_ = OnBoardingStatus::Wait;
  // Drops the subscription of an earlier Initialize, so that a change is not logged twice.
  typeLog_.Dispose();
  typeLog_ = onboardingType_->OnChanged().Subscribe(
      [this](TypeSetting&, const Quarn::ChangedEventArgument<OnBoardingType>& change) {
        // A write of the same value can be announced too; it is not a change worth a log line.
        if (change.OldValue == change.NewValue) return;
        Quarn::LogUtil::Log(*this, "OnBoardingType " + ToString(change.OldValue) + " -> " +
                                       ToString(change.NewValue));
      });
  AddDisposable(typeLog_);
  // Comes after the subscription so that the forced change is logged, and before the type is read
  // below so that the status stays Wait.
  if (ForceShowOnBoarding()) onboardingType_->SetValue(OnBoardingType::Installation);
  const OnBoardingType type = onboardingType_->Value();
  // These two types leave the status at Wait, and UpdateStatusAfterUserLoad settles it once the
  // user record is there.
  if (type == OnBoardingType::Installation || type == OnBoardingType::Repeat) return;
  SetStatus(OnBoardingStatus::Pass);
  UpdateAnalyticsProperty();
}

void OnBoardingService::SetStatus(OnBoardingStatus status) {
  // Callers may set the same status again freely; the log shows real transitions.
  if (status == status_) return;
  Quarn::LogUtil::Log(*this, "OnBoardingStatus " + ToString(status_) + " -> " + ToString(status));
  status_ = status;
}

void OnBoardingService::SetOnBoardingType(OnBoardingType type) {
  Quarn::LogUtil::Log(*this, "SetOnBoardingType " + ToString(type));
  // The setting is written first because UpdateAnalyticsProperty reads the type back from it.
  onboardingType_->SetValue(type);
  UpdateAnalyticsProperty();
}

void OnBoardingService::UpdateAnalyticsProperty() {
  const auto analytics = IService::GetOrNull<Brisola::Analytics::AnalyticService>();
  if (!analytics) return;
  // A started service gets the type at once. Otherwise a single subscription waits, and the type
  // is read when it fires: Installation followed by Repeat before the start sends just Repeat.
  if (analytics->IsStarted()) {
    Brisola::Analytics::StandardAnalyticTracker::TrackOnBoardingStatus(
        ToString(onboardingType_->Value()));
    return;
  }
  // One wait is enough: it sends the type as it is when analytics starts.
  if (analyticsStarted_.IsActive()) return;
  analyticsStarted_ = analytics->Started().Subscribe([this] {
    // Ends the wait after one firing, which also lets IsActive report false again.
    analyticsStarted_.Dispose();
    Brisola::Analytics::StandardAnalyticTracker::TrackOnBoardingStatus(
        ToString(onboardingType_->Value()));
  });
  AddDisposable(analyticsStarted_);
}

void OnBoardingService::UpdateStatusAfterUserLoad(bool force) {
  // The flag is set before any work, so a later call without force leaves the decision, and
  // whatever the views have reported since, untouched.
  if (statusUpdatedAfterUserLoad_ && !force) return;
  statusUpdatedAfterUserLoad_ = true;

  bool abStepAllowed = true;
  bool decided = false;
  const auto account = IService::GetOrNull<Rarerar::Account::AccountBase>();
  if (const std::optional<std::string> serverType =
          account ? account->GetUserPropertyStrValue("OnBoardingType", std::nullopt)
                  : std::nullopt) {
    // An unreadable property changes neither the stored type nor the path: it is treated as
    // Installation below, so the overrides and the stored type still decide.
    const std::optional<OnBoardingType> parsed = ParseOnBoardingType(*serverType);
    if (parsed)
      onboardingType_->SetValue(*parsed);
    else
      Quarn::LogUtil::LogWarning(*this, "the server's OnBoardingType '" + *serverType +
                                            "' is not one of ours; the stored type stays");
    wasRestarted_ = true;
    const OnBoardingType value = parsed.value_or(OnBoardingType::Installation);
    // The server says the onboarding is over. Without the debug flag nothing else is asked; with
    // it the overrides are still checked and the A/B step runs because of the flag.
    if (value != OnBoardingType::Installation && value != OnBoardingType::Repeat) {
      if (ForceShowOnBoarding())
        abStepAllowed = false;
      else
        decided = true;
    }
  }

  if (!decided) {
    // Must run before CurrentOverride, which looks up the override type that this call stores.
    const bool overridden = CheckOverrides();
    const OnBoardingType type = onboardingType_->Value();
    const std::shared_ptr<OnBoardingOverrideBase> current = CurrentOverride();
    bool runAbStep = false;
    // A first showing needs just an active override, but a stored Repeat needs one that repeats.
    // Initialize may already have set Pass for a stored NoOnBoarding; an active override moves it
    // to Show.
    if (overridden && (type != OnBoardingType::Repeat || (current && current->Repeated()))) {
      style_ = OnBoardingStyle::Override;
      SetStatus(OnBoardingStatus::Show);
      // Keeps the completion at Repeat even if the override is no longer active when the views
      // call ReportCompleted.
      cachedCompletionType_ = OnBoardingType::Repeat;
      SetOnBoardingType(OnBoardingType::Repeat);
    } else if (type == OnBoardingType::Repeat) {
      // A Repeat whose override is gone, or does not repeat, ends here.
      ReportClosed();
    } else {
      // A questionnaire completed or closed on this install does not come back because the
      // server has not heard of it yet (an upload that never arrived); only a server type or
      // a reset says it should.
      runAbStep = abStepAllowed && type == OnBoardingType::Installation;
    }
    // Under the debug flag the A/B step always runs last.
    if (runAbStep || ForceShowOnBoarding()) RunAbStep();
  }

  // Reached with Wait when, for example, the stored type was Installation but the server's was
  // NoOnBoarding: the block above was skipped and no one has set a status.
  if (status_ == OnBoardingStatus::Wait) SetStatus(OnBoardingStatus::Pass);
}

// Stores the first active override in key order, which is the order of the enum's numbers. With
// none active the stored override stays as it was, and CurrentOverride filters it out by asking
// IsActive again.
bool OnBoardingService::CheckOverrides() {
  for (const auto& [type, candidate] : overrides_) {
    if (!candidate || !candidate->IsActive()) continue;
    onboardingOverride_->SetValue(type);
    return true;
  }
  return false;
}

void OnBoardingService::RunAbStep() {
  const std::optional<std::string> option = AbTestOption("Onboarding");
  style_ = StyleOf(option);
  // The tutorial style has no questionnaire pages to prepare, so it ends as closed before
  // InitPagesList is reached.
  if (style_ == OnBoardingStyle::Tutorial) {
    ReportClosed();
    return;
  }
  // An absent option is not "Pass", so it leads to Show.
  SetStatus(option == "Pass" ? OnBoardingStatus::Pass : OnBoardingStatus::Show);
  // Needs style_ from above, because the style decides how the entries are read, and has to
  // precede the tracking below, which reports the sound flag it may set.
  InitPagesList(option);
  // The stored type stays Installation while the questionnaire is open. The final type waits in
  // cachedCompletionType_ until the views report, so a run cut short can show it again.
  SetOnBoardingType(OnBoardingType::Installation);
  cachedCompletionType_ = status_ == OnBoardingStatus::Show
                              ? OnBoardingType::OnBoardingWithStandardOffer
                              : OnBoardingType::NoOnBoarding;
  Brisola::Analytics::StandardAnalyticTracker::TrackOnBoardingABTests(
      option.value_or(""), playWelcomeSound_ ? "Enable" : "Disable");
}

void OnBoardingService::InitPagesList(const std::optional<std::string>& option) {
  const std::string text = option.value_or("");
  Quarn::LogUtil::Log(*this, "onboardingabtest - " + text);
  pagesOrSettings_.clear();
  const std::optional<std::vector<std::string>> entries = AbTestsHelper::GetAbTestSettings(option);
  // The list was cleared above, so a failed read leaves no pages instead of those of an earlier
  // option.
  if (!entries || entries->empty()) {
    Quarn::LogUtil::LogError(*this, "AbTestsHelper.GetAbTestSettings for " + text + " is null!");
    return;
  }
  // The other styles take the entries unparsed, as settings for their own views.
  if (style_ != OnBoardingStyle::Standard && style_ != OnBoardingStyle::Personalization) {
    pagesOrSettings_ = *entries;
    return;
  }
  for (const std::string& entry : *entries) {
    const std::string_view view = entry;
    const std::size_t dash = view.find('-');
    // The id is the text before the first dash, or the whole entry without one: "12" and "12-x"
    // both give 12.
    const std::optional<std::int32_t> id = ParseId(view.substr(0, dash));
    // Id 0 is reserved for the welcome sound and is not looked up in the page table. "0-chime-2"
    // gives the sound "chime"; "0" and "0-" have no name, are logged and skipped.
    if (id && *id == 0) {
      const std::string_view rest =
          dash == std::string_view::npos ? std::string_view() : view.substr(dash + 1);
      const std::string_view sound = rest.substr(0, rest.find('-'));
      if (sound.empty()) {
        Quarn::LogUtil::LogError(*this, "OnBoarding. Welcome sound without a name - " + entry);
        continue;
      }
      playWelcomeSound_ = true;
      welcomeSoundName_ = std::string(sound);
      continue;
    }
    // An entry that is no number is handled like an unknown id. Accepted pages keep the order of
    // the option, and a repeated id is added again.
    const auto page = id ? supportedPageIds_.find(*id) : supportedPageIds_.end();
    if (page == supportedPageIds_.end()) {
      Quarn::LogUtil::LogError(*this, "OnBoarding. Not supported PageId - " + entry + " ");
      continue;
    }
    pagesOrSettings_.push_back(page->second);
    Quarn::LogUtil::Log(*this, "OnBoarding. Add supported page - " + entry + " = " + page->second);
  }
}

// The stored type can outlive its override, so it counts just when the table still has an entry
// for it and that entry is active now.
std::shared_ptr<OnBoardingOverrideBase> OnBoardingService::CurrentOverride() const {
  const OnBoardingOverrideType type = onboardingOverride_->Value();
  if (type == OnBoardingOverrideType::None) return nullptr;
  const auto found = overrides_.find(type);
  if (found == overrides_.end() || !found->second || !found->second->IsActive()) return nullptr;
  return found->second;
}

std::shared_ptr<App::IOnBoardingViewController> OnBoardingService::CurrentOverrideController() {
  const std::shared_ptr<OnBoardingOverrideBase> current = CurrentOverride();
  return current ? current->Controller() : nullptr;
}

// An active override has the last word on orientation; the A/B option is read just without one.
OnBoardingService::ScreenOrientation OnBoardingService::GetOnboardingOrientation() const {
  if (const std::shared_ptr<OnBoardingOverrideBase> current = CurrentOverride())
    return current->Orientation();
  return DefaultOrientation();
}

bool OnBoardingService::UsePortrait() const {
  return GetOnboardingOrientation() == ScreenOrientation::Portrait;
}

OnBoardingService::ScreenOrientation OnBoardingService::DefaultOrientation() const {
  // Read afresh instead of taken from style_, so the orientation can be asked before the decision
  // has been made.
  const std::optional<std::string> option = AbTestOption("Onboarding");
  // The word is matched in exact case and beats the style: a Standard option containing "Portrait"
  // stays upright, while one without it turns to landscape below.
  if (!option || option->empty() || option->find("Portrait") != std::string::npos)
    return ScreenOrientation::Portrait;
  switch (StyleOf(option)) {
    case OnBoardingStyle::Standard:
    case OnBoardingStyle::Override:
      return ScreenOrientation::Landscape;
    case OnBoardingStyle::Tidemark:
    case OnBoardingStyle::Personalization:
    case OnBoardingStyle::Tutorial:
      break;
  }
  return ScreenOrientation::Portrait;
}

std::optional<std::string> OnBoardingService::GetAbTestName() {
  return AbTestsHelper::GetAbTestName(AbTestOption("Onboarding"));
}

std::string OnBoardingService::OnboardingTypeName() { return ToString(onboardingType_->Value()); }

void OnBoardingService::ReportClosed() {
  const std::shared_ptr<OnBoardingOverrideBase> current = CurrentOverride();
  // Closing under a repeating override keeps Repeat, so the next start can show it again.
  SetOnBoardingType(current && current->Repeated() ? OnBoardingType::Repeat
                                                   : OnBoardingType::NoOnBoarding);
  SetStatus(OnBoardingStatus::Pass);
}

void OnBoardingService::ReportCompleted() {
  const std::shared_ptr<OnBoardingOverrideBase> current = CurrentOverride();
  // Without a repeating override the type chosen at decision time is stored, for example
  // OnBoardingWithStandardOffer after an A/B questionnaire that was shown.
  SetOnBoardingType(current && current->Repeated() ? OnBoardingType::Repeat
                                                   : cachedCompletionType_);
  SetStatus(OnBoardingStatus::Pass);
}

void OnBoardingService::Reset(const std::optional<std::string>& newVal) {
  // Goes through SetOnBoardingType, so analytics hears of the reset as well.
  SetOnBoardingType(OnBoardingType::Installation);
  if (newVal)
    Rarerar::Account::AbTestResetHelper::Set("Onboarding", *newVal);
  else
    Rarerar::Account::AbTestResetHelper::Reset({"Onboarding"});
}

void OnBoardingService::Reset() {
  // Writes the two settings directly, so no analytics property is sent; status_ and the page list
  // keep this run's values.
  onboardingType_->Reset();
  onboardingOverride_->Reset();
}

}  // namespace Velmoor::Onboarding
