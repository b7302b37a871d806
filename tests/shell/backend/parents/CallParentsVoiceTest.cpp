// The app's own parental gate: registered by the permanent service list as the one gate every
// place asks, and the voice asking the child to fetch a parent while a gate from a place is open.
#include "shell/backend/gate/FunvaleCallParentsService.h"

#include <gtest/gtest.h>

#include "framework/core/services/IService.h"
#include "shell/analytics/crosspromo/CrossPromoAppsService.h"
#include "shell/analytics/rateus/RateUsService.h"
#include "shell/analytics/touchpoints/TouchPointsService.h"
#include "shell/app/services/IParentalGate.h"
#include "shell/backend/gate/ParentalGateViewController.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using App::CallParentsReference;
using CallParents::FunvaleCallParentsService;
using Quarn::Service::IService;

class CallParentsVoiceTest : public App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    LoadEntry();
    FunvaleCallParentsService::Voice = [this] {
      ++plays;
      return Quarn::Sound::AudioInfo{};
    };
    service = IService::GetOrNull<FunvaleCallParentsService>();
  }
  void TearDown() override {
    FunvaleCallParentsService::Voice = {};
    ShellAppTest::TearDown();
  }
  int plays = 0;
  std::shared_ptr<FunvaleCallParentsService> service;
};

TEST_F(CallParentsVoiceTest, TheAppRegistersItsGateAndThePromptsAsTheOnesEveryPlaceFinds) {
  ASSERT_TRUE(service);
  EXPECT_EQ(IService::GetOrNull<App::IParentalGate>().get(),
            static_cast<App::IParentalGate*>(service.get()));
  EXPECT_EQ(IService::GetOrNull<CallParents::CallParentsService>().get(),
            static_cast<CallParents::CallParentsService*>(service.get()));
  EXPECT_TRUE(IService::GetOrNull<RateUs::RateUsService>());
  EXPECT_TRUE(IService::GetOrNull<Brisola::Analytics::IRateUsAdditionalData>())
      << "play time reaches rate-us";
  EXPECT_TRUE(IService::GetOrNull<TouchPoints::TouchPointsService>());
  EXPECT_TRUE(IService::GetOrNull<CrossPromo::CrossPromoAppsService>());
}

TEST_F(CallParentsVoiceTest, TheVoiceStartsAfterItsWaitRepeatsAndStopsWhenTheGateCloses) {
  service->OverrideSettings(2.0f, 3.0f);
  service->ShowParentalGate({}, {}, {}, CallParentsReference::Settings);
  ASSERT_TRUE(service->Gate());
  EXPECT_TRUE(service->IsScheduled());
  StepSeconds(1.9f);
  EXPECT_EQ(plays, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(plays, 1);
  StepSeconds(3.0f);
  EXPECT_EQ(plays, 2) << "repeated every time to repeat";
  service->CloseParentalGate();
  EXPECT_FALSE(service->IsScheduled());
  StepSeconds(10.0f);
  EXPECT_EQ(plays, 2) << "a closed gate asks no more";
}

TEST_F(CallParentsVoiceTest, AGateOpenedFromNoPlaceHasNoVoiceAndNoRepeatWithoutATime) {
  service->OverrideSettings(1.0f, -1.0f);
  service->ShowParentalGate({}, {}, {}, CallParentsReference::None);
  EXPECT_FALSE(service->IsScheduled());
  StepSeconds(2.0f);
  EXPECT_EQ(plays, 0);
  service->CloseParentalGate();
  service->ShowParentalGate({}, {}, {}, CallParentsReference::RateUs);
  StepSeconds(5.0f);
  EXPECT_EQ(plays, 1) << "no time to repeat: once";
  EXPECT_FALSE(service->IsScheduled());
  service->CloseParentalGate();
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
