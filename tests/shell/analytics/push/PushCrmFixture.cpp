/*
 * Surrounds each push test with fake account and permission objects, registers the push services
 * in the permanent container and brings the messaging service to readiness. The service pointers
 * are filled by AddServices, so they are empty until MakeAll has run and point to new objects
 * after a restart. MakeReady therefore has to follow MakeAll, and has to be repeated after each
 * restart.
 */
#include "tests/shell/analytics/push/PushCrmFixture.h"

#include <thread>

#include "framework/core/services/ServiceContainer.h"
#include "platform/device/DeviceBuild.h"

namespace Brisola::Analytics::Testing {

using Quarn::Service::ServiceContainer;

void PushCrmTest::SetUp() {
  AnalyticsTest::SetUp();
  account = std::make_shared<FakeAccount>();
  permissions = std::make_shared<Platform::Device::RecordingDevicePermissions>();
  // The permissions object is shared by the whole process, so the former one is kept and put back
  // in TearDown.
  previousPermissions_ = Platform::Device::SetPermissions(permissions);
  Platform::Device::DeviceBuild::SetApiLevel(30);
}

void PushCrmTest::TearDown() {
  // The base is torn down while the fake permissions and API level are still in force.
  AnalyticsTest::TearDown();
  Platform::Device::DeviceBuild::ResetApiLevel();
  Platform::Device::SetPermissions(previousPermissions_);
}

void PushCrmTest::AddServices() {
  auto layer = ServiceContainer::PermanentServices();
  using namespace RareRar::Code::Notification;
  actions = layer->Add<Velmoor::Rarerar::ScheduledActions::ScheduledActionsService>(
      std::make_shared<Velmoor::Rarerar::ScheduledActions::ScheduledActionsService>());
  telvane = layer->Add<TelvaneService>(std::make_shared<TelvaneService>());
  pushTest = layer->Add<PushRequestABTestService>(std::make_shared<PushRequestABTestService>());
  firebase = layer->Add<Velmoor::Rarerar::Firebase::FirebaseService>(
      std::make_shared<Velmoor::Rarerar::Firebase::FirebaseService>());
}

void PushCrmTest::MakeAll() { MakeServices({OwnLogger()}, AllTrackers()); }

void PushCrmTest::MakeReady() {
  std::thread worker(
      [this] { mobile->CompleteDependencyCheck(Platform::Sdk::DependencyStatus::Available); });
  worker.join();
  ASSERT_TRUE(StepUntil([this] { return firebase->IsReady(); }));
}

std::size_t PushCrmTest::CountQueued(const std::string& name) const {
  std::size_t count = 0;
  // The comparison adds 0 or 1, so whole names are counted, not parts of them.
  for (const auto& queued : QueuedNames()) count += queued == name;
  return count;
}

}  // namespace Brisola::Analytics::Testing
