/*
 * Runs a counting game in which the child tips a bowl into a mixer and the number of berries
 * poured must equal the shown target. A bowl turns pointer input into a tilt, then watches its
 * berries on engine updates until they have all dropped below the mixer's top, and reports the
 * result. The controller hands that result to the mixer, whose animation raises one event when the
 * juice is ready and another when it has drained. A right pour completes the activity; a wrong one
 * lifts the bowls away, refills them and brings them back for another try.
 */
#include "edition/math/count_berries_in_mixer/MarwenCountBerriesInMixer.h"

#include <algorithm>
#include <utility>

#include "base/Errors.h"
#include "base/Format.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenHeroController.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "edition/math/detail/EdCubesParts.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/Extensions.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::Marwen::Core::Activities::CountBerriesInMixer {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::LogUtil;
using Velmoor::Lib::Extensions::Extensions;

namespace {

using Bowl = MarwenCountBerriesInMixerBowlController;
using Berry = Bowl::BerryController;

// Throws and never returns, so the constructor can use a pointer right after the check that
// refuses a null one.
[[noreturn]] void Refuse(const std::string& why) {
  throw Base::InvalidOperationException("[MarwenCountBerriesInMixerController] " + why);
}

int Hash(const char* name) { return Platform::Animator::StringToHash(name); }

Vector3 Screen(const Platform::PointerEventData& data) {
  const Vector2 point = data.Position();
  return Vector3(point.x, point.y, 0.0f);
}

}  // namespace

// ---- berry ----

Berry::BerryController(Ref<MarwenCountBerriesInMixerBerryHierarchy> hierarchy,
                       const Vector3& position)
    : _hierarchy(std::move(hierarchy)), _transform(_hierarchy->Transform()) {
  // The berry owns its instantiated object, so disposing the berry also gets rid of the object.
  AddDisposable(_hierarchy->GameObject());
  _transform->SetPosition(position);
  const Ref<Platform::Rigidbody2D>& body = _hierarchy->Rigidbody2D;
  // The body gets the position as well as the transform, because Bowl::Move may read the body's
  // position right after the berry is created.
  body->SetPosition(Vector2(position.x, position.y));
  // A kinematic body ignores gravity, which keeps the berry in its bowl until AllowDrop.
  body->SetBodyType(Platform::RigidbodyType2D::Kinematic);
}

Berry::~BerryController() {
  // The guard keeps a second Dispose from running when the owner has already disposed the berry.
  if (!IsDisposed()) Dispose();
}

// Tests height alone: a berry below MixerTopY counts as poured wherever it is horizontally. A
// missing transform counts as not poured.
bool Berry::InMixer() const { return _transform && _transform->Position().y < MixerTopY; }

void Berry::AllowDrop() {
  if (const Ref<Platform::Rigidbody2D>& body = _hierarchy->Rigidbody2D)
    body->SetBodyType(Platform::RigidbodyType2D::Dynamic);
}

// Shrinks the berry to nothing and then deactivates its object. The flag is set first so that the
// bowl's hide methods, which check IsHiding, do not start a second tween on the same berry.
void Berry::Hide() {
  _hideInProgress = true;
  const Ref<GameObject> object = _hierarchy->GameObject();
  // The callback captures the object and not this, and checks it, since the object may be gone by
  // the time the tween ends.
  AddDisposable(Platform::Tweens::Scale(_transform, 0.0f, HideSeconds).OnComplete([object] {
    if (object) object->SetActive(false);
  }));
}

// ---- bowl ----

int Bowl::Tilt() {
  // The hash is computed at the first call and kept, since the tilt is set again and again during
  // a drag.
  static const int hash = Hash("Tilt");
  return hash;
}

Bowl::MarwenCountBerriesInMixerBowlController(
    Ref<MarwenCountBerriesInMixerBowlHierarchy> hierarchy,
    std::shared_ptr<Velmoor::App::EngineEventProxy> engineEvent)
    : _hierarchy(std::move(hierarchy)),
      _transform(_hierarchy->Transform()),
      _startPosition(_transform->Position()),
      _engineEvent(std::move(engineEvent)) {
  _berries.reserve(10);
  // The list is read at disposal time, so handlers added by a later Subscribe are covered too.
  AddDisposable([this] {
    for (auto& handler : _buttonHandlers) handler.Dispose();
  });
  Subscribe();
}

Bowl::~MarwenCountBerriesInMixerBowlController() {
  if (!IsDisposed()) Dispose();
}

Vector3 Bowl::Position() const { return _transform->Position(); }

// Opens the bowl for input, both at construction and after each MoveBack. Locking first drops
// earlier handlers, so a repeated call cannot leave one press handled twice.
void Bowl::Subscribe() {
  SetLocked();
  const auto& button = _hierarchy->Button;
  _buttonHandlers.push_back(button->PointerDown.Subscribe([this](Platform::PointerEventData& data) {
    // Without the threshold, dragging starts at the first movement, so the bowl follows even a
    // small pull.
    data.SetUseDragThreshold(false);
    OnHandlePointerDown(Screen(data));
  }));
  // Begin, move and end of a drag share one handler, because each merely supplies a newer pointer
  // position.
  for (auto* drag : {&button->BeginDrag, &button->Drag, &button->EndDrag})
    _buttonHandlers.push_back(
        drag->Subscribe([this](Platform::PointerEventData& data) { OnHandleDrag(Screen(data)); }));
  _buttonHandlers.push_back(button->PointerUp.Subscribe([this](Platform::PointerEventData& data) {
    OnHandlePointerUp(Screen(data), data.Dragging());
  }));
}

// Closes the bowl for input. Besides disposing its own handlers it clears the button's events,
// which also removes listeners added elsewhere. Calling it on a locked bowl changes nothing.
void Bowl::SetLocked() {
  for (auto& handler : _buttonHandlers) handler.Dispose();
  _buttonHandlers.clear();
  const auto& button = _hierarchy->Button;
  for (auto* event : {&button->PointerDown, &button->BeginDrag, &button->Drag, &button->EndDrag,
                      &button->PointerUp})
    event->Clear();
}

// Creates one berry for each item of the layout, placed at the bowl's current position plus the
// item's local offset. The bowl's scale is not applied to the offset. During a refill the bowl is
// still raised, so the berries start up there and come down with it in MoveBack.
void Bowl::AddBerries(const MarwenCountBerriesInMixerSetHierarchy& set,
                      const Ref<GameObject>& berryTemplate, bool isRight) {
  const Vector3 at = _transform->Position();
  for (const auto& item : set.Items) {
    const Ref<GameObject> instance = Platform::Object::Instantiate(berryTemplate);
    _berries.push_back(AddDisposable(std::make_shared<BerryController>(
        instance->GetComponent<MarwenCountBerriesInMixerBerryHierarchy>(),
        at + item->LocalPosition())));
  }
  // The berries of a bowl share one template, so the first one can speak for all of them. With an
  // empty layout the previous colours stay.
  if (!_berries.empty()) {
    const auto& first = _berries.front()->Hierarchy();
    _liquidColorIndex = first->LiquidColorIndex;
    _dropsColor = first->Color;
  }
  _berriesInMixer = 0;
  _isTarget = isRight;
}

void Bowl::SetTilt(float value) {
  if (_hierarchy->Animator) _hierarchy->Animator->SetFloat(Tilt(), value);
}

void Bowl::OnHandlePointerDown(const Vector3& position) {
  if (_isDragDisabled || IsDisposed()) return;
  _pointerDown.Raise(position);
  _dragX = position.x;
  _drag = true;
  // The berries turn dynamic at the press, before any tilt, so that they can roll as soon as the
  // bowl starts to turn.
  for (const auto& berry : _berries) berry->AllowDrop();
}

void Bowl::OnHandleBeginDrag(const Vector3& position) { OnHandleDrag(position); }

void Bowl::OnHandleEndDrag(const Vector3& position) { OnHandleDrag(position); }

// Turns the horizontal distance from the press into a tilt between 0 and 1.
void Bowl::OnHandleDrag(const Vector3& position) {
  if (_isDragDisabled || IsDisposed()) return;
  _dragEvent.Raise(position);
  if (!_drag) return;
  float dx = position.x - _dragX;
  // A mirrored bowl pours to the other side.
  if (_transform->LocalScale().x < 0.0f) dx = -dx;
  if (dx <= 0.0f) return;
  // The tilt only grows: a pull of half FullTiltPixels gives 0.5, and pulling back to a quarter
  // keeps 0.5. The inner minimum stops longer pulls at 1.
  _tilt = std::max(_tilt, std::min(dx / FullTiltPixels, 1.0f));
  SetTilt(_tilt);
}

// Finishes the pour and starts watching the berries. Released at a tilt of 0.25, the bowl covers
// the remaining 0.75 in 0.75 of PourSeconds, while a plain tap takes the whole PourSeconds, so the
// turning speed is the same in both cases.
void Bowl::OnHandlePointerUp(const Vector3& position, bool isDragging) {
  if (_isDragDisabled || IsDisposed()) return;
  _pointerUp.Raise(position, isDragging);
  _drag = false;
  // Every release pours fully; the drag only shortens the pour.
  _tiltTween.SetValue(AddDisposable(Platform::Tweens::To([this](float value) { SetTilt(value); },
                                                         _tilt, 1.0f, (1.0f - _tilt) * PourSeconds)
                                        .SetEase(Platform::Ease::Linear)));
  if (_hierarchy->TakeAudioSource) _hierarchy->TakeAudioSource->Play();
  // The controller answers by locking every bowl, this one included, so no further press can reach
  // a bowl while this pour is running.
  Tilted.Raise(_isTarget);
  StartTracking();
}

void Bowl::StartTracking() {
  if (!_engineEvent) return;
  // The shared pointer lets the stored callback own the subscription, so clearing the slot ends
  // the updates.
  auto subscription = std::make_shared<Base::Subscription>(
      _engineEvent->Updated().Subscribe([this] { CheckBerries(); }));
  _engineEventSubscription.SetValue(AddDisposable([subscription] { subscription->Dispose(); }));
}

// Recounts the berries in the mixer at each update. A bowl without berries meets the final
// condition at once, as 0 equals 0.
void Bowl::CheckBerries() {
  const auto n = static_cast<std::int32_t>(std::count_if(
      _berries.begin(), _berries.end(), [](const auto& berry) { return berry->InMixer(); }));
  // Raised once per change of the count, not per berry: if it goes from 2 to 4 within one update,
  // the fall sound is asked for once.
  if (n != _berriesInMixer) {
    _berriesInMixer = n;
    BerryFault.Raise();
  }
  if (n != static_cast<std::int32_t>(_berries.size())) return;
  // Tracking stops before the event goes out, so the result is reported once per pour.
  _engineEventSubscription.DisposeValue();
  AllBerriesFault.Raise(BerriesFaultResult{_isTarget, _liquidColorIndex, _dropsColor, this});
}

// Builds a tween that moves the bowl to a point and shifts its berries vertically by the given
// amount. Start positions are taken when the method is called, not when the tween starts, so the
// bowl and berries must already be in place by then.
Platform::Sequence Bowl::Move(const Vector3& to, float shift) {
  const Vector3 from = _transform->Position();
  std::vector<std::pair<Ref<Platform::Rigidbody2D>, Vector2>> bodies;
  for (const auto& berry : _berries)
    if (const auto& body = berry->Hierarchy()->Rigidbody2D)
      bodies.emplace_back(body, body->Position());
  const Ref<Platform::Transform> transform = _transform;
  return Platform::Tweens::Sequence()
      .Append(Platform::Tweens::To(
          [transform, from, to, shift, bodies](float t) {
            if (transform) transform->SetPosition(Vector3::Lerp(from, to, t));
            // The berries are moved through their bodies, and MovePosition takes effect in the
            // physics step; this is why the sequence runs on the fixed update.
            for (const auto& [body, start] : bodies)
              if (body) body->MovePosition(start + Vector2(0.0f, shift * t));
          },
          0.0f, 1.0f, MoveSeconds))
      .SetUpdate(Platform::UpdateType::Fixed);
}

// Lifts the bowl by MoveDistance above its start, berries included, and empties it once it is up.
Platform::Sequence Bowl::MoveOut() {
  return Move(_startPosition + Vector3(0.0f, MoveDistance, 0.0f), MoveDistance)
      .AppendCallback([this] { RemoveBerries(); });
}

// The opposite shift brings the new berries down with the bowl. Input opens again only when the
// bowl has arrived.
Platform::Sequence Bowl::MoveBack() {
  return Move(_startPosition, -MoveDistance).AppendCallback([this] { Subscribe(); });
}

// Empties the bowl and resets it for the next round. It has to run before AddBerries, which
// appends to the list and sets the target flag that is cleared here.
void Bowl::RemoveBerries() {
  for (const auto& berry : _berries) berry->Dispose();
  _berries.clear();
  // Until new berries come, this bowl stands for nothing.
  _isTarget = false;
  // The pour tween is dropped before the tilt is reset, since a running one would write its own
  // value over the 0.
  _tiltTween.DisposeValue();
  _tilt = 0.0f;
  SetTilt(0.0f);
}

void Bowl::HideBerriesNearBottom() {
  for (const auto& berry : _berries)
    if (!berry->IsHiding() && berry->Transform()->Position().y <= BottomY) berry->Hide();
}

void Bowl::HideAllBerries() {
  for (const auto& berry : _berries)
    if (!berry->IsHiding()) berry->Hide();
}

// ---- mixer ----

int MarwenCountBerriesInMixerMixerController::Hint() {
  static const int hash = Hash("Hint");
  return hash;
}
int MarwenCountBerriesInMixerMixerController::LiquidColor() {
  static const int hash = Hash("Liquid_color");
  return hash;
}
int MarwenCountBerriesInMixerMixerController::LiquidLevel() {
  static const int hash = Hash("Liquid_level");
  return hash;
}
int MarwenCountBerriesInMixerMixerController::LiquidOpacity() {
  static const int hash = Hash("Liquid_opacity");
  return hash;
}
int MarwenCountBerriesInMixerMixerController::Mixed() {
  static const int hash = Hash("Mixed");
  return hash;
}

MarwenCountBerriesInMixerMixerController::MarwenCountBerriesInMixerMixerController(
    Ref<MarwenCountBerriesInMixerMixerHierarchy> hierarchy)
    : _hierarchy(std::move(hierarchy)) {}

MarwenCountBerriesInMixerMixerController::~MarwenCountBerriesInMixerMixerController() {
  if (!IsDisposed()) Dispose();
}

void MarwenCountBerriesInMixerMixerController::SetFloat(int id, float value) {
  if (_hierarchy->Animator) _hierarchy->Animator->SetFloat(id, value);
}

void MarwenCountBerriesInMixerMixerController::PlayOneShot(const Ref<Platform::AudioClip>& clip) {
  if (_hierarchy->AudioSource && clip) _hierarchy->AudioSource->PlayOneShot(clip);
}

Platform::Tween MarwenCountBerriesInMixerMixerController::Run(int id, float from, float to,
                                                              float seconds) {
  return Platform::Tweens::To([this, id](float value) { SetFloat(id, value); }, from, to, seconds);
}

// The number is shown as a sequence of sprites. Without a label the hint animation still plays.
void MarwenCountBerriesInMixerMixerController::ShowHint(std::int32_t number) {
  if (_hierarchy->HintLabel)
    _hierarchy->HintLabel->SetText(MarwenActivityHelper::ConvertIntToSpriteSequence(number));
  Extensions::TrySetBool(_hierarchy->Animator, Hint(), true);
}

void MarwenCountBerriesInMixerMixerController::HideHint() {
  Extensions::TrySetBool(_hierarchy->Animator, Hint(), false);
}

void MarwenCountBerriesInMixerMixerController::ChangeLevel(float value) {
  SetFloat(LiquidLevel(), value);
}

void MarwenCountBerriesInMixerMixerController::PlayBerryFault() {
  PlayOneShot(_hierarchy->BerriesFallAudioClip);
}

// Plays the blend for a poured bowl: sets the juice colour, picks the right or wrong animation,
// then raises the liquid while the berries vanish. The result is copied into the final callback,
// as the blend outlives this call.
void MarwenCountBerriesInMixerMixerController::Start(const BerriesFaultResult& result) {
  if (_hierarchy->Animator)
    _hierarchy->Animator->SetInteger(LiquidColor(), result.LiquidColorIndex);
  SetFloat(LiquidOpacity(), 1.0f);
  if (const auto& drops = _hierarchy->DropsParticleSystem)
    drops->Trails().colorOverLifetime = result.DropsColor;
  ChangeLevel(0.0f);
  Extensions::TrySetTrigger(_hierarchy->Animator,
                            Hash(result.Result ? "BlendRight" : "BlendWrong"));
  if (_hierarchy->WorksAudioSource) _hierarchy->WorksAudioSource->Play();
  // A plain pointer without ownership: the bowl has to stay alive until the last blend step has
  // run.
  Bowl* bowl = result.Bowl;
  Platform::Sequence blend =
      Platform::Tweens::Sequence().Append(Run(LiquidOpacity(), 0.0f, 1.0f, OpacitySeconds));
  // Each step first hides berries and then raises the level by 0.2, so step 2 goes from 0.4 to
  // 0.6. AfterMixed drains from 1.0, a level that five such steps reach, so the step size and
  // BlendSteps must change together. The last step hides all remaining berries, wherever they lie.
  for (int i = 0; i < BlendSteps; ++i) {
    blend = blend
                .AppendCallback([bowl, last = i == BlendSteps - 1] {
                  if (!bowl) return;
                  if (last)
                    bowl->HideAllBerries();
                  else
                    bowl->HideBerriesNearBottom();
                })
                .Append(Run(LiquidLevel(), 0.2f * static_cast<float>(i),
                            0.2f * static_cast<float>(i + 1), StepSeconds));
  }
  AddDisposable(Platform::Tween(blend.AppendCallback([this, result] {
    // The controller reacts here, while the mixer is still full; the drain starts only after its
    // handlers return.
    JuiceReady.Raise();
    Extensions::TrySetTrigger(_hierarchy->Animator, Mixed());
    if (_hierarchy->WorksAudioSource) _hierarchy->WorksAudioSource->Stop();
    AfterMixed(result);
  })));
}

// Plays the verdict sound, drains the liquid and fades it out, with separate durations for right
// and wrong. The controller learns of the end only after both tweens, so the next round starts
// with an empty mixer.
void MarwenCountBerriesInMixerMixerController::AfterMixed(const BerriesFaultResult& result) {
  const bool right = result.Result;
  AddDisposable(Platform::Tween(
      Platform::Tweens::Sequence()
          .AppendCallback([this, right] {
            PlayOneShot(right ? _hierarchy->RightAudioClip : _hierarchy->WrongAudioClip);
          })
          .Append(Run(LiquidLevel(), 1.0f, 0.0f, right ? RightDrainSeconds : WrongDrainSeconds))
          .Append(Run(LiquidOpacity(), 1.0f, 0.0f, right ? RightFadeSeconds : WrongFadeSeconds))
          .AppendCallback([this] { AnimationCompleted.Raise(); })));
}

// ---- controller ----

MarwenCountBerriesInMixerController::MarwenCountBerriesInMixerController(
    Ref<GameObject> objectTemplate) {
  // The constructor checks the whole template up front and throws with the name of the faulty
  // part, so later code can use the bowls, layouts and berries without null checks. Positions in
  // the messages count from 1.
  if (!objectTemplate) Refuse("No object template");
  _clone = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_clone);
  _hierarchy = _clone->GetComponent<MarwenCountBerriesInMixerHierarchy>();
  const std::string name = "The object template " + objectTemplate->Name();
  if (!_hierarchy) Refuse(name + " has no MarwenCountBerriesInMixerHierarchy");
  if (!_hierarchy->Mixer) Refuse(name + " has no Mixer");
  for (std::size_t i = 0; i < _hierarchy->Bowls.size(); ++i) {
    const auto& bowl = _hierarchy->Bowls[i];
    if (!bowl || !bowl->Button)
      Refuse(name + " has no bowl " + std::to_string(i + 1) + " with its Button");
  }
  for (std::size_t i = 0; i < _hierarchy->Sets.size(); ++i) {
    const auto& set = _hierarchy->Sets[i];
    if (!set ||
        std::any_of(set->Items.begin(), set->Items.end(), [](const auto& item) { return !item; }))
      Refuse(name + " has a missing berry layout or item in set " + std::to_string(i + 1));
  }
  for (std::size_t i = 0; i < _hierarchy->Berries.size(); ++i) {
    const auto& berry = _hierarchy->Berries[i];
    const auto hierarchy =
        berry ? berry->GetComponent<MarwenCountBerriesInMixerBerryHierarchy>() : nullptr;
    if (!hierarchy || !hierarchy->Rigidbody2D)
      Refuse(name + ": berry " + std::to_string(i + 1) +
             " has no MarwenCountBerriesInMixerBerryHierarchy with its Rigidbody2D");
  }
  using Quarn::Service::ServiceContainer;
  if (ServiceContainer::HasLayer(MarwenLayerId))
    _engineEvent =
        ServiceContainer::GetLayer(MarwenLayerId)->TryGetService<Velmoor::App::EngineEventProxy>();
  // Without frame events no pour would ever reach the mixer.
  if (!_engineEvent) Refuse("No EngineEventProxy in layer " + std::string(MarwenLayerId));
}

MarwenCountBerriesInMixerController::~MarwenCountBerriesInMixerController() {
  if (!IsDisposed()) Dispose();
}

// Returns the reason why the activity cannot be played, or an empty text if it can. It needs two
// bowls, two berry kinds, a layout of the target size and one of another size. For a target of 3,
// layouts of 3 and 5 pass, while 3 and 3 do not. CreateBerrySets relies on these checks for its
// indexing and searches.
std::string MarwenCountBerriesInMixerController::Unsupported() const {
  const auto target = static_cast<std::size_t>(std::max(ActivityDescription->Target, 0));
  if (_hierarchy->Bowls.size() < 2) return std::to_string(_hierarchy->Bowls.size()) + " bowls";
  if (_hierarchy->Berries.size() < 2)
    return std::to_string(_hierarchy->Berries.size()) + " berry kinds";
  const auto& sets = _hierarchy->Sets;
  if (std::none_of(sets.begin(), sets.end(),
                   [target](const auto& set) { return set->Items.size() == target; }))
    return "no layout of " + std::to_string(target) + " berries";
  if (std::all_of(sets.begin(), sets.end(),
                  [target](const auto& set) { return set->Items.size() == target; }))
    return "no layout of another count than " + std::to_string(target);
  return {};
}

// Sets up the first round. Bowls come before berry sets, which are dealt out to them, and the
// mixer must exist before the first pour, because the bowl handlers use it unchecked.
void MarwenCountBerriesInMixerController::OnInit() {
  const std::string unsupported = Unsupported();
  if (!unsupported.empty()) {
    // Nothing to pour: the pass button lets the child go on.
    LogUtil::LogError("[MarwenCountBerriesInMixerController] " + _clone->Name() +
                      " cannot be played for " + ActivityDescription->Id + ": " + unsupported);
    // No bowl controllers exist on this path, so the buttons are cleared directly to make them do
    // nothing.
    for (const auto& bowl : _hierarchy->Bowls) {
      for (auto* event : {&bowl->Button->PointerDown, &bowl->Button->BeginDrag, &bowl->Button->Drag,
                          &bowl->Button->EndDrag, &bowl->Button->PointerUp})
        event->Clear();
    }
    PlayIntroConversation();
    InvokeReadyToComplete();
    return;
  }
  CreateBowls();
  CreateBerrySets();
  PlayIntroConversation();
  _mixer =
      AddDisposable(std::make_shared<MarwenCountBerriesInMixerMixerController>(_hierarchy->Mixer));
  _mixer->ShowHint(ActivityDescription->Target);
  AddDisposable(_mixer->JuiceReady.Subscribe([this] { HandleJuiceReady(); }));
  AddDisposable(_mixer->AnimationCompleted.Subscribe([this] { HandleAnimationCompleted(); }));
  PlayTutorial(TutorialDelay);
}

void MarwenCountBerriesInMixerController::CreateBowls() {
  for (const auto& hierarchy : _hierarchy->Bowls) {
    auto bowl = AddDisposable(
        std::make_shared<MarwenCountBerriesInMixerBowlController>(hierarchy, _engineEvent));
    AddDisposable(bowl->Tilted.Subscribe([this](bool isRight) { HandleBowlTilted(isRight); }));
    AddDisposable(bowl->BerryFault.Subscribe([this] { HandleBerryFault(); }));
    AddDisposable(bowl->AllBerriesFault.Subscribe(
        [this](const BerriesFaultResult& result) { HandleAllBerriesFault(result); }));
    _bowls.push_back(std::move(bowl));
  }
}

// Deals a right and a wrong portion to two random bowls, using two different entries of the berry
// list. Further bowls stay empty. It runs at the start and again after each wrong pour, when the
// bowls have been emptied.
void MarwenCountBerriesInMixerController::CreateBerrySets() {
  using Activities::detail::Shuffled;
  const auto target = static_cast<std::size_t>(std::max(ActivityDescription->Target, 0));
  const auto bowls = Shuffled(_bowls);
  const auto berries = Shuffled(_hierarchy->Berries);
  const auto& sets = _hierarchy->Sets;
  // The first layout of the right size is taken, so with several of them the others are not used
  // for the right bowl.
  const auto right = *std::find_if(
      sets.begin(), sets.end(), [target](const auto& set) { return set->Items.size() == target; });
  const auto others = Shuffled(sets);
  // Searching a shuffled list makes the wrong count random: with layouts of 2, 3 and 4 and a
  // target of 3, it is either 2 or 4.
  const auto wrong = *std::find_if(others.begin(), others.end(), [target](const auto& set) {
    return set->Items.size() != target;
  });
  bowls[0]->AddBerries(*right, berries[0], true);
  bowls[1]->AddBerries(*wrong, berries[1], false);
  LogUtil::Log("[MarwenCountBerriesInMixerController] Bowls: the right one at x " +
               Base::Format("{0:0.##}", bowls[0]->StartPosition().x) + " with " +
               std::to_string(right->Items.size()) + " berries, the wrong one at x " +
               Base::Format("{0:0.##}", bowls[1]->StartPosition().x) + " with " +
               std::to_string(wrong->Items.size()));
}

// Shows the hand at a random bowl after the delay, replacing an earlier hand. The choice ignores
// which bowl is right, so the hint does not give the answer away.
void MarwenCountBerriesInMixerController::PlayTutorial(float delay) {
  _tutorial.DisposeValue();
  if (_bowls.empty() || !_hierarchy->TutorialHand) return;
  const auto& bowl =
      _bowls[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(_bowls.size())))];
  auto hint =
      AddDisposable(std::make_shared<MarwenClickTutorialHandController>(_hierarchy->TutorialHand));
  hint->Show(bowl->Position(), delay);
  _tutorial.SetValue(std::move(hint));
}

// Allows one pour per round: all bowls are locked until MoveBack opens them again.
void MarwenCountBerriesInMixerController::HandleBowlTilted(bool) {
  for (const auto& bowl : _bowls) bowl->SetLocked();
  _mixer->HideHint();
  _tutorial.DisposeValue();
}

void MarwenCountBerriesInMixerController::HandleBerryFault() { _mixer->PlayBerryFault(); }

void MarwenCountBerriesInMixerController::HandleAllBerriesFault(const BerriesFaultResult& result) {
  // The mixer's later events carry no result, so it has to be stored before the mixer starts.
  _completed = result.Result;
  _mixer->Start(result);
}

// Stays silent without a description, a player or phrases of the wanted kind.
void MarwenCountBerriesInMixerController::PlayPhrase(bool right) {
  const Ref<Core::MarwenDescription>& root = MarwenDescription();
  if (!root || !ConversationPlayer()) return;
  const auto& phrases = right ? root->Common.RightAnswers : root->Common.WrongAnswers;
  if (!phrases.empty()) KeepPlayback(ConversationPlayer()->PlayRandom(phrases));
}

// Gives the verdict as soon as the juice is mixed. A right answer already allows completion here,
// while the completion itself waits for the drain in HandleAnimationCompleted.
void MarwenCountBerriesInMixerController::HandleJuiceReady() {
  if (_completed) {
    PlayPhrase(true);
    PlayHeroesAnimation(true);
    InvokeReadyToComplete();
    return;
  }
  PlayHeroesAnimation(false);
  PlayPhrase(false);
}

// Either completes the activity or starts the next round. All bowls are lifted, not just the
// poured one, so that both portions can be dealt anew.
void MarwenCountBerriesInMixerController::HandleAnimationCompleted() {
  if (_completed) {
    InvokeCompleted();
    return;
  }
  AddMistake();
  LogUtil::Log("[MarwenCountBerriesInMixerController] The wrong bowl was poured");
  Platform::Sequence out = Platform::Tweens::Sequence();
  for (const auto& bowl : _bowls) out = out.Join(bowl->MoveOut());
  // This callback follows the joined moves, each of which ends by emptying its bowl. New berries
  // must be in place before MoveBowlBack, because Move records the bodies it has to carry when it
  // is called.
  AddDisposable(Platform::Tween(out.AppendCallback([this] {
                                     CreateBerrySets();
                                     MoveBowlBack();
                                   })
                                    .SetUpdate(Platform::UpdateType::Fixed)));
}

void MarwenCountBerriesInMixerController::MoveBowlBack() {
  Platform::Sequence back = Platform::Tweens::Sequence();
  for (const auto& bowl : _bowls) back = back.Join(bowl->MoveBack());
  // The hint and the hand return only when all bowls are back, so the hand is placed at a bowl's
  // resting position and not at a raised one.
  AddDisposable(Platform::Tween(back.AppendCallback([this] {
                                      _mixer->ShowHint(ActivityDescription->Target);
                                      PlayTutorial(TutorialDelay);
                                    })
                                    .SetUpdate(Platform::UpdateType::Fixed)));
}

// ---- state ----

MarwenCountBerriesInMixerState::MarwenCountBerriesInMixerState(
    Ref<MarwenCountBerriesInMixerActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenRandomTemplateActivityState(std::move(description), levelContext) {}

MarwenCountBerriesInMixerState::~MarwenCountBerriesInMixerState() {
  if (!IsDisposed()) Dispose();
}

}  // namespace Velmoor::Marwen::Core::Activities::CountBerriesInMixer
