/*
 * Describes the types of the find-object-on-letter activity to the reflection builder under dotted
 * names. The item, hierarchy and activity classes get a base, a default constructor and named
 * fields, while the controllers get a name and a base. The activity state goes through the shared
 * DeclareMarwenActivityState helper instead of being described by hand.
 */
#include "base/reflection/Builder.h"
#include "edition/english/detail/EnglishActivityParts.h"
#include "edition/english/find_object_on_letter/MarwenFindObjectOnLetterActivity.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenFindObjectOnLetterTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::FindObjectOnLetter;
  // Ends with a dot because the bare class name is appended to it, so the item type becomes
  // "Velmoor.Marwen.Core.Activities.FindObjectOnLetter.MarwenFindObjectOnLetterItemHierarchy".
  const std::string ns = "Velmoor.Marwen.Core.Activities.FindObjectOnLetter.";
  using Item = MarwenFindObjectOnLetterItemHierarchy;
  m.Class<Item>(ns + "MarwenFindObjectOnLetterItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &Item::Animator)
      .Field("Root", &Item::Root)
      .Field("SignAnimator", &Item::SignAnimator)
      .Field("SpeakerButtonHierarchy", &Item::SpeakerButtonHierarchy)
      .Field("SimpleDraggableBehaviour", &Item::SimpleDraggableBehaviour)
      .Field("Target", &Item::Target);
  using Hierarchy = MarwenFindObjectOnLetterHierarchy;
  m.Class<Hierarchy>(ns + "MarwenFindObjectOnLetterHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Items", &Hierarchy::Items)
      .Field("TutorialHand", &Hierarchy::TutorialHand)
      .Field("Lumo", &Hierarchy::Lumo)
      .Field("WrongItemHideSound", &Hierarchy::WrongItemHideSound);
  using Activity = MarwenFindObjectOnLetterActivity;
  // Lists just the fields added to MarwenActivityDescription; a new field of this class needs its
  // own entry here to be known to the builder by name.
  m.Class<Activity>(ns + "MarwenFindObjectOnLetterActivity")
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("FinishDelay", &Activity::FinishDelay)
      .Field("EnvironmentPrefab", &Activity::EnvironmentPrefab)
      .Field("ObjectPrefab", &Activity::ObjectPrefab)
      .Field("Target", &Activity::Target);
  DeclareMarwenActivityState<MarwenFindObjectOnLetterActivityState>(
      m, ns + "MarwenFindObjectOnLetterActivityState");
  // No default constructor or fields are registered for the two controllers, so these entries
  // describe what they are, not how to create or fill them.
  m.Class<MarwenFindObjectOnLetterController>(ns + "MarwenFindObjectOnLetterController")
      .Base<MarwenActivityController<MarwenFindObjectOnLetterActivity>>();
  m.Class<MarwenFindObjectOnLetterItemController>(ns + "MarwenFindObjectOnLetterItemController")
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
