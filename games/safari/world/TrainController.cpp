/*
 * Moves the train between two points over time, builds the carriages behind it and tracks its
 * paint colour. StartRunningTo sets up a run, OnFrame advances it and StopRunning ends it, with
 * global events fired at both ends. CreateCarriageSet replaces the carriages and listens to their
 * containers; each one that fills up leads to FullCheck, which reports when none is left open.
 * Paint containers are listened to only while the train is enabled, and the colour they choose is
 * saved with the object.
 */
#include "games/safari/world/TrainController.h"

#include <algorithm>

#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/safari/flow/SafariLevels.h"
#include "games/safari/kit/EventsManager.h"
#include "games/safari/world/CarriageController.h"
#include "games/safari/world/Hint.h"
#include "games/safari/world/SafariObjectData.h"
#include "games/safari/world/SimpleContainer.h"
#include "games/safari/world/SlotContainer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/2d/SpringJoint2D.h"

namespace Velmoor::App::Safari {

namespace {

// A run whose normalised time passed this has arrived.
constexpr float kArrived = 0.9999f;

// Searches depth first and tests the root itself, so with duplicate names the first match in child
// order wins. A null root gives a null result.
Platform::Ref<Platform::Transform> FindInTree(const Platform::Ref<Platform::Transform>& root,
                                              std::string_view name) {
  if (!root) return {};
  if (root->GameObject()->Name() == name) return root;
  for (int i = 0; i < root->ChildCount(); ++i) {
    if (auto found = FindInTree(root->GetChild(i), name)) return found;
  }
  return {};
}

}  // namespace

void TrainController::StartRunningTo(const Platform::Vector2& target, float duration,
                                     const Platform::AnimationCurve& curve, bool fromStation) {
  const Platform::Vector3 position = Transform()->Position();
  // The run starts wherever the train is now, so a call in the middle of a run redirects it from
  // that point without a jump.
  _startPosition = {position.x, position.y};
  _moveCurve = curve;
  _elapsedMoveTime = 0.0f;
  _duration = duration;
  _targetPosition = target;
  _isFromStation = fromStation;
  _trainState = State::Running;
  const Platform::Ref<Platform::Object> self(this);
  if (fromStation)
    EventsManager::FireEvent(self, EventsManagerArgs::Make(GlobalEvents::TrainFromStation));
  EventsManager::FireEvent(self, EventsManagerArgs::Make(GlobalEvents::TrainStarted));
  if (_animator) _animator->SetBool("Running", true);
  // The previous sound is stopped before its handle is replaced; otherwise nothing would be left
  // here to stop it with.
  _movingSound.Stop();
  _movingSound = {};
  if (_moveSound) {
    _movingSound = Quarn::Sound::SoundUtil::PlayInstance(_moveSound, {}, 0.0f, true);
    if (_movingSound.Source()) _movingSound.Parent(Transform());
  }
}

void TrainController::StopRunning() {
  _movingSound.Stop();
  if (_animator) _animator->SetBool("Running", false);
  // Remembered before the state changes, so that TrainStopped is fired only for a run that was
  // really under way. Stopping an idle train just repeats the sound and animator reset.
  const bool wasRunning = _trainState == State::Running;
  _trainState = State::Idle;
  if (wasRunning) {
    EventsManager::FireEvent(Platform::Ref<Platform::Object>(this),
                             EventsManagerArgs::Make(GlobalEvents::TrainStopped));
  }
}

void TrainController::OnFrame() {
  if (_trainState != State::Running) return;
  _elapsedMoveTime += Platform::Time::DeltaTime();
  // A zero or negative duration counts as finished, which avoids the division and puts the train
  // on its target in the first frame.
  const float t = _duration > 0.0f ? _elapsedMoveTime / _duration : 1.0f;
  const Platform::Ref<Platform::Transform> transform = Transform();
  const float z = transform->Position().z;
  // For a 2 second run this is true once more than 1.9998 seconds have passed. The target is then
  // set exactly, whatever the curve gives at its end.
  if (t > kArrived) {
    StopRunning();
    transform->SetPosition({_targetPosition.x, _targetPosition.y, z});
    return;
  }
  // Clamping keeps an overshooting curve from carrying the train past either end. From x = 0 to x
  // = 10, a curve value of 0.25 gives x = 2.5; z is left unchanged throughout.
  const float c = std::clamp(_moveCurve.Evaluate(t), 0.0f, 1.0f);
  const Platform::Vector2 at = _startPosition + (_targetPosition - _startPosition) * c;
  transform->SetPosition({at.x, at.y, z});
}

void TrainController::CreateCarriageSet(const CarriageTaskSet* task) {
  // _hasCarriageSet tells "never set" from "set to null": a first call with null still clears the
  // carriages, a second one returns here.
  if (_hasCarriageSet && task == _carriageSet) return;
  _hasCarriageSet = true;
  _carriageSet = task;
  _containers.clear();
  for (const auto& carriage : _carriages) {
    if (carriage) carriage->Destroy();
  }
  _carriages.clear();
  if (task == nullptr) return;

  const Platform::Ref<Platform::Transform> driver = FindInTree(Transform(), "TrainDriver");
  const Platform::Ref<Platform::Rigidbody2D> driverBody =
      driver ? driver->GetComponent<Platform::Rigidbody2D>() : Platform::Ref<Platform::Rigidbody2D>();
  // hook is the world point where the next carriage couples on. It starts at the train's anchor,
  // or at the train's own position without one, and moves back with each carriage built.
  Platform::Vector3 hook = _carriageAnchor ? _carriageAnchor->Transform()->Position()
                                           : Transform()->Position();
  const Platform::Ref<TrainController> self(this);
  for (std::size_t i = 0; i < task->Carriages.size(); ++i) {
    Quarn::Engine::AssetReference<Platform::GameObject> reference = task->Carriages[i].CarriageAsset;
    // A carriage skipped here or below leaves hook alone, so the next one closes the gap.
    if (reference.IsNull()) continue;
    const Platform::Ref<Platform::GameObject> templateObject =
        Quarn::Engine::AssetProvider::Get(reference);
    if (!templateObject) continue;
    const auto templateCarriage = templateObject->GetComponent<CarriageController>();
    if (!templateCarriage) continue;
    const Platform::Ref<Platform::Transform> templateTransform = templateObject->Transform();
    const Platform::Vector2 anchor1 = templateCarriage->AnchorPoint1();
    // The distance from the template's origin to its front anchor. Subtracting it puts that anchor
    // on the hook: with hook at x = 10 and an offset of 2, the clone is placed at x = 8 and its
    // anchor lies at 10.
    const Platform::Vector3 offset =
        templateTransform->TransformPoint({anchor1.x, anchor1.y, 0.0f}) - templateTransform->Position();
    const Platform::Ref<Platform::GameObject> clone = Platform::Object::Instantiate(
        templateObject, hook - offset, Platform::Quaternion::Identity());
    const auto carriage = clone->GetComponent<CarriageController>();
    const auto joint = clone->GetComponent<Platform::SpringJoint2D>();
    if (joint) joint->SetConnectedBody(driverBody);
    // The index is the carriage's place in the task, so skipped entries leave gaps in the
    // numbering.
    carriage->MakeSpawnedFromPrefab(templateObject, static_cast<int>(i));
    for (const auto& container : clone->GetComponentsInChildren<BaseContainer>(true))
      _containers.push_back(container);
    clone->Transform()->SetParent(Transform(), true);
    if (joint && driver) {
      // The joint is connected to the driver's body, so its anchor has to be given in the driver's
      // local space. This must happen before hook moves on to the rear anchor.
      const Platform::Vector3 local = driver->InverseTransformPoint(hook);
      joint->SetConnectedAnchor({local.x, local.y});
    }
    const Platform::Vector2 anchor2 = carriage->AnchorPoint2();
    hook = clone->Transform()->TransformPoint({anchor2.x, anchor2.y, 0.0f});
    _carriages.push_back(carriage);
  }
  // Listeners are added only once all carriages exist, so that FullCheck judges the complete list.
  for (const auto& container : _containers) {
    container->ContainerFull().AddListener([self] {
      if (self) self->FullCheck();
    });
  }
}

void TrainController::FullCheck() {
  // A null container counts as not full and holds the event back. With an empty list all_of is
  // true, so a direct call would fire it.
  const bool allFull = std::all_of(_containers.begin(), _containers.end(),
                                   [](const auto& container) { return container && container->isFull(); });
  if (allFull) {
    EventsManager::FireEvent(Platform::Ref<Platform::Object>(this),
                             EventsManagerArgs::Make(GlobalEvents::AllContainersFull));
  }
}

void TrainController::OnEnable() {
  for (const auto& container : _paintContainers) {
    if (container)
      container->CorrectCargoPlaced().AddListener(
          CargoEngineEvent::Listener::Bind(this, &TrainController::OnPaintPlaced));
  }
}

// Removal depends on binding the same object and method as in OnEnable; the pair keeps a train
// that is enabled again from reacting twice.
void TrainController::OnDisable() {
  for (const auto& container : _paintContainers) {
    if (container)
      container->CorrectCargoPlaced().RemoveListener(
          CargoEngineEvent::Listener::Bind(this, &TrainController::OnPaintPlaced));
  }
}

void TrainController::OnPaintPlaced(Platform::Ref<Cargo> /*cargo*/,
                                    Platform::Ref<BaseContainer> container) {
  const auto paint = container.As<SimpleContainer>();
  if (!paint || paint->Tags().empty() || paint->Tags().front().allowedTags.empty()) return;
  // The colour comes from the first allowed tag of the container's first group, not from the
  // cargo. With any other tag the old colour stays, but the hint is still resolved.
  const std::string& tag = paint->Tags().front().allowedTags.front();
  if (tag == "TRAINRED") {
    _colorIndex = 0;
  } else if (tag == "TRAINBLUE") {
    _colorIndex = 1;
  } else if (tag == "TRAINGREEN") {
    _colorIndex = 2;
  }
  ApplyColor();
  _isPaintHinted = true;
  ResolvePainterHint();
}

void TrainController::ApplyColor() {
  if (!_train) return;
  if (const auto animator = _train->GetComponent<Platform::Animator>())
    animator->SetInteger("Color", _colorIndex);
}

// Gives up quietly at each missing step, so a level without this hint needs no special handling.
void TrainController::ResolvePainterHint() {
  const Platform::Ref<Platform::GameObject> content = Platform::GameObject::Find("LeveledContent");
  if (!content) return;
  const Platform::Ref<Platform::Transform> hint = FindInTree(content->Transform(), "PainterHint");
  if (!hint) return;
  if (const auto component = hint->GetComponent<Hint>()) component->Resolve();
}

std::shared_ptr<Rarerar::Data::DataBase> TrainController::GetData() {
  auto data = std::make_shared<TrainControllerData>();
  FillObjectData(*data);
  data->ColorIndex = _colorIndex;
  data->IsPaintHinted = _isPaintHinted;
  return data;
}

void TrainController::ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) {
  // Cast to the general object record first, so that data without the train's own fields still
  // restores the common object state.
  const auto record = std::dynamic_pointer_cast<SafariObjectData>(data);
  if (!record) return;
  if (const auto* train = dynamic_cast<const TrainControllerData*>(record.get())) {
    _colorIndex = train->ColorIndex;
    _isPaintHinted = train->IsPaintHinted;
    ApplyColor();
    // The hint's own state is not in this record, so a restored level resolves it again from the
    // saved flag.
    if (_isPaintHinted) ResolvePainterHint();
  }
  ApplyObjectData(*record);
}

}  // namespace Velmoor::App::Safari
