#pragma once
// The boat's motion: one-dimensional, towards growing x only. Every physics step integrates
//   v' = clamp(v + Δt × (constant force + paddling force − Drag × v) / mass, 0, MaxSpeed)
// and sets the (kinematic) body's velocity itself; the paddling force follows the cat's paddling
// animation through its range reactors, the constant force is on while the go button is held.
// Free ⇄ blocked: Block (a chunk's block point) holds the boat still and ignores the paddling;
// Resume (level completion, and once at construction) frees it, so the boat drifts from the
// start until the first Block or go-button release.

#include <memory>
#include <vector>

#include "base/Event.h"
#include "games/common/cargo/CargoController.h"
#include "games/river_boat/world/IPlayerController.h"
#include "games/river_boat/world/IPlayerInformer.h"
#include "platform/engine/math/Vector3.h"
#include "shell/app/ui/ControllerBase.h"

namespace Platform {
class Rigidbody2D;
}

namespace Velmoor::App {
struct ControllerFactory;
}

namespace Velmoor::App::Bamboo {

class PlayerController : public ControllerBase<IPlayerInformer>, public virtual IPlayerController {
 public:
  ~PlayerController() override;

  void LoadLevel(const Lib::Spawning::SpawnInfo& info, CargoCreated onCargoCreated) override;
  std::shared_ptr<Common::CargoController> GetControllerFor(
      const Platform::Ref<Common::ICargoInformer>& view) const override;
  void Pause() override;
  void Block() override;
  void Resume() override;
  void Move(bool enabled) override;
  const Cargo& CargoControllers() const override { return _cargoControllers; }
  void OnGameEnd() override;
  const Platform::Ref<IPlayerInformer>& View() const override { return informer_; }

  bool IsBlocked() const noexcept { return _blocked; }

 protected:
  friend struct Velmoor::App::ControllerFactory;
  explicit PlayerController(Platform::Ref<IPlayerInformer> view);

 private:
  void PhysicsStep();
  void OnPaddling(float value);
  // Scale (0, 0, 0) or a system below the water line stops emitting.
  static void SetupParticles(const Platform::Ref<Platform::ParticleSystem>& system,
                             const Platform::Vector3& scale);

  // Carries the cargo still riding on the boat along with it.
  void CarryCargo(float velocity);

  Cargo _cargoControllers;
  // Each cargo's body, by the list's order: dynamic bodies (so that the shore's triggers meet
  // them) do not follow their parent's motion by themselves.
  std::vector<Platform::Ref<Platform::Rigidbody2D>> _cargoBodies;
  bool _blocked = false;
  float _currentForce = 0.0f;
  float _currentConstantForce = 0.0f;
  float _prevValue = 0.0f;
  std::vector<Base::Subscription> _subscriptions;
};

}  // namespace Velmoor::App::Bamboo
