#pragma once
// A tagged cargo piece. Its rigid body and draggable are the first ones among its children
// (inactive included), found when it is created; a missing one is a logged error, and the cargo
// then cannot be dragged or accepted.

#include <string>
#include <vector>

#include "framework/engine/scene/BaseDraggableObject.h"
#include "games/common/cargo/ICargoInformer.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Common {

class CargoInformer : public MonoInformerBase, public virtual ICargoInformer {
 public:
  CargoInformer() = default;

  Platform::Ref<Platform::GameObject> GameObject() const override {
    return MonoInformerBase::GameObject();
  }
  Platform::Ease ReturnEasing() const override { return _returnEasing; }
  void SetReturnEasing(Platform::Ease easing) override { _returnEasing = easing; }
  float ReturnSpeed() const override { return _returnSpeed; }
  void SetReturnSpeed(float speed) override { _returnSpeed = speed; }
  const std::vector<std::string>& Tags() const override { return _tags; }
  Platform::Ref<Lib::Util::DraggableObject> DraggableObject() const override { return _draggable; }
  void AppendTag(const std::string& tag) override;

  Platform::Ref<Platform::Rigidbody2D> Rigidbody() const { return _rigidbody; }

 protected:
  void OnCreated() override;

 private:
  friend void RegisterCargoTypes(Base::Reflection::ModuleBuilder& module);

  std::vector<std::string> _tags;
  float _returnSpeed = 10.0f;
  Platform::Ease _returnEasing = Platform::Ease::OutQuad;
  Platform::Ref<Platform::Rigidbody2D> _rigidbody;
  Platform::Ref<Lib::Util::DraggableObject> _draggable;
};

}  // namespace Velmoor::App::Common
