/*
 * Registers the laundry game's sound set, descriptions, scene hierarchies and controller with a
 * reflection module builder. One function runs a builder chain per type, pairing the type's full
 * name and its field names, given as strings, with C++ types and member pointers. The function
 * keeps no state of its own; what it declares goes into the builder the caller passes in.
 */
#include "base/reflection/Builder.h"
#include "english/conversations/ConversationDescription.h"
#include "english/detail/WordvaleTypeParts.h"
#include "english/locations/laundry/LaundryController.h"
#include "english/locations/laundry/LaundryDescription.h"
#include "english/services/Trigger2DProxyComponent.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App::Wordvale::detail {

// Member pointers are checked by the compiler but the strings beside them are not. Renaming a C++
// member breaks the build here until its pointer is updated, while the reflected name stays as it
// was unless the string is edited too. The one-letter aliases share this function's scope, so a
// newly added type needs a letter not yet taken.
void RegisterWordvaleLaundryTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Laundry;
  using S = LaundrySounds;
  // Registered with Struct and without a base, unlike the types below, which use Class and name
  // the type they derive from.
  m.Struct<S>("Velmoor.App.Wordvale.LaundrySounds")
      .DefaultConstructor()
      .Field("Intro", &S::Intro)
      .Field("TidLaundryTakeAndPut", &S::TidLaundryTakeAndPut)
      .Field("TidSayLaundryLaundryBasket", &S::TidSayLaundryLaundryBasket)
      .Field("TidSayLaundryWashingMachine", &S::TidSayLaundryWashingMachine)
      .Field("TidSayLaundryBasin", &S::TidSayLaundryBasin)
      .Field("TidSayLaundryWashingPowder", &S::TidSayLaundryWashingPowder)
      .Field("TidWeNeed", &S::TidWeNeed)
      .Field("TidAfterPlaceInTakeLocation", &S::TidAfterPlaceInTakeLocation)
      .Field("TidWrongItemPlaceInCart", &S::TidWrongItemPlaceInCart)
      .Field("TidGoodResult", &S::TidGoodResult);
  using L = LaundryLevelDescription;
  // MaxStartCounter and Results belong to the single level, so levels can differ in both; the
  // description below holds the levels in its Levels field.
  m.Class<L>("Velmoor.App.Wordvale.LaundryLevelDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Id", &L::Id)
      .Field("MaxStartCounter", &L::MaxStartCounter)
      .Field("ColorQuestionEnabled", &L::ColorQuestionEnabled)
      .Field("Results", &L::Results)
      .Field("ItemsCount", &L::ItemsCount)
      .Field("WallHanger", &L::WallHanger);
  using I = LaundryLevelItemDescription;
  // Prefab is the one field declared at this level. Whatever LevelItemWithWord holds belongs to
  // that base's own registration and is not repeated here.
  m.Class<I>("Velmoor.App.Wordvale.LaundryLevelItemDescription")
      .Base<LevelItemWithWord>()
      .DefaultConstructor()
      .Field("Prefab", &I::Prefab);
  using D = LaundryDescription;
  // The fields mix assets, timings, conversations and content lists. A field added to
  // LaundryDescription stays unknown to this registration until a line for it is added to the
  // chain.
  m.Class<D>("Velmoor.App.Wordvale.LaundryDescription")
      .Base<MiniGameDescription>()
      .DefaultConstructor()
      .Field("LaundryWindow", &D::LaundryWindow)
      .Field("Location", &D::Location)
      .Field("LaundryDropFx", &D::LaundryDropFx)
      .Field("LaundrySounds", &D::LaundrySounds)
      .Field("HintDelayTimeout", &D::HintDelayTimeout)
      .Field("HintPeriodTimeout", &D::HintPeriodTimeout)
      .Field("ArrowDelayTime", &D::ArrowDelayTime)
      .Field("UseNativeIntroLaunchCount", &D::UseNativeIntroLaunchCount)
      .Field("RepeatNativeIntroDelaySec", &D::RepeatNativeIntroDelaySec)
      .Field("NewItemConversation", &D::NewItemConversation)
      .Field("NewItemConversationOffline", &D::NewItemConversationOffline)
      .Field("NotFamiliarItemConversation", &D::NotFamiliarItemConversation)
      .Field("WhatIsItConversation", &D::WhatIsItConversation)
      .Field("WakeUpWashingMachine", &D::WakeUpWashingMachine)
      .Field("Levels", &D::Levels)
      .Field("Items", &D::Items)
      .Field("ItemGlowMaterial", &D::ItemGlowMaterial);
  using W = LaundryWindowHierarchy;
  m.Class<W>("Velmoor.App.Wordvale.LaundryWindowHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("BackButton", &W::BackButton)
      .Field("WinPanel", &W::WinPanel)
      .Field("WinMessageText", &W::WinMessageText);
  using H = LaundryWallHangerHierarchy;
  // Places is also a field name of the dryer below. Field names belong to their own type's chain,
  // so the two do not clash.
  m.Class<H>("Velmoor.App.Wordvale.LaundryWallHangerHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Places", &H::Places)
      .Field("AvatarAnchorTransform", &H::AvatarAnchorTransform);
  using B = LaundryBasketHierarchy;
  m.Class<B>("Velmoor.App.Wordvale.LaundryBasketHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("SpawnPosition", &B::SpawnPosition)
      .Field("PointerEventProxy", &B::PointerEventProxy)
      .Field("ActiveZone", &B::ActiveZone);
  using M = WashingMachineHierarchy;
  // WashingMachineController takes this hierarchy in its constructor and is not registered itself.
  // StartButton is the button that both starts the wash and speeds it up, and DrumTransform is the
  // part turned through -3600 degrees.
  m.Class<M>("Velmoor.App.Wordvale.WashingMachineHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &M::Animator)
      .Field("ActiveZone", &M::ActiveZone)
      .Field("StartButton", &M::StartButton)
      .Field("DrumTransform", &M::DrumTransform)
      .Field("PowderAnchor", &M::PowderAnchor)
      .Field("BubblesParticleSystem", &M::BubblesParticleSystem)
      .Field("ClickParticleSystem", &M::ClickParticleSystem)
      .Field("HintArrows", &M::HintArrows)
      .Field("ClickAudioSource", &M::ClickAudioSource)
      .Field("WashingAudioSource", &M::WashingAudioSource)
      .Field("CloseAudioSource", &M::CloseAudioSource)
      .Field("DropItemAudioSource", &M::DropItemAudioSource);
  using P = WashingPowderHierarchy;
  // The box's own parts only. The place it moves to for pouring is the machine's PowderAnchor, so
  // WashingPowderController receives that position as a separate constructor argument.
  m.Class<P>("Velmoor.App.Wordvale.WashingPowderHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("PointerEventProxy", &P::PointerEventProxy)
      .Field("PowderParticleSystem", &P::PowderParticleSystem)
      .Field("BoxSpriteRenderer", &P::BoxSpriteRenderer)
      .Field("PowderSound", &P::PowderSound);
  using Y = LaundryDryerHierarchy;
  m.Class<Y>("Velmoor.App.Wordvale.LaundryDryerHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ClothespinsSprites", &Y::ClothespinsSprites)
      .Field("ShowPlace", &Y::ShowPlace)
      .Field("Places", &Y::Places)
      .Field("PinAudioSource", &Y::PinAudioSource);
  using R = LaundryLocationHierarchy;
  // Ties the scene together: the other hierarchies hang off this one through its fields, so code
  // holding the location can reach the machine, the basket or the dryer without searching the
  // scene.
  m.Class<R>("Velmoor.App.Wordvale.LaundryLocationHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("WallHanger", &R::WallHanger)
      .Field("Basket", &R::Basket)
      .Field("Machine", &R::Machine)
      .Field("Basin", &R::Basin)
      .Field("WashingPowder", &R::WashingPowder)
      .Field("Dryer", &R::Dryer)
      .Field("ItemAudioSource", &R::ItemAudioSource);
  using T = LaundryItemHierarchy;
  // ClothesPinPositions here and ClothespinsSprites on the dryer are capitalised differently. Both
  // strings match their members exactly, so keep each spelling when editing.
  m.Class<T>("Velmoor.App.Wordvale.LaundryItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("PointerEventProxy", &T::PointerEventProxy)
      .Field("Trigger2DProxy", &T::Trigger2DProxy)
      .Field("RigidBody", &T::RigidBody)
      .Field("SortingGroup", &T::SortingGroup)
      .Field("ItemSprite", &T::ItemSprite)
      .Field("DirtSprites", &T::DirtSprites)
      .Field("DryPosition", &T::DryPosition)
      .Field("ClothesPinPositions", &T::ClothesPinPositions);
  // Only the name and the service base are declared. With no DefaultConstructor and no fields,
  // this entry gives the builder no way to create the controller and no members to fill.
  m.Class<LaundryController>("Velmoor.App.Wordvale.LaundryController")
      .Base<Quarn::Service::ServiceBase>();
}

}  // namespace Velmoor::App::Wordvale::detail
