/*
 * Registers the ice-melting activity's classes with the reflection module, pairing each with a
 * dotted name and, for the plain class entries, a base class. The component classes and the
 * activity description also get a default constructor and named fields, while the controllers get
 * a name and a base alone. The state goes through a shared helper instead. The function only
 * declares types: it builds no activity object and keeps no state of its own.
 */
#include "base/reflection/Builder.h"
#include "edition/english/detail/EnglishActivityParts.h"
#include "edition/english/melt_ice/MarwenMeltIceActivity.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenMeltIceTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::MeltIce;
  // Every name below is this prefix plus the class name, for example
  // Velmoor.Marwen.Core.Activities.MeltIce.MarwenMeltIceSunHierarchy. The trailing dot belongs to
  // the prefix; without it the two parts would run together.
  const std::string ns = "Velmoor.Marwen.Core.Activities.MeltIce.";
  using Ice = MarwenMeltIceIceHierarchy;
  m.Class<Ice>(ns + "MarwenMeltIceIceHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Ice", &Ice::Ice)
      .Field("HeatPs", &Ice::HeatPs)
      .Field("BoomPs", &Ice::BoomPs);
  using Item = MarwenMeltIceItemHierarchy;
  // A field's string and its member pointer are separate: renaming the C++ member leaves the
  // registered name as it was, so anything that finds fields by name depends on the text here.
  m.Class<Item>(ns + "MarwenMeltIceItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Target", &Item::Target)
      .Field("BodyTransform", &Item::BodyTransform)
      .Field("Body", &Item::Body)
      .Field("Ice", &Item::Ice)
      .Field("Area", &Item::Area)
      .Field("SpeakerButtonHierarchy", &Item::SpeakerButtonHierarchy);
  using Ray = MarwenMeltIceRayHierarchy;
  m.Class<Ray>(ns + "MarwenMeltIceRayHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("SimpleDraggableBehaviour", &Ray::SimpleDraggableBehaviour)
      .Field("RayTransform", &Ray::RayTransform)
      .Field("SpriteRenderer", &Ray::SpriteRenderer)
      .Field("ParticleSystem", &Ray::ParticleSystem);
  using Sun = MarwenMeltIceSunHierarchy;
  // The base is the hero hierarchy, not MonoBehaviour directly, so the two fields listed are the
  // ones added on top of a hero.
  m.Class<Sun>(ns + "MarwenMeltIceSunHierarchy")
      .Base<MarwenHeroHierarchy>()
      .DefaultConstructor()
      .Field("RayHierarchy", &Sun::RayHierarchy)
      .Field("HeatingAudioSource", &Sun::HeatingAudioSource);
  using Common = MarwenMeltIceCommonHierarchy;
  m.Class<Common>(ns + "MarwenMeltIceCommonHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Sun", &Common::Sun)
      .Field("HeroWithSign", &Common::HeroWithSign)
      .Field("TutorialHand", &Common::TutorialHand)
      .Field("AudioSource", &Common::AudioSource);
  using Root = MarwenMeltIceHierarchy;
  m.Class<Root>(ns + "MarwenMeltIceHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Common", &Root::Common)
      .Field("Items", &Root::Items);
  using Activity = MarwenMeltIceActivity;
  m.Class<Activity>(ns + "MarwenMeltIceActivity")
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("FinalConversation", &Activity::FinalConversation)
      .Field("EnvironmentPrefab", &Activity::EnvironmentPrefab)
      .Field("ObjectPrefabs", &Activity::ObjectPrefabs)
      .Field("Target", &Activity::Target);
  DeclareMarwenActivityState<MarwenMeltIceActivityState>(m, ns + "MarwenMeltIceActivityState");
  // The controllers have no DefaultConstructor entry, so this registration gives reflection no way
  // to build one without arguments.
  m.Class<MarwenMeltIceController>(ns + "MarwenMeltIceController")
      .Base<MarwenActivityController<MarwenMeltIceActivity>>();
  m.Class<MarwenMeltIceItemController>(ns + "MarwenMeltIceItemController")
      .Base<Quarn::Disposable::DisposableBase>();
  m.Class<MarwenMeltIceSunController>(ns + "MarwenMeltIceSunController")
      .Base<MarwenHeroController>();
}

}  // namespace Velmoor::FV::Marwen::detail
