#pragma once
// A two-state object (a lamp, a gate): its slot of the current state runs before its first frame,
// on every change and after a restore.

#include "games/safari/world/ObjectController.h"
#include "platform/assets/InspectorEvent.h"

namespace Velmoor::App::Safari {

class SwitchObjectController : public ObjectController {
 public:
  SwitchObjectController() = default;

  void TurnOn();
  void TurnOff();
  bool IsOn() const noexcept { return _isOn; }

  std::shared_ptr<Rarerar::Data::DataBase> GetData() override;
  void ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) override;

  Platform::InspectorEvent<>& OnTurnedOnEvent() noexcept { return _onTurnedOnEvent; }
  Platform::InspectorEvent<>& OnTurnedOffEvent() noexcept { return _onTurnedOffEvent; }

 protected:
  void Start() override;

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  void InvokeCurrent();

  Platform::InspectorEvent<> _onTurnedOnEvent;
  Platform::InspectorEvent<> _onTurnedOffEvent;
  bool _isOn = false;
};

}  // namespace Velmoor::App::Safari
