#pragma once
// An object that is triggered once (a candy bush, a present): OnTriggered runs when it is
// triggered, again before its first frame when it starts triggered, and after a restored trigger.

#include "games/safari/world/ObjectController.h"
#include "platform/assets/InspectorEvent.h"

namespace Velmoor::App::Safari {

class TriggeredObjectController : public ObjectController {
 public:
  TriggeredObjectController() = default;

  virtual void Trigger();
  void TriggerOnce();
  bool IsTriggered() const noexcept { return _isTriggered; }

  std::shared_ptr<Rarerar::Data::DataBase> GetData() override;
  void ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) override;

  Platform::InspectorEvent<>& OnTriggered() noexcept { return _onTriggered; }
  Platform::InspectorEvent<>& OnTriggeredOnce() noexcept { return _onTriggeredOnce; }
  Platform::InspectorEvent<>& OnTriggeredLoaded() noexcept { return _onTriggeredLoaded; }

 protected:
  void Start() override;
  void FillTriggeredData(TriggeredObjectData& data);
  void ApplyTriggeredData(const SafariObjectData& data);
  bool _isTriggered = false;

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  Platform::InspectorEvent<> _onTriggered;
  Platform::InspectorEvent<> _onTriggeredOnce;
  Platform::InspectorEvent<> _onTriggeredLoaded;
};

}  // namespace Velmoor::App::Safari
