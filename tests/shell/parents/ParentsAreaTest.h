#pragma once
// The parents' area's fixture: the app's account on the loopback server as user "77", with the
// worksheets' service and a connection check that reports the internet as reachable (it probes
// nothing) among the permanent services; its availability changes are raised by the test.

#include <memory>
#include <string>
#include <vector>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "shell/parents/PrintoutsService.h"
#include "tests/shell/backend/PermanentServicesTest.h"

namespace Velmoor::App::Parents {

class OnlineConnection final : public Rarerar::Connection::ConnectionCheckService {
 public:
  OnlineConnection() : ConnectionCheckService(std::vector<std::string>{}) {}
  void Initialize() override {}
};

class ParentsAreaTest : public Rarerar::Testing::PermanentServicesTest {
 protected:
  void SetUp() override {
    PermanentServicesTest::SetUp();
    auto& registry = Base::Reflection::Registry::Global();
    if (registry.FindModule("Tests.ParentsArea") == nullptr) {
      Base::Reflection::ModuleBuilder m =
          registry.AddModule({.fullName = "Tests.ParentsArea", .references = {"App_Assembly"}});
      m.Class<OnlineConnection>("Tests.ParentsArea.OnlineConnection")
          .Base<Rarerar::Connection::ConnectionCheckService>();
    }
    StartAsUserWith("77", [this](Quarn::Service::ServiceContainerLayer& layer) {
      connection = std::make_shared<OnlineConnection>();
      layer.Add<Rarerar::Connection::ConnectionCheckService>(connection);
      printouts = layer.Add(std::make_shared<PrintoutsService>());
    });
  }
  void TearDown() override {
    printouts.reset();
    connection.reset();
    PermanentServicesTest::TearDown();
  }

  std::shared_ptr<OnlineConnection> connection;
  std::shared_ptr<PrintoutsService> printouts;
};

}  // namespace Velmoor::App::Parents
