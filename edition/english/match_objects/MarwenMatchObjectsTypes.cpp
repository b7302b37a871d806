/*
 * Registers the activity's types with the reflection module builder under their qualified names.
 * The scene components and the description get a base, a default constructor and named fields, so
 * an instance can be made empty and then filled by field name. The state goes through a shared
 * helper, and the controllers are registered with a base alone.
 */
#include "base/reflection/Builder.h"
#include "edition/english/detail/EnglishActivityParts.h"
#include "edition/english/match_objects/MarwenMatchObjectsActivity.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenMatchObjectsTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::MatchObjects;
  // Ends in a dot because the class names are appended directly. It is independent of the C++
  // namespace this function lives in.
  const std::string ns = "Velmoor.Marwen.Core.Activities.MatchObjects.";
  using Item = MarwenMatchObjectsItemHierarchy;
  // Each string is the registered name and each member pointer the storage behind it. Renaming a
  // C++ member therefore leaves the registered name as it was until the string is changed too.
  m.Class<Item>(ns + "MarwenMatchObjectsItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &Item::Animator)
      .Field("PointSpriteRenderer", &Item::PointSpriteRenderer)
      .Field("SpeakerButtonHierarchy", &Item::SpeakerButtonHierarchy)
      .Field("SimpleDraggableBehaviour", &Item::SimpleDraggableBehaviour)
      .Field("GroupIndex", &Item::GroupIndex)
      .Field("Target", &Item::Target)
      .Field("Zone", &Item::Zone);
  using Root = MarwenMatchObjectsHierarchy;
  m.Class<Root>(ns + "MarwenMatchObjectsHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("TutorialHand", &Root::TutorialHand)
      .Field("LineRenderer", &Root::LineRenderer)
      .Field("Items", &Root::Items)
      .Field("DrawZone", &Root::DrawZone)
      .Field("AttachLinkSounds", &Root::AttachLinkSounds);
  m.Class<MarwenMatchObjectsActivity>(ns + "MarwenMatchObjectsActivity")
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("FinishDelay", &MarwenMatchObjectsActivity::FinishDelay)
      .Field("EnvironmentPrefab", &MarwenMatchObjectsActivity::EnvironmentPrefab)
      .Field("ObjectPrefab", &MarwenMatchObjectsActivity::ObjectPrefab);
  DeclareMarwenActivityState<MarwenMatchObjectsActivityState>(
      m, ns + "MarwenMatchObjectsActivityState");
  // Neither controller gets a constructor or fields here, so a new member in them needs no entry
  // in this function.
  m.Class<MarwenMatchObjectsController>(ns + "MarwenMatchObjectsController")
      .Base<MarwenActivityController<MarwenMatchObjectsActivity>>();
  m.Class<MarwenMatchObjectsItemController>(ns + "MarwenMatchObjectsItemController")
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
