#pragma once
// One carriage of the train: hooked at AnchorPoint1 onto the carriage in front (or the driver),
// the next one hooks at AnchorPoint2. Its wheels become pictures that turn as it moves; its
// container plays the good or wrong sound of the game camera.

#include "games/safari/world/ObjectController.h"
#include "platform/engine/math/Vector2.h"

namespace Velmoor::App::Safari {

class BaseContainer;
class Cargo;

class CarriageController : public ObjectController {
 public:
  CarriageController() = default;

  void SetAnchorPoints(const Platform::Vector2& front, const Platform::Vector2& back) {
    _anchorPoint1 = front;
    _anchorPoint2 = back;
  }
  const Platform::Vector2& AnchorPoint1() const noexcept { return _anchorPoint1; }
  const Platform::Vector2& AnchorPoint2() const noexcept { return _anchorPoint2; }
  const Platform::Ref<BaseContainer>& Container() const noexcept { return _container; }

 protected:
  void OnCreated() override;
  void OnObjectDestroyed() override;

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  void PlayGood(Platform::Ref<Cargo> cargo, Platform::Ref<BaseContainer> container);
  void PlayWrong(Platform::Ref<Cargo> cargo, Platform::Ref<BaseContainer> container);

  Platform::Vector2 _anchorPoint1;
  Platform::Vector2 _anchorPoint2;
  Platform::Ref<BaseContainer> _container;
};

// Turns a wheel picture about z by the distance its object moved along x.
class WheelXRotator : public Platform::MonoBehaviour {
 public:
  WheelXRotator() = default;
  float Radius() const noexcept { return _radius; }
  void SetRadius(float radius) noexcept { _radius = radius; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);
  float _radius = 0.5f;
  float _lastX = 0.0f;
};

}  // namespace Velmoor::App::Safari
