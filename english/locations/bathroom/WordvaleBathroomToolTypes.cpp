/*
 * Describes the bathroom's controller, item, hair and tool-activity classes to a reflection
 * ModuleBuilder, pairing dotted type names and field names with C++ member pointers. The entry
 * function at the end passes one builder by reference through four helpers local to this source,
 * and that builder is the only state they share. The compiler checks a member pointer, but the
 * string beside it is free text, so renaming a member leaves its registered name as it was. The
 * activity classes here build on BathroomActivityHierarchy, which RegisterWordvaleBathroomTypes
 * registers.
 */
#include "base/reflection/Builder.h"
#include "english/conversations/ConversationDescription.h"
#include "english/detail/WordvaleTypeParts.h"
#include "english/locations/bathroom/BathroomActivityHierarchy.h"
#include "english/locations/bathroom/BathroomController.h"
#include "english/locations/bathroom/BathroomFillerController.h"
#include "english/locations/bathroom/BathroomHairComponent.h"
#include "english/locations/bathroom/BathroomTakeStage.h"
#include "english/locations/bathroom/BathroomToolActivities.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Wordvale::detail {

namespace {

void RegisterBelt(Base::Reflection::ModuleBuilder& m) {
  using I = BathroomItemHierarchy;
  // Dots stand where C++ writes ::, so Velmoor::App::Wordvale::BathroomItemHierarchy is registered
  // as "Velmoor.App.Wordvale.BathroomItemHierarchy". The prefix is typed out in each string here,
  // so a namespace change has to be repeated class by class.
  m.Class<I>("Velmoor.App.Wordvale.BathroomItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("SimpleDraggableBehaviour", &I::SimpleDraggableBehaviour)
      .Field("SpriteRenderer", &I::SpriteRenderer)
      .Field("ShadowRenderer", &I::ShadowRenderer)
      .Field("SortingGroup", &I::SortingGroup);
  m.Class<BathroomElementHierarchy>("Velmoor.App.Wordvale.BathroomElementHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("AssociatedWord", &BathroomElementHierarchy::AssociatedWord);
}

void RegisterController(Base::Reflection::ModuleBuilder& m) {
  // Unlike the component classes around it, this entry has no DefaultConstructor and no Field
  // call: it gives the name and the ServiceBase base, and offers no constructor for creating the
  // controller by name.
  m.Class<BathroomController>("Velmoor.App.Wordvale.BathroomController")
      .Base<Quarn::Service::ServiceBase>();
}

void RegisterStrands(Base::Reflection::ModuleBuilder& m) {
  using Hair = BathroomHairComponent;
  // The leading underscore is part of each registered name: "amplitude" is not the same key as
  // "_amplitude". The member pointers also need these members to be accessible from this free
  // function, so making them private without granting access stops the build.
  m.Class<Hair>("Velmoor.App.Wordvale.BathroomHairComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_amplitude", &Hair::_amplitude)
      .Field("_time", &Hair::_time)
      .Field("_periods", &Hair::_periods)
      .Field("_sprite", &Hair::_sprite)
      .Field("_angleDegrees", &Hair::_angleDegrees)
      .Field("_curve", &Hair::_curve)
      .Field("_shader", &Hair::_shader)
      .Field("_meshFilter", &Hair::_meshFilter)
      .Field("_meshRenderer", &Hair::_meshRenderer);
}

void RegisterToolActivities(Base::Reflection::ModuleBuilder& m) {
  using CZ = BathroomCreamZoneHierarchy;
  // The cream tool takes three entries: zone, target, then activity. Only the activity derives
  // from BathroomActivityHierarchy; the zone and target are plain MonoBehaviours, so they do not
  // get the Enabled and SetEnabled registered for activities.
  m.Class<CZ>("Velmoor.App.Wordvale.BathroomCreamZoneHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("CreamRoot", &CZ::CreamRoot)
      .Field("ZoneCollider2D", &CZ::ZoneCollider2D);
  using CT = BathroomCreamTargetHierarchy;
  m.Class<CT>("Velmoor.App.Wordvale.BathroomCreamTargetHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("AvatarBoneName", &CT::AvatarBoneName)
      .Field("Zones", &CT::Zones);
  using C = BathroomCreamActivityHierarchy;
  m.Class<C>("Velmoor.App.Wordvale.BathroomCreamActivityHierarchy")
      .Base<BathroomActivityHierarchy>()
      .DefaultConstructor()
      .Field("MaxFillElements", &C::MaxFillElements)
      .Field("DisappearanceDuration", &C::DisappearanceDuration)
      .Field("Cream", &C::Cream)
      .Field("Target", &C::Target);
  using ST = BathroomCottonSwabsTargetHierarchy;
  // CottonSwap on this target and CottonSwab on the activity below are two separate members, one
  // letter apart. Each string matches its own member, so keep both spellings.
  m.Class<ST>("Velmoor.App.Wordvale.BathroomCottonSwabsTargetHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("AvatarBoneName", &ST::AvatarBoneName)
      .Field("Zone", &ST::Zone)
      .Field("CottonSwap", &ST::CottonSwap)
      .Field("Animator", &ST::Animator)
      .Field("ActionReactor", &ST::ActionReactor);
  using S = BathroomCottonSwabsActivityHierarchy;
  // This activity registers Targets, while the cream and cut activities register a single Target,
  // so code that looks the field up by name cannot share one key among them.
  m.Class<S>("Velmoor.App.Wordvale.BathroomCottonSwabsActivityHierarchy")
      .Base<BathroomActivityHierarchy>()
      .DefaultConstructor()
      .Field("CottonSwab", &S::CottonSwab)
      .Field("Targets", &S::Targets);
  using UT = BathroomCutterTargetHierarchy;
  m.Class<UT>("Velmoor.App.Wordvale.BathroomCutterTargetHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("AvatarBoneName", &UT::AvatarBoneName)
      .Field("CutRoot", &UT::CutRoot)
      .Field("CutZoneCollider2D", &UT::CutZoneCollider2D);
  using U = BathroomCutActivityHierarchy;
  m.Class<U>("Velmoor.App.Wordvale.BathroomCutActivityHierarchy")
      .Base<BathroomActivityHierarchy>()
      .DefaultConstructor()
      .Field("MaxCutElements", &U::MaxCutElements)
      .Field("Distance", &U::Distance)
      .Field("Cutter", &U::Cutter)
      .Field("Target", &U::Target);
  using PZ = BathroomSprayActivityZone;
  // Goes through Struct and has no Base call, so it is described as a plain value and not as a
  // component like the zones and targets above.
  m.Struct<PZ>("Velmoor.App.Wordvale.BathroomSprayActivityZone")
      .DefaultConstructor()
      .Field("Collider", &PZ::Collider)
      .Field("EffectParticleSystem", &PZ::EffectParticleSystem)
      .Field("BecomeTarget", &PZ::BecomeTarget)
      .Field("BecomeCompleted", &PZ::BecomeCompleted);
  using P = BathroomSprayActivityHierarchy;
  m.Class<P>("Velmoor.App.Wordvale.BathroomSprayActivityHierarchy")
      .Base<BathroomActivityHierarchy>()
      .DefaultConstructor()
      .Field("Spray", &P::Spray)
      .Field("Zones", &P::Zones)
      .Field("SprayDuration", &P::SprayDuration);
  using H = HandkerchiefBathroomActivityHierarchy;
  // The name starts with Handkerchief, so a search for types beginning with Bathroom passes over
  // this activity.
  m.Class<H>("Velmoor.App.Wordvale.HandkerchiefBathroomActivityHierarchy")
      .Base<BathroomActivityHierarchy>()
      .DefaultConstructor()
      .Field("WipeCount", &H::WipeCount)
      .Field("Handkerchief", &H::Handkerchief)
      .Field("BlotTransform", &H::BlotTransform)
      .Field("BlotSpriteRenderer", &H::BlotSpriteRenderer)
      .Field("WipeZone", &H::WipeZone);
}

}  // namespace

void RegisterWordvaleBathroomToolTypes(Base::Reflection::ModuleBuilder& m) {
  RegisterController(m);
  RegisterBelt(m);
  RegisterStrands(m);
  // The activities name BathroomActivityHierarchy as their base. When both entry functions fill
  // one builder, running RegisterWordvaleBathroomTypes first puts that base in before them.
  RegisterToolActivities(m);
}

}  // namespace Velmoor::App::Wordvale::detail
