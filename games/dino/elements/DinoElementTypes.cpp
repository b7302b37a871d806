/*
 * Describes the interactive elements to the reflection module: registered names, base types and
 * the fields filled in by the scene. RegisterDinoElementTypes goes from general to particular,
 * with the state enum and the interface first, then the shared base, then the elements that name
 * it as their base. A field left out here is unknown to reflection, so a new scene field needs an
 * entry as well as its declaration.
 */
#include <string>
#include <string_view>

#include "base/reflection/Builder.h"
#include "framework/engine/sound/Sound.h"
#include "games/dino/detail/DinoTypeParts.h"
#include "games/dino/elements/DinoBall.h"
#include "games/dino/elements/DinoCookingPlace.h"
#include "games/dino/elements/DinoInteractiveElementBehaviour.h"
#include "games/dino/elements/DinoMusicPlace.h"
#include "games/dino/elements/DinoPlantController.h"
#include "games/dino/elements/DinoTransformXAxisFollower.h"
#include "games/dino/elements/IDinoInteractiveElement.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/text/TextMesh.h"

namespace Velmoor::App::Dino::detail {

namespace {

// Registered names use dots, unlike the C++ scope: "DinoBall" becomes "Velmoor.App.Dino.DinoBall".
std::string ElementName(std::string_view type) { return "Velmoor.App.Dino." + std::string(type); }

}  // namespace

void RegisterDinoElementTypes(Base::Reflection::ModuleBuilder& m) {
  using State = InteractiveElementActivationState;
  // The value names are separate strings, so renaming an enumerator in C++ leaves the registered
  // name as it was.
  m.Enum<State>(ElementName("InteractiveElementActivationState"))
      .Value(State::Deactivated, "Deactivated")
      .Value(State::InBox, "InBox")
      .Value(State::Activated, "Activated");
  m.Interface<IDinoInteractiveElement>(ElementName("IDinoInteractiveElement"));

  using Element = DinoInteractiveElementBehaviour;
  // Registered as abstract and without a constructor, since its own versions of methods such as
  // Interact and IsFree throw. The three fields listed here belong to the shared base, so the
  // elements below do not repeat them.
  m.Class<Element>(ElementName("DinoInteractiveElementBehaviour"))
      .Base<Platform::MonoBehaviour>()
      .Interface<IDinoInteractiveElement>()
      .Abstract()
      .Field("_text", &Element::_text)
      .Field("Box", &Element::Box)
      .Field("Body", &Element::Body);

  // Plays left, seats and resting place are absent on purpose of their use: they are running
  // state, set by Init and by taps.
  m.Class<DinoBall>(ElementName("DinoBall"))
      .Base<Element>()
      .DefaultConstructor()
      .Field("_maxPlayers", &DinoBall::_maxPlayers)
      .Field("_ballRigidbody", &DinoBall::_ballRigidbody)
      .Field("_ballCollider", &DinoBall::_ballCollider)
      .Field("_ballSource", &DinoBall::_ballSource)
      .Field("_clickPS", &DinoBall::_clickPS)
      .Field("_ballActivatedAnimator", &DinoBall::_ballActivatedAnimator);

  m.Class<DinoMusicPlace>(ElementName("DinoMusicPlace"))
      .Base<Element>()
      .DefaultConstructor()
      .Field("_activeZones", &DinoMusicPlace::_activeZones)
      .Field("_danceAnimator", &DinoMusicPlace::_danceAnimator)
      .Field("_harpSound", &DinoMusicPlace::_harpSound)
      .Method("PlayHarpSound", &DinoMusicPlace::PlayHarpSound);

  using Plant = DinoPlantController;
  // The string "_planCollider" matches the member's spelling; the two have to be looked at
  // together when either is changed.
  m.Class<Plant>(ElementName("DinoPlantController"))
      .Base<Element>()
      .DefaultConstructor()
      .Field("_plantAnimator", &Plant::_plantAnimator)
      .Field("_activeZones", &Plant::_activeZones)
      .Field("_planCollider", &Plant::_planCollider)
      .Field("_plantCapsuleCollider", &Plant::_plantCapsuleCollider)
      .Field("_plantNavMeshObstacle", &Plant::_plantNavMeshObstacle)
      .Field("_plantAudioSource", &Plant::_plantAudioSource);

  using Cooking = DinoCookingPlace;
  // The portion count is not listed, in keeping with a place that starts without food.
  m.Class<Cooking>(ElementName("DinoCookingPlace"))
      .Base<Element>()
      .DefaultConstructor()
      .Field("_activeZones", &Cooking::_activeZones)
      .Field("_fireSound", &Cooking::_fireSound)
      .Field("_goEatButton", &Cooking::_goEatButton);

  using Follower = DinoTransformXAxisFollower;
  // Derives directly from MonoBehaviour, so it has no box, body or activation state.
  m.Class<Follower>(ElementName("DinoTransformXAxisFollower"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_targetTransform", &Follower::_targetTransform);
}

}  // namespace Velmoor::App::Dino::detail
