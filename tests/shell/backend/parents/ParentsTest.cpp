/*
 * Brings up the app shell with recording services and supplies the helpers that move a test along.
 * SetUp fills the permanent layer first and loads the entry last, so the entry starts with these
 * services in place; the account alone is made during loading, through a factory. SolveGate and
 * StepUntil then step frames on the running shell.
 */
#include "tests/shell/backend/parents/ParentsTest.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "framework/core/services/ServiceContainer.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/backend/gate/ParentalGateViewController.h"

namespace Velmoor::Rarerar::Testing {

void ParentsTest::SetUp() {
  ShellAppTest::SetUp();
  // Made by the entry, once the storage its settings need is there.
  App::PermanentServicesCreator::AccountFactory = [this] {
    account = std::make_shared<ParentsAccount>();
    AddServicesWithStorage();
    return account;
  };
  auto layer = Quarn::Service::ServiceContainer::PermanentServices();
  callParents = std::make_shared<RecordingCallParents>(journal);
  layer->Add<CallParents::CallParentsService>(callParents);
  analytics = std::make_shared<RecordingParentsAnalytics>(journal);
  // The extra type registers the same object for the login events as well.
  layer->Add<CallParents::IGateAnalytics>(analytics,
                                          Base::Reflection::TypeOf<Account::ILoginAnalytics>());
  promptsAnalytics = std::make_shared<RecordingPromptsAnalytics>(journal);
  layer->Add<RateUs::IRateUsAnalytics>(
      promptsAnalytics, Base::Reflection::TypeOf<TouchPoints::ITouchPointsAnalytics>());
  crossPromoAnalytics = std::make_shared<RecordingCrossPromoAnalytics>(journal);
  layer->Add<CrossPromo::ICrossPromoAnalytics>(crossPromoAnalytics);
  rateUs = layer->Add(std::make_shared<RateUs::RateUsService>());
  touchPoints = std::make_shared<MenuTouchPointsService>();
  layer->Add<TouchPoints::TouchPointsService>(touchPoints);
  crossPromo = layer->Add(std::make_shared<CrossPromo::CrossPromoAppsService>());
  AddServices();
  LoadEntry();
}

void ParentsTest::SolveGate() {
  auto gate = callParents->Gate();
  ASSERT_TRUE(gate);
  const auto& variants = gate->Variants();
  const auto answer = std::find(variants.begin(), variants.end(), gate->Answer());
  ASSERT_NE(answer, variants.end());
  gate->CommandCheckAnswer(static_cast<int>(answer - variants.begin()));
  StepSeconds(0.6f);
}

bool ParentsTest::StepUntil(const std::function<bool()>& done) {
  for (int frame = 0; frame < 3000; ++frame) {
    if (done()) return true;
    Step();
    // The server answers on its own threads, so real time has to pass too: 3000 frames sleep for
    // at least 6 s.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

void ParentsTest::TearDown() {
  // The factory is static and captures this fixture, so it must not outlive the test.
  App::PermanentServicesCreator::AccountFactory = nullptr;
  ShellAppTest::TearDown();
}

}  // namespace Velmoor::Rarerar::Testing
