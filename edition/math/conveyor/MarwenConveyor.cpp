/*
 * Runs the jam machine through events, tweens and delayed calls. A tap on a fruit queues it at a
 * bee, the painted fruit falls under physics, and its own position check reports when it lands and
 * when it reaches the machine. The activity controller counts those arrivals, admits the next
 * fruit, and at the end either completes or restarts with a new batch. Fruits, their subscriptions
 * and most round timers belong to the batch, while bees and the start button outlive it. Bees keep
 * raw fruit pointers, so they must forget them before a batch is disposed.
 */
#include "edition/math/conveyor/MarwenConveyor.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/math/place_to_right_position/MarwenPlacementHelper.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/2d/SurfaceEffector2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::Marwen::Core::Activities::Conveyor {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::LogUtil;

namespace {

// Pointer positions have two coordinates and the handlers take three, so z is filled with 0.
Vector3 ScreenPoint(Platform::PointerEventData& data) {
  const Vector2 point = data.Position();
  return Vector3(point.x, point.y, 0.0f);
}

// The animator is optional: without one the call does nothing and the game logic goes on.
void SetBool(const Ref<Platform::Animator>& animator, int id, bool value) {
  if (animator) animator->SetBool(id, value);
}

void SetTrigger(const Ref<Platform::Animator>& animator, int id) {
  if (animator) animator->SetTrigger(id);
}

void PlaySource(const Ref<Platform::AudioSource>& source, bool on) {
  if (!source) return;
  if (on)
    source->Play();
  else
    source->Stop();
}

// Gives null when the Marwen layer does not exist, so the result must be tested before use; Filled
// then falls back to a tween.
std::shared_ptr<Velmoor::App::EngineEventProxy> FrameEvents() {
  using Quarn::Service::ServiceContainer;
  if (!ServiceContainer::HasLayer(MarwenLayerId)) return nullptr;
  return ServiceContainer::GetLayer(MarwenLayerId)->TryGetService<Velmoor::App::EngineEventProxy>();
}

// What a batch owns: its fruits, their events and its timers, thrown away together at a restart.
class Batch final : public Quarn::Disposable::DisposableBase {
 public:
  // The guard keeps Dispose from running a second time when Restart has already disposed the
  // batch.
  ~Batch() override {
    if (!IsDisposed()) Dispose();
  }
};

}  // namespace

// ---- layers ----

int MarwenConveyorLayers::Cargo() { return Platform::LayerMask::NameToLayer("Cargo"); }

// Callers test the index for being negative before they set it on an object, so a project without
// the layer leaves the fruit where it was.
int MarwenConveyorLayers::Rails() { return Platform::LayerMask::NameToLayer("Rails"); }

// ---- fruit ----

MarwenConveyorItemController::MarwenConveyorItemController(
    Ref<GameObject> clone, const Ref<Platform::Transform>& position) {
  if (!clone) throw Base::InvalidOperationException("[MarwenConveyorItemController] No fruit");
  _hierarchy = clone->GetComponent<MarwenConveyorItemHierarchy>();
  if (!_hierarchy)
    throw Base::InvalidOperationException("[MarwenConveyorItemController] The fruit " +
                                          clone->Name() + " has no MarwenConveyorItemHierarchy");
  _transform = clone->Transform();
  if (position) _transform->SetPosition(position->Position());
  AddDisposable(clone);
  // CreateItems switches the templates off after the first batch, so clones made at a restart
  // start out inactive and have to be switched on here.
  clone->SetActive(true);
  _engineEvent = FrameEvents();
  // With simulation off the fruit hangs at its branch; Filled switches it on once the bee is done.
  if (_hierarchy->Rigidbody2D) _hierarchy->Rigidbody2D->SetSimulated(false);
  // The fruit starts at scale zero, waits a random 0 to 1 s, then grows for 0.5 s. Listen comes
  // last in the sequence, so taps are accepted after 0.5 to 1.5 s and never on a half-grown fruit.
  _transform->SetLocalScale(Vector3::Zero());
  _scale.SetValue(AddDisposable(
      Platform::Tween(Platform::Tweens::Sequence()
                          .AppendInterval(Platform::Random::Range(0.0f, MaxGrowPause))
                          .Append(Platform::Tweens::Scale(_transform, 1.0f, GrowSeconds)
                                      .SetEase(Platform::Ease::OutBack))
                          .AppendCallback([this] { Listen(); }))));
  // Disposal also drops the pointer subscriptions, whose callbacks capture this.
  AddDisposable([this] { Lock(); });
}

MarwenConveyorItemController::~MarwenConveyorItemController() {
  if (!IsDisposed()) Dispose();
}

// Marks the fruit as grown and starts taking taps. The old subscriptions are dropped first, so a
// repeated call would not handle one tap twice. Without a draggable behaviour the fruit grows but
// cannot be tapped.
void MarwenConveyorItemController::Listen() {
  _grown = true;
  const auto& button = _hierarchy->SimpleDraggableBehaviour;
  if (!button) return;
  Lock();
  _down = button->PointerDown.Subscribe(
      [this](Platform::PointerEventData& data) { OnHandlePointerDown(ScreenPoint(data)); });
  _up = button->PointerUp.Subscribe([this](Platform::PointerEventData& data) {
    OnHandlePointerUp(ScreenPoint(data), data.Dragging());
  });
}

void MarwenConveyorItemController::Lock() {
  _down.Dispose();
  _up.Dispose();
}

Vector3 MarwenConveyorItemController::Position() const { return _transform->Position(); }

// The body's transform is the one physics moves, so the gate check, the hint and the shrinking use
// it. A fruit without a body falls back to its root transform.
Ref<Platform::Transform> MarwenConveyorItemController::CenterTransform() const {
  return _hierarchy->Rigidbody2D ? _hierarchy->Rigidbody2D->Transform() : _transform;
}

void MarwenConveyorItemController::OnHandlePointerDown(const Vector3& position) {
  if (_isDragDisabled || IsDisposed()) return;
  _pointerDown.Raise(position);
  _transform->SetLocalScale(Vector3::One() * PressedScale);
}

// Turns a release into the fruit's one tap; isDragging is passed on to listeners but does not stop
// a release from counting.
void MarwenConveyorItemController::OnHandlePointerUp(const Vector3& position, bool isDragging) {
  if (_isDragDisabled || IsDisposed()) return;
  _pointerUp.Raise(position, isDragging);
  // Set before Clicked is raised, because the handler restarts the tutorial, which looks for
  // fruits that are not yet clicked and must skip this one.
  IsClicked = true;
  Clicked.Raise(*this);
  Lock();
  // Brings the scale back from the pressed 0.9 to 1 in 0.1 s, through the same token that held the
  // growth tween.
  _scale.SetValue(AddDisposable(
      Platform::Tweens::Scale(_transform, 1.0f, ReleaseSeconds).SetEase(Platform::Ease::OutBack)));
}

void MarwenConveyorItemController::OnHandleBeginDrag(const Vector3&) {}
void MarwenConveyorItemController::OnHandleDrag(const Vector3&) {}
void MarwenConveyorItemController::OnHandleEndDrag(const Vector3&) {}

void MarwenConveyorItemController::Fill(const Platform::Color& colour) {
  if (_hierarchy->SpriteRenderer) _hierarchy->SpriteRenderer->SetColor(colour);
}

// Called by the bee when the colour is complete. The body becomes dynamic and falls, goes onto the
// cargo layer if there is one, and from then on its position is watched. A fruit without a body
// does nothing here, so it never reports an arrival.
void MarwenConveyorItemController::Filled() {
  const Ref<Platform::Rigidbody2D> body = _hierarchy->Rigidbody2D;
  if (!body) return;
  body->SetSimulated(true);
  body->SetIsKinematic(false);
  const int cargo = MarwenConveyorLayers::Cargo();
  if (cargo >= 0) body->GameObject()->SetLayer(cargo);
  if (_engineEvent) {
    // The subscription sits in a shared pointer so that the disposing lambda can keep it alive and
    // end it later through the token.
    auto checker = std::make_shared<Base::Subscription>(
        _engineEvent->Updated().Subscribe([this] { CheckPosition(); }));
    _positionChecker.SetValue(AddDisposable([checker] { checker->Dispose(); }));
    return;
  }
  LogUtil::LogError(
      "[MarwenConveyorItemController] No frame events: the fruit is watched by a timer");
  // The tweened value is ignored; the looping tween serves as a clock that calls CheckPosition on
  // its updates.
  _positionChecker.SetValue(AddDisposable(
      Platform::Tweens::To([this](float) { CheckPosition(); }, 0.0f, 1.0f, 1.0f).SetLoops(-1)));
}

void MarwenConveyorItemController::CheckPosition() {
  const Ref<Platform::Rigidbody2D> body = _hierarchy->Rigidbody2D;
  if (!body || IsDisposed()) return;
  const Vector2 at = body->Position();
  // Landed means below y -0.6 and no longer falling fast. At y -0.7 with a vertical speed of -3
  // the fruit is still falling; at -0.05 it counts as landed. The flag lets Dropped be raised
  // once, even if the fruit bounces.
  if (!_dropped && at.y < LandedBelowY && body->Velocity().y >= LandedVelocityY) {
    _dropped = true;
    Dropped.Raise();
  }
  // The belt carries fruits towards smaller x, so anything above -5 has not arrived, while exactly
  // -5 counts as arrived.
  if (at.x > MachineEntranceX || IsInMachine) return;
  // The watch is stopped and the flag set before the event, so listeners see a fruit that is
  // already inside and the arrival is reported once.
  _positionChecker.DisposeValue();
  IsInMachine = true;
  EnteredInMachine.Raise(*this);
  Hide();
}

// Changing the layer is what lets this fruit pass the gate. IsInMachine stays false until
// CheckPosition sees it cross the entrance.
void MarwenConveyorItemController::AllowEnterInGate() {
  const int rails = MarwenConveyorLayers::Rails();
  if (_hierarchy->Rigidbody2D && rails >= 0) _hierarchy->Rigidbody2D->GameObject()->SetLayer(rails);
  const Ref<GameObject> object = _transform->GameObject();
  object->SetName(object->Name() + AllowedSuffix);
}

// Shrinks the fruit to nothing in 0.1 s, then deactivates its object. The callback holds the
// object and not this controller, and checks it first. DoWork calls this for all fruits, including
// those hidden on arrival, so it has to bear repeated calls.
void MarwenConveyorItemController::Hide() {
  const Ref<GameObject> object = _transform->GameObject();
  _scale.SetValue(AddDisposable(
      Platform::Tweens::Scale(CenterTransform(), 0.0f, HideSeconds).OnComplete([object] {
        if (object) object->SetActive(false);
      })));
}

// ---- bee ----

const int MarwenConveyorBeeController::Paint = Platform::Animator::StringToHash("Paint");
// Parameter names are hashed once and used as ids afterwards; the strings must match the
// animator's parameters exactly.
const int MarwenConveyorBeeController::Index = Platform::Animator::StringToHash("Index");

// The hierarchy must not be null; Unsupported checks that before the bees are created. The
// position is read before any flight, so it is the home the bee returns to.
MarwenConveyorBeeController::MarwenConveyorBeeController(Ref<MarwenConveyorBeeHierarchy> hierarchy,
                                                         int index)
    : _hierarchy(std::move(hierarchy)) {
  _transform = _hierarchy->Transform();
  _startPosition = _transform->Position();
  if (_hierarchy->Animator) _hierarchy->Animator->SetInteger(Index, index);
}

MarwenConveyorBeeController::~MarwenConveyorBeeController() {
  if (!IsDisposed()) Dispose();
}

// A flight starts only when the queue was empty. If A is being painted when B is tapped, the size
// becomes 2 and B waits until A's sequence calls TryFill. If the bee was on its way home, the size
// is 1 and it turns round at once.
void MarwenConveyorBeeController::AddTarget(MarwenConveyorItemController& fruit) {
  _items.push_back(&fruit);
  if (_items.size() == 1) TryFill();
}

// The running sequence captures a raw fruit pointer, so it is stopped along with clearing the
// queue. With an empty queue at most a flight home is running, which touches no fruit, and it may
// finish.
void MarwenConveyorBeeController::Forget() {
  if (_items.empty()) return;
  _items.clear();
  _move.DisposeValue();
  SetBool(_hierarchy->Animator, Paint, false);
  PlaySource(_hierarchy->SprayAudioSource, false);
  PlaySource(_hierarchy->FlyAudioSource, false);
}

// Builds one flight for the fruit at the head: 0.5 s there, 1 s of painting, then either the next
// fruit or 0.5 s home. The destination is read once, which is enough because an unpainted fruit is
// not simulated and stays put.
void MarwenConveyorBeeController::TryFill() {
  if (_items.empty()) return;
  _move.DisposeValue();
  MarwenConveyorItemController* fruit = _items.front();
  // The tint runs from white to the bee's colour: for a channel of 0.2, halfway through gives 1 +
  // (0.2 - 1) * 0.5 = 0.6.
  const Platform::Color white = Platform::Color::White();
  const Platform::Color colour = _hierarchy->Color;
  auto sequence =
      Platform::Tweens::Sequence()
          .AppendCallback([this] { PlaySource(_hierarchy->FlyAudioSource, true); })
          .Append(Platform::Tweens::Move(_transform, fruit->Position(), FlySeconds))
          .AppendCallback([this] {
            PlaySource(_hierarchy->FlyAudioSource, false);
            SetBool(_hierarchy->Animator, Paint, true);
            PlaySource(_hierarchy->SprayAudioSource, true);
          })
          .Append(Platform::Tweens::To([fruit, white, colour](
                                           float v) { fruit->Fill(white + (colour - white) * v); },
                                       0.0f, 1.0f, PaintSeconds)
                      .SetEase(Platform::Ease::Linear))
          .AppendCallback([this, fruit] {
            SetBool(_hierarchy->Animator, Paint, false);
            PlaySource(_hierarchy->SprayAudioSource, false);
            // The fruit is released while still at the head, then removed. If another waits, the
            // TryFill below replaces this sequence and its flight home is not played; if none
            // does, TryFill returns and the bee goes home.
            fruit->Filled();
            if (!_items.empty() && _items.front() == fruit) _items.pop_front();
            // The next waiting fruit: straight on, this flight ends here.
            TryFill();
          })
          .AppendCallback([this] { PlaySource(_hierarchy->FlyAudioSource, true); })
          .Append(Platform::Tweens::Move(_transform, _startPosition, FlySeconds))
          .AppendCallback([this] { PlaySource(_hierarchy->FlyAudioSource, false); });
  _move.SetValue(AddDisposable(Platform::Tween(sequence)));
}

// ---- activity controller ----

const int MarwenConveyorController::Number = Platform::Animator::StringToHash("Number");
const int MarwenConveyorController::GateOpen = Platform::Animator::StringToHash("GateOpen");
const int MarwenConveyorController::Button = Platform::Animator::StringToHash("Button");
const int MarwenConveyorController::Speed = Platform::Animator::StringToHash("Speed");
const int MarwenConveyorController::Work = Platform::Animator::StringToHash("Work");
const int MarwenConveyorController::LampGreen = Platform::Animator::StringToHash("LampGreen");
const int MarwenConveyorController::LampRed = Platform::Animator::StringToHash("LampRed");

MarwenConveyorController::MarwenConveyorController(Ref<GameObject> objectTemplate) {
  if (!objectTemplate)
    throw Base::InvalidOperationException("[MarwenConveyorController] No conveyor template");
  _object = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_object);
  _hierarchy = _object->GetComponent<MarwenConveyorHierarchy>();
  if (!_hierarchy)
    throw Base::InvalidOperationException("[MarwenConveyorController] The template " +
                                          objectTemplate->Name() +
                                          " has no MarwenConveyorHierarchy");
  // The start button's subscription is a plain member that is replaced for each batch, so its
  // release is registered once here.
  AddDisposable([this] { _startButton.Dispose(); });
}

MarwenConveyorController::~MarwenConveyorController() {
  if (!IsDisposed()) Dispose();
}

// Gives the first reason found, or an empty string. It covers the references used later without a
// test, such as both bees, the tree's middle, the start button, the zone and the belt. Animator,
// door, sounds, hand and pot may be missing, since they are tested where they are used.
std::string MarwenConveyorController::Unsupported() const {
  const auto& field = *_hierarchy;
  const std::int32_t target = ActivityDescription->Target;
  if (target < 1) return "target " + std::to_string(target);
  if (field.Bees.size() < 2) return std::to_string(field.Bees.size()) + " bees";
  for (const auto& bee : field.Bees)
    if (!bee) return "a bee without its MarwenConveyorBeeHierarchy";
  // A target of 5 with 4 positions is refused, as the right count could never be tapped. More
  // positions than the target are fine and make a wrong count possible.
  if (field.Positions.size() < static_cast<std::size_t>(target))
    return std::to_string(field.Positions.size()) + " positions for " + std::to_string(target) +
           " fruits";
  for (const auto& position : field.Positions)
    if (!position) return "an empty position";
  if (field.Fruits.empty()) return "no fruit sets";
  for (std::size_t i = 0; i < field.Fruits.size(); ++i)
    if (!field.Fruits[i].Hierarchy)
      return "fruit set " + std::to_string(i) + " without a MarwenConveyorItemHierarchy";
  if (!field.StartButton) return "no start button";
  if (!field.MiddleOfTree) return "no MiddleOfTree";
  if (!field.EnterZone) return "no EnterZone";
  if (!field.SurfaceEffector2D) return "no belt (SurfaceEffector2D)";
  return {};
}

void MarwenConveyorController::OnInit() {
  const std::string unsupported = Unsupported();
  if (!unsupported.empty()) {
    // Nothing to play: the pass button lets the child go on.
    LogUtil::LogError("[MarwenConveyorController] Unsupported conveyor: " + unsupported);
    if (ConversationPlayer())
      KeepPlayback(ConversationPlayer()->Play(ActivityDescription->IntroConversation));
    InvokeReadyToComplete();
    return;
  }
  // Remembered before the first press lifts the door, because Restart needs the original height.
  if (_hierarchy->DoorTransform) _doorDown = _hierarchy->DoorTransform->Position();
  CreateBees();
  CreateItems();
  if (_hierarchy->Animator) _hierarchy->Animator->SetInteger(Number, ActivityDescription->Target);
  // Held by KeepPlayback: the conversation ends by disposing itself.
  if (ConversationPlayer())
    KeepPlayback(ConversationPlayer()->Play(ActivityDescription->IntroConversation));
}

void MarwenConveyorController::CreateBees() {
  for (std::size_t i = 0; i < _hierarchy->Bees.size(); ++i)
    _bees.push_back(AddDisposable(
        std::make_shared<MarwenConveyorBeeController>(_hierarchy->Bees[i], static_cast<int>(i))));
}

// Grows a new batch, at the start and after each wrong count. One random kind serves all
// positions, and its index is kept because DoWork takes the pot from the same set.
void MarwenConveyorController::CreateItems() {
  _batch = AddDisposable(std::make_shared<Batch>());
  const auto& sets = _hierarchy->Fruits;
  _selectedFruitIndex = Platform::Random::Range(0, static_cast<int>(sets.size()));
  const Ref<GameObject> fruitTemplate =
      sets[static_cast<std::size_t>(_selectedFruitIndex)].Hierarchy->GameObject();
  for (const auto& position : _hierarchy->Positions) {
    auto fruit = _batch->AddDisposable(std::make_shared<MarwenConveyorItemController>(
        Platform::Object::Instantiate(fruitTemplate), position));
    // The subscriptions belong to the batch like the fruit itself, so none of them outlives it.
    _batch->AddDisposable(fruit->Clicked.Subscribe(
        [this](MarwenConveyorItemController& clicked) { HandleItemClicked(clicked); }));
    _batch->AddDisposable(fruit->Dropped.Subscribe([this] { HandleDropped(); }));
    _batch->AddDisposable(fruit->EnteredInMachine.Subscribe(
        [this](MarwenConveyorItemController& entered) { HandleEnteredInMachine(entered); }));
    _items.push_back(std::move(fruit));
  }
  // The templates stand in the scene themselves, so they are hidden once the clones exist.
  for (const auto& set : sets) set.Hierarchy->GameObject()->SetActive(false);
  _clickedItems = 0;
  StartTutorial(TutorialDelay);
}

// Sends the fruit to the bee of its half; one exactly at the middle goes to the second bee. The
// start button begins to listen at the first tap, so an empty machine cannot be started, but too
// few fruits can.
void MarwenConveyorController::HandleItemClicked(MarwenConveyorItemController& fruit) {
  const float middle = _hierarchy->MiddleOfTree->Position().x;
  _bees[fruit.Position().x < middle ? 0 : 1]->AddTarget(fruit);
  if (++_clickedItems == 1) {
    _startButton.Dispose();
    _startButton =
        _hierarchy->StartButton->PointerClicked.Subscribe([this](Platform::PointerEventData& data) {
          if (!IsClickDisabled()) OnHandlePointerClick(ScreenPoint(data));
        });
  }
  StartTutorial(TutorialDelay);
}

void MarwenConveyorController::HandleDropped() { PlayOneShot(_hierarchy->FruitFallAudioClip); }

// Starts the machine: gate open, belt running, door raised by 2, and the first fruit looked for.
// The button's subscription is dropped, so one batch gets one press.
void MarwenConveyorController::OnHandlePointerClick(const Vector3& position) {
  if (_isClickDisabled || IsDisposed()) return;
  _click.Raise(position);
  if (_tutorialHand) _tutorialHand->Dispose();
  _tutorialHand = nullptr;
  SetBool(_hierarchy->Animator, GateOpen, true);
  SetBool(_hierarchy->Animator, Button, true);
  PlayOneShot(_hierarchy->PressOnButtonAudioClip);
  SetConveyorSpeed(1.0f);
  _startButton.Dispose();
  if (const auto& door = _hierarchy->DoorTransform)
    _door.SetValue(AddDisposable(Platform::Tweens::Move(
        door, door->Position() + Vector3(0.0f, DoorRise, 0.0f), DoorSeconds)));
  // Tapping ends here because the machine finishes when the arrivals reach _clickedItems, and that
  // number must not grow meanwhile.
  for (const auto& fruit : _items) fruit->Lock();
  AllowNearest();
}

// The argument is a factor: 1 gives the belt -2, towards the entrance, and -0.4 gives 0.8, away
// from it. The works sound restarts at each call, even for 0, so DoWork's timer stops the source
// itself.
void MarwenConveyorController::SetConveyorSpeed(float speed) {
  if (const auto& works = _hierarchy->ConveyorWorksAudioSource) {
    works->Stop();
    works->Play();
  }
  if (_hierarchy->Animator) _hierarchy->Animator->SetFloat(Speed, speed);
  _hierarchy->SurfaceEffector2D->SetSpeed(speed * BeltSpeed);
}

// Lets one fruit through: of those tapped, not yet inside and within the zone, the one with the
// smallest x, so -3.2 wins over -2.9. If none is there yet, it tries again in 0.1 s. The next
// admission comes after this fruit has been counted.
void MarwenConveyorController::AllowNearest() {
  _allowNearest.DisposeValue();
  MarwenConveyorItemController* nearest = nullptr;
  float nearestX = 0.0f;
  for (const auto& fruit : _items) {
    if (!fruit->IsClicked || fruit->IsInMachine) continue;
    const Vector3 centre = fruit->CenterTransform()->Position();
    if (!_hierarchy->EnterZone->OverlapPoint(Vector2(centre.x, centre.y))) continue;
    if (!nearest || centre.x < nearestX) {
      nearest = fruit.get();
      nearestX = centre.x;
    }
  }
  if (nearest) {
    nearest->AllowEnterInGate();
    return;
  }
  _allowNearest.SetValue(_batch->AddDisposable(Platform::Tweens::DelayedCall(
      PollSeconds, [this] { AllowNearest(); }, false)));
}

void MarwenConveyorController::HandleEnteredInMachine(MarwenConveyorItemController& fruit) {
  // Another fruit is still being counted, so this one asks again every 0.1 s. The timer belongs to
  // the same batch as the fruit it refers to, so both go together.
  if (_busy) {
    _batch->AddDisposable(Platform::Tweens::DelayedCall(
        PollSeconds, [this, &fruit] { HandleEnteredInMachine(fruit); }, false));
    return;
  }
  ++_enteredItems;
  _busy = true;
  SetConveyorSpeed(0.0f);
  SpeakNumber(_enteredItems);
  // With a target of 3, arrivals 1 to 3 light green and the fourth lights red.
  SetTrigger(_hierarchy->Animator,
             _enteredItems <= ActivityDescription->Target ? LampGreen : LampRed);
  _batch->AddDisposable(Platform::Tweens::DelayedCall(
      CountSeconds,
      [this] {
        _busy = false;
        const std::int32_t target = ActivityDescription->Target;
        // After the 1 s count, more tapped fruits still to come means the belt runs on and the
        // next one is admitted.
        if (_enteredItems < _clickedItems) {
          SetConveyorSpeed(1.0f);
          AllowNearest();
          return;
        }
        if (_clickedItems >= target) {
          DoWork();
          return;
        }
        SetConveyorSpeed(0.0f);
        auto missing = Platform::Tweens::Sequence();
        // With a target of 5 and 3 fruits in, this speaks 4 and 5 with a red lamp, one second
        // apart, and then starts the work.
        for (int n = _enteredItems + 1; n <= target; ++n) {
          missing = missing.AppendCallback([this, n] {
            SpeakNumber(n);
            SetTrigger(_hierarchy->Animator, LampRed);
          });
          missing = missing.AppendInterval(CountSeconds);
        }
        missing = missing.AppendCallback([this] { DoWork(); });
        _batch->AddDisposable(Platform::Tween(missing));
      },
      false));
}

// Judges the batch by exact equality, so both too few and too many count as one mistake. All
// fruits are hidden, including any left on the tree, and the verdict is acted on after 2 s of
// work.
void MarwenConveyorController::DoWork() {
  const auto& animator = _hierarchy->Animator;
  SetBool(animator, GateOpen, false);
  SetConveyorSpeed(0.0f);
  for (const auto& fruit : _items) fruit->Hide();
  const bool right = _clickedItems == ActivityDescription->Target;
  LogUtil::Log("[MarwenConveyorController] " + std::to_string(_clickedItems) + " fruits for " +
               std::to_string(ActivityDescription->Target) + (right ? ": jam" : ": thrown out"));
  if (!right) AddMistake();
  SetBool(animator, Work, true);
  PlayOneShot(right ? _hierarchy->MakeJamAudioClip : _hierarchy->GarbageAudioClip);
  _batch->AddDisposable(Platform::Tweens::DelayedCall(
      WorkSeconds,
      [this, right] {
        const auto& animator = _hierarchy->Animator;
        SetBool(animator, Work, false);
        SetBool(animator, Button, false);
        SetBool(animator, GateOpen, true);
        if (animator) animator->SetFloat(Speed, 0.0f);
        if (_hierarchy->ConveyorWorksAudioSource) _hierarchy->ConveyorWorksAudioSource->Stop();
        const auto* common = MarwenDescription() ? &MarwenDescription()->Common : nullptr;
        if (right) {
          // Readiness is reported at once, while completion waits for the pot to finish its 4 s
          // ride.
          InvokeReadyToComplete();
          SetTrigger(animator, LampGreen);
          const Ref<GameObject> pot =
              _hierarchy->Fruits[static_cast<std::size_t>(_selectedFruitIndex)].Pot;
          SetConveyorSpeed(BackwardsSpeed);
          if (pot) {
            const auto transform = pot->Transform();
            const Vector3 at = transform->Position();
            // The pot starts at the entrance, x -5, and rides to -5 + 6 = 1, keeping its height
            // and depth.
            transform->SetPosition(Vector3(PotX, at.y, at.z));
            AddDisposable(Platform::Tweens::MoveX(transform, PotX + PotRide, PotSeconds)
                              .SetEase(Platform::Ease::Linear)
                              .OnComplete([this] { InvokeCompleted(); }));
          } else {
            LogUtil::LogError("[MarwenConveyorController] The fruit set has no pot");
            // Without a pot the same 4 s pass, so the activity still completes.
            AddDisposable(Platform::Tweens::DelayedCall(
                PotSeconds, [this] { InvokeCompleted(); }, false));
          }
          if (ConversationPlayer() && common && !common->RightAnswers.empty())
            KeepPlayback(ConversationPlayer()->PlayRandom(common->RightAnswers));
          PlayHeroesAnimation(true);
          return;
        }
        _batch->AddDisposable(Platform::Tweens::DelayedCall(
            VomitDelay,
            [this] {
              if (_hierarchy->VomitedFx) _hierarchy->VomitedFx->Play();
            },
            false));
        // Counted from the end of the work: the effect plays after 0.5 s and the new batch starts
        // at 4 s, 6 s after DoWork began.
        _batch->AddDisposable(Platform::Tweens::DelayedCall(
            RestartDelay, [this] { Restart(); }, false));
        PlayHeroesAnimation(false);
        // A random wrong answer is followed by the first intro clip, which repeats the task;
        // either part may be missing.
        std::vector<ClipReference> phrases;
        if (common && !common->WrongAnswers.empty())
          phrases.push_back(common->WrongAnswers[static_cast<std::size_t>(
              Platform::Random::Range(0, static_cast<int>(common->WrongAnswers.size())))]);
        if (!ActivityDescription->IntroConversation.empty())
          phrases.push_back(ActivityDescription->IntroConversation.front());
        if (ConversationPlayer() && !phrases.empty())
          KeepPlayback(ConversationPlayer()->Play(phrases));
      },
      false));
}

void MarwenConveyorController::Restart() {
  _clickedItems = 0;
  _enteredItems = 0;
  _busy = false;
  SetBool(_hierarchy->Animator, GateOpen, false);
  SetConveyorSpeed(0.0f);
  _startButton.Dispose();
  // Must come before the batch is disposed, since the bees' queues and flights hold raw pointers
  // to its fruits.
  for (const auto& bee : _bees) bee->Forget();
  _allowNearest.DisposeValue();
  // Its own timer is running this: the batch goes after the call, its fruits now.
  const auto batch = _batch;
  _items.clear();
  batch->Dispose();
  // Down again, so that the next batch's start raises it from where it was first.
  if (const auto& door = _hierarchy->DoorTransform)
    _door.SetValue(AddDisposable(Platform::Tweens::Move(door, _doorDown, DoorSeconds)));
  // Comes last because it replaces _batch and fills _items again; the local copy above keeps the
  // old batch alive until this call returns.
  CreateItems();
}

// Replaces the hint, so its delay starts anew with each tap. With a target of 3 and 2 tapped it
// points at a random untapped fruit; from the third on it points at the start button.
void MarwenConveyorController::StartTutorial(float delay) {
  if (_tutorialHand) _tutorialHand->Dispose();
  _tutorialHand = nullptr;
  if (!_hierarchy->TutorialHand) return;
  Ref<Platform::Transform> target;
  if (_clickedItems < ActivityDescription->Target) {
    std::vector<MarwenConveyorItemController*> untapped;
    for (const auto& fruit : _items)
      if (!fruit->IsClicked) untapped.push_back(fruit.get());
    if (untapped.empty()) return;
    target = untapped[static_cast<std::size_t>(
                          Platform::Random::Range(0, static_cast<int>(untapped.size())))]
                 ->CenterTransform();
  } else {
    target = _hierarchy->StartButton->Transform();
  }
  _tutorialHand =
      AddDisposable(std::make_shared<MarwenClickTutorialHandController>(_hierarchy->TutorialHand));
  _tutorialHand->Show(target, delay);
}

void MarwenConveyorController::SpeakNumber(int number) {
  const auto& player = ConversationPlayer();
  const auto& description = MarwenDescription();
  if (!player || !description) return;
  const auto& numbers = description->Common.Numbers;
  // The number is the index itself: 3 plays Numbers[3], so counting to 5 needs at least six
  // entries. The negative test comes before the cast, which would turn -1 into a huge index.
  if (number < 0 || static_cast<std::size_t>(number) >= numbers.size() ||
      numbers[static_cast<std::size_t>(number)].Path().empty()) {
    // The count goes on without its voice.
    LogUtil::LogError("[MarwenConveyorController] No voice for the number " +
                      std::to_string(number));
    return;
  }
  KeepPlayback(player->Play(numbers[static_cast<std::size_t>(number)]));
}

void MarwenConveyorController::PlayOneShot(const Ref<Platform::AudioClip>& clip) const {
  if (_hierarchy->AudioSource && clip) _hierarchy->AudioSource->PlayOneShot(clip);
}

// ---- state ----

MarwenConveyorActivityState::MarwenConveyorActivityState(
    Ref<MarwenConveyorActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenConveyorActivityState::~MarwenConveyorActivityState() {
  if (!IsDisposed()) Dispose();
}

// Sets up the environment, then the controller. The loaded object serves as a template: the
// controller instantiates its own copy and throws if the template lacks the conveyor hierarchy.
void MarwenConveyorActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  _controller = StartController<MarwenConveyorController>(
      reference.Path(), LoadTemplate(Name, reference, "activity template"));
}

}  // namespace Velmoor::Marwen::Core::Activities::Conveyor
