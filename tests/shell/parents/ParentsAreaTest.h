#pragma once
// The parents' area's fixture: the app's account on the loopback server as user "77", with the
// worksheets' service and a connection check that reports the internet as reachable (it probes
// nothing) among the permanent services; its availability changes are raised by the test. A test
// adds services of its own (AddServices), such as a root UI that only makes forms.

#include <memory>
#include <string>
#include <vector>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "platform/assets/Resources.h"
#include "shell/app/ui/root/IUIController.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "shell/parents/PrintoutsService.h"
#include "tests/shell/backend/PermanentServicesTest.h"

namespace Velmoor::App::Parents {

class OnlineConnection final : public Rarerar::Connection::ConnectionCheckService {
 public:
  OnlineConnection() : ConnectionCheckService(std::vector<std::string>{}) {}
  void Initialize() override {}
};

// The root UI as the notification window needs it: forms made from their templates at the top of
// the scene; nothing else is shown.
class FormsOnlyUI final : public Quarn::Service::ServiceBase, public IUIController {
 public:
  Platform::Ref<Platform::Camera> UICamera() const override { return {}; }
  Platform::Ref<Platform::Transform> PanelOf(FormShowParams) const override { return {}; }
  void ApplyShowParams(const Platform::Ref<Platform::Transform>&, FormShowParams) override {}
  void BeginShowModal(std::string, std::optional<std::string>,
                      const std::vector<ConfirmWindowButton>*, const ModalCreated&,
                      std::optional<std::string>, WindowIconType, const MessageParams*) override {}
  std::shared_ptr<ConfirmWindowController> ShowCheckConnection(const ModalCreated&,
                                                               const ModalCreated&) override {
    return nullptr;
  }
  void FadeInAll(Base::Action<> callback, bool) override {
    if (callback) callback();
  }
  void FadeOutAll(Base::Action<> callback, bool) override {
    if (callback) callback();
  }
  Platform::Bounds GetWorldBounds() const override { return {}; }
  Platform::Ref<Platform::CanvasScaler> CanvasScaler() const override { return {}; }
  void EnableBackgroundSound(float) override {}
  void DisableBackgroundSound() override {}

 protected:
  Platform::Ref<Platform::GameObject> InstantiateFormTemplate(
      const Base::Reflection::Type*, const std::string&, const std::optional<std::string>& path,
      FormShowParams) override {
    const auto form = path ? Platform::Resources::Load<Platform::GameObject>(*path)
                           : Platform::Ref<Platform::GameObject>{};
    return form ? Platform::Object::Instantiate(form) : Platform::Ref<Platform::GameObject>{};
  }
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
      m.Class<FormsOnlyUI>("Tests.ParentsArea.FormsOnlyUI")
          .Base<Quarn::Service::ServiceBase>()
          .Interface<IUIController>();
    }
    StartAsUserWith("77", [this](Quarn::Service::ServiceContainerLayer& layer) {
      connection = std::make_shared<OnlineConnection>();
      layer.Add<Rarerar::Connection::ConnectionCheckService>(connection);
      AddServices(layer);
      printouts = layer.Add(std::make_shared<PrintoutsService>());
    });
  }
  void TearDown() override {
    printouts.reset();
    connection.reset();
    PermanentServicesTest::TearDown();
  }

  virtual void AddServices(Quarn::Service::ServiceContainerLayer&) {}

  std::shared_ptr<OnlineConnection> connection;
  std::shared_ptr<PrintoutsService> printouts;
};

}  // namespace Velmoor::App::Parents
