/*
 * Moves the boat and its cargo by setting their velocities in each fixed update. OnPaddling writes
 * the paddling force and Move the constant one; PhysicsStep reads both, unless _blocked makes it
 * hold everything still. LoadLevel fills _cargoControllers and _cargoBodies side by side, and
 * CarryCargo relies on equal indexes meaning the same cargo.
 */
#include "games/river_boat/world/PlayerController.h"

#include <algorithm>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/animation/AnimationParameterRandomizer.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/scene/SpawnSystem.h"
#include "games/common/cargo/ICargoInformer.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"

namespace Velmoor::App::Bamboo {

namespace {

constexpr float kAccelerationSoundAt = 0.6f;
constexpr float kPaddleParticlesMinSize = 0.3f;
// Scales this short, or systems this low (below the water line), emit nothing.
constexpr float kMinParticleScale = 0.1f;
constexpr float kWaterLineY = 1.32f;

Platform::Vector3 UniformScale(float value) { return {value, value, value}; }

}  // namespace

PlayerController::PlayerController(Platform::Ref<IPlayerInformer> view)
    : ControllerBase<IPlayerInformer>(std::move(view)) {
  if (!informer_) return;
  if (const auto cat = informer_->CatAnimator()) {
    // The cat's animator may have several such reactors; all feed the same OnPaddling, and the
    // latest value sets the force.
    for (const auto& reactor :
         cat->GetBehaviours<Lib::Animation::AnimatorStateRangeReactorBehaviour>()) {
      _subscriptions.push_back(reactor->InReactionRange().Subscribe(
          [this](float value, const Platform::AnimatorStateInfo&) { OnPaddling(value); }));
    }
  }
  // The controller sets the velocity itself.
  if (const auto body = informer_->Rigidbody()) body->SetIsKinematic(true);
  _subscriptions.push_back(informer_->SubscribeFixedUpdate([this] { PhysicsStep(); }));
  _currentConstantForce = informer_->ConstantForce();
  Resume();
}

PlayerController::~PlayerController() {
  // The callbacks capture this, so a fixed update after destruction would otherwise reach a dead
  // controller.
  for (auto& subscription : _subscriptions) subscription.Dispose();
}

void PlayerController::PhysicsStep() {
  if (!informer_) return;
  const auto body = informer_->Rigidbody();
  if (!body) return;
  if (_blocked) {
    body->SetVelocity({0.0f, 0.0f});
    CarryCargo(0.0f);
    SetupParticles(informer_->BoatBowParticles(), UniformScale(0.0f));
    SetupParticles(informer_->PaddleParticles(), UniformScale(0.0f));
    return;
  }
  const float maxSpeed = informer_->MaxSpeed();
  const float v = body->Velocity().x;
  const float mass = body->Mass();
  // A body without mass keeps its speed, which avoids a division by zero.
  float next = v;
  if (mass > 0.0f) {
    // With v = 1, a step of 0.02 s, forces 3 + 2, drag 1 and mass 2, the new speed is 1 + 0.02 ×
    // (5 - 1) / 2 = 1.04. Under steady forces the speed tends to force / drag, here 5, unless
    // MaxSpeed is lower.
    next = v + Platform::Time::FixedDeltaTime() *
                   (_currentConstantForce + _currentForce - informer_->Drag() * v) / mass;
  }
  next = std::min(std::max(next, 0.0f), maxSpeed);
  const float s = maxSpeed > 0.0f ? std::clamp(next / maxSpeed, 0.0f, 1.0f) : 0.0f;
  SetupParticles(informer_->BoatBowParticles(),
                 UniformScale(s * informer_->BoatBowParticlesMaxSize()));
  // Runs from 0.3 at rest to the maximum at full speed: with a maximum of 1.3, half speed gives
  // 0.8. At rest the bow's scale is 0 and stops its particles, while 0.3 stays above the cutoff.
  SetupParticles(informer_->PaddleParticles(),
                 UniformScale(kPaddleParticlesMinSize +
                              s * (informer_->PaddleParticlesMaxSize() - kPaddleParticlesMinSize)));
  body->SetVelocity({next, 0.0f});
  CarryCargo(next);
  if (const auto slow = informer_->PlayerSounds().BoatSlowMovingSound) {
    // Full volume comes at half of the top speed: with MaxSpeed 4, speed 1 gives 0.5 and speed 2
    // or more gives 1.
    slow->SetVolume(maxSpeed > 0.0f ? std::clamp(2.0f * next / maxSpeed, 0.0f, 1.0f) : 0.0f);
  }
}

void PlayerController::CarryCargo(float velocity) {
  for (std::size_t i = 0; i < _cargoControllers.size() && i < _cargoBodies.size(); ++i) {
    const auto& body = _cargoBodies[i];
    // A cargo is moved only while it has a dynamic body and CanEnter holds; the others keep the
    // velocity they have.
    if (!body || body->IsKinematic() || !_cargoControllers[i]->CanEnter()) continue;
    body->SetVelocity({velocity, 0.0f});
  }
}

void PlayerController::SetupParticles(const Platform::Ref<Platform::ParticleSystem>& system,
                                      const Platform::Vector3& scale) {
  if (!system) return;
  // The length of the whole vector is compared, so a uniform scale stops emitting at about 0.058
  // per axis, not at 0.1.
  if (scale.Magnitude() <= kMinParticleScale || system->Transform()->Position().y <= kWaterLineY) {
    system->Stop(true, Platform::ParticleSystemStopBehavior::StopEmitting);
    return;
  }
  system->Transform()->SetLocalScale(scale);
  // This runs in every physics step, so a system that is already playing is left alone.
  if (!system->IsPlaying()) system->Play(true);
}

void PlayerController::OnPaddling(float value) {
  if (_blocked || !informer_) return;
  // Plays once per upward crossing: 0.5 to 0.65 plays, 0.65 to 0.8 does not. The value must fall
  // to 0.6 or lower before the sound can play again.
  if (value > kAccelerationSoundAt && _prevValue <= kAccelerationSoundAt) {
    if (const auto sound = informer_->PlayerSounds().BoatAccelerationSound) sound->Play();
  }
  _currentForce = informer_->ForceCurve().Evaluate(value) * informer_->MaxForce();
  _prevValue = value;
}

void PlayerController::Move(bool enabled) {
  if (!informer_) return;
  const auto cat = informer_->CatAnimator();
  if (!cat) return;
  cat->SetBool("RequestSwim", enabled);
  _currentConstantForce = enabled ? informer_->ConstantForce() : 0.0f;
}

void PlayerController::Pause() {
  if (!informer_) return;
  if (const auto cat = informer_->CatAnimator()) cat->SetTrigger("RequestStop");
}

// Only sets state; the velocity becomes zero at the next physics step. The paddling force is
// cleared here and the constant one through Move(false), so Resume alone does not bring them back.
void PlayerController::Block() {
  _blocked = true;
  _currentForce = 0.0f;
  if (informer_) {
    const PlayerSounds& sounds = informer_->PlayerSounds();
    if (sounds.BoatStopSound) sounds.BoatStopSound->Play();
    if (sounds.BoatAccelerationSound) sounds.BoatAccelerationSound->Stop();
  }
  Move(false);
}

void PlayerController::Resume() {
  _blocked = false;
  if (!informer_) return;
  if (const auto slow = informer_->PlayerSounds().BoatSlowMovingSound) {
    slow->Play();
    // Starts silent; PhysicsStep raises the volume with the speed.
    slow->SetVolume(0.0f);
  }
}

void PlayerController::LoadLevel(const Lib::Spawning::SpawnInfo& info,
                                 CargoCreated onCargoCreated) {
  // Cleared before the first possible return, so no path leaves controllers of the previous level
  // behind.
  _cargoControllers.clear();
  _cargoBodies.clear();
  if (!informer_) return;
  const auto spawnSystem = informer_->SpawnSystem();
  if (!spawnSystem) return;
  // Nothing to place (the finale's record) or an empty template: the boat carries nothing.
  if (info.Prefabs.empty() || info.ContainsNullPrefabs()) {
    spawnSystem->ClearContainer();
    return;
  }
  // The cargo of the new objects only: the old children are destroyed at the end of the frame and
  // are still found under the container until then.
  Lib::Spawning::SpawnSystem::Placed placed;
  try {
    placed = spawnSystem->Load(&info, true);
  } catch (const Base::Exception& error) {
    // A level record without a layout: the boat carries nothing.
    Quarn::LogUtil::LogError("[PlayerController] The level's cargo cannot be loaded: " +
                             std::string(error.Message()));
    spawnSystem->ClearContainer();
    return;
  }
  for (const auto& object : placed) {
    if (!object) continue;
    for (const auto& cargo : object->GetComponentsInChildren<Common::ICargoInformer>()) {
      _cargoControllers.push_back(std::make_shared<Common::CargoController>(cargo));
      // Added even when no body is found, since a skipped entry would shift the later bodies to
      // the wrong cargo.
      _cargoBodies.push_back(
          cargo->SceneObject()->GetComponentInChildren<Platform::Rigidbody2D>(true));
    }
  }
  // Runs after both lists are complete, so the callback can already find any cargo of the level
  // through GetControllerFor. It must not call LoadLevel, which would clear the list under this
  // loop.
  if (onCargoCreated)
    for (const auto& cargo : _cargoControllers) onCargoCreated(cargo);
}

std::shared_ptr<Common::CargoController> PlayerController::GetControllerFor(
    const Platform::Ref<Common::ICargoInformer>& view) const {
  // Matches by the view itself, so a view from a level loaded earlier finds nothing.
  for (const auto& cargo : _cargoControllers)
    if (cargo->Informer() == view) return cargo;
  return nullptr;
}

void PlayerController::OnGameEnd() {
  if (informer_) informer_->OnGameEnd().Invoke();
}

}  // namespace Velmoor::App::Bamboo
