#pragma once
// The app account's fixture with services of the test's own among the permanent ones (where the
// app keeps them, found by type): they join the "Permanent" layer before it is initialised, and
// the test starts as a signed-in user with tokens and the backend client's queues running.

#include <functional>
#include <memory>
#include <string>

#include "framework/core/services/ServiceContainer.h"
#include "framework/core/services/ServiceContainerLayer.h"
#include "tests/shell/backend/AppBackendTest.h"

namespace Velmoor::Rarerar::Testing {

class PermanentServicesTest : public AppBackendTest {
 protected:
  using AddServices = std::function<void(Quarn::Service::ServiceContainerLayer& layer)>;

  void StartAsUserWith(const std::string& userId, const AddServices& addServices) {
    Configure(false, false, [addServices] {
      if (addServices) addServices(*Quarn::Service::ServiceContainer::PermanentServices());
      return std::make_shared<App::FunvaleAccount>();
    });
    auto user = std::make_shared<App::UserServerData>();
    user->UserId = userId;
    account->UserServerData().SetValue(user);
    GiveTokens();
    remote->ProcessCommandQueueV3Async();
    remote->ProcessDelayedCommandsAsync();
  }
};

}  // namespace Velmoor::Rarerar::Testing
