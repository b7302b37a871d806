/*
 * Plays a safari level as a chain of states: waiting at the station, the train's run, loading at
 * the port, unloading at the zoo and the end of the game. The base class saves and listens for the
 * events that stop a state; derived states add their scene setup around it, so their OnStart and
 * OnStop must call the base versions. A state leaves through a stop event, a handler or a
 * per-frame check, which lead to the scheduling of the next state. The level and its tasks are
 * looked up through SafariGameManager's current child, so the order of level changes and saves
 * matters.
 */
#include "games/safari/flow/SafariState.h"

#include <algorithm>

#include "base/Guid.h"
#include "framework/engine/EngineUtil.h"
#include "games/safari/AccountManager.h"
#include "games/safari/TrekwoodGameState.h"
#include "games/safari/flow/SafariConfig.h"
#include "games/safari/flow/SafariGameManager.h"
#include "games/safari/flow/SafariGameScreen.h"
#include "games/safari/flow/SafariSave.h"
#include "games/safari/kit/DragRigidbody2D.h"
#include "games/safari/kit/SafariCameras.h"
#include "games/safari/world/BaseContainer.h"
#include "games/safari/world/CarriageController.h"
#include "games/safari/world/ElephantController.h"
#include "games/safari/world/SafariLocationController.h"
#include "games/safari/world/ShipController.h"
#include "games/safari/world/TrainController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollow2D.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"

namespace Velmoor::App::Safari {

namespace {

using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;

// Empty when no game state is running, so callers test the result before using it.
Platform::Ref<SafariLocationController> Location() {
  TrekwoodGameState* state = TrekwoodGameState::Running();
  return state ? state->LocationController() : Platform::Ref<SafariLocationController>{};
}

Platform::Ref<Platform::Camera> LocationCamera() {
  const Platform::Ref<SafariLocationController> location = Location();
  return location ? location->GameCamera() : Platform::Ref<Platform::Camera>{};
}

Platform::Ref<ElephantController> Elephant() {
  return Platform::Object::FindObjectOfType<ElephantController>();
}

// The level's hand-and-arrow hint: SafariConfig's MoveDragHint cloned under `parent`, from the
// physics body of `from` to the clone.
Platform::Ref<Platform::GameObject> ShowDragHint(const Platform::Ref<Platform::Transform>& from,
                                                 const Platform::Ref<Platform::Transform>& parent,
                                                 float moveTime) {
  const Platform::Ref<SafariConfig> config = SafariConfig::current();
  // Any missing piece gives an empty hint, which lets callers pass a transform that may not exist
  // and test only the result.
  if (!config || !config->MoveDragHint() || !from || !parent) return {};
  const Platform::Ref<Platform::GameObject> hint =
      Platform::Object::Instantiate(config->MoveDragHint(), parent);
  if (const auto arrow = hint->GetComponentInChildren<TutorialArrowWithHand>(true)) {
    Platform::Ref<Platform::Transform> start = from;
    // Without a physics body below it, the arrow starts from the given transform itself.
    if (const auto body = from->GetComponentInChildren<Platform::Rigidbody2D>()) start = body->Transform();
    arrow->Init(start, hint->Transform(), moveTime, 1.0f);
    arrow->Show();
  }
  return hint;
}

// Clears the caller's reference as well, so a hint removed by an event handler can be passed again
// in OnStop without a second Destroy.
void DestroyHint(Platform::Ref<Platform::GameObject>& hint) {
  if (hint) Platform::Object::Destroy(hint);
  hint = {};
}

void LogLevelEvent(const std::string& name) {
  Tracker::TrackAmplitude(name, "LevelID", SafariState::LevelID(), "SetID",
                          SafariState::DisplayLevelSetID());
}

void SetHintTarget(Platform::Ref<Platform::Transform> target) {
  if (const Platform::Ref<SafariGameScreen> screen = SafariGameScreen::Current())
    screen->SetDragScreenHint(std::move(target));
}

void SetRestartButtonActive(bool active) {
  if (const Platform::Ref<SafariGameScreen> screen = SafariGameScreen::Current())
    if (screen->RestartButton) screen->RestartButton->SetActive(active);
}

}  // namespace

// ---- the base -------------------------------------------------------------------------------

SafariState::SafariState() : _guid(Base::Guid::NewGuid().ToString()) {}

TrekwoodGameState* SafariState::Context() { return TrekwoodGameState::Running(); }

std::string SafariState::LevelID() { return SafariGameManager::CurrentLevelID(); }

std::string SafariState::LevelSetID() {
  const std::shared_ptr<SafariUserAccount> child = SafariGameManager::currentChild();
  const SafariLevelsSet* set = child ? child->currentSet() : nullptr;
  return set != nullptr ? set->id : std::string();
}

// The set's display name, which analytics events carry as their SetID; LevelSetID gives the
// identifier instead. Both are empty without a child or a current set.
std::string SafariState::DisplayLevelSetID() {
  const std::shared_ptr<SafariUserAccount> child = SafariGameManager::currentChild();
  const SafariLevelsSet* set = child ? child->currentSet() : nullptr;
  return set != nullptr ? set->displayName : std::string();
}

// A borrowed pointer, looked up anew on each call because the child's level changes between
// states. It is null without a child or a current set: CreateCarriageSet is passed it even then,
// whereas the ship's items are read through it and need the check first.
const CarriageTaskSet* SafariState::CurrentCarriageTaskSet() {
  const std::shared_ptr<SafariUserAccount> child = SafariGameManager::currentChild();
  const SafariLevelsSet* set = child ? child->currentSet() : nullptr;
  return set != nullptr ? set->FindCarriageTaskSet(child->currentLevelID.value_or("")) : nullptr;
}

// Within the class this method's name hides the type of the same name, which is why the type is
// written Safari::TrainController in the bodies here.
Platform::Ref<TrainController> SafariState::TrainController() {
  const Platform::Ref<SafariLocationController> location = Location();
  return location ? location->TrainController() : Platform::Ref<Safari::TrainController>{};
}

// The state must be owned by a shared_ptr; shared_from_this throws std::bad_weak_ptr otherwise.
std::shared_ptr<SafariState> SafariState::Shared() {
  return std::dynamic_pointer_cast<SafariState>(shared_from_this());
}

// Does nothing for an empty state, or when this state is not held by a machine of SafariState.
void SafariState::Schedule(const Platform::Ref<SafariState>& state) {
  auto* machine = dynamic_cast<Quarn::States::StateMachine<SafariState>*>(StateMachine());
  if (!state || machine == nullptr) return;
  machine->ScheduleState(state->Shared(), true, Quarn::States::CanEnd::No);
}

// A direct reference wins over the GUID. The GUID is searched among the location's states only
// when no reference is set, and the result is empty if neither leads to a state.
Platform::Ref<SafariState> SafariState::ResolvedNextState() const {
  if (NextState || NextStateGUID.empty()) return NextState;
  if (const Platform::Ref<SafariLocationController> location = Location())
    for (const Platform::Ref<SafariState>& state : location->GameStates())
      if (state && state->GUID() == NextStateGUID) return state;
  return {};
}

// With no next state to be found, or no machine to run it, the state simply ends.
void SafariState::StartNextState() {
  const Platform::Ref<SafariState> next = ResolvedNextState();
  if (next && StateMachine() != nullptr)
    Schedule(next);
  else
    End(false);
}

void SafariState::FireGlobalEvent(const std::string& eventName) {
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this),
                           EventsManagerArgs::Make(ParseGlobalEvent(eventName)));
}

void SafariState::OnBegin() {
  Platform::Debug::Log("[SafariState] " + Name() + " begins");
  InContentStateSOBase::OnBegin();
  OnStartEvent.Invoke();
}

// The order mirrors OnBegin: there the base goes first and the event follows, here listeners are
// told before the base ends the state.
void SafariState::OnEnded(bool forced) {
  OnStopEvent.Invoke();
  InContentStateSOBase::OnEnded(forced);
}

void SafariState::OnStart() {
  // A border of 0 or less means "leave the camera's width as it is", not a width of 0.
  if (CameraRightBorder > 0.0f)
    if (const auto camera = LocationCamera())
      if (const auto border = camera->GetComponent<BorderBoundedCamera>())
        border->SetRightWidth(CameraRightBorder);
  // A state marked as loaded skips this save, as its record has just come from the file.
  if (SaveOnStart && !IsLoaded) OnSaveGame();
  // Kept in a member because OnStop has to unsubscribe the very handler that was subscribed here.
  stopHandler_ = EventsManagerHandler::Bind(this, &SafariState::_stopEventHandler);
  for (const GlobalEvents event : StopEventConditions) EventsManager::Subscribe(event, stopHandler_);
}

void SafariState::OnStop() {
  for (const GlobalEvents event : StopEventConditions) EventsManager::Unsubscribe(event, stopHandler_);
  // Records the next state as the place to resume in, so a game closed after this point does not
  // return to the state just finished. If state A leads to B, the save made when A stops names B,
  // while the one made when A starts names A.
  if (SaveOnStop) Save(ResolvedNextState(), false);
}

void SafariState::OnSaveGame() { Save(Platform::Ref<SafariState>(this), false); }

// Without a running game state or its content nothing is saved and no error is raised. An empty
// resume state is passed on as null.
void SafariState::Save(const Platform::Ref<SafariState>& resumeIn, bool copyToLevelStart) {
  TrekwoodGameState* context = Context();
  if (context == nullptr || !context->TypedContent()) return;
  context->SaveGameState(resumeIn ? resumeIn->Shared() : nullptr,
                         context->TypedContent()->SaveFilePath(), {}, copyToLevelStart);
}

void SafariState::_stopEventHandler(const EventsManagerSender& sender, const EventsManagerArgsPtr& args) {
  if (!Enabled()) return;
  // Sender and arguments are stored before the move, since the next state may ask why this one
  // stopped: LoadCargoSafariState reads them from its predecessor.
  StopConditionEventSender = sender;
  StopConditionEventArgs = args;
  StartNextState();
}

// The record passed in is not used. Carriages and ship cargo are built from the current child's
// level, so that child and level must be set before the call.
void SafariState::PreloadState(const SafariStateData&) {
  const Platform::Ref<Platform::GameObject> train = Platform::GameObject::Find("TrainContainer");
  const CarriageTaskSet* task = CurrentCarriageTaskSet();
  if (train)
    if (const auto controller = train->GetComponent<Safari::TrainController>())
      controller->CreateCarriageSet(task);
  if (const auto ship = Platform::Object::FindObjectOfType<ShipController>(); ship && task != nullptr)
    ship->CreateItemSet(task->Items);
}

// Reaches inactive children too, so parts hidden at the moment do not keep the old setting when
// they are shown later. Null carriages are skipped.
void SafariState::SetCarriageDragging(bool enabled) {
  const Platform::Ref<Safari::TrainController> train = TrainController();
  if (!train) return;
  for (const Platform::Ref<CarriageController>& carriage : train->Carriages()) {
    if (!carriage) continue;
    for (const auto& drag : carriage->GetComponentsInChildren<DragRigidbody2D>(true))
      if (drag) drag->SetEnabled(enabled);
  }
}

void SafariState::SetCamAnchorActive(bool active) {
  const Platform::Ref<Safari::TrainController> train = TrainController();
  if (!train) return;
  if (const auto anchor = train->Transform()->Find("CamAnchor")) anchor->GameObject()->SetActive(active);
}

void SafariState::SnapCamera() {
  if (const auto camera = LocationCamera())
    if (const auto follow = camera->GetComponent<Platform::CameraFollow2D>()) follow->SnapToTarget();
}

// ---- level start ----------------------------------------------------------------------------

void LevelStartSafariState::OnStart() {
  _isBellShowed = false;
  const std::string level = LevelID();
  // Comes before the carriages and the ship's items are made, so the task set is looked up after
  // the level has been started.
  SafariGameManager::Current()->StartLevel(level);
  const Platform::Ref<Safari::TrainController> train = TrainController();
  const CarriageTaskSet* task = CurrentCarriageTaskSet();
  if (train) {
    train->StopRunning();
    // Only x and y come from the setting; the train's depth is put at 0.
    train->Transform()->SetPosition(Platform::Vector3(TrainStartPosition.x, TrainStartPosition.y, 0.0f));
    train->CreateCarriageSet(task);
  }
  if (const auto ship = Platform::Object::FindObjectOfType<ShipController>(); ship && task != nullptr)
    ship->CreateItemSet(task->Items);
  // The base may save at this point, and a save holds the location's objects. The train, carriages
  // and cargo therefore have to be in place first, or the record would describe the scene of the
  // level before.
  SafariState::OnStart();
  SetCamAnchorActive(false);
  // Has to follow the placing of the train and the change of the anchor, so the camera jumps to
  // where its target is now.
  SnapCamera();
  SetRestartButtonActive(false);
  // On the start level the bell waits until the cat is on the train, and a hint shows the way
  // there. In the other case, which includes a missing train, the bell is shown at once and the
  // flag is set so that a later boarding does not show it again.
  if (IsStartLevel() && train) {
    SetHintTarget(train->Transform());
    const auto location = Location();
    // The cat may be missing; the empty transform then makes ShowDragHint return no hint.
    const Platform::Ref<Platform::Transform> cat =
        location && location->CatController() ? location->CatController()->Transform()
                                              : Platform::Ref<Platform::Transform>{};
    _dragHint = ShowDragHint(cat, train->Transform(), 2.0f);
    // The hint is placed relative to the train: with the train at (10, 2) it stands at (9.4, 3.8).
    if (_dragHint)
      _dragHint->Transform()->SetPosition(train->Transform()->Position() + Platform::Vector3(-0.6f, 1.8f, 0.0f));
  } else {
    SetHintTarget({});
    _isBellShowed = true;
    EventsManager::FireEvent(Platform::Ref<Platform::Object>(this), EventsManagerArgs::Make(GlobalEvents::ShowBell));
  }
  bellHandler_ = EventsManagerHandler::Bind(this, &LevelStartSafariState::OnBellPress);
  characterHandler_ = EventsManagerHandler::Bind(this, &LevelStartSafariState::OnCharacterInTrain);
  EventsManager::Subscribe(GlobalEvents::BellPress, bellHandler_);
  EventsManager::Subscribe(GlobalEvents::CharacterInTrain, characterHandler_);
}

void LevelStartSafariState::OnBellPress(const EventsManagerSender&, const EventsManagerArgsPtr&) {
  // An event can still reach a state that is not enabled, and it must not move the game on from
  // there.
  if (!Enabled()) return;
  if (IsStartLevel()) LogLevelEvent("SafariBellFirstClick");
  StartNextState();
}

void LevelStartSafariState::OnCharacterInTrain(const EventsManagerSender&, const EventsManagerArgsPtr&) {
  if (!Enabled()) return;
  DestroyHint(_dragHint);
  // The hint above goes on each boarding, but the rest happens once: a cat taken off and put back
  // causes no second analytics event, bell hint or ShowBell.
  if (_isBellShowed) return;
  if (IsStartLevel()) LogLevelEvent("SafariCatInTrainFirstTime");
  _isBellShowed = true;
  if (const Platform::Ref<SafariGameScreen> screen = SafariGameScreen::Current(); screen && screen->Bell && BellPressHint)
    _bellPRessHint = Platform::Object::Instantiate(BellPressHint, screen->Bell->Transform());
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this), EventsManagerArgs::Make(GlobalEvents::ShowBell));
}

// Besides the save itself, this asks for the level-start copy, which the base version does not.
void LevelStartSafariState::OnSaveGame() { Save(Platform::Ref<SafariState>(this), true); }

// Hints and subscriptions go before the base runs, which may save and which ends its own
// listening. Resetting the flag lets the same state object serve a later level.
void LevelStartSafariState::OnStop() {
  DestroyHint(_dragHint);
  DestroyHint(_bellPRessHint);
  _isBellShowed = false;
  EventsManager::Unsubscribe(GlobalEvents::CharacterInTrain, characterHandler_);
  EventsManager::Unsubscribe(GlobalEvents::BellPress, bellHandler_);
  SafariState::OnStop();
}

// ---- train running --------------------------------------------------------------------------

void TrainRunningSafariState::OnStart() {
  // Neither this method nor OnStop watches for the train's arrival. The run is left through the
  // base's stop events, so StopEventConditions must contain one that is fired when it is over.
  SafariState::OnStart();
  // Without an authored curve the train eases in and out over the run.
  const Platform::AnimationCurve curve =
      MoveCurve.Length() > 0 ? MoveCurve : Platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  if (const Platform::Ref<Safari::TrainController> train = TrainController())
    train->StartRunningTo(TrainTargetPosition, MoveSmoothTime, curve, IsFromStation);
  SetCamAnchorActive(IsCameraAnchoredToTain);
  // Carriages cannot be dragged during the run. OnStop turns dragging on again, also for
  // LevelEndSafariState, which ends by calling it.
  SetCarriageDragging(false);
}

void TrainRunningSafariState::OnStop() {
  SetCarriageDragging(true);
  SafariState::OnStop();
}

void LevelEndSafariState::OnStop() {
  // Tracked first, while the current level is still the one that was played.
  if (TrekwoodGameState* context = Context()) context->TrackEnd();
  const Platform::Ref<SafariGameManager> manager = SafariGameManager::Current();
  const auto location = Location();
  // The choice of the next level takes the number of errors into account, with 0 standing in when
  // there is no location. An empty level ID means that there is no next level, and the current one
  // is kept.
  const LevelOption next = manager->GetNextLevel(LevelID(), location ? location->errorsCount() : 0);
  if (!next.levelID.empty()) manager->StartLevel(next.levelID);
  // Runs last because the base may save here: the record is then made after the step to the next
  // level, not before it.
  TrainRunningSafariState::OnStop();
}

// ---- loading at the port --------------------------------------------------------------------

void LoadCargoSafariState::OnStart() {
  SafariState::OnStart();
  auto* machine = dynamic_cast<Quarn::States::StateMachine<SafariState>*>(StateMachine());
  const std::shared_ptr<SafariState> previous = machine ? machine->PreviousState() : nullptr;
  // If the previous state was itself stopped by AllContainersFull, the loading is already done and
  // this state passes straight on. The base OnStart has run by then, so its subscriptions pair up
  // with OnStop, but no hint, handler or check is created.
  if (previous && previous->StopConditionEventArgs &&
      previous->StopConditionEventArgs->eventName == GlobalEvents::AllContainersFull) {
    StartNextState();
    return;
  }
  SetRestartButtonActive(true);
  const Platform::Ref<Safari::TrainController> train = TrainController();
  if (IsStartLevel() && train) {
    SetHintTarget(train->Transform());
    if (const auto elephant = Elephant()) {
      elephant->ShowBubble(ElephantOnTrainBubble);
      if (const auto drag = elephant->GetComponentInChildren<DragRigidbody2D>(true)) drag->SetEnabled(true);
      // The hint needs a first carriage to point at; an empty train still gets the bubble and a
      // draggable elephant.
      if (!train->Carriages().empty() && train->Carriages().front()) {
        _dragHint = ShowDragHint(elephant->Transform(), train->Carriages().front()->Transform(), 2.0f);
        // Local zero puts the hint exactly on the first carriage, its parent.
        if (_dragHint) _dragHint->Transform()->SetLocalPosition(Platform::Vector3(0, 0, 0));
      }
    }
  }
  SetCamAnchorActive(false);
  // The flag is reset before the subscription and before the test for carriages that are already
  // full, as a later reset would wipe out their result. That test also asks for a non-empty list,
  // because all_of is true for an empty one and a train without containers would count as loaded.
  _isAllContainersFull = false;
  fullHandler_ = EventsManagerHandler::Bind(this, &LoadCargoSafariState::OnAllContainersFull);
  EventsManager::Subscribe(GlobalEvents::AllContainersFull, fullHandler_);
  // Carriages filled before the state began (cargo met on the way) announced it to no one.
  if (train && !train->CarriageContainers().empty() &&
      std::all_of(train->CarriageContainers().begin(), train->CarriageContainers().end(),
                  [](const Platform::Ref<BaseContainer>& c) { return c && c->isFull(); }))
    OnAllContainersFull(Platform::Ref<Platform::Object>(train.Get()), nullptr);
  check_ = SafariGameManager::Current()->StartCoroutine(LoadCheck());
}

// Called by the event or directly from OnStart, and it acts only the first time, so the port is
// reported once. It just sets the flag; LoadCheck sees it and changes the state, which keeps that
// change out of the event's own dispatch.
void LoadCargoSafariState::OnAllContainersFull(const EventsManagerSender&, const EventsManagerArgsPtr&) {
  if (_isAllContainersFull) return;
  LogLevelEvent("SafariPortCompleted");
  if (IsStartLevel())
    if (const auto elephant = Elephant()) elephant->ShowBubble(ElephantOnHillBubble);
  _isAllContainersFull = true;
}

// Looks at the flag once a frame. The last level goes to TrainRunningToGameEndState if one is set;
// without it, the last level takes the normal next state like the others.
Platform::Routine LoadCargoSafariState::LoadCheck() {
  while (!_isAllContainersFull) co_await Platform::NextFrame{};
  check_ = {};
  if (IsLastLevel() && TrainRunningToGameEndState)
    Schedule(TrainRunningToGameEndState);
  else
    StartNextState();
}

// The manager runs the coroutine, so once it is gone there is nothing left to stop and only the
// handle is cleared.
void LoadCargoSafariState::StopCheck() {
  if (check_ && SafariGameManager::IsInstantiated())
    SafariGameManager::Current()->StopCoroutine(check_);
  check_ = {};
}

void LoadCargoSafariState::OnLoaded() {
  const Platform::Ref<Platform::GameObject> ship = Platform::GameObject::Find("ShipContainer");
  if (!ship) return;
  if (const auto animator = ship->GetComponentInChildren<Platform::Animator>(true)) {
    animator->SetBool("TrainStarted", true);
    // Playing from normalized time 1 puts the ship at the end of its "Ship1" animation, so a
    // loaded game shows it already in place instead of playing the clip from the start.
    animator->Play("Ship1", 0, 1.0f);
  }
}

// Also follows the early return in OnStart; the hint and the check may then be empty, which both
// helpers accept.
void LoadCargoSafariState::OnStop() {
  DestroyHint(_dragHint);
  StopCheck();
  EventsManager::Unsubscribe(GlobalEvents::AllContainersFull, fullHandler_);
  SafariState::OnStop();
}

// ---- unloading at the zoo -------------------------------------------------------------------

bool UnloadCargoSafariState::WinConditionsMet() {
  // Remembers whether any container has a win condition, so a zoo without one is not won at once.
  // With conditions on two of three containers, one met gives false and both met give true; with
  // none at all the answer is false.
  bool any = false;
  for (const Platform::Ref<BaseContainer>& container : BaseContainer::Containers()) {
    if (!container || !container->WinCondition()) continue;
    any = true;
    if (!container->WinConditionMet()) return false;
  }
  return any;
}

void UnloadCargoSafariState::OnStart() {
  SafariState::OnStart();
  if (const CarriageTaskSet* task = CurrentCarriageTaskSet())
    if (const auto elephant = Elephant()) elephant->SetTask(*task);
  // Only the train's own containers stop raising mismatch errors; those of the zoo keep their
  // setting.
  if (const Platform::Ref<Safari::TrainController> train = TrainController())
    for (const Platform::Ref<BaseContainer>& container : train->CarriageContainers())
      if (container) container->SetGenerateErrorOnMismatch(false);
  if (IsStartLevel()) {
    if (const Platform::Ref<Safari::TrainController> train = TrainController()) SetHintTarget(train->Transform());
    if (const auto spot = Platform::GameObject::Find("Level0/Zoo/Elephant_spot")) {
      // The slot is enabled before the hint invites the child to drag the elephant there.
      if (const auto slot = spot->GetComponent<BaseContainer>()) slot->SetEnabled(true);
      if (const auto elephant = Elephant()) {
        _dragHint = ShowDragHint(elephant->Transform(), spot->Transform(), 0.6f);
        if (_dragHint) _dragHint->Transform()->SetLocalPosition(Platform::Vector3(-1, 1, 0));
      }
    }
  }
  // Cleared before the coroutine starts, as the state object may still hold the result of an
  // earlier level.
  _winCheckPassed = false;
  check_ = SafariGameManager::Current()->StartCoroutine(WinCheck());
}

Platform::Routine UnloadCargoSafariState::WinCheck() {
  while (true) {
    // Once the conditions are met they are not tested again, so an animal taken out during the
    // delay does not undo the win.
    if (!_winCheckPassed) {
      if (WinConditionsMet()) {
        _winCheckPassed = true;
        _nextStateStartElapsedTime = 0.0f;
      }
    } else {
      // Counting starts in the frame after the win. With a delay of 1 s and frames of 0.4 s the
      // sum goes 0.4, 0.8, 1.2, and the state is left in the third frame. Even a delay of 0 waits
      // one frame.
      _nextStateStartElapsedTime += Platform::Time::DeltaTime();
      if (_nextStateStartElapsedTime >= NextStateDelay) break;
    }
    co_await Platform::NextFrame{};
  }
  // The handle is dropped before the state changes; otherwise StopCheck, called from OnStop, would
  // try to stop the routine that is still running this code.
  check_ = {};
  // Reported before the move, while the level ID is still that of the level just won.
  Tracker::TrackSafariLevelCompleted(LevelID(), DisplayLevelSetID());
  StartNextState();
}

void UnloadCargoSafariState::StopCheck() {
  if (check_ && SafariGameManager::IsInstantiated())
    SafariGameManager::Current()->StopCoroutine(check_);
  check_ = {};
}

// OnStart leaves the camera anchor as the state before it set it. A loaded game had no such state,
// so the anchor is turned off here.
void UnloadCargoSafariState::OnLoaded() { SetCamAnchorActive(false); }

void UnloadCargoSafariState::OnStop() {
  DestroyHint(_dragHint);
  if (const auto elephant = Elephant()) elephant->ShowBubble({});
  // The state can also be left by a stop event before the win; the check must end then, or it
  // would later start the next state a second time.
  StopCheck();
  SafariState::OnStop();
}

// ---- the game's end -------------------------------------------------------------------------

void UnloadPandaGameEndSafariState::OnStart() {
  SafariState::OnStart();
  SetRestartButtonActive(false);
  SetCamAnchorActive(true);
  if (const Platform::Ref<Safari::TrainController> train = TrainController())
    for (const Platform::Ref<CarriageController>& carriage : train->Carriages()) {
      if (!carriage) continue;
      // Unlike SetCarriageDragging, this enables only the first drag component found in each
      // carriage.
      if (const auto drag = carriage->GetComponentInChildren<DragRigidbody2D>(true)) drag->SetEnabled(true);
      // Moves the carriage by -1 in depth alone: (5, 2, 0) becomes (5, 2, -1).
      carriage->Transform()->SetPosition(carriage->Transform()->Position() + Platform::Vector3(0, 0, -1));
    }
  EventsManager::Subscribe(GlobalEvents::GameEnd,
                           EventsManagerHandler::Bind(this, &UnloadPandaGameEndSafariState::OnGameEnd));
}

// This state has no win check of its own, so the level's completion is reported when GameEnd is
// fired.
void UnloadPandaGameEndSafariState::OnGameEnd(const EventsManagerSender&, const EventsManagerArgsPtr&) {
  Tracker::TrackSafariLevelCompleted(LevelID(), DisplayLevelSetID());
}

void UnloadPandaGameEndSafariState::OnStop() {
  if (const auto elephant = Elephant()) elephant->ShowBubble({});
  SafariState::OnStop();
}

}  // namespace Velmoor::App::Safari
