/*
 * Describes the connect-pairs activity's types to the reflection module builder, so that they can
 * be found by dotted name. The settings struct, the scene hierarchies and the activity description
 * get a default constructor and named fields that point at their C++ members. The state goes
 * through the shared state helper, and the two controllers are given a name and a base class.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/connect_pairs/MarwenConnectPairs.h"
#include "edition/math/detail/MathActivityParts.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenConnectPairsTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::ConnectPairs;
  // The prefix ends in a dot, so a bare type name can be appended: the first entry becomes
  // "Velmoor.Marwen.Core.Activities.ConnectPairs.MarwenConnectPairsGroupSettings".
  const std::string ns = "Velmoor.Marwen.Core.Activities.ConnectPairs.";
  // Each field string is spelled like the member it points at; nothing here ties the two together,
  // so renaming a member leaves the string as it was.
  m.Struct<MarwenConnectPairsGroupSettings>(ns + "MarwenConnectPairsGroupSettings")
      .DefaultConstructor()
      .Field("Items", &MarwenConnectPairsGroupSettings::Items);
  using Item = MarwenConnectionPairsItemHierarchy;
  m.Class<Item>(ns + "MarwenConnectionPairsItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animators", &Item::Animators);
  using Place = MarwenConnectionPairsPlaceHierarchy;
  m.Class<Place>(ns + "MarwenConnectionPairsPlaceHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &Place::Animator)
      .Field("Root", &Place::Root)
      .Field("Collider2D", &Place::Collider2D);
  using Group = MarwenConnectionPairsGroupHierarchy;
  m.Class<Group>(ns + "MarwenConnectionPairsGroupHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Items", &Group::Items)
      .Field("Places", &Group::Places);
  using Root = MarwenConnectionPairsHierarchy;
  m.Class<Root>(ns + "MarwenConnectionPairsHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("TutorialHand", &Root::TutorialHand)
      .Field("DrawPath", &Root::DrawPath)
      .Field("Groups", &Root::Groups)
      .Field("OnCompleted", &Root::OnCompleted)
      .Field("OnWrongPath", &Root::OnWrongPath);
  using Activity = MarwenConnectPairsActivity;
  // The base is the shared activity description, so the fields listed here are the ones this
  // activity adds.
  m.Class<Activity>(ns + "MarwenConnectPairsActivity")
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &Activity::EnvironmentPrefab)
      .Field("ObjectPrefabs", &Activity::ObjectPrefabs)
      .Field("NextLevelTimeout", &Activity::NextLevelTimeout)
      .Field("GroupSettings", &Activity::GroupSettings)
      .Field("Targets", &Activity::Targets);
  DeclareMarwenActivityState<MarwenConnectPairsActivityState>(
      m, ns + "MarwenConnectPairsActivityState");
  // Neither controller declares a default constructor or fields here, so these entries tell the
  // builder what they derive from and not how to create or fill them.
  m.Class<MarwenConnectPairsController>(ns + "MarwenConnectPairsController")
      .Base<MarwenActivityController<MarwenConnectPairsActivity>>();
  m.Class<MarwenConnectPairsItemController>(ns + "MarwenConnectPairsItemController")
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
