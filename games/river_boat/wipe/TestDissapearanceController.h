#pragma once
// Runs the wipe once, from its source to its destination object, when it starts, with the wipe
// settings of the running river boat game's configuration (its own copy is not read).

#include <memory>

#include "games/river_boat/wipe/DissaperanceInitArgs.h"
#include "platform/engine/MonoBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Bamboo {

class DissapearanceController;

namespace detail {
void RegisterBambooWipeTypes(Base::Reflection::ModuleBuilder& module);
}

class TestDissapearanceController : public Platform::MonoBehaviour {
 public:
  TestDissapearanceController();
  ~TestDissapearanceController() override;

  const std::unique_ptr<DissapearanceController>& Controller() const noexcept {
    return _controller;
  }

 protected:
  void Start() override;

 private:
  friend void detail::RegisterBambooWipeTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Ref<Platform::GameObject> _sourceGameObject;
  Platform::Ref<Platform::GameObject> _destinationGameObject;
  // Not read: the running game's configuration gives the settings.
  DissaperanceInitArgs _initArgs;
  std::unique_ptr<DissapearanceController> _controller;
};

}  // namespace Velmoor::App::Bamboo
