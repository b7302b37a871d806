// The push-CRM bookkeeping (each interaction reported once per install) and the push-request
// test's state and variant.
#include "shell/analytics/push/TelvaneService.h"

#include <gtest/gtest.h>

#include "shell/analytics/push/PushRequestABTestService.h"
#include "tests/shell/analytics/push/PushCrmFixture.h"

namespace Brisola::Analytics::Testing {
namespace {

using RareRar::Code::Notification::PushRequestABTestService;
using RareRar::Code::Notification::TelvaneService;

class TelvaneServiceTest : public PushCrmTest {};

// Deliveries and clicks are remembered separately: "i-1" is delivered three times and clicked
// twice, but counts once for each kind. With "i-2" that makes two deliveries and one click.
TEST_F(TelvaneServiceTest, EachInteractionIsReportedOncePerKindAcrossRestarts) {
  MakeAll();
  telvane->PushDelivered("i-1");
  telvane->PushDelivered("i-1");
  telvane->PushClicked("i-1");
  // The restart replaces the service object, so the repeats below are recognised from what was
  // stored, not from memory.
  Restart();
  telvane->PushDelivered("i-1");
  telvane->PushClicked("i-1");
  telvane->PushDelivered("i-2");
  EXPECT_EQ(CountQueued("client_user_push_delivered_telvane"), 2u);
  EXPECT_EQ(CountQueued("client_user_push_clicked_telvane"), 1u);
  // The stored ids keep the order of their first report, without duplicates.
  EXPECT_EQ(*telvane->DeliveredPushes().Value(), (std::vector<std::string>{"i-1", "i-2"}));
}

// An id of nullopt means that no interaction id is found in the text.
struct OpenCase {
  const char* name;
  const char* json;
  std::optional<std::string> id;
};

// InteractionId is a static function of the text alone, so these cases need no services.
class InteractionIds : public ::testing::TestWithParam<OpenCase> {};

TEST_P(InteractionIds, AreTakenFromTheFirstMember) {
  EXPECT_EQ(TelvaneService::InteractionId(GetParam().json), GetParam().id);
}

// The key, colon and opening quote are matched literally, so a space after the colon is already no
// match. An empty value or a missing closing quote gives no id, and the first of two members wins.
INSTANTIATE_TEST_SUITE_P(
    Texts, InteractionIds,
    ::testing::Values(OpenCase{"Value", R"({"a":1,"interactionId":"abc","b":"c"})", "abc"},
                      OpenCase{"Empty", R"({"interactionId":""})", std::nullopt},
                      OpenCase{"Absent", R"({"id":"abc"})", std::nullopt},
                      OpenCase{"Unterminated", R"({"interactionId":"abc)", std::nullopt},
                      OpenCase{"SpacedIsNotTheKey", R"({"interactionId": "abc"})", std::nullopt},
                      OpenCase{"FirstOfTwo", R"({"interactionId":"x","interactionId":"y"})", "x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TelvaneServiceTest, AnOpenByPushReportsTheClickOfItsInteraction) {
  MakeAll();
  telvane->OnApplicationOpenByPush(R"({"interactionId":"abc","token":"push-secret"})");
  // An empty id reports no click, so the count below stays at one.
  telvane->OnApplicationOpenByPush(R"({"interactionId":""})");
  EXPECT_EQ(CountQueued("client_user_push_clicked_telvane"), 1u);
  EXPECT_TRUE(ExpectLog("OpenPushData InteractionId: abc"));
  // The logged text keeps the interaction id but masks the token's value.
  EXPECT_TRUE(ExpectLog(R"(OpenPushData: {"interactionId":"abc","token":"***"})"));
}

// The state defaults to Loading, so the cases whose option is not recognised need to give only the
// variant.
struct VariantCase {
  const char* name;
  std::optional<std::string> option;
  PushRequestABTestService::Variant variant;
  PushRequestABTestService::State state = PushRequestABTestService::State::Loading;
};

class PushRequestVariants : public PushCrmTest,
                            public ::testing::WithParamInterface<VariantCase> {};

TEST_P(PushRequestVariants, FollowTheOptionWhenItNamesAVariant) {
  // Without an option the entry is left out altogether, which differs from an empty one.
  if (GetParam().option) account->options["PushRequest"] = *GetParam().option;
  MakeAll();
  EXPECT_FALSE(pushTest->Initialized());
  // Until the user is loaded the variant is Loading, even when the option already names another.
  EXPECT_EQ(pushTest->CurrentVariant(), PushRequestABTestService::Variant::Loading);
  pushTest->UpdateStatusAfterUserLoad();
  EXPECT_TRUE(pushTest->Initialized());
  EXPECT_EQ(pushTest->CurrentState(), GetParam().state);
  EXPECT_EQ(pushTest->CurrentVariant(), GetParam().variant);
}

// State and variant follow different rules. "PushRequestOnBoardingB" merely contains a variant's
// name: that is enough for ShowOnBoarding, but the variant needs the exact name and stays Loading.
// "onboardingA" differs in case and changes neither.
INSTANTIATE_TEST_SUITE_P(
    Options, PushRequestVariants,
    ::testing::Values(
        VariantCase{"Named", "OnBoardingC", PushRequestABTestService::Variant::OnBoardingC,
                    PushRequestABTestService::State::ShowOnBoarding},
        VariantCase{"OnlyContains", "PushRequestOnBoardingB",
                    PushRequestABTestService::Variant::Loading,
                    PushRequestABTestService::State::ShowOnBoarding},
        VariantCase{"CaseMatters", "onboardingA", PushRequestABTestService::Variant::Loading},
        VariantCase{"Other", "B_2", PushRequestABTestService::Variant::Loading},
        VariantCase{"None", std::nullopt, PushRequestABTestService::Variant::Loading}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Brisola::Analytics::Testing
