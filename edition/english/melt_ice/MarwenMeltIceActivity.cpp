/*
 * Runs the melt-ice play field from loading to completion. The state's start sets up the
 * environment, picks a template and hands it to the controller, which clones it, checks it and
 * builds the items and then the sun. A drag turns the ray and raises an event; the controller
 * answers by looking for a frozen item in the ray and giving it to the sun. The sun's repeating
 * timer raises that item's heat until the item reports itself freed. The controller then finishes
 * the activity or counts a mistake, and looks along the ray again, all within the same timer tick.
 */
#include "edition/english/melt_ice/MarwenMeltIceActivity.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Errors.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenGhostFade.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::Marwen::Core::Activities::MeltIce {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::LogUtil;
using Velmoor::Lib::Util::SimpleDraggableBehaviour;

namespace {

// Throws and does not return, so code after a failed check is not reached and may dereference what
// was checked.
[[noreturn]] void RefuseMeltIce(const std::string& why) {
  throw Base::InvalidOperationException("[MarwenMeltIceController] " + why);
}

// The hash is computed on the first call and reused, since the heat is written on every tick.
int HeatParameter() {
  static const int hash = Platform::Animator::StringToHash("Heat");
  return hash;
}

}  // namespace

// ---- item ----

int MarwenMeltIceItemController::Action() {
  static const int hash = Platform::Animator::StringToHash("Action");
  return hash;
}

MarwenMeltIceItemController::MarwenMeltIceItemController(
    Ref<MarwenMeltIceItemHierarchy> hierarchy, bool isTarget,
    std::shared_ptr<MarwenConversationPlayer> conversationPlayer)
    : _hierarchy(std::move(hierarchy)),
      _marwenConversationPlayer(std::move(conversationPlayer)),
      _isTarget(isTarget) {
  // The speaker button is optional. Without one the pointer stays null, the item's sound is an
  // empty reference and hiding the button does nothing.
  if (_hierarchy->SpeakerButtonHierarchy) {
    _speakerButton = AddDisposable(
        std::make_shared<SpeakerButtonController>(_hierarchy->SpeakerButtonHierarchy));
    AddDisposable(_speakerButton->Clicked.Subscribe(
        this, &MarwenMeltIceItemController::HandleSpeakerButtonClicked));
  }
}

// Disposes here, while this class's own members still exist; by the time the base destructor runs
// they are gone. The check leaves an item that was already disposed alone.
MarwenMeltIceItemController::~MarwenMeltIceItemController() {
  if (!IsDisposed()) Dispose();
}

Vector3 MarwenMeltIceItemController::Position() const {
  return _hierarchy->BodyTransform->Position();
}

const Quarn::Engine::AssetReference<Platform::AudioClip>& MarwenMeltIceItemController::ItemSound()
    const {
  // The method returns a reference, so the case without a button needs an object that outlives the
  // call.
  static const Quarn::Engine::AssetReference<Platform::AudioClip> none;
  return _speakerButton ? _speakerButton->AudioClipReference() : none;
}

bool MarwenMeltIceItemController::Intersect(const Vector2& origin, const Vector2& direction) const {
  const Ref<Platform::Collider2D>& area = _hierarchy->Area;
  if (!area) return false;
  for (const auto& hit : Platform::Physics2D::RaycastAll(origin, direction))
    if (hit.Collider() == area) return true;
  return false;
}

void MarwenMeltIceItemController::StartHeating() {
  // Ice and its particles are optional. An effect that is already emitting is not started again.
  if (_hierarchy->Ice && _hierarchy->Ice->HeatPs && !_hierarchy->Ice->HeatPs->IsEmitting())
    _hierarchy->Ice->HeatPs->Play();
  LogUtil::Log("Start heating");
}

void MarwenMeltIceItemController::StopHeating() {
  if (_hierarchy->Ice && _hierarchy->Ice->HeatPs) _hierarchy->Ice->HeatPs->Stop();
  LogUtil::Log("Stop heating");
}

// Takes the new total heat, not an increment. Below 1 it only updates the ice animation; at 1 or
// above it frees the item, once, and tells the controller. For example, 0.5 sets the animator to
// 0.5 and returns, while 1.01 is shown as 1 and frees the item.
void MarwenMeltIceItemController::SetHeat(float value) {
  // A freed item is out of play: nothing heats it twice.
  if (_isCompleted) return;
  _heatValue = value;
  if (_hierarchy->Ice && _hierarchy->Ice->Ice)
    _hierarchy->Ice->Ice->SetFloat(HeatParameter(), std::clamp(value, 0.0f, 1.0f));
  if (_heatValue < 1.0f) return;
  // The answer stays visible and plays its own animation, while a wrong item shrinks away with a
  // burst.
  if (_isTarget) {
    Velmoor::Lib::Extensions::Extensions::TrySetTrigger(_hierarchy->Body, Action());
  } else {
    AddDisposable(Platform::Tweens::Scale(_hierarchy->BodyTransform, 0.0f, HideSeconds));
    if (_hierarchy->Ice && _hierarchy->Ice->BoomPs) _hierarchy->Ice->BoomPs->Play();
  }
  // Must be set before the event is raised: the handler asks whether the target is completed and
  // searches the ray for items that are not. Set later, the freed item would count as frozen and
  // could be picked again.
  _isCompleted = true;
  HideSpeakerButton();
  Completed.Raise(*this);
}

// Shrinks the item away without marking it completed. A hidden item is kept from further heating
// by the controller, which stops searching the ray once the target is freed.
void MarwenMeltIceItemController::Hide() {
  if (_hierarchy->Ice)
    AddDisposable(Platform::Tweens::Scale(_hierarchy->Ice->Transform(), 0.0f, HideSeconds));
  AddDisposable(Platform::Tweens::Scale(_hierarchy->BodyTransform, 0.0f, HideSeconds));
  HideSpeakerButton();
}

void MarwenMeltIceItemController::HideSpeakerButton() {
  if (_speakerButton) _speakerButton->Hide(SpeakerButtonSeconds);
}

void MarwenMeltIceItemController::HandleSpeakerButtonClicked(
    SpeakerButtonController&, const SpeakerButtonController::LinkedSoundReference& clip) {
  if (_marwenConversationPlayer) _marwenConversationPlayer->Play(clip);
}

// ---- sun ----

MarwenMeltIceSunController::MarwenMeltIceSunController(Ref<MarwenMeltIceSunHierarchy> hierarchy,
                                                       Base::Func<Ref<Platform::Camera>> camera)
    : MarwenHeroController(hierarchy),
      _hierarchy(std::move(hierarchy)),
      _rayTransform(_hierarchy->RayHierarchy->RayTransform),
      _camera(std::move(camera)) {
  // Ends the heat timer and the volume fade and empties the draggable's slots, because the timer
  // and the handlers capture this object.
  AddDisposable([this] {
    _heating.DisposeValue();
    _heatingSound.DisposeValue();
    ClearHandlers();
  });
  // The ray's handlers take the draggable's slots (what another owner set there goes).
  ClearHandlers();
  const auto& draggable = _hierarchy->RayHierarchy->SimpleDraggableBehaviour;
  AddDisposable(draggable->PointerDown.Subscribe([this](Platform::PointerEventData& data) {
    if (_isDragDisabled) return;
    // Without the threshold the drag begins with the first movement, so the ray follows the finger
    // from the start of the gesture.
    data.SetUseDragThreshold(false);
    OnHandlePointerDown(ToWorld(data.Position()));
  }));
  // All three phases turn the ray by the distance since the last position, so movement reported
  // with the first or last event is not lost.
  for (auto* phase : {&draggable->BeginDrag, &draggable->Drag, &draggable->EndDrag})
    AddDisposable(phase->Subscribe([this](Platform::PointerEventData& data) {
      if (_isDragDisabled) return;
      const Vector3 world = ToWorld(data.Position());
      OnHandleDrag(world);
      _dragEvent.Raise(world);
    }));
  AddDisposable(draggable->PointerUp.Subscribe([this](Platform::PointerEventData& data) {
    OnHandlePointerUp(Vector3(data.Position().x, data.Position().y, 0.0f), false);
  }));
  if (const auto& source = _hierarchy->HeatingAudioSource) {
    // The base must be read before the volume is lowered, because later fades are ratios of it.
    // With a base of 0.8 the idle volume is 0.08 and the heating volume 0.24.
    _baseVolume = source->Volume();
    source->SetVolume(_baseVolume * IdleVolumeRatio);
  }
}

MarwenMeltIceSunController::~MarwenMeltIceSunController() {
  if (!IsDisposed()) Dispose();
}

void MarwenMeltIceSunController::ClearHandlers() {
  if (!_hierarchy || !_hierarchy->RayHierarchy) return;
  if (const auto& draggable = _hierarchy->RayHierarchy->SimpleDraggableBehaviour) {
    draggable->PointerDown.Clear();
    draggable->BeginDrag.Clear();
    draggable->Drag.Clear();
    draggable->EndDrag.Clear();
    draggable->PointerUp.Clear();
  }
}

// Converts a screen position to the plane z = 0. When there is no camera the screen coordinates
// pass through unchanged.
Vector3 MarwenMeltIceSunController::ToWorld(const Vector2& screen) const {
  Vector3 world(screen.x, screen.y, 0.0f);
  if (const Ref<Platform::Camera> camera = _camera ? _camera() : Ref<Platform::Camera>())
    world = camera->ScreenToWorldPoint(world);
  world.z = 0.0f;
  return world;
}

Vector3 MarwenMeltIceSunController::RayPosition() const {
  return _rayTransform->TransformPoint(Vector3(0.0f, -4.0f, 0.0f));
}

float MarwenMeltIceSunController::Angle() const {
  float angle = _rayTransform->LocalEulerAngles().z;
  // Euler angles are read as 0 to 360, so a ray turned by -10 degrees comes back as 350. Without
  // this step the clamp in the drag handler would take 350 for a large right turn and throw the
  // ray to +60.
  if (angle > 180.0f) angle -= 360.0f;
  return angle;
}

// The timer's token doubles as the heating flag: it is set when heating starts and emptied when it
// stops.
bool MarwenMeltIceSunController::IsHeating() const { return static_cast<bool>(_heating.Value()); }

// Turns the downward vector by the ray's local rotation and casts from the ray's position. At 0
// degrees the direction is (0, -1); at +30 it is about (0.5, -0.87), so positive angles swing the
// ray to the right.
bool MarwenMeltIceSunController::IsInRay(const MarwenMeltIceItemController& item) const {
  const Vector3 down = _rayTransform->LocalRotation() * Vector3(0.0f, -1.0f, 0.0f);
  Vector2 direction(down.x, down.y);
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  // A vector too short to normalise becomes zero, which avoids dividing by almost nothing.
  direction = length > 1e-5f ? Vector2(direction.x / length, direction.y / length) : Vector2();
  const Vector3 origin = _rayTransform->Position();
  return item.Intersect(Vector2(origin.x, origin.y), direction);
}

void MarwenMeltIceSunController::SetHeatingItem(MarwenMeltIceItemController* item) {
  // The controller calls this on every turn of the ray. Returning early for the same item keeps
  // the timer from starting over and pushing the next heat step back.
  if (item == _heatedItem) return;
  if (!item) {
    // Must come before the pointer is cleared, since stopping also switches off the effect of the
    // item it still points at.
    StopHeating();
    _heatedItem = nullptr;
    return;
  }
  MarwenMeltIceItemController* previous = _heatedItem;
  _heatedItem = item;
  // Stopping does not clear the heated item, so a previous item alone does not prove that the
  // timer is running.
  if (!previous || !IsHeating()) {
    StartHeating();
    return;
  }
  // Straight from one item to the next: the loop and the sound go on, the heat effect moves.
  previous->StopHeating();
  item->StartHeating();
}

// The fade starts from the volume at that moment, so one that interrupts another goes on without a
// jump. The callbacks hold the audio source itself and do not use this object.
void MarwenMeltIceSunController::FadeVolume(float ratio, float seconds) {
  const Ref<Platform::AudioSource> source = _hierarchy->HeatingAudioSource;
  if (!source) return;
  _heatingSound.SetValue(
      AddDisposable(Platform::Tweens::To([source] { return source ? source->Volume() : 0.0f; },
                                         [source](float volume) {
                                           if (source) source->SetVolume(volume);
                                         },
                                         _baseVolume * ratio, seconds)));
}

// Expects the heated item to be set already. The first heat step comes one interval later, not at
// once, and the call then repeats until its token is disposed. From cold an item needs about 50
// steps, or roughly 2.5 seconds.
void MarwenMeltIceSunController::StartHeating() {
  FadeVolume(HeatingVolumeRatio, HeatingFadeSeconds);
  if (_heatedItem) _heatedItem->StartHeating();
  _heating.SetValue(AddDisposable(
      Platform::Tweens::DelayedCall(HeatInterval, [this] { ProcessHeat(); }).SetLoops(-1)));
}

void MarwenMeltIceSunController::StopHeating() {
  FadeVolume(IdleVolumeRatio, IdleFadeSeconds);
  if (_heatedItem) _heatedItem->StopHeating();
  _heating.DisposeValue();
}

void MarwenMeltIceSunController::ProcessHeat() {
  // Kept in a local because raising the heat can free the item, and the controller's handler may
  // then change the heated item before the call returns.
  MarwenMeltIceItemController* item = _heatedItem;
  if (!item) return;
  item->SetHeat(item->HeatValue() + HeatStep);
  // A freed item's handlers may already have moved the heat on to the next one.
  if (_heatedItem == item && item->IsCompleted()) StopHeating();
}

// Makes a separate picture of the ray for the hint. The copy is created without a parent, so it
// takes the world position and rotation and the accumulated world scale to look the same size as
// the original.
Ref<GameObject> MarwenMeltIceSunController::GetRayCopy() const {
  const Ref<GameObject> copy = Platform::Object::Instantiate(
      _rayTransform->GameObject(), _rayTransform->Position(), _rayTransform->Rotation());
  copy->Transform()->SetLocalScale(_rayTransform->LossyScale());
  copy->SetName("RayCopy");
  // The ghost takes no presses.
  for (const auto& draggable : copy->GetComponentsInChildren<SimpleDraggableBehaviour>(true)) {
    // A draggable on the copy's root loses only the component, since destroying its object would
    // destroy the copy. On a child the whole object goes. The removal is immediate, so the ghost
    // cannot take a press even in this frame.
    if (draggable->GameObject() == copy)
      Platform::Object::DestroyImmediate(draggable);
    else
      Platform::Object::DestroyImmediate(draggable->GameObject());
  }
  return copy;
}

void MarwenMeltIceSunController::DoFade(const Ref<GameObject>& ray, float alpha) {
  if (!ray) return;
  const auto sprite = ray->GetComponentInChildren<Platform::SpriteRenderer>(true);
  if (sprite) SetRendererAlpha(sprite, alpha * 0.7f);
  if (const auto sparkle = ray->GetComponentInChildren<Platform::ParticleSystem>(true)) {
    // Reads the current start colour and changes only its alpha, so the tint survives repeated
    // fades.
    Platform::Color colour = sparkle->Main().startColor.colorMax;
    colour.a = alpha * 0.4f;
    sparkle->Main().startColor = colour;
  }
}

void MarwenMeltIceSunController::OnHandlePointerDown(const Vector3& position) {
  if (_isDragDisabled) return;
  _drag = true;
  // The first drag event measures its distance from here, so pressing alone does not move the ray.
  _lastPointerPosition = position;
  _pointerDown.Raise(position);
}

void MarwenMeltIceSunController::OnHandleBeginDrag(const Vector3& position) {
  OnHandleDrag(position);
}

void MarwenMeltIceSunController::OnHandleEndDrag(const Vector3& position) {
  OnHandleDrag(position);
}

// Turns the ray by the horizontal distance since the last event; vertical movement has no effect.
// From 20 degrees, a move from x = 1.0 to x = 1.5 adds 5 and gives 25. From 58 the same move would
// give 63 and is held at 60.
void MarwenMeltIceSunController::OnHandleDrag(const Vector3& position) {
  // Movement counts only after an accepted press and until the release.
  if (!_drag) return;
  const float angle = std::clamp((position.x - _lastPointerPosition.x) * DegreesPerUnit + Angle(),
                                 -MaxAngle, MaxAngle);
  _rayTransform->SetLocalEulerAngles(Vector3(0.0f, 0.0f, angle));
  Rotated.Raise(*this);
  // Updated even when the angle was held at its limit. Distance beyond the limit is not stored up,
  // so the ray turns back as soon as the finger reverses.
  _lastPointerPosition = position;
}

void MarwenMeltIceSunController::OnHandlePointerUp(const Vector3& position, bool isDragging) {
  if (_isDragDisabled) return;
  _pointerUp.Raise(position, isDragging);
  _drag = false;
}

// ---- controller ----

MarwenMeltIceController::MarwenMeltIceController(Ref<GameObject> objectTemplate) {
  if (!objectTemplate) RefuseMeltIce("No object template");
  _clone = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_clone);
  _hierarchy = _clone->GetComponent<MarwenMeltIceHierarchy>();
  const std::string name = "The object template " + objectTemplate->Name();
  if (!_hierarchy) RefuseMeltIce(name + " has no MarwenMeltIceHierarchy");
  // These checks cover parts that are later used without a null test. The ice, the sign's hero,
  // the tutorial hand and the audio sources are optional and are tested where they are used.
  const auto& common = _hierarchy->Common;
  if (!common || !common->Sun) RefuseMeltIce(name + " has no Sun");
  const auto& ray = common->Sun->RayHierarchy;
  if (!ray || !ray->RayTransform || !ray->SimpleDraggableBehaviour)
    RefuseMeltIce(name + " has no RayTransform or SimpleDraggableBehaviour on its ray");
  for (std::size_t i = 0; i < _hierarchy->Items.size(); ++i) {
    const auto& item = _hierarchy->Items[i];
    if (!item || !item->Area || !item->BodyTransform)
      RefuseMeltIce(name + " has no Area or BodyTransform on item " + std::to_string(i + 1));
  }
}

MarwenMeltIceController::~MarwenMeltIceController() {
  if (!IsDisposed()) Dispose();
}

void MarwenMeltIceController::PlayConversation(
    const std::vector<MarwenConversationPlayer::ClipReference>& clips) {
  if (ConversationPlayer()) KeepPlayback(ConversationPlayer()->Play(clips));
}

// Looks at targets only: wrong items that are still frozen do not matter. With no targets at all
// the result is true.
bool MarwenMeltIceController::IsAllCompleted() const {
  return std::none_of(_items.begin(), _items.end(),
                      [](const auto& item) { return item->IsTarget() && !item->IsCompleted(); });
}

void MarwenMeltIceController::OnInit() {
  CreateItems();
  const auto& common = _hierarchy->Common;
  if (common->HeroWithSign && Heroes)
    Heroes->AddHeroes({Ref<MarwenHeroHierarchy>(common->HeroWithSign)});
  CreateSun();
  if (common->HeroWithSign && common->HeroWithSign->SignText)
    common->HeroWithSign->SignText->SetText(
        MarwenActivityHelper::ConvertToSpriteSequence(ActivityDescription->Target));
  PlayConversation(ActivityDescription->IntroConversation);
  const auto targets = std::count_if(_items.begin(), _items.end(),
                                     [](const auto& item) { return item->IsTarget(); });
  // The intro has already been started at this point, so it plays in this case too, but no hint is
  // scheduled.
  if (targets != 1) {
    // No answer, or answers that hide each other: the child can only pass.
    LogUtil::LogError("[MarwenMeltIceController] " + ActivityDescription->Id + " has " +
                      std::to_string(targets) + " items of \"" + ActivityDescription->Target +
                      "\", not one");
    _sun->SetIsDragDisabled(true);
    InvokeReadyToComplete();
    return;
  }
  StartTutorial(StartTutorialDelay);
}

void MarwenMeltIceController::CreateItems() {
  for (const auto& hierarchy : _hierarchy->Items) {
    auto item = AddDisposable(std::make_shared<MarwenMeltIceItemController>(
        hierarchy, hierarchy->Target == ActivityDescription->Target, ConversationPlayer()));
    AddDisposable(item->Completed.Subscribe(this, &MarwenMeltIceController::HandleItemCompleted));
    _items.push_back(std::move(item));
  }
}

void MarwenMeltIceController::CreateSun() {
  // A weak pointer, so the camera callback held by the sun does not keep the context alive. Once
  // the context is gone the callback returns no camera.
  std::weak_ptr<Core::MarwenContextProvider> context = MarwenContext();
  _sun = AddDisposable(
      std::make_shared<MarwenMeltIceSunController>(_hierarchy->Common->Sun, [context] {
        const auto provider = context.lock();
        return provider ? provider->Camera() : Ref<Platform::Camera>();
      }));
  _sun->SetItems(&_items);
  AddDisposable(_sun->Rotated.Subscribe(this, &MarwenMeltIceController::HandleRotated));
  if (Heroes) Heroes->AddHeroes(std::shared_ptr<MarwenHeroController>(_sun));
}

bool MarwenMeltIceController::HeatItemInRay() {
  const Ref<Platform::AudioSource>& melting = _hierarchy->Common->AudioSource;
  // After the answer is freed the search is skipped and heating stops. The hidden items are not
  // marked completed, so without this check they could still be heated.
  if (!IsAllCompleted())
    for (const auto& item : _items)
      if (!item->IsCompleted() && _sun->IsInRay(*item)) {
        _sun->SetHeatingItem(item.get());
        // This runs on every turn of the ray, so a melting sound that is already playing is left
        // alone.
        if (melting && !melting->IsPlaying()) melting->Play();
        return true;
      }
  if (melting) melting->Stop();
  _sun->SetHeatingItem(nullptr);
  return false;
}

// A turn that hits nothing drops the current hint and starts its delay again, so a child who keeps
// swinging past the items is not interrupted. While an item is being heated the hint is left as it
// is.
void MarwenMeltIceController::HandleRotated(MarwenMeltIceSunController&) {
  if (HeatItemInRay() || IsAllCompleted()) return;
  StartTutorial(StartTutorialDelay);
}

// Called from inside the item's heat update, and so from inside the sun's timer tick. The item
// already counts as completed here.
void MarwenMeltIceController::HandleItemCompleted(MarwenMeltIceItemController& item) {
  const Ref<Core::MarwenDescription>& root = MarwenDescription();
  if (item.IsTarget()) {
    // Wrong items freed earlier have already shrunk away and are skipped.
    for (const auto& other : _items)
      if (!other->IsCompleted()) other->Hide();
    if (IsAllCompleted()) {
      const auto& ray = _hierarchy->Common->Sun->RayHierarchy->RayTransform;
      AddDisposable(Platform::Tweens::Scale(ray, Vector3(1.0f, 1.0f, 2.0f), RayStretchSeconds));
      _tutorial.DisposeValue();
      PlayConversation(ActivityDescription->FinalConversation);
      PlayHeroesAnimation(true);
      StartFinishAnimation();
      InvokeReadyToComplete();
    } else {
      PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswerShort));
      StartTutorial(StartTutorialDelay);
    }
  } else if (!IsAllCompleted()) {
    PlayHeroesAnimation(false);
    // The freed item's own sound comes first, followed by one random wrong-answer phrase if there
    // are any.
    std::vector<MarwenConversationPlayer::ClipReference> clips{item.ItemSound()};
    if (root && !root->Common.WrongAnswers.empty())
      clips.push_back(Quarn::Collections::ArrayExt::Random(root->Common.WrongAnswers));
    PlayConversation(clips);
    AddMistake();
    StartTutorial(WrongTutorialDelay);
  }
  // The ray may already point at the next frozen item: it heats on without another swing.
  HeatItemInRay();
}

// Replaces the current hint, so at most one is pending or showing. Once the answer is freed, or
// when there is no hand, the old hint is dropped and none follows.
void MarwenMeltIceController::StartTutorial(float delay) {
  _tutorial.DisposeValue();
  if (IsAllCompleted()) return;
  std::vector<MarwenMeltIceItemController*> frozen;
  for (const auto& item : _items)
    if (!item->IsCompleted()) frozen.push_back(item.get());
  const auto& hand = _hierarchy->Common->TutorialHand;
  if (frozen.empty() || !hand) return;
  // Chosen from all frozen items, not just the target, so the hint shows the gesture without
  // giving away the answer. With four items and one wrong one freed, it picks among three.
  const MarwenMeltIceItemController* item = Quarn::Collections::ArrayExt::Random(frozen);
  auto hint = AddDisposable(std::make_shared<MarwenRotateTutorialController>(
      hand, TutorialRepeat, _sun->RayPosition(), item->Position()));
  _tutorial.SetValue(hint);
  // A plain pointer without ownership: the sun has to stay alive for as long as the hint may ask
  // for a copy of its ray.
  MarwenMeltIceSunController* sun = _sun.get();
  // The ghost ray is created invisible. The first callback then fades it in and the second fades
  // it out: at t = 0.25 they pass 0.25 and 0.75.
  hint->AppendUnderlineObject(
      [sun] {
        const Ref<GameObject> copy = sun->GetRayCopy();
        MarwenMeltIceSunController::DoFade(copy, 0.0f);
        return copy;
      },
      [](Ref<GameObject> copy, float t) { MarwenMeltIceSunController::DoFade(copy, t); },
      [](Ref<GameObject> copy, float t) { MarwenMeltIceSunController::DoFade(copy, 1.0f - t); });
  hint->Show(delay);
}

// Completion is reported separately from readiness, which the caller reports at once. The delayed
// call captures this controller and is registered as its disposable, so it does not outlive it.
void MarwenMeltIceController::StartFinishAnimation() {
  AddDisposable(Platform::Tweens::DelayedCall(FinishDelay, [this] { InvokeCompleted(); }));
}

// ---- state ----

MarwenMeltIceActivityState::MarwenMeltIceActivityState(Ref<MarwenMeltIceActivity> description,
                                                       Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenMeltIceActivityState::~MarwenMeltIceActivityState() {
  if (!IsDisposed()) Dispose();
}

// Sets up the environment first, then loads the template, and creates the controller last because
// its constructor needs the loaded object.
void MarwenMeltIceActivityState::Start() {
  StartEnvironment(Name);
  // The same reference supplies both the path and the load, so the path passed on belongs to the
  // template actually chosen.
  const auto& reference = ChooseTemplate(Name, Description->ObjectPrefabs);
  _controller =
      StartController<MarwenMeltIceController>(reference.Path(), LoadTemplate(Name, reference));
}

}  // namespace Velmoor::Marwen::Core::Activities::MeltIce
