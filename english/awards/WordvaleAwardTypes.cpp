/*
 * Describes the award screens' types to the reflection builder. Four hierarchy classes are entered
 * as MonoBehaviour components with a default constructor and a list of named fields, while
 * AwardView is entered as a service with its base alone. The one function holds no state: its
 * whole effect is on the module builder passed in, and the class entries do not refer to one
 * another.
 */
#include "base/reflection/Builder.h"
#include "english/awards/AwardView.h"
#include "english/awards/NewItemFxController.h"
#include "english/awards/UfoController.h"
#include "english/detail/WordvaleTypeParts.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/engine/scene/Anchor2Camera.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Wordvale::detail {

// The definition of a class must be visible here, not just a forward declaration, because pointers
// to its members are taken; that is why a newly registered class also needs its header included
// above.
void RegisterWordvaleAwardTypes(Base::Reflection::ModuleBuilder& module) {
  // A Field entry joins a text name to a pointer to member. The compiler checks the pointer but
  // not the text, so renaming a member in C++ leaves the registered name as it was until the
  // string is edited too.
  module.Class<UfoHierarchy>("Velmoor.App.Wordvale.UfoHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("RayAnimator", &UfoHierarchy::RayAnimator)
      .Field("HighlightAnimator", &UfoHierarchy::HighlightAnimator)
      .Field("FlyAudioSource", &UfoHierarchy::FlyAudioSource)
      .Field("RayAudioSource", &UfoHierarchy::RayAudioSource)
      .Field("SortingGroup", &UfoHierarchy::SortingGroup);
  module.Class<AwardViewItemHierarchy>("Velmoor.App.Wordvale.AwardViewItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Icon", &AwardViewItemHierarchy::Icon)
      .Field("BorderIcon", &AwardViewItemHierarchy::BorderIcon)
      .Field("Back", &AwardViewItemHierarchy::Back)
      .Field("Anchor2Camera", &AwardViewItemHierarchy::Anchor2Camera);
  module.Class<AwardViewHierarchy>("Velmoor.App.Wordvale.AwardViewHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("BoxAnimator", &AwardViewHierarchy::BoxAnimator)
      .Field("SkeletonRenderer", &AwardViewHierarchy::SkeletonRenderer)
      .Field("BoxRoot", &AwardViewHierarchy::BoxRoot)
      .Field("Prefab", &AwardViewHierarchy::Prefab)
      .Field("Back", &AwardViewHierarchy::Back)
      .Field("BackSprites", &AwardViewHierarchy::BackSprites)
      .Field("AwardReceivedSound", &AwardViewHierarchy::AwardReceivedSound)
      .Field("CustomizationButtonTransform", &AwardViewHierarchy::CustomizationButtonTransform)
      .Field("CustomizationButtonSprite", &AwardViewHierarchy::CustomizationButtonSprite);
  module.Class<NewItemFxHierarchy>("Velmoor.App.Wordvale.NewItemFxHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Background", &NewItemFxHierarchy::Background)
      .Field("RootFx", &NewItemFxHierarchy::RootFx)
      .Field("BoxFx", &NewItemFxHierarchy::BoxFx)
      .Field("ItemFromBox", &NewItemFxHierarchy::ItemFromBox)
      .Field("Title", &NewItemFxHierarchy::Title);
  // Unlike the four hierarchies, this entry registers neither a constructor nor fields, so the
  // builder learns just the name and the service base.
  module.Class<AwardView>("Velmoor.App.Wordvale.AwardView").Base<Quarn::Service::ServiceBase>();
}

}  // namespace Velmoor::App::Wordvale::detail
