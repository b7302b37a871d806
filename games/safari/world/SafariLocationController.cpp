/*
 * Runs the location between the game's global events and its scene objects. OnAwake subscribes the
 * handlers, and from then on drags, cargo, level starts and rewards arrive as events, while Update
 * scrolls the camera during a drag. _errorsCount, _currentLevelId and _currentState are kept here
 * and sent out with the restart and state events. A reward passes through three handlers that
 * share _rewardItem: OnShowReward sets it, OnRewardAnimComplete uses it and OnWindowHidden clears
 * it. Saving gathers the records of the object controllers below this one; loading removes
 * destroyed objects before it applies the records.
 */
#include "games/safari/world/SafariLocationController.h"

#include <algorithm>

#include "framework/engine/EngineUtil.h"
#include "games/safari/flow/SafariConfig.h"
#include "games/safari/flow/SafariGameManager.h"
#include "games/safari/flow/SafariLevelEvents.h"
#include "games/safari/flow/SafariUserAccount.h"
#include "games/safari/kit/DragRigidbody2D.h"
#include "games/safari/kit/GUIDStorage.h"
#include "games/safari/world/BaseContainer.h"
#include "games/safari/world/Cargo.h"
#include "games/safari/world/LevelDependentObject.h"
#include "games/safari/world/ObjectController.h"
#include "games/safari/world/RewardObjectController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollow2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/events/Input.h"

namespace Velmoor::App::Safari {

namespace {

// A dropped cargo is judged once the containers saw it settle for this many physics steps.
constexpr int kSettleSteps = 5;
// After the handlers of the default priority, so that the level's own objects are set first.
constexpr std::int32_t kLevelStartPriority = 100;

template <class M>
EventsManagerHandler Handler(SafariLocationController* self, M method) {
  return EventsManagerHandler::Bind(self, method);
}

void SnapCamera(const Platform::Ref<Platform::Camera>& camera) {
  if (!camera) return;
  if (const auto follow = camera->GetComponent<Platform::CameraFollow2D>()) follow->SnapToTarget();
}

}  // namespace

void SafariLocationController::OnAwake() {
  using C = SafariLocationController;
  EventsManager::Subscribe(GlobalEvents::DragStart, Handler(this, &C::OnDragStart));
  EventsManager::Subscribe(GlobalEvents::DragFinish, Handler(this, &C::OnDragFinish));
  EventsManager::Subscribe(GlobalEvents::LevelStart, Handler(this, &C::OnLevelStart),
                           kLevelStartPriority);
  EventsManager::Subscribe(GlobalEvents::IncorrectCargoPlaced, Handler(this, &C::OnIncorrectCargo));
  EventsManager::Subscribe(GlobalEvents::CorrectCargoLeave, Handler(this, &C::OnCorrectCargoLeave));
  EventsManager::Subscribe(GlobalEvents::PostLoad, EventsManagerHandler::Owned(
                                                       Platform::Ref<Platform::Object>(this),
                                                       [](const EventsManagerSender&,
                                                          const EventsManagerArgsPtr&) {}));
  EventsManager::Subscribe(GlobalEvents::ShowReward, Handler(this, &C::OnShowReward));
  EventsManager::Subscribe(GlobalEvents::WindowHidden, Handler(this, &C::OnWindowHidden));
  EventsManager::Subscribe(GlobalEvents::RewardAnimComplete, Handler(this, &C::OnRewardAnimComplete));

  candysContainer = Platform::GameObject::Create("candysContainer");
  candysContainer->Transform()->SetParent(Transform(), false);
  for (std::int32_t i = 0; i < candysPoolObjectStartCount; ++i) AddToCandyPool();
}

void SafariLocationController::AddToCandyPool() {
  if (!candyParticlesPrefab) return;
  const Platform::Ref<Platform::GameObject> effect =
      Quarn::Engine::EngineUtil::Clone(candyParticlesPrefab, candysContainer->Transform());
  effect->SetActive(false);
  candysPoolObject.push_back(effect);
}

Platform::Ref<Platform::GameObject> SafariLocationController::GetObjectFromCandyPool() {
  // Pooled effects may have been destroyed elsewhere; dropping the dead references first keeps the
  // loop from touching one.
  std::erase_if(candysPoolObject, [](const auto& effect) { return !effect; });
  Platform::Ref<Platform::GameObject> effect;
  for (const auto& pooled : candysPoolObject) {
    if (!pooled->ActiveInHierarchy()) {
      effect = pooled;
      break;
    }
  }
  if (!effect) {
    AddToCandyPool();
    // Still empty when no prefab is set; GiveCandy then goes on without an effect.
    if (candysPoolObject.empty()) return {};
    effect = candysPoolObject.back();
  }
  // Activation takes the effect out of the free ones until SwitchOffAfter switches it off again.
  // Without a particle system the wait is 0 seconds.
  effect->SetActive(true);
  const auto particles = effect->GetComponentInChildren<Platform::ParticleSystem>(true);
  StartCoroutine(SwitchOffAfter(effect, particles ? particles->Main().duration : 0.0f));
  return effect;
}

// The reference is taken by value because the coroutine outlives the caller's variables, and
// tested after the wait because the effect may be gone by then.
Platform::Routine SafariLocationController::SwitchOffAfter(Platform::Ref<Platform::GameObject> effect,
                                                           float seconds) {
  co_await Platform::WaitSeconds{seconds};
  if (effect) effect->SetActive(false);
}

void SafariLocationController::GiveCandy(Platform::Ref<Platform::Transform> source) {
  if (!source) return;
  const Platform::Ref<GUIDSystem> guid = source->GetComponent<GUIDSystem>();
  const std::string id = guid ? guid->GUID() : std::string();
  // A source with a GUID is checked against the child's receivedCandies: when the list already has
  // it, nothing happens. A source without one cannot be recognised again and gives a candy on each
  // call, with an empty id in the event.
  if (guid) {
    if (const auto child = SafariGameManager::currentChild()) {
      const auto& received = child->receivedCandies;
      if (std::find(received.begin(), received.end(), std::optional<std::string>(id)) !=
          received.end())
        return;
    }
  }
  auto args = std::make_shared<CandyRewardedEventArgs>();
  args->guid = id;
  args->levelReward = false;
  args->globalPosition = source->Position();
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this), args);
  if (const Platform::Ref<Platform::GameObject> effect = GetObjectFromCandyPool()) {
    effect->Transform()->SetPosition(source->Position());
    effect->Transform()->SetRotation(Platform::Quaternion::Identity());
  }
  if (candyRewardAudioSource) candyRewardAudioSource->PlayOneShot(candyRewardAudioSource->Clip());
}

void SafariLocationController::Restart() {
  const Platform::Ref<SafariConfig> config = SafariConfig::current();
  // A restart reports the error number from the config instead of the errors counted so far;
  // without a config the current count stays.
  _errorsCount = config ? config->errosToNextLevel : _errorsCount;
  auto args = std::make_shared<RestartEventArgs>();
  args->locationState = _currentState;
  args->currentLevel = _currentLevelId;
  args->errorsCount = _errorsCount;
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this), args);
}

void SafariLocationController::OnLocationRestart(const EventsManagerSender& /*sender*/,
                                                 const EventsManagerArgsPtr& /*args*/) {
  Restart();
}

void SafariLocationController::SetCurrentLocationState(std::string state) {
  // The new state is stored before the comparison and the event, so a handler that asks the
  // location already sees it. Setting the same state again fires nothing.
  std::string previous = std::exchange(_currentState, std::move(state));
  if (previous == _currentState) return;
  auto args = std::make_shared<LocationStateEventArgs>();
  args->prevState = std::move(previous);
  args->newState = _currentState;
  args->currentErrorsCount = _errorsCount;
  args->currentLevelId = _currentLevelId;
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this), args);
}

void SafariLocationController::RegisterDestroyedObject(const std::string& guid) {
  // ApplyDataState registers a GUID and the object's controller reports it again later, so
  // duplicates are filtered out here.
  if (std::find(_destroyedObjects.begin(), _destroyedObjects.end(), guid) == _destroyedObjects.end())
    _destroyedObjects.push_back(guid);
}

void SafariLocationController::OnIncorrectCargo(const EventsManagerSender& /*sender*/,
                                                const EventsManagerArgsPtr& args) {
  const auto cargo = std::dynamic_pointer_cast<CargoEventArgs>(args);
  // Containers can opt out of counting mismatches; cargo events without a container do not count
  // either.
  if (cargo && cargo->containerObject && cargo->containerObject->GenerateErrorOnMismatch())
    ++_errorsCount;
}

void SafariLocationController::OnLevelStart(const EventsManagerSender& /*sender*/,
                                            const EventsManagerArgsPtr& args) {
  if (const auto level = std::dynamic_pointer_cast<NewLevelEventArgs>(args))
    _currentLevelId = level->newLevel;
  _errorsCount = 0;
}

void SafariLocationController::OnDragStart(const EventsManagerSender& sender,
                                           const EventsManagerArgsPtr& /*args*/) {
  const auto component = sender.As<Platform::Component>();
  if (!component) return;
  const Platform::Ref<Platform::Transform> dragged = component->Transform();
  // Freed from its former parent, the object keeps its world place; the cleared local rotation
  // then lines it up with the location.
  dragged->SetParent(Transform(), true);
  dragged->SetLocalRotation(Platform::Quaternion::Identity());
}

void SafariLocationController::OnDragFinish(const EventsManagerSender& sender,
                                            const EventsManagerArgsPtr& /*args*/) {
  const auto component = sender.As<Platform::Component>();
  if (!component) return;
  const Platform::Ref<Cargo> cargo = component->GetComponent<Cargo>();
  if (cargo && cargo->ReturnOnMismatch()) StartCoroutine(ReturnCheck(cargo));
}

Platform::Routine SafariLocationController::ReturnCheck(Platform::Ref<Cargo> cargo) {
  // Settling is switched on before the wait and off before the verdict, so it covers the five
  // physics steps and no more.
  cargo->StartSettling();
  for (int step = 0; step < kSettleSteps; ++step) co_await Platform::WaitFixedUpdate{};
  if (!cargo) co_return;
  cargo->StopSettling();
  const auto& containers = BaseContainer::Containers();
  const bool held = std::any_of(containers.begin(), containers.end(), [&](const auto& container) {
    return container && container->Contains(cargo);
  });
  // One container holding the cargo is enough to leave it there; otherwise it goes back to its
  // safe point.
  if (!held) cargo->TranslateTo(cargo->SafePoint());
}

void SafariLocationController::OnCorrectCargoLeave(const EventsManagerSender& /*sender*/,
                                                   const EventsManagerArgsPtr& args) {
  const auto cargo = std::dynamic_pointer_cast<CargoEventArgs>(args);
  // Put under the location again at the same world placement, so it does not move along with a
  // former parent.
  if (cargo && cargo->cargoObject) cargo->cargoObject->Transform()->SetParent(Transform(), true);
}

// v is the pointer's place across the view, 0 at the left edge and 1 at the right. The speed grows
// linearly from 0 at a zone's inner border to full at the view's edge. With edgeWidth 0.2, speed 5
// and deltaTime 0.1, v 0.05 gives -(1 - 0.25) * 0.5 = -0.375, v 0.9 gives 0.5 * 0.5 = 0.25 and v
// 0.5 gives 0. Beyond the edge the result goes on growing, so v -0.2 gives -1.
float SafariLocationController::EdgeScroll(float v, float edgeWidth, float speed, float deltaTime) {
  // No edge zones: nothing scrolls (a zero width would divide by zero).
  if (!(edgeWidth > 0.0f)) return 0.0f;
  float move = 0.0f;
  if (v <= edgeWidth) move -= (1.0f - v / edgeWidth) * speed * deltaTime;
  if (v >= 1.0f - edgeWidth) move += ((v - (1.0f - edgeWidth)) / edgeWidth) * speed * deltaTime;
  return move;
}

void SafariLocationController::Update() {
  if (!_gameCamera || !DragRigidbody2D::dragInProgress()) return;
  const float v = _gameCamera->ScreenToViewportPoint(Platform::Input::MousePosition()).x;
  const float move = EdgeScroll(v, _edgeWidth, _nearEdgeCameraSpeed, Platform::Time::DeltaTime());
  if (move == 0.0f) return;
  const Platform::Ref<Platform::Transform> camera = _gameCamera->Transform();
  Platform::Vector3 position = camera->Position();
  position.x += move;
  camera->SetPosition(position);
}

void SafariLocationController::OnShowReward(const EventsManagerSender& /*sender*/,
                                            const EventsManagerArgsPtr& args) {
  const auto reward = std::dynamic_pointer_cast<ShowRewardEventArgs>(args);
  // rewardID is an index into _rewards: with three entries 0 to 2 pass, while 3 and -1 are
  // ignored.
  if (!reward || reward->rewardID < 0 ||
      static_cast<std::size_t>(reward->rewardID) >= _rewards.size())
    return;
  const Platform::Ref<Platform::GameObject>& object = _rewards[static_cast<std::size_t>(reward->rewardID)];
  if (!object) return;
  const auto controller = object->GetComponent<RewardObjectController>();
  if (!controller) return;
  // The home has to be taken now, while the present still stands at its place;
  // OnRewardAnimComplete later moves it to the camera.
  controller->SetTargetPosition(object->Transform()->Position());
  controller->SetState(RewardState::Animating);
  // Kept for the two handlers that follow, which do nothing while it is empty.
  _rewardItem = controller;
}

void SafariLocationController::OnWindowHidden(const EventsManagerSender& /*sender*/,
                                              const EventsManagerArgsPtr& /*args*/) {
  if (!_rewardItem) return;
  // Emptied before the flight, so a later hidden window does not send the present off again.
  const Platform::Ref<RewardObjectController> item = std::exchange(_rewardItem, {});
  item->FlyToPosition();
}

void SafariLocationController::OnRewardAnimComplete(const EventsManagerSender& /*sender*/,
                                                    const EventsManagerArgsPtr& /*args*/) {
  if (_rewardItem) _rewardItem->OnRewardAnimComplete();
}

std::shared_ptr<Rarerar::Data::DataBase> SafariLocationController::GetData() {
  auto data = std::make_shared<LocationData>();
  data->DestroyedObjectGuids = _destroyedObjects;
  std::vector<std::shared_ptr<SafariObjectData>> objects;
  // Inactive children are included, so objects that are switched off are saved too.
  for (const auto& controller : GetComponentsInChildren<ObjectController>(true)) {
    // An object marked destroyed can still be in the hierarchy until the engine removes it, and
    // must not come back with the save.
    if (controller->IsDestroyed()) continue;
    if (auto record = std::dynamic_pointer_cast<SafariObjectData>(controller->GetData()))
      objects.push_back(std::move(record));
  }
  data->Objects = std::move(objects);
  return data;
}

void SafariLocationController::ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) {
  const auto record = std::dynamic_pointer_cast<LocationData>(data);
  if (!record) return;
  if (record->DestroyedObjectGuids) {
    for (const std::string& guid : *record->DestroyedObjectGuids) {
      const Platform::Ref<Platform::GameObject> object = GUIDSystem::Get(guid);
      if (!object) continue;
      if (const auto controller = object->GetComponent<ObjectController>()) {
        controller->Destroy();
      } else {
        Platform::Object::Destroy(object);
      }
      // Its controller reports it again when the destruction takes effect; until then the save
      // must still list it.
      RegisterDestroyedObject(guid);
    }
  }
  if (record->Objects) {
    for (const auto& objectData : *record->Objects) {
      if (!objectData || !objectData->GUID) continue;
      const Platform::Ref<Platform::GameObject> object = GUIDSystem::Get(*objectData->GUID);
      // Records find their objects by GUID, and nothing is created here: spawned objects have to
      // exist and be registered before this call, or their records are skipped.
      if (!object) continue;
      if (const auto controller = object->GetComponent<ObjectController>())
        controller->ApplyDataState(objectData);
    }
  }
  // The applied positions may have moved the camera's follow target, so the camera jumps to it
  // instead of gliding across.
  SnapCamera(_gameCamera);
}

void SafariLocationController::InitializeLevelDependantObjects() {
  const auto child = SafariGameManager::currentChild();
  const std::string level = child && child->currentLevelID ? *child->currentLevelID : std::string();
  std::vector<std::string> completed;
  if (child) {
    for (const auto& id : child->completedLevels) {
      if (id) completed.push_back(*id);
    }
  }
  // Inactive objects are included because Refresh switches objects off, and one that is off now
  // still needs its LevelStart subscription to come on later.
  for (const auto& object : GetComponentsInChildren<LevelDependentObject>(true))
    object->Initialize(level);
  for (const auto& object : GetComponentsInChildren<LevelIndependentObject>(true))
    object->Initialize(completed, level);
}

}  // namespace Velmoor::App::Safari
