/*
 * Declares the choose-object types to the reflection builder under dotted full names: the two
 * scene components and the description with their fields, then the activity state and its
 * controllers. The scene components and the description can be made by name and filled field by
 * field. The controllers get only their base type.
 */
#include "base/reflection/Builder.h"
#include "edition/english/choose_object/MarwenChooseObjectActivity.h"
#include "edition/english/detail/EnglishActivityParts.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/physics/2d/PolygonCollider2D.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenChooseObjectTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::ChooseObject;
  // Written out by hand, not derived from the C++ namespace. The last dot belongs to it, since the
  // class name is appended directly.
  const std::string ns = "Velmoor.Marwen.Core.Activities.ChooseObject.";
  // Field names are plain strings, so the compiler does not notice when a member is renamed and
  // its string is not.
  m.Class<MarwenChooseObjectItemHierarchy>(ns + "MarwenChooseObjectItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Root", &MarwenChooseObjectItemHierarchy::Root)
      .Field("Area", &MarwenChooseObjectItemHierarchy::Area)
      .Field("ClickableBehaviour", &MarwenChooseObjectItemHierarchy::ClickableBehaviour)
      .Field("Target", &MarwenChooseObjectItemHierarchy::Target)
      .Field("SpeakerButton", &MarwenChooseObjectItemHierarchy::SpeakerButton);
  m.Class<MarwenChooseObjectHierarchy>(ns + "MarwenChooseObjectHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("TutorialHand", &MarwenChooseObjectHierarchy::TutorialHand)
      .Field("Lumo", &MarwenChooseObjectHierarchy::Lumo)
      .Field("Penguin", &MarwenChooseObjectHierarchy::Penguin)
      .Field("Items", &MarwenChooseObjectHierarchy::Items)
      .Field("WrongItemHideSound", &MarwenChooseObjectHierarchy::WrongItemHideSound);
  m.Class<MarwenChooseObjectActivity>(ns + "MarwenChooseObjectActivity")
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &MarwenChooseObjectActivity::EnvironmentPrefab)
      .Field("ObjectPrefab", &MarwenChooseObjectActivity::ObjectPrefab)
      .Field("Target", &MarwenChooseObjectActivity::Target);
  // The state goes through the shared helper instead of a Class chain, so no base or field is
  // listed for it here.
  DeclareMarwenActivityState<MarwenChooseObjectActivityState>(
      m, ns + "MarwenChooseObjectActivityState");
  // No default constructor is declared: both controllers take constructor arguments, here the
  // object template, below the item's hierarchy, its target flag and the conversation player.
  m.Class<MarwenChooseObjectController>(ns + "MarwenChooseObjectController")
      .Base<MarwenActivityController<MarwenChooseObjectActivity>>();
  m.Class<MarwenChooseObjectItemController>(ns + "MarwenChooseObjectItemController")
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
