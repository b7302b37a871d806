#pragma once
// The boat's view as its controller reads it: the editor values of its motion, its particles and
// sounds, the cat that paddles it and where a boat-replacing reward hangs.

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "shell/app/ui/Informers.h"

namespace Platform {
class AnimationCurve;
class Animator;
class AudioSource;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class Transform;
}  // namespace Platform

namespace Velmoor::Lib::Spawning {
class SpawnSystem;
}

namespace Velmoor::Lib::Animation {
struct DelayedEngineEvent;
}

namespace Velmoor::App::Bamboo {

struct PlayerSounds {
  Platform::Ref<Platform::AudioSource> BoatSlowMovingSound;
  Platform::Ref<Platform::AudioSource> BoatAccelerationSound;
  Platform::Ref<Platform::AudioSource> BoatStopSound;
};

class IPlayerInformer : public virtual IMonoInformer {
 public:
  // The view's scene object, which a controller's Destroy destroys.
  virtual Platform::Ref<Platform::GameObject> GameObject() const = 0;
  // Units per second.
  virtual float MaxSpeed() const = 0;
  virtual float BoatBowParticlesMaxSize() const = 0;
  virtual Platform::Ref<Platform::ParticleSystem> BoatBowParticles() const = 0;
  virtual Platform::Ref<Platform::Rigidbody2D> Rigidbody() const = 0;
  virtual Platform::Ref<Lib::Spawning::SpawnSystem> SpawnSystem() const = 0;
  virtual Platform::Ref<Platform::Animator> CatAnimator() const = 0;
  virtual Platform::Ref<Platform::Transform> BoatRoot() const = 0;
  // Paddling force at curve value 1.
  virtual float MaxForce() const = 0;
  // Steady push while moving is requested.
  virtual float ConstantForce() const = 0;
  virtual float Drag() const = 0;
  // Paddling force factor over the paddling animation's progress.
  virtual const Platform::AnimationCurve& ForceCurve() const = 0;
  virtual Platform::Ref<Platform::ParticleSystem> PaddleParticles() const = 0;
  virtual float PaddleParticlesMaxSize() const = 0;
  virtual const Bamboo::PlayerSounds& PlayerSounds() const = 0;
  virtual Lib::Animation::DelayedEngineEvent& OnGameEnd() = 0;
  // The names of the parts the view could not find ("SpawnSystem", "CatAnimator",
  // "Rigidbody"): a world template that lacks one cannot be played.
  virtual std::vector<std::string> MissingParts() const = 0;
};

}  // namespace Velmoor::App::Bamboo
