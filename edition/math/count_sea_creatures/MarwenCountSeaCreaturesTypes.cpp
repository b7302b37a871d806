/*
 * Registers the types of one counting activity with the module's reflection builder, so that they
 * can be looked up by a dotted name. The description and the three scene components are declared
 * with a base, a default constructor and their fields, each field pairing a string with a member
 * pointer. The state goes through a shared helper template, and the controllers are declared with
 * a name and a base alone. One call to the function does all of it, and the builder passed in is
 * the sole place the result goes.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/count_sea_creatures/MarwenCountSeaCreatures.h"
#include "edition/math/detail/MathActivityParts.h"
#include "platform/animation/Animator.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenCountSeaCreaturesTypes(Base::Reflection::ModuleBuilder& module) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::CountSeaCreatures;
  // Returns an owning string, so the prefix and the short name are joined once per type:
  // "MarwenCountSeaCreaturesState" becomes
  // "Velmoor.Marwen.Core.Activities.CountSeaCreatures.MarwenCountSeaCreaturesState".
  auto named = [](const char* name) {
    return std::string("Velmoor.Marwen.Core.Activities.CountSeaCreatures.") + name;
  };
  // The compiler checks the member pointers but not the strings beside them. Renaming a member
  // therefore forces an edit of the pointer, while a string left behind still compiles and keeps
  // the old reflected name.
  module.Class<MarwenCountSeaCreaturesActivity>(named("MarwenCountSeaCreaturesActivity"))
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &MarwenCountSeaCreaturesActivity::EnvironmentPrefab)
      .Field("ObjectPrefabs", &MarwenCountSeaCreaturesActivity::ObjectPrefabs)
      .Field("Target", &MarwenCountSeaCreaturesActivity::Target);
  module
      .Class<MarwenCountSeaCreaturesAnimalHierarchy>(
          named("MarwenCountSeaCreaturesAnimalHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("AnimalIndex", &MarwenCountSeaCreaturesAnimalHierarchy::AnimalIndex)
      .Field("Animator", &MarwenCountSeaCreaturesAnimalHierarchy::Animator);
  module.Class<MarwenCountSeaCreaturesPackHierarchy>(named("MarwenCountSeaCreaturesPackHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("SortingGroup", &MarwenCountSeaCreaturesPackHierarchy::SortingGroup)
      .Field("AnimalPositions", &MarwenCountSeaCreaturesPackHierarchy::AnimalPositions)
      .Field("PackSpriteRenderer", &MarwenCountSeaCreaturesPackHierarchy::PackSpriteRenderer)
      .Field("SimpleDraggableBehaviour",
             &MarwenCountSeaCreaturesPackHierarchy::SimpleDraggableBehaviour);
  // Fields here refer to animals and packs, whose own component types are declared above under the
  // same prefix.
  module.Class<MarwenCountSeaCreaturesHierarchy>(named("MarwenCountSeaCreaturesHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("TutorialHand", &MarwenCountSeaCreaturesHierarchy::TutorialHand)
      .Field("Animals", &MarwenCountSeaCreaturesHierarchy::Animals)
      .Field("Packs", &MarwenCountSeaCreaturesHierarchy::Packs)
      .Field("PackPositions", &MarwenCountSeaCreaturesHierarchy::PackPositions)
      .Field("AnimalPositions", &MarwenCountSeaCreaturesHierarchy::AnimalPositions)
      .Field("DropZone", &MarwenCountSeaCreaturesHierarchy::DropZone)
      .Field("WaterAnimator", &MarwenCountSeaCreaturesHierarchy::WaterAnimator)
      .Field("AudioSource", &MarwenCountSeaCreaturesHierarchy::AudioSource)
      .Field("TakePackAudioClip", &MarwenCountSeaCreaturesHierarchy::TakePackAudioClip)
      .Field("PutAudioClip", &MarwenCountSeaCreaturesHierarchy::PutAudioClip)
      .Field("WrongAudioClip", &MarwenCountSeaCreaturesHierarchy::WrongAudioClip)
      .Field("RightAudioClip", &MarwenCountSeaCreaturesHierarchy::RightAudioClip);
  DeclareMarwenActivityState<MarwenCountSeaCreaturesState>(module,
                                                           named("MarwenCountSeaCreaturesState"));
  // No default constructor or field is declared for the three controllers, so through these
  // entries reflection learns their names and bases but gets no way to create or fill them.
  module.Class<MarwenCountSeaCreaturesController>(named("MarwenCountSeaCreaturesController"))
      .Base<MarwenActivityController<MarwenCountSeaCreaturesActivity>>();
  module
      .Class<MarwenCountSeaCreaturesPackController>(named("MarwenCountSeaCreaturesPackController"))
      .Base<Quarn::Disposable::DisposableBase>();
  module
      .Class<MarwenCountSeaCreaturesAnimalController>(
          named("MarwenCountSeaCreaturesAnimalController"))
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
