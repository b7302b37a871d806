#pragma once
// The analytics fixture with the push services of the "Permanent" layer: the scheduled actions,
// the push-CRM bookkeeping, the push-request test and the messaging service, made again in each
// run; a recording device-permissions fake at a given system API level.

#include <memory>

#include "platform/device/DevicePermissions.h"
#include "shell/analytics/actions/ScheduledActionsService.h"
#include "shell/analytics/push/FirebaseService.h"
#include "shell/analytics/push/PushRequestABTestService.h"
#include "shell/analytics/push/TelvaneService.h"
#include "tests/shell/analytics/AnalyticsFixture.h"

namespace Brisola::Analytics::Testing {

class PushCrmTest : public AnalyticsTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  void AddServices() override;
  // The own logger and all trackers, started.
  void MakeAll();
  // The SDK's dependency check completes (on a worker thread, as the SDK does) and the main
  // thread takes the answer.
  void MakeReady();
  std::size_t CountQueued(const std::string& name) const;

  std::shared_ptr<Velmoor::Rarerar::ScheduledActions::ScheduledActionsService> actions;
  std::shared_ptr<RareRar::Code::Notification::TelvaneService> telvane;
  std::shared_ptr<RareRar::Code::Notification::PushRequestABTestService> pushTest;
  std::shared_ptr<Velmoor::Rarerar::Firebase::FirebaseService> firebase;
  std::shared_ptr<Platform::Device::RecordingDevicePermissions> permissions;

 private:
  std::shared_ptr<Platform::Device::IDevicePermissions> previousPermissions_;
};

}  // namespace Brisola::Analytics::Testing
