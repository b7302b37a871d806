/*
 * Holds a container's settings and turns trigger messages into events. The controller subscribes
 * to those events, reads the tags, amount, curve and speed when a cargo is tested or placed, and
 * invokes CargoResolve through the view when the flight ends. The view itself makes no decision
 * about a cargo.
 */
#pragma once
// A container's trigger area. Without a curve set it resolves along the first Bezier curve among
// its children; without a sound set it plays the audio source on its own object.

#include <cstdint>
#include <string>
#include <vector>

#include "games/common/cargo/IContainerInformer.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/2d/IPhysicsMessages2D.h"
#include "platform/render/BezierCurve.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Common {

class ContainerInformer : public MonoInformerBase,
                          public virtual IContainerInformer,
                          public Platform::IPhysicsMessages2D {
 public:
  ContainerInformer() = default;

  // Implements the interface's pure virtual by forwarding to the base class's own GameObject; the
  // qualified call keeps it from calling itself.
  Platform::Ref<Platform::GameObject> GameObject() const override {
    return MonoInformerBase::GameObject();
  }
  Platform::InspectorEvent<>& CargoResolve() override { return _cargoResolve; }
  Base::Event<const Platform::Ref<Platform::Collider2D>&>& TriggerEnter() override {
    return _triggerEnter;
  }
  Base::Event<const Platform::Ref<Platform::Collider2D>&>& TriggerExit() override {
    return _triggerExit;
  }
  const std::vector<std::string>& AllowedTags() const override { return _allowedTags; }
  std::int32_t RequiredAmount() const override { return _requiredAmount; }
  // Takes effect at once, because IsFull compares against it on each call: lowering it to 2 with
  // two cargoes counted makes the container full.
  void SetRequiredAmount(std::int32_t amount) override { _requiredAmount = amount; }
  Platform::Ref<Platform::BezierCurve> ResolveCurve() const override { return _resolveCurve; }
  float ResolveSpeed() const override { return _resolveSpeed; }
  Platform::Ease ResolveSpeedEasing() const override { return _resolveSpeedEasing; }
  Platform::Ref<Platform::AudioSource> CargoResolveSound() const override {
    return _cargoResolveSound;
  }
  void AppendTag(const std::string& tag) override;

  void OnTriggerEnter2D(Platform::Ref<Platform::Collider2D> other) override;
  void OnTriggerExit2D(Platform::Ref<Platform::Collider2D> other) override;

 protected:
  void OnCreated() override;

 private:
  friend void RegisterCargoTypes(Base::Reflection::ModuleBuilder& module);

  // A cargo must carry all of these, not just one; an empty list lets a cargo with no tags pass.
  std::vector<std::string> _allowedTags;
  std::int32_t _requiredAmount = 1;
  // Zero or less is logged as an error at placement and gives the flight a duration of 0.
  float _resolveSpeed = 10.0f;
  Platform::Ease _resolveSpeedEasing = Platform::Ease::Linear;
  Platform::Ref<Platform::BezierCurve> _resolveCurve;
  Platform::InspectorEvent<> _cargoResolve;
  Platform::Ref<Platform::AudioSource> _cargoResolveSound;
  // Raised with the collider as received; finding the cargo behind it is left to the controller.
  Base::Event<const Platform::Ref<Platform::Collider2D>&> _triggerEnter;
  Base::Event<const Platform::Ref<Platform::Collider2D>&> _triggerExit;
};

}  // namespace Velmoor::App::Common
