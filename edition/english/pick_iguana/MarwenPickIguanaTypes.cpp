/*
 * Describes the pick-iguana components, activity description, state and controllers to a
 * reflection module builder under string names. Fields are listed for the components and the
 * description, while the controllers carry only a name and a base.
 */
#include "base/reflection/Builder.h"
#include "edition/english/detail/EnglishActivityParts.h"
#include "edition/english/pick_iguana/MarwenPickIguanaActivity.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SortingGroup.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenPickIguanaTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::PickIguana;
  // The trailing dot matters because type names are appended directly: ns +
  // "MarwenPickIguanaActivity" ends in "PickIguana.MarwenPickIguanaActivity".
  const std::string ns = "Velmoor.Marwen.Core.Activities.PickIguana.";
  // Each string must be kept in step with its member by hand; the compiler checks only the pointer
  // beside it.
  m.Class<MarwenPickIguanaItemHierarchy>(ns + "MarwenPickIguanaItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Root", &MarwenPickIguanaItemHierarchy::Root)
      .Field("DraggableBehaviour", &MarwenPickIguanaItemHierarchy::DraggableBehaviour)
      .Field("Animator", &MarwenPickIguanaItemHierarchy::Animator)
      .Field("SortingGroup", &MarwenPickIguanaItemHierarchy::SortingGroup)
      .Field("Target", &MarwenPickIguanaItemHierarchy::Target)
      .Field("ColorIndex", &MarwenPickIguanaItemHierarchy::ColorIndex)
      .Field("SpeakerButton", &MarwenPickIguanaItemHierarchy::SpeakerButton);
  m.Class<MarwenPickIguanaHierarchy>(ns + "MarwenPickIguanaHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("TutorialHand", &MarwenPickIguanaHierarchy::TutorialHand)
      .Field("Lumo", &MarwenPickIguanaHierarchy::Lumo)
      .Field("Items", &MarwenPickIguanaHierarchy::Items)
      .Field("DropZone", &MarwenPickIguanaHierarchy::DropZone)
      .Field("TakeItemSound", &MarwenPickIguanaHierarchy::TakeItemSound);
  // Lists only the fields this activity adds; MarwenActivityDescription is named as the base.
  m.Class<MarwenPickIguanaActivity>(ns + "MarwenPickIguanaActivity")
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("FinishDelay", &MarwenPickIguanaActivity::FinishDelay)
      .Field("EnvironmentPrefab", &MarwenPickIguanaActivity::EnvironmentPrefab)
      .Field("ObjectPrefab", &MarwenPickIguanaActivity::ObjectPrefab)
      .Field("Target", &MarwenPickIguanaActivity::Target);
  DeclareMarwenActivityState<MarwenPickIguanaActivityState>(m,
                                                            ns + "MarwenPickIguanaActivityState");
  // No default constructor is declared: the controller can only be built from an object template.
  m.Class<MarwenPickIguanaController>(ns + "MarwenPickIguanaController")
      .Base<MarwenActivityController<MarwenPickIguanaActivity>>();
  // The base named here is DisposableBase, although in C++ the class derives directly from
  // LetterPickDragItem.
  m.Class<MarwenPickIguanaItemController>(ns + "MarwenPickIguanaItemController")
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
