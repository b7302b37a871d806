/*
 * Describes the activity's classes to the reflection module under one namespace prefix. The two
 * hierarchy components and the activity description list their data members by string name, while
 * the state and the two controllers are declared without fields. The strings are separate from the
 * member pointers beside them, so renaming a C++ member leaves its registered name as it was.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/detail/MathActivityParts.h"
#include "edition/math/find_way_to_objects/MarwenFindWayToObjects.h"
#include "platform/animation/Animator.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenFindWayToObjectsTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::FindWayToObjects;
  const std::string ns = "Velmoor.Marwen.Core.Activities.FindWayToObjects.";
  using Item = MarwenFindWayToObjectsItemHierarchy;
  // The component holds data only, so a default constructor and the field list describe it in
  // full; a member added to the struct stays unknown to reflection until it gets a line here.
  m.Class<Item>(ns + "MarwenFindWayToObjectsItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Count", &Item::Count)
      .Field("AnimationTriggerName", &Item::AnimationTriggerName)
      .Field("Collider2D", &Item::Collider2D)
      .Field("PathCurve", &Item::PathCurve)
      .Field("RoadSpriteRenderer", &Item::RoadSpriteRenderer)
      .Field("Animator", &Item::Animator);
  using Root = MarwenFindWayToObjectsHierarchy;
  m.Class<Root>(ns + "MarwenFindWayToObjectsHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("TutorialHand", &Root::TutorialHand)
      .Field("Items", &Root::Items)
      .Field("StartCollider2D", &Root::StartCollider2D)
      .Field("Characters", &Root::Characters)
      .Field("DrawPath", &Root::DrawPath)
      .Field("WrongSound", &Root::WrongSound);
  using Activity = MarwenFindWayToObjectsActivity;
  // Only the fields this class adds are listed; whatever the description inherits is left to the
  // registration of its base.
  m.Class<Activity>(ns + "MarwenFindWayToObjectsActivity")
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &Activity::EnvironmentPrefab)
      .Field("ObjectPrefabs", &Activity::ObjectPrefabs)
      .Field("TargetNumber", &Activity::TargetNumber);
  DeclareMarwenActivityState<MarwenFindWayToObjectsActivityState>(
      m, ns + "MarwenFindWayToObjectsActivityState");
  // No default constructor is declared for the two controllers, because their only constructors
  // take arguments.
  m.Class<MarwenFindWayToObjectsController>(ns + "MarwenFindWayToObjectsController")
      .Base<MarwenActivityController<MarwenFindWayToObjectsActivity>>();
  m.Class<MarwenFindWayToObjectsItemController>(ns + "MarwenFindWayToObjectsItemController")
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
