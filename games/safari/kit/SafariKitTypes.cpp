/*
 * Describes the kit's classes, structs, enums and interfaces to the reflection module builder,
 * each under a fixed text name with its base, fields and methods. The work is split into one
 * function per group, and RegisterSafariKitTypes at the end runs them all on the same builder. In
 * that order each kit base or interface is registered before the kit types that refer to it. The
 * text names are separate from the C++ names, so renaming a member in code does not rename it
 * here.
 */
#include "base/reflection/Builder.h"
#include "base/reflection/TypeOf.h"
#include "games/safari/detail/SafariTypeParts.h"
#include "games/safari/kit/BaseAccount.h"
#include "games/safari/kit/BaseInterfaceManager.h"
#include "games/safari/kit/BetterBehaviour.h"
#include "games/safari/kit/ComponentData.h"
#include "games/safari/kit/DragRigidbody2D.h"
#include "games/safari/kit/EventsManager.h"
#include "games/safari/kit/GUIDStorage.h"
#include "games/safari/kit/GlobalEventListener.h"
#include "games/safari/kit/ISerializableJsonObject.h"
#include "games/safari/kit/InterfaceArgs.h"
#include "games/safari/kit/InterfaceManager.h"
#include "games/safari/kit/SafariCameras.h"
#include "games/safari/kit/StandAloneInputModuleExtended.h"
#include "games/safari/kit/UIEntity.h"

namespace Velmoor::App::Safari {

void RegisterKitEventTypes(Base::Reflection::ModuleBuilder& m) {
  auto events = m.Enum<GlobalEvents>("Velmoor.App.Safari.GlobalEvents");
  // Relies on the enum values running without gaps from 0 to NEW_EVENT, which must stay the last
  // one: an enumerator placed after it would not be registered. The names come from
  // GlobalEventName, so a new event before NEW_EVENT needs no change in this loop.
  for (int i = 0; i <= static_cast<int>(GlobalEvents::NEW_EVENT); ++i) {
    const auto value = static_cast<GlobalEvents>(i);
    events.Value(value, std::string(GlobalEventName(value)));
  }
  // The event name is registered once on this base; the argument types below that derive from it
  // list only what they add.
  m.Class<EventsManagerArgs>("Velmoor.App.Safari.EventsManagerArgs")
      .DefaultConstructor()
      .Field("eventName", &EventsManagerArgs::eventName);
  m.Class<AccountLoadedEventArgs>("Velmoor.App.Safari.AccountLoadedEventArgs")
      .Base<EventsManagerArgs>()
      .DefaultConstructor();
  // Registered as abstract and without a constructor, so it serves as a base only. FireGlobalEvent
  // is described here once for the behaviours that name this class as their base.
  m.Class<BetterBehaviour>("Velmoor.App.Safari.BetterBehaviour")
      .Base<Platform::MonoBehaviour>()
      .Abstract()
      .Method("FireGlobalEvent", &BetterBehaviour::FireGlobalEvent);
  // The one type in these functions registered as a Struct; its three fields carry no Private
  // mark, unlike the listener's data field below.
  m.Struct<GlobalEventData>("Velmoor.App.Safari.GlobalEventData")
      .DefaultConstructor()
      .Field("eventName", &GlobalEventData::eventName)
      .Field("actions", &GlobalEventData::actions)
      .Field("priority", &GlobalEventData::priority);
  m.Class<GlobalEventListener>("Velmoor.App.Safari.GlobalEventListener")
      .Base<BetterBehaviour>()
      .DefaultConstructor()
      .Field("data", &GlobalEventListener::data)
      .Private();
}

void RegisterKitRegistryTypes(Base::Reflection::ModuleBuilder& m) {
  m.Interface<ISerializableJsonObject>("Velmoor.App.Safari.ISerializableJsonObject");
  // The text names of this class and of Rigidbody2DData use other namespaces than the C++ code
  // does. Anything that finds types by name depends on these exact strings, so they must not be
  // aligned with the C++ namespace.
  m.Class<SafariObjectComponentData>("Velmoor.App.Model.Game.Safari.SafariObjectComponentData")
      .Base<Rarerar::Data::DataBase>()
      .DefaultConstructor()
      .Field("Type", &SafariObjectComponentData::Type)
      .Field("enabled", &SafariObjectComponentData::enabled);
  m.Class<Rigidbody2DData>("Velmoor.Lib.Serialization.Data.Rigidbody2DData")
      .Base<SafariObjectComponentData>()
      .DefaultConstructor()
      .Field("isKinematic", &Rigidbody2DData::isKinematic)
      .Field("constraints", &Rigidbody2DData::constraints)
      .Field("sleepMode", &Rigidbody2DData::sleepMode)
      .Field("velocity", &Rigidbody2DData::velocity);
  // No fields are listed, so whatever state the storage holds is not visible through this
  // registration.
  m.Class<GUIDStorage>("Velmoor.App.Safari.GUIDStorage")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  // The field name keeps its leading underscore, unlike the event slots further down, whose names
  // drop it.
  m.Class<GUIDSystem>("Velmoor.App.Safari.GUIDSystem")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_GUID", &GUIDSystem::_GUID)
      .Private();
}

// UIEntity and StandAloneInputModuleExtended name this function as a friend, which is what lets it
// take pointers to UIEntity's private members. Moving the UIEntity registration to another
// function would not compile without a matching friend declaration.
void RegisterKitInterfaceTypes(Base::Reflection::ModuleBuilder& m) {
  m.Class<CallbackArgs>("Velmoor.App.Safari.CallbackArgs")
      .Base<EventsManagerArgs>()
      .DefaultConstructor();
  // The window request calls its field WindowName while the screen request below calls its own
  // name; the two spellings are not interchangeable in a lookup.
  m.Class<ShowWindowArgs>("Velmoor.App.Safari.ShowWindowArgs")
      .Base<CallbackArgs>()
      .DefaultConstructor()
      .Field("WindowName", &ShowWindowArgs::WindowName);
  m.Class<ShowScreenArgs>("Velmoor.App.Safari.ShowScreenArgs")
      .Base<CallbackArgs>()
      .DefaultConstructor()
      .Field("name", &ShowScreenArgs::name);
  // The Window member that AppWindow::FireHideEvent fills is not listed, so it is passed from code
  // to code and not described by reflection.
  m.Class<HideWindowArgs>("Velmoor.App.Safari.HideWindowArgs")
      .Base<EventsManagerArgs>()
      .DefaultConstructor();
  m.Class<WindowHiddenArgs>("Velmoor.App.Safari.WindowHiddenArgs")
      .Base<EventsManagerArgs>()
      .DefaultConstructor();
  m.Class<OnClickEventArgs>("Velmoor.App.Safari.OnClickEventArgs")
      .Base<EventsManagerArgs>()
      .DefaultConstructor()
      .Field("isUI", &OnClickEventArgs::isUI);
  // The slots are registered without the underscore and lower-case start of their members. In C++
  // the plain names belong to the accessor methods, and a class cannot have a data member and a
  // method of the same name. Each Private mark follows the field it belongs to, so the two must be
  // moved together.
  m.Class<UIEntity>("Velmoor.App.Safari.UIEntity")
      .Base<Platform::UIBehaviour>()
      .Abstract()
      .Field("OnShowComplete", &UIEntity::_onShowComplete)
      .Private()
      .Field("OnHideStarted", &UIEntity::_onHideStarted)
      .Private()
      .Field("OnHideComplete", &UIEntity::_onHideComplete)
      .Private()
      .Field("showOverlay", &UIEntity::showOverlay)
      .Private()
      .Field("overlayIndex", &UIEntity::overlayIndex)
      .Private()
      .Field("overlayColor", &UIEntity::overlayColor)
      .Private()
      .Method("FireGlobalEvent", &UIEntity::FireGlobalEvent);
  // Adds no members of its own; it gives screens a type distinct from windows.
  m.Class<AppScreen>("Velmoor.App.Safari.AppScreen").Base<UIEntity>().Abstract();
  // Both methods are virtual, so a call through these member pointers reaches the override of the
  // actual window class.
  m.Class<AppWindow>("Velmoor.App.Safari.AppWindow")
      .Base<UIEntity>()
      .Abstract()
      .Method("FireHideEvent", &AppWindow::FireHideEvent)
      .Method("OnCloseButtonPressed", &AppWindow::OnCloseButtonPressed);
  // Unlike the abstract UI types above, this base has a constructor registered and can be created
  // by itself.
  m.Class<BaseInterfaceManager>("Velmoor.App.Safari.BaseInterfaceManager")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("screensFolder", &BaseInterfaceManager::screensFolder)
      .Private()
      .Field("windowsFolder", &BaseInterfaceManager::windowsFolder)
      .Private()
      .Field("screenContainer", &BaseInterfaceManager::screenContainer)
      .Private()
      .Field("windowsContainer", &BaseInterfaceManager::windowsContainer)
      .Private()
      .Field("overlay", &BaseInterfaceManager::overlay)
      .Private()
      .Field("overlayAnimSpeed", &BaseInterfaceManager::overlayAnimSpeed)
      .Private()
      .Field("overlayEase", &BaseInterfaceManager::overlayEase)
      .Private();
  // Only the three show calls are listed. ShowLevelUI and FireGlobalClickEvent are left out and
  // are reached from C++ code, not through this registration.
  m.Class<InterfaceManager>("Velmoor.App.Safari.InterfaceManager")
      .Base<BaseInterfaceManager>()
      .DefaultConstructor()
      .Method("ShowGameScreen", &InterfaceManager::ShowGameScreen)
      .Method("FireShowScreenEvent", &InterfaceManager::FireShowScreenEvent)
      .Method("FireShowWindowEvent", &InterfaceManager::FireShowWindowEvent);
  // The click slot and the last pressed object are not listed: they are filled while running, the
  // slot by AddListener and the object by Process.
  m.Class<StandAloneInputModuleExtended>("Velmoor.App.Safari.StandAloneInputModuleExtended")
      .Base<Platform::StandaloneInputModule>()
      .DefaultConstructor();
}

// Besides dragging, this group holds the follow, timer and audio components.
void RegisterKitDragTypes(Base::Reflection::ModuleBuilder& m) {
  m.Interface<IDragCargo>("Velmoor.App.Safari.IDragCargo");
  // The interface named here is registered by RegisterKitRegistryTypes, which runs before this
  // group. The private fields can be taken only while the class grants this function access.
  m.Class<DragRigidbody2D>("Velmoor.App.Safari.DragRigidbody2D")
      .Base<BetterBehaviour>()
      .Interface<ISerializableJsonObject>()
      .DefaultConstructor()
      .Field("DragStart", &DragRigidbody2D::_dragStart)
      .Private()
      .Field("DragFinish", &DragRigidbody2D::_dragFinish)
      .Private()
      .Field("objectLayerOnDrag", &DragRigidbody2D::objectLayerOnDrag)
      .Private()
      .Field("frequency", &DragRigidbody2D::frequency)
      .Private()
      .Field("damper", &DragRigidbody2D::damper)
      .Private()
      .Field("distance", &DragRigidbody2D::distance)
      .Private()
      .Field("drag", &DragRigidbody2D::drag)
      .Private()
      .Field("angularDrag", &DragRigidbody2D::angularDrag)
      .Private()
      .Field("useCenterAsPivot", &DragRigidbody2D::useCenterAsPivot)
      .Private();
  // The values are written out one by one, so a new FollowingType needs its own line here, unlike
  // GlobalEvents with its loop.
  m.Enum<FollowingType>("Velmoor.App.Safari.FollowingType")
      .Value(FollowingType::FixedUpdate, "FixedUpdate")
      .Value(FollowingType::LateUpdate, "LateUpdate")
      .Value(FollowingType::Update, "Update");
  // Derives straight from MonoBehaviour, so it does not get the FireGlobalEvent method that
  // BetterBehaviour registers. Its type field uses the enum registered just above.
  m.Class<FollowObject>("Velmoor.App.Safari.FollowObject")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("target", &FollowObject::target)
      .Private()
      .Field("type", &FollowObject::type)
      .Private()
      .Field("saveOffsetToTarget", &FollowObject::saveOffsetToTarget)
      .Private()
      .Field("followRotation", &FollowObject::followRotation)
      .Private()
      .Field("inverseRotation", &FollowObject::inverseRotation)
      .Private()
      .Field("followPosition", &FollowObject::followPosition)
      .Private()
      .Field("followScale", &FollowObject::followScale)
      .Private()
      .Field("offset", &FollowObject::offset)
      .Private();
  m.Class<RigidBodyFollow>("Velmoor.App.Safari.RigidBodyFollow")
      .Base<BetterBehaviour>()
      .DefaultConstructor()
      .Field("target", &RigidBodyFollow::target)
      .Private()
      .Field("speed", &RigidBodyFollow::speed)
      .Private();
  // The tick slot follows the same naming as the UI slots: OnTick outside, _onTick in the class.
  m.Class<Timer>("Velmoor.App.Safari.Timer")
      .Base<BetterBehaviour>()
      .DefaultConstructor()
      .Field("from", &Timer::from)
      .Private()
      .Field("to", &Timer::to)
      .Private()
      .Field("OnTick", &Timer::_onTick)
      .Private();
  m.Class<PlayAudioSource>("Velmoor.App.Safari.PlayAudioSource")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("source", &PlayAudioSource::source)
      .Private()
      .Method("Play", &PlayAudioSource::Play);
}

// Only the tuning values are listed. Velocity, the previous pointer position, the falloff and the
// camera reference are left out, as the components work them out while running.
void RegisterKitCameraTypes(Base::Reflection::ModuleBuilder& m) {
  m.Class<DragCamera>("Velmoor.App.Safari.DragCamera")
      .Base<BetterBehaviour>()
      .DefaultConstructor()
      .Field("isAllowXAxisDrag", &DragCamera::isAllowXAxisDrag)
      .Private()
      .Field("isAllowYAxisDrag", &DragCamera::isAllowYAxisDrag)
      .Private()
      .Field("intertiaFalloff", &DragCamera::intertiaFalloff)
      .Private();
  // The setters only store a width; the view is clamped to it at the next LateUpdate, or at once
  // by ApplyBorders, which is not registered.
  m.Class<BorderBoundedCamera>("Velmoor.App.Safari.BorderBoundedCamera")
      .Base<BetterBehaviour>()
      .DefaultConstructor()
      .Field("leftWidth", &BorderBoundedCamera::leftWidth)
      .Private()
      .Field("rightWidth", &BorderBoundedCamera::rightWidth)
      .Private()
      .Method("SetLeftWidth", &BorderBoundedCamera::SetLeftWidth)
      .Method("SetRightWidth", &BorderBoundedCamera::SetRightWidth);
}

// BaseAccount is a base without a constructor; the child account adds three fields, all registered
// without a Private mark.
void RegisterKitAccountTypes(Base::Reflection::ModuleBuilder& m) {
  m.Class<BaseAccount>("Velmoor.App.Safari.BaseAccount").Abstract();
  m.Class<BaseChildAccount>("Velmoor.App.Safari.BaseChildAccount")
      .Base<BaseAccount>()
      .DefaultConstructor()
      .Field("id", &BaseChildAccount::id)
      .Field("name", &BaseChildAccount::name)
      .Field("levelDataFile", &BaseChildAccount::levelDataFile);
}

namespace detail {

// The event group comes first because later groups build on its EventsManagerArgs and
// BetterBehaviour. A new group function has no effect until it is called here.
void RegisterSafariKitTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterKitEventTypes(module);
  RegisterKitRegistryTypes(module);
  RegisterKitInterfaceTypes(module);
  RegisterKitDragTypes(module);
  RegisterKitCameraTypes(module);
  RegisterKitAccountTypes(module);
}

}  // namespace detail
}  // namespace Velmoor::App::Safari
