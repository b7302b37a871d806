/*
 * Registers the mark-object activity with the reflection module, so that its types are known by
 * their dotted names. The scene components and the activity description get a default constructor
 * and a list of fields, each a name paired with a pointer to the member. The state goes through
 * the shared activity-state declaration, and the controllers are entered with nothing but their
 * base class.
 */
#include "base/reflection/Builder.h"
#include "edition/english/detail/EnglishActivityParts.h"
#include "edition/english/mark_object/MarwenMarkObjectActivity.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenMarkObjectTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::MarkObject;
  // Each class name below is this prefix plus the bare class name, so the closing dot has to stay.
  const std::string ns = "Velmoor.Marwen.Core.Activities.MarkObject.";
  using Item = MarwenMarkObjectItemHierarchy;
  // The field names are plain strings, separate from the members they point to: renaming a member
  // in the header leaves the registered name as it was, and a new member stays unknown here until
  // it gets a line of its own.
  m.Class<Item>(ns + "MarwenMarkObjectItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &Item::Animator)
      .Field("Root", &Item::Root)
      .Field("SignAnimator", &Item::SignAnimator)
      .Field("SpeakerButtonHierarchy", &Item::SpeakerButtonHierarchy)
      .Field("SimpleDraggableBehaviour", &Item::SimpleDraggableBehaviour)
      .Field("StickerPosition", &Item::StickerPosition)
      .Field("Target", &Item::Target);
  using Sticker = MarwenMarkObjectStickerHierarchy;
  m.Class<Sticker>(ns + "MarwenMarkObjectStickerHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("DraggableBehaviour", &Sticker::DraggableBehaviour)
      .Field("Label", &Sticker::Label)
      .Field("BackSprite", &Sticker::BackSprite)
      .Field("SortingGroup", &Sticker::SortingGroup)
      .Field("TakeSound", &Sticker::TakeSound)
      .Field("PutSound", &Sticker::PutSound);
  using Hierarchy = MarwenMarkObjectHierarchy;
  m.Class<Hierarchy>(ns + "MarwenMarkObjectHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Items", &Hierarchy::Items)
      .Field("TutorialHand", &Hierarchy::TutorialHand)
      .Field("Lumo", &Hierarchy::Lumo)
      .Field("StickerHierarchy", &Hierarchy::StickerHierarchy)
      .Field("WrongItemHideSound", &Hierarchy::WrongItemHideSound);
  using Activity = MarwenMarkObjectActivity;
  // Target is registered for two classes: here it is the letter of the whole activity, on the item
  // it belongs to a single object.
  m.Class<Activity>(ns + "MarwenMarkObjectActivity")
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("FinishDelay", &Activity::FinishDelay)
      .Field("EnvironmentPrefab", &Activity::EnvironmentPrefab)
      .Field("ObjectPrefab", &Activity::ObjectPrefab)
      .Field("Target", &Activity::Target);
  DeclareMarwenActivityState<MarwenMarkObjectActivityState>(m,
                                                            ns + "MarwenMarkObjectActivityState");
  // The controllers have no default constructor, as each needs its template or scene component
  // passed in, so none is declared for them.
  m.Class<MarwenMarkObjectController>(ns + "MarwenMarkObjectController")
      .Base<MarwenActivityController<MarwenMarkObjectActivity>>();
  m.Class<MarwenMarkObjectItemController>(ns + "MarwenMarkObjectItemController")
      .Base<Quarn::Disposable::DisposableBase>();
  m.Class<MarwenMarkObjectStickerController>(ns + "MarwenMarkObjectStickerController")
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
