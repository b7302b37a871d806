/*
 * Describes the dinosaur controller to the reflection module: its type name, base class, default
 * constructor and the fields reachable by name.
 */
#include "base/reflection/Builder.h"
#include "games/dino/detail/DinoTypeParts.h"
#include "games/dino/pets/DinoController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/3d/Rigidbody.h"

namespace Velmoor::App::Dino::detail {

// One function, the dinosaur's friend, so that it reaches its serialized fields.
void RegisterDinoPetTypes(Base::Reflection::ModuleBuilder& module) {
  // The strings are names of their own, not derived from the members: renaming a member in C++
  // leaves its string as it was, and changing a string changes the name under which the field is
  // found. Passing flags of a move, such as _isLastMoveInterrupted, are not registered.
  module.Class<DinoController>("Velmoor.App.Dino.DinoController")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_currentGrowthTargetIndex", &DinoController::_currentGrowthTargetIndex)
      .Field("_timeTillLastGrowthTargetCompleted",
             &DinoController::_timeTillLastGrowthTargetCompleted)
      .Field("_bodyIndex", &DinoController::_bodyIndex)
      .Field("_navMeshAgent", &DinoController::_navMeshAgent)
      .Field("_dinoRigidbody", &DinoController::_dinoRigidbody)
      .Field("_bodyRoot", &DinoController::_bodyRoot)
      .Field("_dinoAudioSource", &DinoController::_dinoAudioSource)
      .Field("_iconInformer", &DinoController::_iconInformer);
}

}  // namespace Velmoor::App::Dino::detail
