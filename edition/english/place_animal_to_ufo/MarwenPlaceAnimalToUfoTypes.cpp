/*
 * Describes the activity's types to the reflection module so that they can be reached by name:
 * scene components and the activity description with their fields, the controllers with no more
 * than their base. Each type is registered under a full dotted name, and each field pairs a string
 * with a member pointer. The compiler checks the pointer but not the string, so renaming a C++
 * member leaves the registered name as it was.
 */
#include "base/reflection/Builder.h"
#include "edition/english/detail/EnglishActivityParts.h"
#include "edition/english/place_animal_to_ufo/MarwenPlaceAnimalToUfoActivity.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::FV::Marwen::detail {

// The aliases inside keep the member pointers short and play no part in the registered names,
// which come from the strings alone.
void RegisterMarwenPlaceAnimalToUfoTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::PlaceAnimalToUfo;
  // The trailing dot is needed because type names are appended directly, giving for example
  // "Velmoor.Marwen.Core.Activities.PlaceAnimalToUfo.MarwenPlaceAnimalToUfoActivity".
  const std::string ns = "Velmoor.Marwen.Core.Activities.PlaceAnimalToUfo.";
  using Ufo = MarwenPlaceAnimalToUfoUfoHierarchy;
  m.Class<Ufo>(ns + "MarwenPlaceAnimalToUfoUfoHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &Ufo::Animator)
      .Field("ZoneCollider2D", &Ufo::ZoneCollider2D)
      .Field("ItemAnchor", &Ufo::ItemAnchor)
      .Field("Circle", &Ufo::Circle);
  using Common = MarwenPlaceAnimalToUfoCommonHierarchy;
  m.Class<Common>(ns + "MarwenPlaceAnimalToUfoCommonHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("HeroWithSign", &Common::HeroWithSign)
      .Field("UfoHierarchies", &Common::UfoHierarchies)
      .Field("TutorialHand", &Common::TutorialHand)
      .Field("AudioSource", &Common::AudioSource)
      .Field("TakeStickerAudioClip", &Common::TakeStickerAudioClip)
      .Field("ObjectDisappearanceAudioClip", &Common::ObjectDisappearanceAudioClip)
      .Field("UfoFlyAwayAudioClip", &Common::UfoFlyAwayAudioClip)
      .Field("UfoBlinkingClip", &Common::UfoBlinkingClip);
  using Item = MarwenPlaceAnimalToUfoItemHierarchy;
  // "Target" is registered here and again on the activity; the two strings are compared exactly,
  // so "Cat" on an animal does not match "cat" on the activity.
  m.Class<Item>(ns + "MarwenPlaceAnimalToUfoItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("SpeakerButtonHierarchy", &Item::SpeakerButtonHierarchy)
      .Field("SimpleDraggableBehaviour", &Item::SimpleDraggableBehaviour)
      .Field("Animator", &Item::Animator)
      .Field("SortingGroup", &Item::SortingGroup)
      .Field("Target", &Item::Target)
      .Field("CompleteConversation", &Item::CompleteConversation)
      .Field("BodyTransform", &Item::BodyTransform)
      .Field("Sticker", &Item::Sticker);
  using Hierarchy = MarwenPlaceAnimalToUfoHierarchy;
  m.Class<Hierarchy>(ns + "MarwenPlaceAnimalToUfoHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("CommonHierarchy", &Hierarchy::CommonHierarchy)
      .Field("ItemHierarchies", &Hierarchy::ItemHierarchies);
  using Activity = MarwenPlaceAnimalToUfoActivity;
  // Derives from the activity description rather than MonoBehaviour: it is data that refers to
  // prefabs, not a component placed on one.
  m.Class<Activity>(ns + "MarwenPlaceAnimalToUfoActivity")
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &Activity::EnvironmentPrefab)
      .Field("ObjectPrefabs", &Activity::ObjectPrefabs)
      .Field("Target", &Activity::Target);
  // The state goes through the shared helper instead of a plain Class call, and its name says
  // Sticker although the namespace says PlaceAnimalToUfo.
  DeclareMarwenActivityState<MarwenPlaceStickerActivityState>(
      m, ns + "MarwenPlaceStickerActivityState");
  // The controllers get no DefaultConstructor entry, since their constructors need arguments such
  // as a template or a hierarchy.
  m.Class<MarwenPlaceAnimalToUfoController>(ns + "MarwenPlaceAnimalToUfoController")
      .Base<MarwenActivityController<MarwenPlaceAnimalToUfoActivity>>();
  m.Class<MarwenPlaceAnimalToUfoItemController>(ns + "MarwenPlaceAnimalToUfoItemController")
      .Base<Quarn::Disposable::DisposableBase>();
  m.Class<MarwenPlaceAnimalToUfoUfoController>(ns + "MarwenPlaceAnimalToUfoUfoController")
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
