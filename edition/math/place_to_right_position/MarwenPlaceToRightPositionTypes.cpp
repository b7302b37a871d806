/*
 * Registers the activity's types with the reflection module under dotted names that mirror their
 * C++ namespace. The hierarchy components, the description and its set get a default constructor
 * and named fields, so they can be built and filled through reflection. The controllers get only a
 * name and a base, and the state goes through the kit's own declaration helper.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/detail/MathActivityParts.h"
#include "edition/math/place_to_right_position/MarwenPlaceToRightPosition.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenPlaceToRightPositionTypes(Base::Reflection::ModuleBuilder& module) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::PlaceToRightPosition;
  auto named = [](const char* name) {
    // The std::string is needed because two C strings cannot be joined with +.
    return std::string("Velmoor.Marwen.Core.Activities.PlaceToRightPosition.") + name;
  };
  using Item = MarwenPlaceToRightPositionItemHierarchy;
  // Each field's string is independent of the member it points to: renaming the C++ member leaves
  // the registered name as it was. A field that is never set keeps its member initializer, 3.7 for
  // ErrorAnimationDuration.
  module.Class<Item>(named("MarwenPlaceToRightPositionItemHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Target", &Item::Target)
      .Field("DraggableBehaviour", &Item::DraggableBehaviour)
      .Field("Animators", &Item::Animators)
      .Field("SortingGroup", &Item::SortingGroup)
      .Field("ErrorAnimationDuration", &Item::ErrorAnimationDuration);
  using Place = MarwenPlaceToRightPositionPlaceHierarchy;
  // Unlike the item, a place has no number field: the number reaches its controller through the
  // constructor, per run.
  module.Class<Place>(named("MarwenPlaceToRightPositionPlaceHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Zone", &Place::Zone)
      .Field("Text", &Place::Text)
      .Field("Animator", &Place::Animator)
      .Field("AnchorTransform", &Place::AnchorTransform)
      .Field("OnComplete", &Place::OnComplete);
  using Root = MarwenPlaceToRightPositionHierarchy;
  // Nothing here ties the lengths of Positions, Items and Places together; the controller checks
  // them against the chosen set.
  module.Class<Root>(named("MarwenPlaceToRightPositionHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Positions", &Root::Positions)
      .Field("Items", &Root::Items)
      .Field("Places", &Root::Places)
      .Field("TutorialHand", &Root::TutorialHand)
      .Field("AudioSource", &Root::AudioSource)
      .Field("TakeAudioClip", &Root::TakeAudioClip)
      .Field("CorrectPlaceAudioClip", &Root::CorrectPlaceAudioClip)
      .Field("IncorrectPlaceAudioClip", &Root::IncorrectPlaceAudioClip);
  using Activity = MarwenPlaceToRightPositionActivity;
  // The + joins a nested type to its outer one, as .NET type names do.
  module.Struct<Activity::Set>(named("MarwenPlaceToRightPositionActivity+Set"))
      .DefaultConstructor()
      .Field("Targets", &Activity::Set::Targets);
  module.Class<Activity>(named("MarwenPlaceToRightPositionActivity"))
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &Activity::EnvironmentPrefab)
      .Field("ObjectPrefab", &Activity::ObjectPrefab)
      .Field("Sets", &Activity::Sets);
  DeclareMarwenActivityState<MarwenPlaceToRightPositionActivityState>(
      module, named("MarwenPlaceToRightPositionActivityState"));
  // No default constructor: it needs the object template.
  module.Class<MarwenPlaceToRightPositionController>(named("MarwenPlaceToRightPositionController"))
      .Base<MarwenActivityController<MarwenPlaceToRightPositionActivity>>();
  // The second C++ base, DraggableControllerBase, is not declared to reflection.
  module
      .Class<MarwenPlaceToRightPositionItemController>(
          named("MarwenPlaceToRightPositionItemController"))
      .Base<Quarn::Disposable::DisposableBase>();
  module
      .Class<MarwenPlaceToRightPositionPlaceController>(
          named("MarwenPlaceToRightPositionPlaceController"))
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
