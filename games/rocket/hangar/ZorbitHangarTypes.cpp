/*
 * Describes the types of the hangar, launching and landing screens to the reflection module. One
 * entry function passes a single builder through five helpers, one for each group of types.
 * Informers get a default constructor and the fields and methods they expose by name; the
 * controller made for an informer carries just an attribute that names the informer's type and
 * supplies the constructor. The strings are independent of the C++ identifiers: renaming a member
 * leaves its registered name as it was, so the two have to be kept in step by hand.
 */
#include "base/reflection/Builder.h"
#include "base/reflection/TypeOf.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "framework/engine/sound/LocalizedAudioClipSound.h"
#include "games/rocket/detail/ZorbitTypeParts.h"
#include "games/rocket/flight/ZorbitFlightRocketComponent.h"
#include "games/rocket/hangar/IZorbitHangarNeighbours.h"
#include "games/rocket/hangar/ZorbitHangarController.h"
#include "games/rocket/hangar/ZorbitHangarInformer.h"
#include "games/rocket/hangar/ZorbitHangarItemControlComponent.h"
#include "games/rocket/hangar/ZorbitHangarNeighbours.h"
#include "games/rocket/hangar/ZorbitHangarViewController.h"
#include "games/rocket/hangar/ZorbitHangarViewInformer.h"
#include "games/rocket/hangar/ZorbitLandingController.h"
#include "games/rocket/hangar/ZorbitLandingInformer.h"
#include "games/rocket/hangar/ZorbitLandingViewController.h"
#include "games/rocket/hangar/ZorbitLandingViewInformer.h"
#include "games/rocket/hangar/ZorbitLaunchingController.h"
#include "games/rocket/hangar/ZorbitLaunchingInformer.h"
#include "games/rocket/hangar/ZorbitLaunchingViewController.h"
#include "games/rocket/hangar/ZorbitLaunchingViewInformer.h"
#include "games/rocket/hangar/ZorbitRocketItem.h"
#include "games/rocket/hangar/ZorbitScrollController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Camera.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Zorbit::detail {

namespace {

using Base::Reflection::TypeOf;

void RegisterHangarParts(Base::Reflection::ModuleBuilder& m) {
  // `_target` is registered beside the two animations although Init also assigns it. Update needs
  // no entry, since it is a virtual override of the MonoBehaviour base.
  m.Class<ZorbitHangarItemControlComponent>("Velmoor.App.Zorbit.ZorbitHangarItemControlComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("LockedAnimation", &ZorbitHangarItemControlComponent::LockedAnimation)
      .Field("NewAnimation", &ZorbitHangarItemControlComponent::NewAnimation)
      .Field("_target", &ZorbitHangarItemControlComponent::_target);
  // The registered names repeat the members' exact spelling, `_visuial` included. Correcting the
  // spelling in the string alone would change the name by which the field is looked up.
  m.Class<ZorbitRocketItem>("Velmoor.App.Zorbit.ZorbitRocketItem")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_isItHologram", &ZorbitRocketItem::_isItHologram)
      .Field("_visuial", &ZorbitRocketItem::_visuial)
      .Field("_topAnchor", &ZorbitRocketItem::_topAnchor)
      .Field("_bottomAnchor", &ZorbitRocketItem::_bottomAnchor)
      .Field("_radius", &ZorbitRocketItem::_radius);
}

void RegisterHangar(Base::Reflection::ModuleBuilder& m) {
  using Hangar = ZorbitHangarInformer;
  // Fields only: the methods that the view calls on this informer, such as GetClickedPart and
  // CurrentRocketOpinionItems, are reached directly from C++ and need no registered name.
  m.Class<Hangar>("Velmoor.App.Zorbit.ZorbitHangarInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("Camera", &Hangar::Camera)
      .Field("Selection", &Hangar::Selection)
      .Field("RocketHolder", &Hangar::RocketHolder)
      .Field("PartsHolder", &Hangar::PartsHolder)
      .Field("ObjectPoolHolder", &Hangar::ObjectPoolHolder)
      .Field("ItemControlPrefab", &Hangar::ItemControlPrefab)
      .Field("LockedItemColor", &Hangar::LockedItemColor)
      .Field("BlueprintCommandCenter", &Hangar::BlueprintCommandCenter)
      .Field("BlueprintFuelTank", &Hangar::BlueprintFuelTank)
      .Field("BlueprintEngine", &Hangar::BlueprintEngine)
      .Field("CancelSound", &Hangar::CancelSound)
      .Field("LockedSound", &Hangar::LockedSound)
      .Field("AcceptableSound", &Hangar::AcceptableSound)
      .Field("TutorialLetsAssembleRocket", &Hangar::TutorialLetsAssembleRocket)
      .Field("TutorialClickAgain", &Hangar::TutorialClickAgain)
      .Field("TutorialWellDone", &Hangar::TutorialWellDone)
      .Field("TutorialWowCoolRocket", &Hangar::TutorialWowCoolRocket)
      .Field("OptionsCountMin", &Hangar::OptionsCountMin)
      .Field("OptionsItemsRadius", &Hangar::OptionsItemsRadius);
  // The informer type appears twice for two purposes: TypeOf gives the key that the controller
  // belongs to, and ConstructorOf uses it as the constructor's argument type. Both have to name
  // the same informer. There is no default constructor because a controller is built around its
  // informer.
  m.Class<ZorbitHangarController>("Velmoor.App.Zorbit.ZorbitHangarController")
      .Attr<ControllerForAttribute>(
          TypeOf<Hangar>(), ControllerFactory::ConstructorOf<ZorbitHangarController, Hangar>());

  // The plus sign marks a type nested in another, as in .NET type names. The value names are
  // strings of their own, so a new ActionType needs a line here as well as in the enum.
  m.Enum<ZorbitScrollController::ActionType>("Velmoor.App.Zorbit.ZorbitScrollController+ActionType")
      .Value(ZorbitScrollController::ActionType::RocketRotation, "RocketRotation")
      .Value(ZorbitScrollController::ActionType::PartsChange, "PartsChange");
  m.Interface<IZorbitScrollController>("Velmoor.App.Zorbit.IZorbitScrollController");
  using Scroll = ZorbitScrollController;
  // Despite its name this is a component and not an informer's controller: it derives from
  // MonoBehaviour, has a default constructor and carries no ControllerForAttribute. The five
  // handler interfaces cover press, release and the three stages of a drag.
  m.Class<Scroll>("Velmoor.App.Zorbit.ZorbitScrollController")
      .Base<Platform::MonoBehaviour>()
      .Interface<Platform::IPointerDownHandler>()
      .Interface<Platform::IPointerUpHandler>()
      .Interface<Platform::IBeginDragHandler>()
      .Interface<Platform::IDragHandler>()
      .Interface<Platform::IEndDragHandler>()
      .DefaultConstructor()
      .Field("Target", &Scroll::Target)
      .Field("Action", &Scroll::Action)
      .Field("MaxInertiaSpeed", &Scroll::MaxInertiaSpeed)
      .Field("IntertiaSpeedModifier", &Scroll::IntertiaSpeedModifier)
      .Field("InertiaFadeTime", &Scroll::InertiaFadeTime)
      .Field("DragSensitivity", &Scroll::DragSensitivity);

  using View = ZorbitHangarViewInformer;
  // The listed methods are the button handlers that the template binds by name.
  // OnCloseButtonClicked is inherited, as the view does not declare it itself. The scroll
  // callbacks and Click are left out because they are virtual overrides called through an
  // interface. The tweens, the saved hand position and the shared hangar reference are left out
  // too, being run-time state and not template data.
  m.Class<View>("Velmoor.App.Zorbit.ZorbitHangarViewInformer")
      .Base<MonoInformerBase>()
      .Interface<IZorbitScrollController>()
      .DefaultConstructor()
      .Field("GoBtn", &View::GoBtn)
      .Field("CancelBtn", &View::CancelBtn)
      .Field("HandHelpAnimator", &View::HandHelpAnimator)
      .Field("GoBtnClipSound", &View::GoBtnClipSound)
      .Method("OnAcceptItemClicked", &View::OnAcceptItemClicked)
      .Method("OnCancelItemClicked", &View::OnCancelItemClicked)
      .Method("OnGoClicked", &View::OnGoClicked)
      .Method("OnNextItemClicked", &View::OnNextItemClicked)
      .Method("OnPrevItemClicked", &View::OnPrevItemClicked)
      .Method("OnCloseButtonClicked", &View::OnCloseButtonClicked);
  // Pairs the window's controller with the window's informer. The hangar scene has its own pair
  // above, so the screen has two controllers, each keyed by a different informer type.
  m.Class<ZorbitHangarViewController>("Velmoor.App.Zorbit.ZorbitHangarViewController")
      .Attr<ControllerForAttribute>(
          TypeOf<View>(), ControllerFactory::ConstructorOf<ZorbitHangarViewController, View>());
}

void RegisterLaunching(Base::Reflection::ModuleBuilder& m) {
  using Pad = ZorbitLaunchingInformer;
  // StartRocketSound and EndLaunching are registered so that they can be called by name; renaming
  // either one means changing its string and whatever refers to that string.
  m.Class<Pad>("Velmoor.App.Zorbit.ZorbitLaunchingInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("RocketAudio", &Pad::RocketAudio)
      .Field("Rocket", &Pad::Rocket)
      .Field("Animator", &Pad::Animator)
      .Method("StartRocketSound", &Pad::StartRocketSound)
      .Method("EndLaunching", &Pad::EndLaunching);
  m.Class<ZorbitLaunchingController>("Velmoor.App.Zorbit.ZorbitLaunchingController")
      .Attr<ControllerForAttribute>(
          TypeOf<Pad>(), ControllerFactory::ConstructorOf<ZorbitLaunchingController, Pad>());
  using View = ZorbitLaunchingViewInformer;
  // `View` is a local alias and stands for a different informer in each of the three screen
  // helpers, so a line copied between them compiles against another class.
  m.Class<View>("Velmoor.App.Zorbit.ZorbitLaunchingViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("text", &View::text)
      .Method("OnNextButtonClicked", &View::OnNextButtonClicked);
  m.Class<ZorbitLaunchingViewController>("Velmoor.App.Zorbit.ZorbitLaunchingViewController")
      .Attr<ControllerForAttribute>(
          TypeOf<View>(), ControllerFactory::ConstructorOf<ZorbitLaunchingViewController, View>());
}

void RegisterLanding(Base::Reflection::ModuleBuilder& m) {
  using Landing = ZorbitLandingInformer;
  // The five Play methods do not pair off with the four audio fields: PlayStart and
  // PlayLandingSound have no field of a matching name.
  m.Class<Landing>("Velmoor.App.Zorbit.ZorbitLandingInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("PlanetHolder", &Landing::PlanetHolder)
      .Field("RocketAudio", &Landing::RocketAudio)
      .Field("JumpAudio", &Landing::JumpAudio)
      .Field("FlagAudio", &Landing::FlagAudio)
      .Field("RewardAudio", &Landing::RewardAudio)
      .Field("RewardBox", &Landing::RewardBox)
      .Field("RewardHolder", &Landing::RewardHolder)
      .Method("PlayStart", &Landing::PlayStart)
      .Method("PlayJump", &Landing::PlayJump)
      .Method("PlayFlag", &Landing::PlayFlag)
      .Method("PlayLandingSound", &Landing::PlayLandingSound)
      .Method("PlayRewardAudio", &Landing::PlayRewardAudio);
  m.Class<ZorbitLandingController>("Velmoor.App.Zorbit.ZorbitLandingController")
      .Attr<ControllerForAttribute>(
          TypeOf<Landing>(), ControllerFactory::ConstructorOf<ZorbitLandingController, Landing>());
  using View = ZorbitLandingViewInformer;
  // CloseBtn is a field and OnCloseButtonClicked a method, registered separately: neither entry
  // connects the button to its handler.
  m.Class<View>("Velmoor.App.Zorbit.ZorbitLandingViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("CloseBtn", &View::CloseBtn)
      .Method("OnCloseButtonClicked", &View::OnCloseButtonClicked);
  m.Class<ZorbitLandingViewController>("Velmoor.App.Zorbit.ZorbitLandingViewController")
      .Attr<ControllerForAttribute>(
          TypeOf<View>(), ControllerFactory::ConstructorOf<ZorbitLandingViewController, View>());
}

void RegisterNeighbours(Base::Reflection::ModuleBuilder& m) {
  // The attribute below names the interface and not the class, because HangarNeighbours() asks the
  // Permanent layer for IZorbitHangarNeighbours.
  m.Interface<IZorbitHangarNeighbours>("Velmoor.App.Zorbit.IZorbitHangarNeighbours")
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the screens find it.
  m.Class<ZorbitHangarNeighbours>("Velmoor.App.Zorbit.ZorbitHangarNeighbours")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IZorbitHangarNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(TypeOf<IZorbitHangarNeighbours>())
      .DefaultConstructor();
}

}  // namespace

// The one function here with external linkage. The helpers sit in an unnamed namespace, so a new
// helper has no effect until it is called from this list.
void RegisterZorbitHangarTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterHangarParts(module);
  RegisterHangar(module);
  RegisterLaunching(module);
  RegisterLanding(module);
  RegisterNeighbours(module);
}

}  // namespace Velmoor::App::Zorbit::detail
