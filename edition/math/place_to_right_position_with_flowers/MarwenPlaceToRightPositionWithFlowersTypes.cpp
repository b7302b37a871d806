/*
 * Describes the flower activity's types to the reflection module, so that they can be found by
 * their dotted names. The two data types also expose a default constructor and their fields, the
 * state goes through a shared helper, and the controllers are declared with their base alone.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/detail/MathActivityParts.h"
#include "edition/math/place_to_right_position_with_flowers/MarwenPlaceToRightPositionWithFlowers.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenPlaceToRightPositionWithFlowersTypes(Base::Reflection::ModuleBuilder& module) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::PlaceToRightPositionWithFlowers;
  using Velmoor::Marwen::Core::Activities::PlaceToRightPosition::MarwenPlaceToRightPositionActivity;
  using Velmoor::Marwen::Core::Activities::PlaceToRightPosition::
      MarwenPlaceToRightPositionController;
  // Puts the namespace prefix in front, so the names below must be bare class names.
  auto named = [](const char* name) {
    return std::string("Velmoor.Marwen.Core.Activities.PlaceToRightPositionWithFlowers.") + name;
  };
  using Flower = MarwenPlaceToRightPositionWithFlowerFlowerHierarchy;
  // The member pointers are checked by the compiler but the strings beside them are not: after
  // renaming a member, this code still builds with the old string.
  module.Class<Flower>(named("MarwenPlaceToRightPositionWithFlowerFlowerHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &Flower::Animator)
      .Field("SpriteRenderer", &Flower::SpriteRenderer)
      .Field("Sprites", &Flower::Sprites)
      .Field("JumpAudioSource", &Flower::JumpAudioSource);
  using Activity = MarwenPlaceToRightPositionWithFlowersActivity;
  module.Class<Activity>(named("MarwenPlaceToRightPositionWithFlowersActivity"))
      .Base<MarwenPlaceToRightPositionActivity>()
      .DefaultConstructor()
      .Field("Numbers", &Activity::Numbers);
  DeclareMarwenActivityState<MarwenPlaceToRightPositionWithFlowersActivityState>(
      module, named("MarwenPlaceToRightPositionWithFlowersActivityState"));
  // No default constructor is declared for this controller or the flower controller below, since
  // both need arguments: a template here, a place and its hierarchy there.
  module
      .Class<MarwenPlaceToRightPositionWithFlowerController>(
          named("MarwenPlaceToRightPositionWithFlowerController"))
      .Base<MarwenPlaceToRightPositionController>();
  module
      .Class<MarwenPlaceToRightPositionWithFlowerFlowerController>(
          named("MarwenPlaceToRightPositionWithFlowerFlowerController"))
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
