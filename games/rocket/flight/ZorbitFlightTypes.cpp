/*
 * Registers the flight's types with the reflection module under their dotted names, with the
 * fields, methods, constructors and attributes that are to be reachable by name.
 * RegisterZorbitFlightTypes is the single entry point and passes one builder through four helpers:
 * the run, the boosts, the window and the app's side. The registered strings are separate from the
 * C++ identifiers, so renaming a member does not rename its entry, and changing a string breaks
 * whatever looks it up.
 */
#include "base/reflection/Builder.h"
#include "base/reflection/TypeOf.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/engine/sound/Sound.h"
#include "games/rocket/detail/ZorbitTypeParts.h"
#include "games/rocket/flight/ISwiper.h"
#include "games/rocket/flight/IZorbitFlightNeighbours.h"
#include "games/rocket/flight/ZorbitFlightAvatarComponent.h"
#include "games/rocket/flight/ZorbitFlightBoostComponent.h"
#include "games/rocket/flight/ZorbitFlightController.h"
#include "games/rocket/flight/ZorbitFlightNeighbours.h"
#include "games/rocket/flight/ZorbitFlightRocketComponent.h"
#include "games/rocket/flight/ZorbitFlightSwipeComponent.h"
#include "games/rocket/flight/ZorbitFlightViewController.h"
#include "games/rocket/flight/ZorbitFlightViewInformer.h"
#include "games/rocket/lanes/ZorbitFlightInformer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Zorbit::detail {

namespace {

// The trailing dot matters, because FlightName simply joins the two strings: "ISwiper" becomes
// "Velmoor.App.Zorbit.ISwiper".
constexpr const char* kFlightNs = "Velmoor.App.Zorbit.";

std::string FlightName(const char* type) { return std::string(kFlightNs) + type; }

void RegisterFlightView(Base::Reflection::ModuleBuilder& m) {
  using Base::Reflection::TypeOf;
  // None is registered along with the four directions because it is a real result: DirectionOf
  // returns it for a movement below the threshold.
  m.Enum<SwipeDirection>(FlightName("SwipeDirection"))
      .Value(SwipeDirection::None, "None")
      .Value(SwipeDirection::Up, "Up")
      .Value(SwipeDirection::Down, "Down")
      .Value(SwipeDirection::Left, "Left")
      .Value(SwipeDirection::Right, "Right");
  // Registered ahead of the window class, which names it as an interface. The swipe component does
  // not depend on this entry, since it finds its target with a dynamic_cast.
  m.Interface<ISwiper>(FlightName("ISwiper"));

  using View = ZorbitFlightViewInformer;
  // The buttons' handlers are bound in the window's layout.
  m.Class<View>(FlightName("ZorbitFlightViewInformer"))
      .Base<MonoInformerBase>()
      .Interface<ISwiper>()
      .DefaultConstructor()
      .Field("Fact", &View::Fact)
      .Field("SwipeComponent", &View::SwipeComponent)
      .Field("Avatar", &View::Avatar)
      .Field("ProgressImage", &View::ProgressImage)
      .Field("StartAnchor", &View::StartAnchor)
      .Field("EndAnchor", &View::EndAnchor)
      .Field("Text", &View::Text)
      .Field("TutorialHand", &View::TutorialHand)
      .Field("PinImagePrefab", &View::PinImagePrefab)
      .Method("OnLeftButtonClicked", &View::OnLeftButtonClicked)
      .Method("OnRightButtonClicked", &View::OnRightButtonClicked)
      .Method("OnWinButtonClicked", &View::OnWinButtonClicked)
      .Method("OnCloseButtonClicked", &View::OnCloseButtonClicked);
  // There is no DefaultConstructor here: the attribute pairs the controller with the window type
  // it serves and carries a constructor that takes that window. A controller for another window
  // type needs its own pairing.
  m.Class<ZorbitFlightViewController>(FlightName("ZorbitFlightViewController"))
      .Attr<ControllerForAttribute>(
          TypeOf<View>(), ControllerFactory::ConstructorOf<ZorbitFlightViewController, View>());

  // Only the two tuning values are exposed. Borders, thresholds and target are computed by Init,
  // and the press state lives only as long as a press, so none of them belongs in stored data.
  m.Class<ZorbitFlightSwipeComponent>(FlightName("ZorbitFlightSwipeComponent"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Sensitivity", &ZorbitFlightSwipeComponent::Sensitivity)
      .Field("SwipeDuration", &ZorbitFlightSwipeComponent::SwipeDuration);

  using Avatar = ZorbitFlightAvatarComponent;
  // AnimationEnded is called by the avatar's reaction animations.
  m.Class<Avatar>(FlightName("ZorbitFlightAvatarComponent"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &Avatar::Animator)
      .Field("PositiveClips", &Avatar::PositiveClips)
      .Field("NegativeClips", &Avatar::NegativeClips)
      .Method("AnimationEnded", &Avatar::AnimationEnded);
  // Init and Show serve bindings made in the window's layout.
  m.Class<ZorbitFlightSlotInformer>(FlightName("ZorbitFlightSlotInformer"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Picture", &ZorbitFlightSlotInformer::Picture)
      .Method("Init", &ZorbitFlightSlotInformer::Init)
      .Method("Show", &ZorbitFlightSlotInformer::Show);
}

// The run's controller is built from its scene informer, the only argument its constructor takes,
// so it is paired with ZorbitFlightInformer just as the view controller is paired with its window.
void RegisterFlightRun(Base::Reflection::ModuleBuilder& m) {
  using Base::Reflection::TypeOf;
  // Made by the screen flow (or a stand-alone start) for the flight scene.
  m.Class<ZorbitFlightController>(FlightName("ZorbitFlightController"))
      .Attr<ControllerForAttribute>(
          TypeOf<ZorbitFlightInformer>(),
          ControllerFactory::ConstructorOf<ZorbitFlightController, ZorbitFlightInformer>());

  using Rocket = ZorbitFlightRocketComponent;
  // Both entries take the address of a member, so _collider2D and Shield have to stay public in
  // the class, despite the underscore. Parts, start position and shield flags are left out because
  // Init and the shield methods set them at run time.
  m.Class<Rocket>(FlightName("ZorbitFlightRocketComponent"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_collider2D", &Rocket::_collider2D)
      .Field("Shield", &Rocket::Shield);
}

// The shared base comes first and the three concrete boosts name it as their base, so each can be
// recognised as a ZorbitFlightBoostComponent through reflection. A new kind of boost needs its own
// entry here with the same base.
void RegisterFlightBoosts(Base::Reflection::ModuleBuilder& m) {
  // Marked abstract and given no constructor, so only the derived boosts can be created by name.
  m.Class<ZorbitFlightBoostComponent>(FlightName("ZorbitFlightBoostComponent"))
      .Base<Platform::MonoBehaviour>()
      .Abstract();
  using Timed = SpeedModifierBoostComponent;
  // This one registers a duration and a start sound, which the collider variant below does not
  // have; the modifier, loop sound, Priority and Replace are common to both.
  m.Class<Timed>(FlightName("SpeedModifierBoostComponent"))
      .Base<ZorbitFlightBoostComponent>()
      .DefaultConstructor()
      .Field("_modifier", &Timed::_modifier)
      .Field("_duration", &Timed::_duration)
      .Field("_startSound", &Timed::_startSound)
      .Field("_loopSound", &Timed::_loopSound)
      .Field("Priority", &Timed::Priority)
      .Field("Replace", &Timed::Replace);
  using Zone = SpeedModifierColliderBoostComponent;
  // The common fields are listed again because each pointer belongs to its own class; a change to
  // one list does not reach the other.
  m.Class<Zone>(FlightName("SpeedModifierColliderBoostComponent"))
      .Base<ZorbitFlightBoostComponent>()
      .DefaultConstructor()
      .Field("_modifier", &Zone::_modifier)
      .Field("_loopSound", &Zone::_loopSound)
      .Field("Priority", &Zone::Priority)
      .Field("Replace", &Zone::Replace);
  // Has neither modifier nor Priority and Replace, only a sound for each end of the jump.
  m.Class<BlackHoleBoostComponent>(FlightName("BlackHoleBoostComponent"))
      .Base<ZorbitFlightBoostComponent>()
      .DefaultConstructor()
      .Field("_startSound", &BlackHoleBoostComponent::_startSound)
      .Field("_endSound", &BlackHoleBoostComponent::_endSound);
}

// The interface is registered as a service and the class as its implementation. The type given to
// StartAttribute has to be that same interface, since the flight asks for the service by it and
// not by the class.
void RegisterFlightNeighbours(Base::Reflection::ModuleBuilder& m) {
  using Base::Reflection::TypeOf;
  m.Interface<IZorbitFlightNeighbours>(FlightName("IZorbitFlightNeighbours"))
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the flight finds it.
  m.Class<ZorbitFlightNeighbours>(FlightName("ZorbitFlightNeighbours"))
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IZorbitFlightNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(TypeOf<IZorbitFlightNeighbours>())
      .DefaultConstructor();
}

}  // namespace

// The helpers are local to this source file, so a type added to any of them is registered without
// further wiring, while a new helper must also be called here. Each writes to the same builder and
// none uses a result of another.
void RegisterZorbitFlightTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterFlightRun(module);
  RegisterFlightBoosts(module);
  RegisterFlightView(module);
  RegisterFlightNeighbours(module);
}

}  // namespace Velmoor::App::Zorbit::detail
