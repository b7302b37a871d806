#pragma once
// ContainerGroup: invokes ContainerGroupFull when one of its containers reports full and all of
// them are full.

#include <vector>

#include "games/safari/detail/SafariTypeParts.h"
#include "games/safari/kit/BetterBehaviour.h"
#include "platform/assets/InspectorEvent.h"

namespace Velmoor::App::Safari {

class BaseContainer;

class ContainerGroup : public BetterBehaviour {
 public:
  ContainerGroup() = default;

  const std::vector<Platform::Ref<BaseContainer>>& Containers() const noexcept {
    return containers;
  }
  Platform::InspectorEvent<>& ContainerGroupFull() noexcept { return _containerGroupFull; }

 protected:
  void Awake() override;

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  void OnOneFull();

  Platform::InspectorEvent<> _containerGroupFull;
  std::vector<Platform::Ref<BaseContainer>> containers;
  bool addChildContainers = false;
};

}  // namespace Velmoor::App::Safari
