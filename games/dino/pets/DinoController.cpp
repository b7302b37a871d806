#include "games/dino/pets/DinoController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/DinoData.h"
#include "games/dino/elements/IDinoInteractiveElement.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/progress/DinoBodyInformer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/Collision.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/render/Camera.h"

namespace Velmoor::App::Dino {

namespace {

constexpr std::int32_t kDinoMaxIndex = std::numeric_limits<std::int32_t>::max();

// ChangeBody items among plan positions 0 .. count - 1, with the repeating tail, without walking
// every position: a corrupt save may name a position in the billions.
std::int32_t CountBodyChangesBefore(const DinoLifeLineConfig& kind, std::int32_t count) {
  const auto& plan = kind.GrowthPlan();
  const auto size = static_cast<std::int64_t>(plan.size());
  if (count <= 0 || size == 0) return 0;
  auto isChange = [&](std::int64_t position) {
    const DinoGrowthPlanItem* item = kind.GetGrowthPlanItem(static_cast<std::int32_t>(position));
    return item != nullptr && item->GrowthTarget == GrowthTargetType::ChangeBody;
  };
  std::int64_t changes = 0;
  const std::int64_t head = std::min<std::int64_t>(count, size);
  for (std::int64_t i = 0; i < head; ++i) changes += isChange(i) ? 1 : 0;
  const std::int64_t cycle = std::clamp<std::int64_t>(kind.GrowthPlanCycleLastItemCount(), 0, size);
  if (count > size && cycle > 0) {
    const std::int64_t rest = count - size;
    std::int64_t perCycle = 0;
    for (std::int64_t i = 0; i < cycle; ++i) perCycle += isChange(size + i) ? 1 : 0;
    changes += (rest / cycle) * perCycle;
    for (std::int64_t i = 0; i < rest % cycle; ++i) changes += isChange(size + i) ? 1 : 0;
  }
  return static_cast<std::int32_t>(std::min<std::int64_t>(changes, kDinoMaxIndex));
}

}  // namespace

DinoController::DinoController() = default;
DinoController::~DinoController() = default;

void DinoController::Init(Platform::Ref<DinoGameController> controller,
                          Platform::Ref<DinoLifeLineConfig> kind, const DinoStateData& record) {
  _dinoGameController = std::move(controller);
  _lifeLineConfig = std::move(kind);
  // Also taken here, not only when the loop starts: the body may touch the ground before.
  BackgroundLayer = FindBackgroundLayer();
  _kindName = _lifeLineConfig ? _lifeLineConfig->Name() : std::string();
  if (_lifeLineConfig)
    GameObject()->SetName(_kindName);
  else
    Quarn::LogUtil::LogError(*this,
                             "A dinosaur without a kind: it shows no body and wants nothing");
  // A position or a clock below 0 can only come from a damaged save; both count from 0.
  _currentGrowthTargetIndex = std::max(0, record.DinoGrowthTargetIndex);
  _timeTillLastGrowthTargetCompleted =
      static_cast<float>(std::max(0, record.TimeTillLastGrowthTargetCompleted));
  if (_lifeLineConfig)
    _bodyIndex = static_cast<std::int32_t>(std::min<std::int64_t>(
        std::int64_t{_bodyIndex} +
            CountBodyChangesBefore(*_lifeLineConfig, _currentGrowthTargetIndex),
        kDinoMaxIndex));
  CreateBody();
}

std::int32_t DinoController::GrowthPlanLength() const {
  if (!_lifeLineConfig) return 0;
  if (_lifeLineConfig->IsGrowthPlanEndless()) return kDinoMaxIndex;
  return static_cast<std::int32_t>(
      std::min<std::size_t>(_lifeLineConfig->GrowthPlan().size(), kDinoMaxIndex));
}

const DinoGrowthPlanItem* DinoController::CurrentPlanItem() const {
  if (!_lifeLineConfig || _currentGrowthTargetIndex >= GrowthPlanLength()) return nullptr;
  return _lifeLineConfig->GetGrowthPlanItem(_currentGrowthTargetIndex);
}

bool DinoController::IsCurrentTargetDue() const {
  const DinoGrowthPlanItem* item = CurrentPlanItem();
  return item != nullptr && _timeTillLastGrowthTargetCompleted >= item->StartAfterSec;
}

std::int32_t DinoController::TimeTillLastGrowthTargetCompleted() const noexcept {
  // Saturate: a pet left alone for ages must not overflow the saved whole seconds.
  const float seconds = _timeTillLastGrowthTargetCompleted;
  if (!(seconds < 2147483520.0f)) return std::isnan(seconds) ? 0 : kDinoMaxIndex;
  if (seconds <= -2147483520.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(seconds);
}

std::string DinoController::DinoLifeLineConfigName() const { return _kindName; }

void DinoController::CreateBody() {
  const DinoBody* body = _lifeLineConfig ? _lifeLineConfig->GetBody(_bodyIndex) : nullptr;
  if (body == nullptr) {
    if (_lifeLineConfig && !_loggedMissingBodies)
      Quarn::LogUtil::LogError(*this, "The kind " + _kindName + " has no bodies");
    _loggedMissingBodies = true;
    return;
  }
  DisconnectBodySounds();
  if (_bodyRoot) Quarn::Engine::EngineUtil::DestroyAllChildren(_bodyRoot);
  _currentBodyMass = _lifeLineConfig->GetMass(_bodyIndex);
  if (_dinoRigidbody) _dinoRigidbody->SetMass(_currentBodyMass);
  _dinoBodyInformer = nullptr;
  if (!body->BodyPrefab || !_bodyRoot) {
    Quarn::LogUtil::LogError(*this, "No body template or body root for the kind " + _kindName);
    return;
  }
  auto clone = Platform::Object::Instantiate(body->BodyPrefab, _bodyRoot, true);
  clone->Transform()->SetLocalRotation(Platform::Quaternion::Identity());
  clone->Transform()->SetLocalPosition(Platform::Vector3::Zero());
  _dinoBodyInformer = clone->GetComponent<DinoBodyInformer>();
  if (!_dinoBodyInformer) _dinoBodyInformer = clone->GetComponentInChildren<DinoBodyInformer>(true);
  ConnectBodySounds(clone);
  Platform::Ref<Platform::Transform> anchor =
      _dinoBodyInformer ? _dinoBodyInformer->TooltipAnchor() : Platform::Ref<Platform::Transform>();
  _iconInformer.Init(anchor ? anchor : Transform(), _dinoGameController
                                                        ? _dinoGameController->DinoCamera()
                                                        : Platform::Ref<Platform::Camera>());
}

void DinoController::DisconnectBodySounds() {
  for (auto& subscription : _bodySoundSubscriptions) subscription.Dispose();
  _bodySoundSubscriptions.clear();
}

void DinoController::OnDestroy() { DisconnectBodySounds(); }

// Only the new body's animators: the old body is still there until the end of the frame.
void DinoController::ConnectBodySounds(const Platform::Ref<Platform::GameObject>& body) {
  using Reactor = Velmoor::Lib::Animation::AnimatorStateReactorBehaviour;
  for (const auto& animator : body->GetComponentsInChildren<Platform::Animator>(true)) {
    for (const auto& reactor : animator->GetBehaviours<Reactor>()) {
      if (!reactor->Tag()) continue;
      const std::string tag = *reactor->Tag();
      static constexpr const char* kTags[] = {"Step",  "Bored",    "Roar", "SleepStart",
                                              "Sleep", "SleepEnd", "Dance"};
      if (std::find(std::begin(kTags), std::end(kTags), tag) == std::end(kTags)) continue;
      Platform::Ref<DinoController> self(this);
      _bodySoundSubscriptions.push_back(
          reactor->InRange().Subscribe([self, tag](const Platform::AnimatorStateInfo&) {
            if (self) self->PlayBodySound(tag);
          }));
    }
  }
}

void DinoController::PlayBodySound(const std::string& tag) {
  const DinoBody* body = _lifeLineConfig ? _lifeLineConfig->GetBody(_bodyIndex) : nullptr;
  if (body == nullptr || !_dinoAudioSource) return;
  auto& source = *_dinoAudioSource;
  if (tag == "Step")
    source.PlayOneShot(body->BodyStepSound);
  else if (tag == "Bored")
    source.PlayOneShot(body->BoredSound);
  else if (tag == "Roar")
    source.PlayOneShot(body->RoarSound);
  else if (tag == "SleepStart")
    source.PlayOneShot(body->SleepStartSound);
  else if (tag == "Sleep") {
    source.SetClip(body->SleepSound);
    source.SetLoop(true);
    source.Play();
  } else if (tag == "SleepEnd") {
    source.Stop();
    source.PlayOneShot(body->SleepEndSound);
  } else if (tag == "Dance")
    source.PlayOneShot(body->DanceSound);
}

int DinoController::FindBackgroundLayer() {
  return Platform::LayerMask::NameToLayer(BackgroundLayerName);
}

void DinoController::Start() { StartCoroutine(BehaviourLoop()); }

Platform::Routine DinoController::BehaviourLoop() {
  BackgroundLayer = FindBackgroundLayer();
  co_await Platform::EndOfFrame{};
  _area = _dinoGameController
              ? _dinoGameController->GetAreaBounds()
              : Platform::Bounds(Transform()->Position(), Platform::Vector3::Zero());
  int passFrame = -1;
  int passesInFrame = 0;
  while (GameObject()->ActiveInHierarchy()) {
    // Passes that wait for nothing (a pick without an idle action, a plan of body changes due
    // at once) would otherwise spin inside one frame for ever: a second one in a frame yields.
    const int frame = Platform::Time::FrameCount();
    passesInFrame = frame == passFrame ? passesInFrame + 1 : 1;
    passFrame = frame;
    if (passesInFrame > 2) {
      co_await Platform::NextFrame{};
      continue;
    }
    const DinoGrowthPlanItem* item = IsCurrentTargetDue() ? CurrentPlanItem() : nullptr;
    if (item != nullptr && item->GrowthTarget == GrowthTargetType::ChangeBody) {
      _collisionCounter = 0;
      if (_bodyIndex < kDinoMaxIndex) ++_bodyIndex;
      CreateBody();
      GrowthTargetReached();
      continue;
    }
    if (item != nullptr && _dinoGameController) {
      Platform::Ref<IDinoInteractiveElement> element =
          _dinoGameController->GetInteractiveFreeInteractiveElement(item->GrowthTarget);
      if (element) {
        Platform::Routine visit = element->Interact(Platform::Ref<DinoController>(this));
        Platform::Routine guarded = Guarded(std::move(visit), "visit");
        co_await std::move(guarded);
        continue;
      }
    }
    _dinoActivity = _lifeLineConfig
                        ? DinoActivityWeight::GetRandom(_lifeLineConfig->ActivityWeights())
                        : DinoActivity::Stay;
    Platform::Routine idle = PlayIdleActivity(_dinoActivity);
    Platform::Routine guarded = Guarded(std::move(idle), "idle activity");
    co_await std::move(guarded);
  }
}

// A failing visit or activity is logged and ends only itself: the dinosaur's life goes on.
Platform::Routine DinoController::Guarded(Platform::Routine step, const char* what) {
  bool failed = false;
  try {
    co_await std::move(step);
  } catch (const std::exception& error) {
    Quarn::LogUtil::LogError(*this,
                             GameObject()->Name() + ": the " + what + " failed: " + error.what());
    failed = true;
  }
  if (failed) co_await Platform::NextFrame{};
}

Platform::Routine DinoController::PlayIdleActivity(DinoActivity activity) {
  const float velocity = _lifeLineConfig ? _lifeLineConfig->Velocity() : 0.0f;
  switch (activity) {
    case DinoActivity::Stay:
      co_await Platform::WaitSeconds{Platform::Random::Range(2.0f, 5.0f)};
      break;
    case DinoActivity::MoveToRandomPoint: {
      Platform::Routine walk = MoveToRandomPoint(velocity);
      co_await std::move(walk);
      break;
    }
    case DinoActivity::RunToRandomPoint: {
      Platform::Routine run = MoveToRandomPoint(velocity * RunFactor);
      co_await std::move(run);
      break;
    }
    case DinoActivity::Dance: {
      Platform::Routine action = DoSimpleAction("Dance");
      co_await std::move(action);
      break;
    }
    case DinoActivity::Sleep: {
      Platform::Routine sleep = Sleep();
      co_await std::move(sleep);
      break;
    }
    case DinoActivity::RoarSide: {
      Platform::Routine action = DoSimpleAction("RoarSide");
      co_await std::move(action);
      break;
    }
    case DinoActivity::RoarFront: {
      Platform::Routine action = DoSimpleAction("RoarFront");
      co_await std::move(action);
      break;
    }
    case DinoActivity::Bored: {
      Platform::Routine action = DoSimpleAction("Bored");
      co_await std::move(action);
      break;
    }
    default:
      break;
  }
}

Platform::Routine DinoController::MoveToRandomPoint(float speed) {
  const Platform::Vector3 min = _area.Min();
  const Platform::Vector3 max = _area.Max();
  const float x = Platform::Random::Range(min.x, max.x);
  const float z = Platform::Random::Range(min.z, max.z);
  SetAnimatorFloat("Velocity", speed);
  Platform::Routine walk =
      MovingTo(Platform::Vector3(x, Transform()->Position().y, z), speed, true);
  co_await std::move(walk);
  SetAnimatorBool("Go", false);
  Platform::Routine idle = WaitUntilIdle();
  co_await std::move(idle);
}

Platform::Routine DinoController::Sleep() {
  if (_dinoRigidbody) {
    _dinoRigidbody->SetMass(_currentBodyMass * 100.0f);
    _dinoRigidbody->SetVelocity(Platform::Vector3::Zero());
  }
  SetAnimatorBool("Sleeping", true);
  co_await Platform::WaitSeconds{10.0f};
  SetAnimatorBool("Sleeping", false);
  Platform::Routine idle = WaitUntilIdle();
  co_await std::move(idle);
}

void DinoController::Update() {
  const float dt = Platform::Time::DeltaTime();
  _timeTillLastGrowthTargetCompleted += dt;
  if (IsMovingActivity() && _collisionCounter > 0) {
    _collisionTimeInMoveState += dt;
    if (_collisionTimeInMoveState > 1.0f) _isLastMoveInterrupted = true;
  } else {
    _collisionTimeInMoveState = 0.0f;
  }
}

bool DinoController::IsMovingActivity() const {
  switch (_dinoActivity) {
    case DinoActivity::MoveToRandomPoint:
    case DinoActivity::RunToRandomPoint:
    case DinoActivity::PlayWithBall:
    case DinoActivity::MoveToPoint:
      return true;
    default:
      return false;
  }
}

void DinoController::LateUpdate() { UpdateWishDisplay(); }

void DinoController::UpdateWishDisplay() {
  const DinoGrowthPlanItem* item = IsCurrentTargetDue() ? CurrentPlanItem() : nullptr;
  const GrowthTargetType target = item != nullptr ? item->GrowthTarget : GrowthTargetType::Unknown;
  if (target != _currentGrowthTarget) {
    _currentGrowthTarget = target;
    _iconInformer.ChangeGrowthTarget(target);
    OnGrowthTargetChanged.Raise(Platform::Ref<DinoController>(this), target);
  }
  _iconInformer.UpdatePosition();
}

void DinoController::GrowthTargetReached() {
  const DinoGrowthPlanItem* item = CurrentPlanItem();
  const std::int32_t bonus = item != nullptr ? item->Bonuses : 0;
  if (_currentGrowthTargetIndex < kDinoMaxIndex) ++_currentGrowthTargetIndex;
  _timeTillLastGrowthTargetCompleted = 0.0f;
  if (!_dinoGameController) return;
  if (bonus < 1) {
    _dinoGameController->UpdateStore();
    return;
  }
  Platform::Ref<Platform::Transform> anchor =
      _dinoBodyInformer ? _dinoBodyInformer->TooltipAnchor() : Platform::Ref<Platform::Transform>();
  _dinoGameController->AddExpirience(bonus, (anchor ? anchor : Transform())->Position());
}

void DinoController::CallDino(GrowthTargetType target) {
  const DinoGrowthPlanItem* item = CurrentPlanItem();
  if (item == nullptr || item->GrowthTarget != target) return;
  if (!(_timeTillLastGrowthTargetCompleted > item->StartAfterSec)) return;
  if (_dinoActivity == DinoActivity::MoveToRandomPoint ||
      _dinoActivity == DinoActivity::RunToRandomPoint)
    _isLastMoveInterrupted = true;
}

NextActivityStatus DinoController::GetNextActivityStatus() const {
  const DinoGrowthPlanItem* item = CurrentPlanItem();
  if (item == nullptr) return {0.0f, GrowthTargetType::Unknown, false};
  return {std::max(0.0f, item->StartAfterSec - _timeTillLastGrowthTargetCompleted),
          item->GrowthTarget, true};
}

bool DinoController::IsAteFood() const {
  if (!_lifeLineConfig) return false;
  const auto& plan = _lifeLineConfig->GrowthPlan();
  const std::int64_t end = std::min<std::int64_t>(static_cast<std::int64_t>(plan.size()),
                                                  std::int64_t{_currentGrowthTargetIndex} - 1);
  for (std::int64_t i = 0; i < end; ++i)
    if (plan[static_cast<std::size_t>(i)].GrowthTarget == GrowthTargetType::ToEat) return true;
  return false;
}

void DinoController::OnCollisionEnter(const Platform::Collision& collision) {
  auto other = collision.Collider() ? collision.Collider()->GameObject()
                                    : Platform::Ref<Platform::GameObject>();
  if (!other || other->Layer() == BackgroundLayer) return;
  Quarn::LogUtil::Log(*this, GameObject()->Name() + " enter " + other->Name());
  ++_collisionCounter;
}

void DinoController::OnCollisionExit(const Platform::Collision& collision) {
  auto other = collision.Collider() ? collision.Collider()->GameObject()
                                    : Platform::Ref<Platform::GameObject>();
  if (!other || other->Layer() == BackgroundLayer) return;
  Quarn::LogUtil::Log(*this, GameObject()->Name() + " exit " + other->Name());
  _collisionCounter = std::max(0, _collisionCounter - 1);
}

Platform::Ref<Platform::Animator> DinoController::DinoAnimator() const {
  return _dinoBodyInformer ? _dinoBodyInformer->DinoAnimator()
                           : Platform::Ref<Platform::Animator>();
}

void DinoController::SetAnimatorBool(const char* name, bool value) const {
  Velmoor::Lib::Extensions::Extensions::TrySetBool(DinoAnimator(),
                                                   Platform::Animator::StringToHash(name), value);
}

void DinoController::SetAnimatorFloat(const char* name, float value) const {
  Velmoor::Lib::Extensions::Extensions::TrySetFloat(DinoAnimator(),
                                                    Platform::Animator::StringToHash(name), value);
}

bool DinoController::IsIdle() const {
  auto animator = DinoAnimator();
  return animator && animator->GetCurrentAnimatorStateInfo(0).IsName("Idle");
}

Platform::Routine DinoController::WaitUntilIdle() {
  // Tested at the end of every frame, the first time at the end of this one. A dinosaur without
  // an animator has no animation to wait for.
  do {
    co_await Platform::EndOfFrame{};
  } while (DinoAnimator() && !IsIdle());
}

}  // namespace Velmoor::App::Dino
