/*
 * Describes the paint activity's classes to the reflection module, each under a dotted text name
 * with its base class. The scene components and the activity description also get a default
 * constructor and their public fields, so they can be created and filled by name. The state goes
 * through the kit's own helper, and the controllers are declared with a base only. The strings are
 * separate from the C++ identifiers: renaming a member leaves its registered name as it was, and a
 * new field stays unknown to reflection until it is added here.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/detail/MathActivityParts.h"
#include "edition/math/paint_objects/MarwenPaintObjects.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenPaintObjectsTypes(Base::Reflection::ModuleBuilder& module) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::PaintObjects;
  // The prefix ends in a dot, so named("MarwenPaintObjectsHierarchy") gives
  // "Velmoor.Marwen.Core.Activities.PaintObjects.MarwenPaintObjectsHierarchy". It is spelled out
  // by hand and does not follow the enclosing C++ namespace.
  auto named = [](const char* name) {
    return std::string("Velmoor.Marwen.Core.Activities.PaintObjects.") + name;
  };
  using Item = MarwenPaintObjectsItemHierarchy;
  // Item here is the scene component, whereas inside the controllers the same alias means the item
  // controller.
  module.Class<Item>(named("MarwenPaintObjectsItemHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &Item::Animator)
      .Field("Collider", &Item::Collider)
      .Field("PS", &Item::PS);
  using Secondary = MarwenPaintObjectsSecondaryItemHierarchy;
  // Only Target is listed, as the animator, collider and particle fields are registered on the
  // base above.
  module.Class<Secondary>(named("MarwenPaintObjectsSecondaryItemHierarchy"))
      .Base<Item>()
      .DefaultConstructor()
      .Field("Target", &Secondary::Target);
  using Painter = MarwenObjectPainterHierarchy;
  // The particle field is "Ps" here but "PS" on the items; the names differ by case.
  module.Class<Painter>(named("MarwenObjectPainterHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ColorIndex", &Painter::ColorIndex)
      .Field("Color", &Painter::Color)
      .Field("Ps", &Painter::Ps)
      .Field("DraggableBehaviour", &Painter::DraggableBehaviour)
      .Field("SortingGroup", &Painter::SortingGroup)
      .Field("RainAudioSource", &Painter::RainAudioSource)
      .Field("TapAudioSource", &Painter::TapAudioSource);
  using Root = MarwenPaintObjectsHierarchy;
  module.Class<Root>(named("MarwenPaintObjectsHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("RandomizePositions", &Root::RandomizePositions)
      .Field("AutoPaintCorrectGroup", &Root::AutoPaintCorrectGroup)
      .Field("TutorialHand", &Root::TutorialHand)
      .Field("ItemPositions", &Root::ItemPositions)
      .Field("ItemPrefabs", &Root::ItemPrefabs)
      .Field("FinishAnimationStarted", &Root::FinishAnimationStarted)
      .Field("IsSecondaryItemsMandatory", &Root::IsSecondaryItemsMandatory)
      .Field("SecondaryItemHierarchies", &Root::SecondaryItemHierarchies);
  using Activity = MarwenPaintObjectsActivity;
  // A default-constructed description has MaxNotTargetSameItems at 1, the lowest value that
  // placement accepts.
  module.Class<Activity>(named("MarwenPaintObjectsActivity"))
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &Activity::EnvironmentPrefab)
      .Field("ObjectPrefabs", &Activity::ObjectPrefabs)
      .Field("TargetCount", &Activity::TargetCount)
      .Field("MaxNotTargetSameItems", &Activity::MaxNotTargetSameItems);
  DeclareMarwenActivityState<MarwenPaintObjectsActivityState>(
      module, named("MarwenPaintObjectsActivityState"));
  // No default constructor is declared for the controllers, because their constructors take
  // arguments.
  module.Class<MarwenPaintObjectsController>(named("MarwenPaintObjectsController"))
      .Base<MarwenActivityController<MarwenPaintObjectsActivity>>();
  module.Class<MarwenPaintObjectsItemController>(named("MarwenPaintObjectsItemController"))
      .Base<Quarn::Disposable::DisposableBase>();
  // The second base, DraggableControllerBase, is not declared to reflection here.
  module.Class<MarwenObjectPainterController>(named("MarwenObjectPainterController"))
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
