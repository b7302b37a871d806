/*
 * Describes the bathroom's content descriptions, scene components and the wash, hair and
 * tooth-cleaning activities to a reflection ModuleBuilder. The entry function at the end registers
 * the shared activity base itself, then hands the same builder to three helpers: descriptions,
 * location components, activity components. That order puts each base class registered here ahead
 * of the classes that derive from it. Apart from the builder there is no shared state, so a second
 * call on the same builder issues all the registrations again.
 */
#include "base/reflection/Builder.h"
#include "english/avatar/AvatarTypes.h"
#include "english/conversations/ConversationDescription.h"
#include "english/detail/WordvaleTypeParts.h"
#include "english/locations/bathroom/BathroomActivityHierarchies.h"
#include "english/locations/bathroom/BathroomActivityHierarchy.h"
#include "english/locations/bathroom/BathroomDescription.h"
#include "english/locations/bathroom/BathroomHierarchies.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/scene/MaterialOffsetAnimator.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/controls/Button.h"

namespace Velmoor::App::Wordvale::detail {

namespace {

// Adds the dotted namespace to a bare class name: "DirtyParts" gives
// "Velmoor.App.Wordvale.DirtyParts". The name must not be null, since it is appended as a C
// string. The result is a temporary that lives to the end of the calling statement, so whatever
// needs the name longer has to hold its own copy.
std::string Named(const char* name) { return std::string("Velmoor.App.Wordvale.") + name; }

// The four types run from the single item up to the whole bathroom. Only
// BathroomActivityDescription names ScriptableObject directly; the others name a more specific
// base, so a change to one of those bases does not reach all four.
void RegisterDescriptions(Base::Reflection::ModuleBuilder& m) {
  using I = BathroomLevelItemDescription;
  m.Class<I>(Named("BathroomLevelItemDescription"))
      .Base<LevelItemWithWord>()
      .DefaultConstructor()
      .Field("Prefab", &I::Prefab)
      .Field("TakeTid", &I::TakeTid)
      .Field("UseTid", &I::UseTid);
  using A = BathroomActivityDescription;
  m.Class<A>(Named("BathroomActivityDescription"))
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Items", &A::Items)
      .Field("ActivityPrefab", &A::ActivityPrefab);
  using L = BathroomLevelDescription;
  m.Class<L>(Named("BathroomLevelDescription"))
      .Base<BaseWithConditionDescription>()
      .DefaultConstructor()
      .Field("ForceEnabledInEditor", &L::ForceEnabledInEditor)
      .Field("StubItems", &L::StubItems)
      .Field("Activities", &L::Activities);
  using D = BathroomDescription;
  // ToothCleaningController takes this description and uses two of its fields: EmotionDirty is the
  // template for the dirt overlay, and ToothCleanPercentage is the share of dirty pixels to clear.
  // Despite its name the share is a fraction of one: the controller's own member starts at 0.8f,
  // meaning 80 of 100 pixels, and not 0.8 of a hundred.
  m.Class<D>(Named("BathroomDescription"))
      .Base<MiniGameDescription>()
      .DefaultConstructor()
      .Field("Location", &D::Location)
      .Field("BathroomWindow", &D::BathroomWindow)
      .Field("EmotionDirty", &D::EmotionDirty)
      .Field("TowelDryPercentage", &D::TowelDryPercentage)
      .Field("FoamCompletePercentage", &D::FoamCompletePercentage)
      .Field("ToothCleanPercentage", &D::ToothCleanPercentage)
      .Field("HintNotActiveDelaySec", &D::HintNotActiveDelaySec)
      .Field("HintAfterTakeDelaySec", &D::HintAfterTakeDelaySec)
      .Field("TidSayBathroomGoodJob", &D::TidSayBathroomGoodJob)
      .Field("ConveyorIntroConversation", &D::ConveyorIntroConversation)
      .Field("ConveyorHintConversation", &D::ConveyorHintConversation)
      .Field("ConveyorWrongItemConversation", &D::ConveyorWrongItemConversation)
      .Field("ConveyorCompletedConversation", &D::ConveyorCompletedConversation)
      .Field("NewItemConversation", &D::NewItemConversation)
      .Field("NewItemConversationOffline", &D::NewItemConversationOffline)
      .Field("NotFamiliarItemConversation", &D::NotFamiliarItemConversation)
      .Field("WhatIsItConversation", &D::WhatIsItConversation)
      .Field("NotNewItemConversationOffline", &D::NotNewItemConversationOffline)
      .Field("Experience", &D::Experience)
      .Field("Levels", &D::Levels)
      .Field("ItemsOnConveyorSpeed", &D::ItemsOnConveyorSpeed);
}

void RegisterLocationComponents(Base::Reflection::ModuleBuilder& m) {
  m.Class<BathroomFillHierarchy>(Named("BathroomFillHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("FoamParticleSystem", &BathroomFillHierarchy::FoamParticleSystem)
      .Field("DropsParticleSystem", &BathroomFillHierarchy::DropsParticleSystem);
  using F = BathroomFillerHierarchy;
  // Base of two other types here, BathroomMultiFillerHierarchy and BathroomToothbrushHierarchy, so
  // it has to stay ahead of both. The On... entries go through Field, not Method: they are data
  // members, and the registration offers them as values to read, not as functions to call.
  m.Class<F>(Named("BathroomFillerHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Color", &F::Color)
      .Field("Button", &F::Button)
      .Field("FillerCenter", &F::FillerCenter)
      .Field("ScaleCenter", &F::ScaleCenter)
      .Field("OnBeginDrag", &F::OnBeginDrag)
      .Field("OnBeginFill", &F::OnBeginFill)
      .Field("OnEndFill", &F::OnEndFill)
      .Field("OnSuccessAction", &F::OnSuccessAction)
      .Field("OnEndDrag", &F::OnEndDrag)
      .Field("AssignedCheckMark", &F::AssignedCheckMark)
      .Field("UseSound", &F::UseSound)
      .Field("TakeSound", &F::TakeSound)
      .Field("ItemDescription", &F::ItemDescription)
      .Field("ActionReactor", &F::ActionReactor);
  // Adds only the secondary centers. The main FillerCenter stays a separate field of the base, so
  // code that wants all the centers has to read both fields.
  m.Class<BathroomMultiFillerHierarchy>(Named("BathroomMultiFillerHierarchy"))
      .Base<BathroomFillerHierarchy>()
      .DefaultConstructor()
      .Field("SecondaryFillerCenters", &BathroomMultiFillerHierarchy::SecondaryFillerCenters);
  using C = BathroomConveyorHierarchy;
  m.Class<C>(Named("BathroomConveyorHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ConveyorAnimator", &C::ConveyorAnimator)
      .Field("ConveyorTransform", &C::ConveyorTransform)
      .Field("ConveyorAudioSource", &C::ConveyorAudioSource)
      .Field("ConveyorSoundAudioSource", &C::ConveyorSoundAudioSource)
      .Field("ConveyorHideClip", &C::ConveyorHideClip)
      .Field("ItemClickedClip", &C::ItemClickedClip)
      .Field("RightItemPlacedClip", &C::RightItemPlacedClip);
  // Transform and Button are member names here as well as type names used elsewhere. Qualifying
  // them with the class makes the pointer refer to the member.
  m.Class<BathroomMixerLambHierarchy>(Named("BathroomMixerLambHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Transform", &BathroomMixerLambHierarchy::Transform)
      .Field("Button", &BathroomMixerLambHierarchy::Button);
  using S = BathroomShowerHierarchy;
  m.Class<S>(Named("BathroomShowerHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("DropsParticleSystem", &S::DropsParticleSystem)
      .Field("SnowflakesParticleSystem", &S::SnowflakesParticleSystem)
      .Field("SteamParticleSystem", &S::SteamParticleSystem)
      .Field("ShowerRoot", &S::ShowerRoot)
      .Field("Slider", &S::Slider)
      .Field("EnabledShowerCollider", &S::EnabledShowerCollider)
      .Field("AssignedCheckMark", &S::AssignedCheckMark)
      .Field("HotLamb", &S::HotLamb)
      .Field("ColdLamb", &S::ColdLamb)
      .Field("WaterSound", &S::WaterSound)
      .Field("SteamSound", &S::SteamSound)
      .Field("OpenLambClip", &S::OpenLambClip)
      .Field("HintArrows", &S::HintArrows)
      .Field("ShowerItem", &S::ShowerItem);
  using H = BathroomLocationHierarchy;
  m.Class<H>(Named("BathroomLocationHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("AvatarPositionAnchor", &H::AvatarPositionAnchor)
      .Field("Shower", &H::Shower)
      .Field("ItemsRoot", &H::ItemsRoot)
      .Field("ConveyorHierarchy", &H::ConveyorHierarchy)
      .Field("LockItemsObject", &H::LockItemsObject)
      .Field("TutorialClickHand", &H::TutorialClickHand);
  m.Class<BathroomWindowHierarchy>(Named("BathroomWindowHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("BackButton", &BathroomWindowHierarchy::BackButton)
      .Field("WinPanel", &BathroomWindowHierarchy::WinPanel);
}

void RegisterActivityComponents(Base::Reflection::ModuleBuilder& m) {
  // The builder is kept in a variable because the loop adds values to it one at a time. The list
  // is written by hand: an enumerator added to DirtyParts stays unregistered until it is listed
  // here too. The registered text comes from ToString, so changing that function also changes the
  // reflected names.
  auto parts = m.Enum<DirtyParts>(Named("DirtyParts"));
  for (const DirtyParts value :
       {DirtyParts::Unknown, DirtyParts::Head, DirtyParts::Body, DirtyParts::All})
    parts.Value(value, ToString(value));
  using W = BathroomWashActivityHierarchy;
  // The DirtyParts field shares its name with the enum registered just above; &W::DirtyParts is
  // the member. Completed is a data member as well, unlike the Completed() function through which
  // ToothCleaningController exposes its event.
  m.Class<W>(Named("BathroomWashActivityHierarchy"))
      .Base<BathroomActivityHierarchy>()
      .DefaultConstructor()
      .Field("DirtyParts", &W::DirtyParts)
      .Field("FoamFiller", &W::FoamFiller)
      .Field("Dryer", &W::Dryer)
      .Field("Zone", &W::Zone)
      .Field("FoamParticleSystem", &W::FoamParticleSystem)
      .Field("DropsParticleSystem", &W::DropsParticleSystem)
      .Field("OnFoamed", &W::OnFoamed)
      .Field("OnWet", &W::OnWet)
      .Field("Completed", &W::Completed)
      .Field("NotFoamedYetTid", &W::NotFoamedYetTid)
      .Field("LetsWashOffFoamTid", &W::LetsWashOffFoamTid);
  using T = BathroomHairMakeTargetHierarchy;
  m.Class<T>(Named("BathroomHairMakeTargetHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("AvatarBoneName", &T::AvatarBoneName)
      .Field("HairRoot", &T::HairRoot)
      .Field("CutZoneCollider2D", &T::CutZoneCollider2D);
  using Hair = BathroomHairMakeActivityHierarchy;
  // IsWet is registered as a field and SetWet as a method. Writing IsWet through its member
  // pointer only stores the value and does not run SetWet, so the two routes are not
  // interchangeable.
  m.Class<Hair>(Named("BathroomHairMakeActivityHierarchy"))
      .Base<BathroomActivityHierarchy>()
      .DefaultConstructor()
      .Field("IsWet", &Hair::IsWet)
      .Field("Comb", &Hair::Comb)
      .Field("Target", &Hair::Target)
      .Method("SetWet", &Hair::SetWet);
  using B = BathroomToothbrushHierarchy;
  // Only the brush's own two fields are listed. The FillerCenter that BathroomToothbrushController
  // returns from Transform() is described by the BathroomFillerHierarchy entry, which the location
  // helper has already registered. ToothPaste has a capital P here, while the activity below
  // spells its field Toothpaste.
  m.Class<B>(Named("BathroomToothbrushHierarchy"))
      .Base<BathroomFillerHierarchy>()
      .DefaultConstructor()
      .Field("ToothPaste", &B::ToothPaste)
      .Field("BrushParticles", &B::BrushParticles);
  using Tooth = ToothCleaningActivityHierarchy;
  m.Class<Tooth>(Named("ToothCleaningActivityHierarchy"))
      .Base<BathroomActivityHierarchy>()
      .DefaultConstructor()
      .Field("Toothpaste", &Tooth::Toothpaste)
      .Field("Toothbrush", &Tooth::Toothbrush);
  using Old = BathroomToothCleaningBathroomHierarchy;
  // Has the same two field names as ToothCleaningActivityHierarchy but is a separate type with its
  // own registered name. ToothCleaningController's constructor takes the other one, so an object
  // of this type cannot be passed to it.
  m.Class<Old>(Named("BathroomToothCleaningBathroomHierarchy"))
      .Base<BathroomActivityHierarchy>()
      .DefaultConstructor()
      .Field("Toothpaste", &Old::Toothpaste)
      .Field("Toothbrush", &Old::Toothbrush);
}

}  // namespace

void RegisterWordvaleBathroomTypes(Base::Reflection::ModuleBuilder& m) {
  // Comes first because the wash, hair and tooth-cleaning activities name it as their base.
  // "Enabled" is the one field name in this function and its helpers that differs from its member,
  // enabled_, so renaming the member must not carry over to the string. The field pointer writes
  // enabled_ directly, without running SetEnabled.
  m.Class<BathroomActivityHierarchy>(Named("BathroomActivityHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Enabled", &BathroomActivityHierarchy::enabled_)
      .Method("SetEnabled", &BathroomActivityHierarchy::SetEnabled);
  RegisterDescriptions(m);
  RegisterLocationComponents(m);
  // Must stay after RegisterLocationComponents: BathroomToothbrushHierarchy, registered in this
  // step, derives from the BathroomFillerHierarchy registered in that one. The descriptions have
  // no such tie to either helper through their bases.
  RegisterActivityComponents(m);
}

}  // namespace Velmoor::App::Wordvale::detail
