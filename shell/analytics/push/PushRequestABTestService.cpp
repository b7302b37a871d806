/*
 * Turns the text of an A/B test option into a push request variant and keeps it beside a small
 * state. Initialize puts both fields back to their start, and a user load then fills them from the
 * analytics account.
 */
#include "shell/analytics/push/PushRequestABTestService.h"

#include "framework/core/logging/LogUtil.h"
#include "shell/analytics/AnalyticsAccount.h"

namespace RareRar::Code::Notification {

namespace {
// Must stay in the order of Variant's numbers, since the index is the enum value: "OnBoardingC" at
// 3 is Variant::OnBoardingC.
constexpr const char* kVariantNames[] = {"Loading", "OnBoardingA", "OnBoardingB", "OnBoardingC",
                                         "OnBoardingD"};
}  // namespace

std::optional<std::string> PushRequestABTestService::LogName() const {
  static const std::string name = Quarn::LogUtil::CreateLogPrefix("PushRequestABTestService");
  return name;
}

std::string PushRequestABTestService::VariantName(Variant variant) {
  const auto index = static_cast<std::size_t>(variant);
  return index < std::size(kVariantNames) ? kVariantNames[index] : kVariantNames[0];
}

void PushRequestABTestService::Initialize() {
  _state = State::Initialize;
  _variant = Variant::Loading;
}

void PushRequestABTestService::UpdateStatusAfterUserLoad() {
  _state = State::Loading;
  const auto account = IService::GetOrNull<Brisola::Analytics::IAnalyticsAccount>();
  const std::optional<std::string> option =
      account ? account->GetAbTestSelectedOptionBySetName("PushRequest") : std::nullopt;
  if (!option || option->find("OnBoarding") == std::string::npos) return;
  _state = State::ShowOnBoarding;
  // Reset first, so that an option matching no name, such as "OnBoardingX", does not keep the
  // variant of an earlier load.
  _variant = Variant::Loading;
  for (std::size_t i = 0; i < std::size(kVariantNames); ++i)
    if (*option == kVariantNames[i]) _variant = static_cast<Variant>(i);
}

bool PushRequestABTestService::CanShowPushRequest(
    Velmoor::Rarerar::Firebase::PushRequestSource) const {
  return true;
}

}  // namespace RareRar::Code::Notification
