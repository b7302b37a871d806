/*
 * Holds the boat's tuning numbers and scene references and hands them out through IPlayerInformer.
 * OnCreated and Start both go through TakeParts, which fills the spawn system, cat animator and
 * rigid body only while they are unset; Start then logs each name that MissingParts still returns.
 * The force curve is stored as plain keys and built from them when ForceCurve is called, again
 * only after the keys have changed.
 */
#pragma once
// The boat's view. At start it takes its spawn system and rigid body from its own object and,
// unless one is set, the first animator among its children as the cat; a missing one is a logged
// missing-component error ("SpawnSystem", "CatAnimator", "Rigidbody").

#include "framework/engine/animation/AnimationParameterRandomizer.h"
#include "framework/engine/scene/SpawnSystem.h"
#include "games/river_boat/world/IPlayerInformer.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Bamboo {

class PlayerInformer : public MonoInformerBase, public virtual IPlayerInformer {
 public:
  PlayerInformer() = default;

  Platform::Ref<Platform::GameObject> GameObject() const override {
    // The base must be named here: a plain GameObject() would find this override again and recurse
    // without end.
    return MonoInformerBase::GameObject();
  }
  float MaxSpeed() const override { return _maxSpeed; }
  float BoatBowParticlesMaxSize() const override { return _boatBowParticlesMaxSize; }
  Platform::Ref<Platform::ParticleSystem> BoatBowParticles() const override {
    return _boatBowParticles;
  }
  Platform::Ref<Platform::Rigidbody2D> Rigidbody() const override { return _rigidbody; }
  Platform::Ref<Lib::Spawning::SpawnSystem> SpawnSystem() const override { return _spawnSystem; }
  Platform::Ref<Platform::Animator> CatAnimator() const override { return _catAnimator; }
  Platform::Ref<Platform::Transform> BoatRoot() const override { return _boatRoot; }
  float MaxForce() const override { return _maxForce; }
  float ConstantForce() const override { return _constantForce; }
  float Drag() const override { return _drag; }
  // Compares the keys with the copy kept from the last build and rebuilds only on a difference. A
  // key (0.5, 2) becomes time 0.5 and value 2 with both tangents 0. The reference is to the
  // member, so a later call can change the curve behind it.
  const Platform::AnimationCurve& ForceCurve() const override;
  Platform::Ref<Platform::ParticleSystem> PaddleParticles() const override {
    return _paddleParticles;
  }
  float PaddleParticlesMaxSize() const override { return _paddleParticlesMaxSize; }
  const Bamboo::PlayerSounds& PlayerSounds() const override { return _playerSounds; }
  Lib::Animation::DelayedEngineEvent& OnGameEnd() override { return _onGameEnd; }
  // Checks in a fixed order and returns an empty list when nothing is missing; the boat root and
  // the particle systems are not checked.
  std::vector<std::string> MissingParts() const override;

 protected:
  void OnCreated() override;
  void Start() override;

 private:
  friend void RegisterPlayerTypes(Base::Reflection::ModuleBuilder& module);
  void TakeParts();

  Platform::Ref<Lib::Spawning::SpawnSystem> _spawnSystem;
  Platform::Ref<Platform::Rigidbody2D> _rigidbody;
  Platform::Ref<Platform::ParticleSystem> _paddleParticles;
  float _paddleParticlesMaxSize = 2.0f;
  float _boatBowParticlesMaxSize = 0.0f;
  Platform::Ref<Platform::ParticleSystem> _boatBowParticles;
  float _maxSpeed = 10.0f;
  float _maxForce = 3.0f;
  float _constantForce = 0.5f;
  float _drag = 0.5f;
  // The curve's keys as (time, value), smooth between them: documents hold the keys.
  std::vector<Platform::Vector2> _forceCurveKeys;
  // The keys _forceCurve was last built from. It starts empty like _forceCurveKeys, so with no
  // keys the default curve is returned unbuilt. Mutable, as is the curve, because the const
  // ForceCurve refreshes them.
  mutable std::vector<Platform::Vector2> _builtKeys;
  mutable Platform::AnimationCurve _forceCurve;
  Platform::Ref<Platform::Animator> _catAnimator;
  Platform::Ref<Platform::Transform> _boatRoot;
  Lib::Animation::DelayedEngineEvent _onGameEnd;
  Bamboo::PlayerSounds _playerSounds;
};

}  // namespace Velmoor::App::Bamboo
