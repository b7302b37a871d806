/*
 * Fills a reflection module with the market mini-game's types, so that a type, its base and its
 * fields can be reached by name. A registration pairs a dotted type name with a C++ type, then
 * chains whatever base, constructor, values or fields belong to it. Small value types come first,
 * then the descriptions, then the scene components and last the controller. This code keeps no
 * state; the outcome lives in the builder passed in.
 */
#include "base/reflection/Builder.h"
#include "english/conversations/ConversationDescription.h"
#include "english/detail/WordvaleTypeParts.h"
#include "english/locations/market/MarketController.h"
#include "english/locations/market/MarketDescription.h"
#include "english/services/Trigger2DProxyComponent.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Material.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Wordvale::detail {

// The builder is borrowed from the caller for the length of this call. The registered names have
// no Market part, although the using directive below brings that namespace in for the C++ names.
void RegisterWordvaleMarketTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Market;
  // A new game mode needs its own Value line here before this module can know it by name.
  m.Enum<MarketGameMode>("Velmoor.App.Wordvale.MarketGameMode")
      .Value(MarketGameMode::TakeWhatISay, "TakeWhatISay")
      .Value(MarketGameMode::SayWhatIMark, "SayWhatIMark");
  // The text and the member pointer of a field are separate arguments: the compiler checks that
  // the member exists but not that the text matches it, so a rename has to be made in both.
  m.Struct<MarketTids>("Velmoor.App.Wordvale.MarketTids")
      .DefaultConstructor()
      .Field("TidIntroTakeLocation", &MarketTids::TidIntroTakeLocation)
      .Field("TidWeNeed", &MarketTids::TidWeNeed)
      .Field("TidAfterPlaceInTakeLocation", &MarketTids::TidAfterPlaceInTakeLocation)
      .Field("TidLetsEat", &MarketTids::TidLetsEat)
      .Field("TidGoToTerminalLocation", &MarketTids::TidGoToTerminalLocation)
      .Field("TidWrongItemPlaceInCart", &MarketTids::TidWrongItemPlaceInCart);
  m.Struct<MarketMaterials>("Velmoor.App.Wordvale.MarketMaterials")
      .DefaultConstructor()
      .Field("MarketItemMaterial", &MarketMaterials::MarketItemMaterial)
      .Field("MarketItemGlowMaterial", &MarketMaterials::MarketItemGlowMaterial);
  m.Struct<MarketLevelLocation>("Velmoor.App.Wordvale.MarketLevelLocation")
      .DefaultConstructor()
      .Field("GameMode", &MarketLevelLocation::GameMode)
      .Field("GoalItemsCount", &MarketLevelLocation::GoalItemsCount)
      .Field("ShopShelvingPrefab", &MarketLevelLocation::ShopShelvingPrefab);
  using L = MarketLevelDescription;
  // The one-letter aliases share the function's scope, so each must be different: reusing L for
  // another type in this function would not compile.
  m.Class<L>("Velmoor.App.Wordvale.MarketLevelDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Id", &L::Id)
      .Field("MaxStartCounter", &L::MaxStartCounter)
      .Field("Results", &L::Results)
      .Field("Background", &L::Background)
      .Field("Cart", &L::Cart)
      .Field("Locations", &L::Locations);
  using I = MarketLevelItemDescription;
  // Whatever the class inherits from LevelItemWithWord is left to the Base link; the fields below
  // are named through this class alone.
  m.Class<I>("Velmoor.App.Wordvale.MarketLevelItemDescription")
      .Base<LevelItemWithWord>()
      .DefaultConstructor()
      .Field("Prefab", &I::Prefab)
      .Field("HasBackground", &I::HasBackground);
  using D = MarketDescription;
  // One member has the same name as the MarketMaterials struct registered above. Writing
  // &D::MarketMaterials picks the member, because the name is looked up inside the class.
  m.Class<D>("Velmoor.App.Wordvale.MarketDescription")
      .Base<MiniGameDescription>()
      .DefaultConstructor()
      .Field("MarketWindow", &D::MarketWindow)
      .Field("MarketTerminal", &D::MarketTerminal)
      .Field("Items", &D::Items)
      .Field("Level", &D::Level)
      .Field("Tids", &D::Tids)
      .Field("MarketMaterials", &D::MarketMaterials)
      .Field("HintNotActiveDelaySec", &D::HintNotActiveDelaySec)
      .Field("UseNativeIntroLaunchCount", &D::UseNativeIntroLaunchCount)
      .Field("RepeatNativeIntroDelaySec", &D::RepeatNativeIntroDelaySec)
      .Field("NewItemConversation", &D::NewItemConversation)
      .Field("NewItemConversationOffline", &D::NewItemConversationOffline)
      .Field("NotFamiliarItemConversation", &D::NotFamiliarItemConversation)
      .Field("WhatIsItConversation", &D::WhatIsItConversation);
  using C = MarketCartHierarchy;
  // This and the next three registrations name MonoBehaviour as base, so their instances live as
  // components on game objects and not as assets like the level description.
  m.Class<C>("Velmoor.App.Wordvale.MarketCartHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("TriggerCollider2D", &C::TriggerCollider2D)
      .Field("PointerEventProxy", &C::PointerEventProxy)
      .Field("MovingAudioSource", &C::MovingAudioSource)
      .Field("ItemDropAudioSource", &C::ItemDropAudioSource)
      .Field("AnimationRoot", &C::AnimationRoot)
      .Field("BorderColliders", &C::BorderColliders);
  using H = MarketItemHierarchy;
  m.Class<H>("Velmoor.App.Wordvale.MarketItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Background", &H::Background)
      .Field("PointerEventProxy", &H::PointerEventProxy)
      .Field("Trigger2DProxy", &H::Trigger2DProxy)
      .Field("RigidBody", &H::RigidBody);
  using S = MarketShelvingHierarchy;
  m.Class<S>("Velmoor.App.Wordvale.MarketShelvingHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Places", &S::Places)
      .Field("CartPosition", &S::CartPosition)
      .Field("BackgroundTransform", &S::BackgroundTransform);
  using T = MarketTerminalHierarchy;
  m.Class<T>("Velmoor.App.Wordvale.MarketTerminalHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("TerminalAnimator", &T::TerminalAnimator)
      .Field("StartPositionTransform", &T::StartPositionTransform)
      .Field("ActionPositionTransform", &T::ActionPositionTransform)
      .Field("FinishPositionTransform", &T::FinishPositionTransform)
      .Field("LoadZoneCollider", &T::LoadZoneCollider)
      .Field("ConveyorBeltSound", &T::ConveyorBeltSound)
      .Field("PodiumSound", &T::PodiumSound)
      .Field("ScanRightSound", &T::ScanRightSound)
      .Field("ScanWrongSound", &T::ScanWrongSound)
      .Field("ItemOnConveyorBeltSound", &T::ItemOnConveyorBeltSound)
      .Field("ItemDeletedSound", &T::ItemDeletedSound);
  using W = MarketWindowHierarchy;
  // The base is the window type that the video call uses too and that already brings BackButton,
  // so just the win parts are added.
  m.Class<W>("Velmoor.App.Wordvale.MarketWindowHierarchy")
      .Base<MiniGameWindowHierarchy>()
      .DefaultConstructor()
      .Field("WinPanel", &W::WinPanel)
      .Field("WinMessageText", &W::WinMessageText);
  // Registered with its base alone: no default constructor and no fields are declared for it,
  // unlike for the classes above.
  m.Class<MarketController>("Velmoor.App.Wordvale.MarketController")
      .Base<Quarn::Service::ServiceBase>();
}

}  // namespace Velmoor::App::Wordvale::detail
