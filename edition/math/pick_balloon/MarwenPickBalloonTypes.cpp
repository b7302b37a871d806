/*
 * Registers the activity's types with the reflection module under their full dotted names. The
 * description and the scene components get a base, a default constructor and named fields, so they
 * can be created and filled by name. The controllers get only a name and a base.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/detail/MathActivityParts.h"
#include "edition/math/pick_balloon/MarwenPickBalloon.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenPickBalloonTypes(Base::Reflection::ModuleBuilder& module) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::PickBalloon;
  // Builds the full name from one shared prefix, so the prefix is changed in a single place.
  auto named = [](const char* name) {
    return std::string("Velmoor.Marwen.Core.Activities.PickBalloon.") + name;
  };
  module.Class<MarwenPickBalloonActivity>(named("MarwenPickBalloonActivity"))
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &MarwenPickBalloonActivity::EnvironmentPrefab)
      .Field("ObjectPrefab", &MarwenPickBalloonActivity::ObjectPrefab)
      .Field("TargetNumber", &MarwenPickBalloonActivity::TargetNumber);
  // The registered name "Animator" differs from the C++ member BalloonAnimator. Data that refers
  // to the field by name depends on the string, so renaming the member must leave it alone.
  module.Class<MarwenBalloonHierarchy>(named("MarwenBalloonHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &MarwenBalloonHierarchy::BalloonAnimator)
      .Field("Thread", &MarwenBalloonHierarchy::Thread);
  module.Class<MarwenTrampolineHierarchy>(named("MarwenTrampolineHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("PointOnTrampoline", &MarwenTrampolineHierarchy::PointOnTrampoline);
  // "SortingGroup" likewise stands for BunchSortingGroup.
  module.Class<MarwenPibboOnBalloonHierarchy>(named("MarwenPibboOnBalloonHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Balloons", &MarwenPibboOnBalloonHierarchy::Balloons)
      .Field("Pibbo", &MarwenPibboOnBalloonHierarchy::Pibbo)
      .Field("Button", &MarwenPibboOnBalloonHierarchy::Button)
      .Field("SortingGroup", &MarwenPibboOnBalloonHierarchy::BunchSortingGroup);
  // A field added to the class also needs a line here before it can be reached by name.
  module.Class<MarwenPickBalloonHierarchy>(named("MarwenPickBalloonHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("PibboOnBalloonItems", &MarwenPickBalloonHierarchy::PibboOnBalloonItems)
      .Field("FlightTrajectory", &MarwenPickBalloonHierarchy::FlightTrajectory)
      .Field("Trampoline", &MarwenPickBalloonHierarchy::Trampoline)
      .Field("TutorialHand", &MarwenPickBalloonHierarchy::TutorialHand);
  DeclareMarwenActivityState<MarwenPickBalloonActivityState>(
      module, named("MarwenPickBalloonActivityState"));
  // No constructor is registered for either controller, because both take arguments and are built
  // directly in code.
  module.Class<MarwenPickBalloonController>(named("MarwenPickBalloonController"))
      .Base<MarwenActivityController<MarwenPickBalloonActivity>>();
  module.Class<MarwenPibboOnBalloonsController>(named("MarwenPibboOnBalloonsController"))
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
