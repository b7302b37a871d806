#pragma once
// StandAloneInputModuleExtended: the standard pointer input module that also reports, after
// each of its updates, a press on an object other than the one it reported last (OnClick with
// the pointer data). Pressing the same object twice in a row reports it once.

#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/StandaloneInputModule.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Safari {

// The module's click slot: listeners added by code, compared as delegates so that removing and
// adding the same member binding keeps exactly one.
class OnClickEngineEvent {
 public:
  using Listener = Base::Delegate<void(Platform::PointerEventData&)>;
  void AddListener(Listener listener);
  void RemoveListener(const Listener& listener);
  void Invoke(Platform::PointerEventData& data) const;
  std::size_t Count() const noexcept { return listeners_.size(); }

 private:
  std::vector<Listener> listeners_;
};

class StandAloneInputModuleExtended final : public Platform::StandaloneInputModule {
 public:
  StandAloneInputModuleExtended() = default;

  void Process() override;
  std::shared_ptr<Platform::PointerEventData> GetLastPointerEventDataPublic(int id) const {
    return GetLastPointerEventData(id);
  }
  OnClickEngineEvent& OnClick() noexcept { return _onClick; }
  Platform::Ref<Platform::GameObject> LastPress() const noexcept { return lastPress; }

 private:
  friend void RegisterKitInterfaceTypes(Base::Reflection::ModuleBuilder& module);
  OnClickEngineEvent _onClick;
  Platform::Ref<Platform::GameObject> lastPress;
};

}  // namespace Velmoor::App::Safari
