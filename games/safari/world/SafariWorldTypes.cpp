/*
 * Fills the reflection table for the safari world, tying a full type name, and the names of chosen
 * fields and methods, to the C++ members of save records, event arguments and scene components. It
 * is one function that works on the builder passed in and keeps no state of its own. Control runs
 * top to bottom: save records, cargo and containers, object controllers, the location controller,
 * then small level helpers. A base registered here comes before the types derived from it. The
 * strings are a contract with stored data, separate from the C++ identifiers.
 */
#include "base/reflection/Builder.h"
#include "games/safari/detail/SafariTypeParts.h"
#include "games/safari/kit/BetterBehaviour.h"
#include "games/safari/kit/ComponentData.h"
#include "games/safari/world/ActionCounter.h"
#include "games/safari/world/BaseContainer.h"
#include "games/safari/world/Cargo.h"
#include "games/safari/world/CargoData.h"
#include "games/safari/world/CarriageController.h"
#include "games/safari/world/ContainerGroup.h"
#include "games/safari/world/ElephantController.h"
#include "games/safari/world/Hint.h"
#include "games/safari/world/LevelDependentObject.h"
#include "games/safari/world/LocationData.h"
#include "games/safari/world/RewardObjectController.h"
#include "games/safari/world/SafariLocationController.h"
#include "games/safari/world/ShipController.h"
#include "games/safari/world/SimpleContainer.h"
#include "games/safari/world/SlotContainer.h"
#include "games/safari/world/SwitchObjectController.h"
#include "games/safari/world/TrainController.h"
#include "games/safari/world/TrainStationClock.h"
#include "games/safari/flow/SafariState.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Safari::detail {

// Private members such as SafariLocationController::_gameCamera can be named here because that
// class declares this function, with this namespace and parameter type, as a friend; changing the
// signature on one side alone ends the access. A string and its member pointer are independent:
// Cargo::_correctEnter is registered as "CorrectEnter", so the member may be renamed while the
// string has to stay for existing data to match.
void RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& m) {
  // The location save's records under their stored names.
  m.Class<SafariObjectData>("Velmoor.App.Model.Game.Safari.SafariObjectData")
      .Base<Rarerar::Data::DataBase>()
      .DefaultConstructor()
      .Field("GUID", &SafariObjectData::GUID)
      .Field("ParentGUID", &SafariObjectData::ParentGUID)
      .Field("Position", &SafariObjectData::Position)
      .Field("Rotation", &SafariObjectData::Rotation)
      .Field("IsGameObjectActive", &SafariObjectData::IsGameObjectActive)
      .Field("IsSpawned", &SafariObjectData::IsSpawned)
      .Field("Components", &SafariObjectData::Components);
  // Destroyed objects are kept as a list of GUIDs, apart from the records in Objects.
  m.Class<LocationData>("Velmoor.App.Model.Game.Safari.LocationData")
      .Base<Rarerar::Data::DataBase>()
      .DefaultConstructor()
      .Field("Objects", &LocationData::Objects)
      .Field("DestroyedObjectGuids", &LocationData::DestroyedObjectGuids);
  // The entry lists just the two fields this record adds; GUID, Position and the rest are reached
  // through the base entry, so they are not repeated.
  m.Class<TrainControllerData>("Velmoor.App.Controllers.Safari.TrainControllerData")
      .Base<SafariObjectData>()
      .DefaultConstructor()
      .Field("ColorIndex", &TrainControllerData::ColorIndex)
      .Field("IsPaintHinted", &TrainControllerData::IsPaintHinted);
  // Stands before RewardObjectData, which names it as its base.
  m.Class<TriggeredObjectData>("Velmoor.App.Controllers.Safari.TriggeredObjectData")
      .Base<SafariObjectData>()
      .DefaultConstructor()
      .Field("IsTriggered", &TriggeredObjectData::IsTriggered);
  // State is a plain 32-bit integer holding a RewardState, so renumbering that enum would change
  // the meaning of existing saves. With its bases the record has nine fields: State, IsTriggered
  // from TriggeredObjectData and seven from SafariObjectData.
  m.Class<RewardObjectData>("Velmoor.App.Controllers.Safari.RewardObjectData")
      .Base<TriggeredObjectData>()
      .DefaultConstructor()
      .Field("State", &RewardObjectData::State);
  // The record's field is "IsOn", while the SwitchObjectController entry further down uses
  // "_isOn". They are names in two separate types, so changing one does not change the other.
  m.Class<SwitchObjectData>("Velmoor.App.Controllers.Safari.SwitchObjectData")
      .Base<SafariObjectData>()
      .DefaultConstructor()
      .Field("IsOn", &SwitchObjectData::IsOn);

  // SafariObjectData::Components holds pointers to the base SafariObjectComponentData, so the
  // field's type alone does not tell which kind an element is; this record and the container
  // records below are such kinds. The name prefix here differs from the container records' prefix
  // and is part of the type's name, so it must not be aligned with theirs.
  m.Class<CargoData>("Velmoor.Lib.Serialization.Data.CargoData")
      .Base<SafariObjectComponentData>()
      .DefaultConstructor()
      .Field("isSlotted", &CargoData::isSlotted)
      .Field("inContainer", &CargoData::inContainer);
  // The three cargo fields are registered once here and reach both SimpleContainerData and
  // SlotContainerData through their base.
  m.Class<BaseContainerData>("Velmoor.App.Data.Serialization.BaseContainerData")
      .Base<SafariObjectComponentData>()
      .DefaultConstructor()
      .Field("cargoThisFrame", &BaseContainerData::cargoThisFrame)
      .Field("cargoLastFrame", &BaseContainerData::cargoLastFrame)
      .Field("currentValidCargo", &BaseContainerData::currentValidCargo);
  // Registered as a struct without a base, unlike the class records around it. It holds an index
  // and an amount; allowedTags and requiredAmount belong to the separate TagsGroup entry below, so
  // this record does not carry them.
  m.Struct<TagsGroupData>("Velmoor.App.Data.Serialization.TagsGroupData")
      .DefaultConstructor()
      .Field("index", &TagsGroupData::index)
      .Field("amount", &TagsGroupData::amount);
  m.Class<SimpleContainerData>("Velmoor.App.Data.Serialization.SimpleContainerData")
      .Base<BaseContainerData>()
      .DefaultConstructor()
      .Field("tags", &SimpleContainerData::tags);
  m.Class<SlotContainerData>("Velmoor.App.Data.Serialization.SlotContainerData")
      .Base<BaseContainerData>()
      .DefaultConstructor()
      .Field("currentCargo", &SlotContainerData::currentCargo)
      .Field("prevConstraints", &SlotContainerData::prevConstraints)
      .Field("prevSleepMode", &SlotContainerData::prevSleepMode);

  // The event fields drop the leading underscore in their registered names, while tags,
  // returnOnMismatch, translateSpeed and layerNameOnDrag are spelled as in C++. BaseContainer
  // registers a returnOnMismatch too; the owning type keeps the two apart.
  m.Class<Cargo>("Velmoor.App.Safari.Cargo")
      .Base<BetterBehaviour>()
      .Interface<ISerializableJsonObject>()
      .DefaultConstructor()
      .Field("MarkedToDestroy", &Cargo::_markedToDestroy)
      .Field("CorrectEnter", &Cargo::_correctEnter)
      .Field("IncorrectEnter", &Cargo::_incorrectEnter)
      .Field("CorrectLeave", &Cargo::_correctLeave)
      .Field("StopMoving", &Cargo::_stopMoving)
      .Field("tags", &Cargo::tags)
      .Field("returnOnMismatch", &Cargo::returnOnMismatch)
      .Field("translateSpeed", &Cargo::translateSpeed)
      .Field("layerNameOnDrag", &Cargo::layerNameOnDrag)
      .Method("MarkToDestroy", &Cargo::MarkToDestroy)
      .Method("Destroy", &Cargo::Destroy)
      .Method("ReturnToSafePoint", &Cargo::ReturnToSafePoint)
      .Method("StartSettling", &Cargo::StartSettling)
      .Method("StopSettling", &Cargo::StopSettling)
      .Method("ResetAndWaitForStop", &Cargo::ResetAndWaitForStop)
      .Method("ResetMovingState", &Cargo::ResetMovingState)
      .Method("CheckShouldSortAfterCollision", &Cargo::CheckShouldSortAfterCollision);

  // Marked abstract as the common base of the three cargo event types that follow. None of the
  // four entries registers a constructor or fields, so they supply a type name and a base, not a
  // way to create or fill the arguments by name.
  m.Class<CargoEventArgs>("Velmoor.App.Safari.CargoEventArgs").Base<EventsManagerArgs>().Abstract();
  m.Class<CorrectCargoEventArgs>("Velmoor.App.Safari.CorrectCargoEventArgs").Base<CargoEventArgs>();
  m.Class<InvalidCargoEventArgs>("Velmoor.App.Safari.InvalidCargoEventArgs").Base<CargoEventArgs>();
  m.Class<CorrectCargoLeaveArgs>("Velmoor.App.Safari.CorrectCargoLeaveArgs").Base<CargoEventArgs>();

  // Settings and events common to the containers are registered here once, so the simple and slot
  // entries list just their own additions.
  m.Class<BaseContainer>("Velmoor.App.Safari.BaseContainer")
      .Base<BetterBehaviour>()
      .Abstract()
      .Field("forbiddenTags", &BaseContainer::forbiddenTags)
      .Field("CorrectCargoPlaced", &BaseContainer::_correctCargoPlaced)
      .Field("IncorrectCargoPlaced", &BaseContainer::_incorrectCargoPlaced)
      .Field("ContainerFull", &BaseContainer::_containerFull)
      .Field("generateErrorOnMismatch", &BaseContainer::generateErrorOnMismatch)
      .Field("returnOnMismatch", &BaseContainer::returnOnMismatch)
      .Field("winCondition", &BaseContainer::winCondition)
      .Field("markCargoAsSlotted", &BaseContainer::markCargoAsSlotted)
      .Method("OnContainerFull", &BaseContainer::OnContainerFull);
  // A middle layer that adds the save interface to BaseContainer; SimpleContainer and
  // SlotContainer get it by inheritance and do not list it again. The registered name leaves out
  // the "Base" of the C++ name.
  m.Class<SerializableContainerBase>("Velmoor.App.Safari.SerializableContainer")
      .Base<BaseContainer>()
      .Interface<ISerializableJsonObject>()
      .Abstract();
  m.Struct<TagsGroup>("Velmoor.App.Safari.TagsGroup")
      .DefaultConstructor()
      .Field("allowedTags", &TagsGroup::allowedTags)
      .Field("requiredAmount", &TagsGroup::requiredAmount);
  // The parameter names given for DestroyCargo belong to its arguments by position, so reordering
  // the C++ parameters means reordering this list as well.
  m.Class<SimpleContainer>("Velmoor.App.Safari.SimpleContainer")
      .Base<SerializableContainerBase>()
      .DefaultConstructor()
      .Field("tags", &SimpleContainer::tags)
      .Field("subtractOnLeave", &SimpleContainer::subtractOnLeave)
      .Method("DestroyCargo", &SimpleContainer::DestroyCargo, {"cargo", "container"})
      .Method("ResetAmounts", &SimpleContainer::ResetAmounts);
  m.Class<SlotContainer>("Velmoor.App.Safari.SlotContainer")
      .Base<SerializableContainerBase>()
      .DefaultConstructor()
      .Field("allowedTags", &SlotContainer::allowedTags);
  m.Class<ContainerGroup>("Velmoor.App.Safari.ContainerGroup")
      .Base<BetterBehaviour>()
      .DefaultConstructor()
      .Field("ContainerGroupFull", &ContainerGroup::_containerGroupFull)
      .Field("containers", &ContainerGroup::containers)
      .Field("addChildContainers", &ContainerGroup::addChildContainers);

  m.Interface<IObjectController>("Velmoor.App.Safari.IObjectController");
  m.Class<ObjectController>("Velmoor.App.Safari.ObjectController")
      .Base<MonoInformerBase>()
      .Interface<IObjectController>()
      .Interface<ISerializableJsonObject>()
      .DefaultConstructor();
  // The three events and IsTriggered are also what a RewardObjectController exposes, since that
  // type adds no fields of its own.
  m.Class<TriggeredObjectController>("Velmoor.App.Safari.TriggeredObjectController")
      .Base<ObjectController>()
      .DefaultConstructor()
      .Field("OnTriggered", &TriggeredObjectController::_onTriggered)
      .Field("OnTriggeredOnce", &TriggeredObjectController::_onTriggeredOnce)
      .Field("OnTriggeredLoaded", &TriggeredObjectController::_onTriggeredLoaded)
      .Field("IsTriggered", &TriggeredObjectController::_isTriggered)
      .Method("Trigger", &TriggeredObjectController::Trigger)
      .Method("TriggerOnce", &TriggeredObjectController::TriggerOnce);
  m.Class<RewardObjectController>("Velmoor.App.Safari.RewardObjectController")
      .Base<TriggeredObjectController>()
      .DefaultConstructor();
  m.Class<SwitchObjectController>("Velmoor.App.Safari.SwitchObjectController")
      .Base<ObjectController>()
      .DefaultConstructor()
      .Field("OnTurnedOnEvent", &SwitchObjectController::_onTurnedOnEvent)
      .Field("OnTurnedOffEvent", &SwitchObjectController::_onTurnedOffEvent)
      .Field("_isOn", &SwitchObjectController::_isOn)
      .Method("TurnOn", &SwitchObjectController::TurnOn)
      .Method("TurnOff", &SwitchObjectController::TurnOff);
  m.Class<ShipController>("Velmoor.App.Safari.ShipController")
      .Base<ObjectController>()
      .DefaultConstructor()
      .Field("Ship", &ShipController::_ship);
  m.Class<ElephantController>("Velmoor.App.Safari.ElephantController")
      .Base<ObjectController>()
      .DefaultConstructor()
      .Field("FeedMouth", &ElephantController::_feedMouth)
      .Field("BubbleRoot", &ElephantController::_bubbleRoot);
  // ColorIndex and IsPaintHinted have the same names in TrainControllerData, but these entries
  // describe the component, not the save record. "_moveSound" keeps its underscore, unlike the
  // other fields here.
  m.Class<TrainController>("Velmoor.App.Safari.TrainController")
      .Base<ObjectController>()
      .DefaultConstructor()
      .Field("ColorIndex", &TrainController::_colorIndex)
      .Field("IsPaintHinted", &TrainController::_isPaintHinted)
      .Field("CarriageAnchor", &TrainController::_carriageAnchor)
      .Field("PaintContainers", &TrainController::_paintContainers)
      .Field("Train", &TrainController::_train)
      .Field("DriverContainer", &TrainController::_driverContainer)
      .Field("Animator", &TrainController::_animator)
      .Field("_moveSound", &TrainController::_moveSound)
      .Method("PaintHintResolved", &TrainController::PaintHintResolved);
  m.Class<CarriageController>("Velmoor.App.Safari.CarriageController")
      .Base<ObjectController>()
      .DefaultConstructor()
      .Field("AnchorPoint1", &CarriageController::_anchorPoint1)
      .Field("AnchorPoint2", &CarriageController::_anchorPoint2);
  // Derives directly from MonoBehaviour, not from BetterBehaviour or ObjectController like its
  // neighbours.
  m.Class<WheelXRotator>("Velmoor.App.Safari.WheelXRotator")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Radius", &WheelXRotator::_radius);

  // The C++ class has a default constructor and data members, but neither is registered, so
  // locationState, currentLevel and errorsCount cannot be looked up by name through this entry.
  // The same holds for the members of LocationStateEventArgs.
  m.Class<RestartEventArgs>("Velmoor.App.Safari.RestartEventArgs").Base<EventsManagerArgs>();
  m.Class<LocationStateEventArgs>("Velmoor.App.Safari.LocationStateEventArgs")
      .Base<EventsManagerArgs>();
  using Location = SafariLocationController;
  // The registered base is MonoBehaviour, although the C++ class derives through the MonoSingleton
  // template, so that layer does not appear in the table. Running state such as the error count,
  // current level, candy pool and destroyed GUIDs is left out of the fields. Unset fields keep the
  // header's defaults: edgeWidth starts at 0, for which EdgeScroll gives no movement whatever
  // nearEdgeCameraSpeed is. Calling OnLocationComplete by name invokes the event registered as
  // LocationComplete.
  m.Class<Location>("Velmoor.App.Safari.SafariLocationController")
      .Base<Platform::MonoBehaviour>()
      .Interface<ISerializableJsonObject>()
      .DefaultConstructor()
      .Field("GameCamera", &Location::_gameCamera)
      .Field("TrainController", &Location::_trainController)
      .Field("CatController", &Location::_catController)
      .Field("StartState", &Location::_startState)
      .Field("GameStates", &Location::_gameStates)
      .Field("LocationComplete", &Location::_locationComplete)
      .Field("nearEdgeCameraSpeed", &Location::_nearEdgeCameraSpeed)
      .Field("edgeWidth", &Location::_edgeWidth)
      .Field("candyRewardAudioSource", &Location::candyRewardAudioSource)
      .Field("rewards", &Location::_rewards)
      .Field("candyParticlesPrefab", &Location::candyParticlesPrefab)
      .Field("candysPoolObjectStartCount", &Location::candysPoolObjectStartCount)
      .Method("GiveCandy", &Location::GiveCandy, {"source"})
      .Method("SetCurrentLocationState", &Location::SetCurrentLocationState, {"state"})
      .Method("OnLocationComplete", &Location::OnLocationComplete);
  // Uses availableOn, while LevelIndependentObject uses availableFrom; the two types share no
  // entry but BetterBehaviour, so a value stored for one does not carry over to the other.
  m.Class<LevelDependentObject>("Velmoor.App.Safari.LevelDependentObject")
      .Base<BetterBehaviour>()
      .DefaultConstructor()
      .Field("availableOn", &LevelDependentObject::availableOn);
  m.Class<LevelIndependentObject>("Velmoor.App.Safari.LevelIndependentObject")
      .Base<BetterBehaviour>()
      .DefaultConstructor()
      .Field("availableFrom", &LevelIndependentObject::availableFrom);

  // Naming is mixed and has to stay so: _onHintedEvent is registered as "OnHintedEvent", but
  // _arrowPrefab keeps its underscore.
  m.Class<Hint>("Velmoor.App.Safari.Hint")
      .Base<BetterBehaviour>()
      .DefaultConstructor()
      .Field("fromGUID", &Hint::fromGUID)
      .Field("toGUID", &Hint::toGUID)
      .Field("translationSpeed", &Hint::translationSpeed)
      .Field("downtime", &Hint::downtime)
      .Field("delay", &Hint::delay)
      .Field("easing", &Hint::easing)
      .Field("delayBeforeShutdown", &Hint::delayBeforeShutdown)
      .Field("_arrowPrefab", &Hint::_arrowPrefab)
      .Field("OnHintedEvent", &Hint::_onHintedEvent)
      .Field("OnResolvedEvent", &Hint::_onResolvedEvent)
      .Method("Resolve", &Hint::Resolve);
  m.Class<ActionCounter>("Velmoor.App.Safari.ActionCounter")
      .Base<BetterBehaviour>()
      .DefaultConstructor()
      .Field("count", &ActionCounter::count)
      .Field("OnReached", &ActionCounter::_onReached)
      .Method("Increment", &ActionCounter::Increment)
      .Method("Reset", &ActionCounter::Reset);
  m.Class<TrainStationClock>("Velmoor.App.Safari.TrainStationClock")
      .Base<BetterBehaviour>()
      .DefaultConstructor()
      .Field("hours", &TrainStationClock::hours)
      .Field("minutes", &TrainStationClock::minutes)
      .Field("analog", &TrainStationClock::analog);
}

}  // namespace Velmoor::App::Safari::detail
