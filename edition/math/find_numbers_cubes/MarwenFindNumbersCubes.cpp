/*
 * Runs a game in which the child shakes a glass of numbered cubes, the cubes come out and float to
 * slots, and the child taps those with the target number. The activity controller checks the
 * template, deals faces and slots to the cubes and, after a delay, creates the glass controller.
 * That one turns drags into a swing between -1 and 1 and raises ShakeFinished once, after enough
 * changes of side or an automatic shake. The event leads to the cubes becoming tappable; each tap
 * comes back through Selected, and the activity completes when no active target cube is left.
 * Tweens, subscriptions and child controllers are registered with their owner's AddDisposable, so
 * they end with it.
 */
#include "edition/math/find_numbers_cubes/MarwenFindNumbersCubes.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "edition/math/detail/EdCubesParts.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "shell/app/widgets/small/Followers.h"

namespace Velmoor::Marwen::Core::Activities::FindNumbersCubes {

using Quarn::LogUtil;

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

namespace {

using Activities::detail::FadeAlpha;
using Activities::detail::Shuffled;

// Floating cubes only take taps: the project's collision matrix has their layer touch nothing.
constexpr const char* ClickableOnlyName = "ClickableOnly";

// Plays one clip picked at random; the same clip may come twice in a row. A missing source, an
// empty list or an empty entry gives silence.
void PlayRandomClip(const Ref<Platform::AudioSource>& source,
                    const std::vector<Ref<Platform::AudioClip>>& clips) {
  if (!source || clips.empty()) return;
  // The index relies on the integer Range leaving out its upper bound: with 3 clips it must give
  // 0, 1 or 2.
  const auto& clip =
      clips[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(clips.size())))];
  if (clip) source->PlayOneShot(clip);
}

}  // namespace

// ---- cube ----

MarwenFindNumbersCubesItemController::MarwenFindNumbersCubesItemController(
    Ref<MarwenFindNumbersCubesItemHierarchy> hierarchy, Ref<Platform::Sprite> sprite, bool target,
    Vector2 slotPosition, Ref<Platform::AudioSource> cubeAudioSource,
    std::vector<Ref<Platform::AudioClip>> shortSounds)
    : _hierarchy(std::move(hierarchy)),
      _isTarget(target),
      _slotPosition(slotPosition),
      _cubeAudioSource(std::move(cubeAudioSource)),
      _cubeShortSounds(std::move(shortSounds)) {
  // Each cube draws its own polling period, so the cubes do not all check their contacts, and
  // sound, in step.
  const float period = Platform::Random::Range(0.15f, 0.5f);
  // Loops without end; SetEnabled disposes it once the cube is to float.
  _collisions.SetValue(AddDisposable(Platform::Tweens::DelayedCall(
                                         period, [this] { CheckContacts(); }, false)
                                         .SetLoops(-1)));
  if (_hierarchy->Face) _hierarchy->Face->SetSprite(std::move(sprite));
  // The subscription is assigned later, in SetEnabled, so this callback reads the member at
  // disposal time and releases whatever it holds then.
  AddDisposable([this] { _clickHandler.Dispose(); });
}

// The owner may have disposed the cube already; the test keeps the clean-up from running twice.
MarwenFindNumbersCubesItemController::~MarwenFindNumbersCubesItemController() {
  if (!IsDisposed()) Dispose();
}

// Gives a transform, not a point: the physics body's, which moves with the cube, or the root's
// when there is no body. Hide scales it and the tap hint is aimed at it.
Ref<Platform::Transform> MarwenFindNumbersCubesItemController::Position() const {
  return _hierarchy->Central ? _hierarchy->Central->Transform() : _hierarchy->Transform();
}

void MarwenFindNumbersCubesItemController::CheckContacts() {
  if (!_hierarchy->Central) return;
  std::vector<Ref<Platform::Collider2D>> touching;
  const int contacts = _hierarchy->Central->GetContacts(touching);
  // Sounds when the number of contacts has risen since the last poll. After a poll of 1, readings
  // of 3, 3 and 2 give one sound, at the first 3. One contact replaced by another between two
  // polls goes unheard.
  if (contacts > _contacts) PlayRandomClip(_cubeAudioSource, _cubeShortSounds);
  _contacts = contacts;
}

// Turns the tumbling cube into a floating button. The button and the active flag come before the
// test for a body, so a cube without one can still be tapped but neither grows nor floats.
void MarwenFindNumbersCubesItemController::SetEnabled() {
  _collisions.DisposeValue();
  if (_hierarchy->ButtonGameObject) _hierarchy->ButtonGameObject->SetActive(true);
  if (const auto& button = _hierarchy->Button) {
    // Earlier handlers are dropped first, so that one tap reaches OnHandlePointerClick once.
    button->PointerClick.Clear();
    _clickHandler.Dispose();
    _clickHandler = button->PointerClick.Subscribe([this](Platform::PointerEventData& data) {
      const Vector2 point = data.Position();
      OnHandlePointerClick(Vector3(point.x, point.y, 0.0f));
    });
  }
  _isActive = true;
  const Ref<Platform::Rigidbody2D> central = _hierarchy->Central;
  if (!central) return;
  // Without gravity the spring below alone decides where the cube rests. The drag takes speed out
  // of it; otherwise the cube would keep swinging past its slot.
  central->SetGravityScale(0.0f);
  central->SetDrag(2.0f);
  central->SetAngularDrag(2.0f);
  // The token is shared with Hide, so growing and shrinking do not work on the same transform
  // together. The layer changes when the growth ends, and until then the cube can still collide.
  _scaleTween.SetValue(AddDisposable(
      Platform::Tweens::Scale(central->Transform(), EnabledScale, ScaleSeconds)
          .SetEase(Platform::Ease::Linear)
          .SetUpdate(Platform::UpdateType::Fixed)
          .OnComplete([central] {
            if (central)
              central->GameObject()->SetLayer(Platform::LayerMask::NameToLayer(ClickableOnlyName));
          })));
  // A damped spring: pulled to the slot and turned upright on every physics step.
  AddDisposable(Platform::Tweens::To(
                    [this, central](float) {
                      // The tweened value is ignored: the endless tween merely serves as a call on
                      // each physics step.
                      if (!central) return;
                      // The pull equals the distance left: a body at (1, 0) with its slot at (3,
                      // 1) gets the impulse (2, 1), and none once it has arrived.
                      central->AddForce(_slotPosition - central->Position(),
                                        Platform::ForceMode2D::Impulse);
                      // The torque works against the tilt in the same way: a rotation of 30 gives
                      // -30.
                      central->AddTorque(-central->Rotation(), Platform::ForceMode2D::Force);
                    },
                    0.0f, 1.0f, 1.0f)
                    .SetUpdate(Platform::UpdateType::Fixed)
                    .SetLoops(-1));
}

// Takes a tap between SetEnabled and the first accepted tap, so a cube can be selected once.
void MarwenFindNumbersCubesItemController::OnHandlePointerClick(const Vector3& position) {
  if (_isClickDisabled || IsDisposed() || !_isActive) return;
  _click.Raise(position);
  // Must be cleared before Selected is raised: the activity controller's handler looks for targets
  // that are still active and would otherwise count this cube, so the last target would not end
  // the game.
  _isActive = false;
  if (_hierarchy->ButtonGameObject) _hierarchy->ButtonGameObject->SetActive(false);
  Selected.Raise(*this);
}

// Lights the cube up in the colour for right or wrong and keeps it pulsing until the controller is
// disposed.
void MarwenFindNumbersCubesItemController::EnableGlow() {
  const Ref<Platform::SpriteRenderer> glow = _hierarchy->GlowSpriteRenderer;
  if (!glow) return;
  glow->GameObject()->SetActive(true);
  Platform::Color colour =
      _isTarget ? _hierarchy->CorrectGlowColor : _hierarchy->NotCorrectGlowColor;
  // Starts transparent, as each round of the sequence fades in and back out; the loop therefore
  // joins without a jump.
  colour.a = 0.0f;
  glow->SetColor(colour);
  AddDisposable(Platform::Tween(
      Platform::Tweens::Sequence()
          .Append(FadeAlpha(glow, 1.0f, GlowSeconds).SetEase(Platform::Ease::Linear))
          .Append(FadeAlpha(glow, 0.0f, GlowSeconds).SetEase(Platform::Ease::Linear))
          .SetLoops(-1)));
}

// Shrinks the cube away and then switches its whole object off, not just the body that was scaled.
void MarwenFindNumbersCubesItemController::Hide() {
  const Ref<GameObject> object = _hierarchy->GameObject();
  _scaleTween.SetValue(AddDisposable(Platform::Tweens::Scale(Position(), 0.0f, HideSeconds)
                                         .SetEase(Platform::Ease::InBack)
                                         .OnComplete([object] {
                                           if (object) object->SetActive(false);
                                         })));
}

// ---- glass ----

const int GlassShakerController::Position = Platform::Animator::StringToHash("Position");
// Shake starts the automatic shaking and Out is set when the shaking is over, whoever did it. Both
// are triggers, whereas Position is a float parameter.
const int GlassShakerController::Shake = Platform::Animator::StringToHash("Shake");
const int GlassShakerController::Out = Platform::Animator::StringToHash("Out");

// Goes live at once: it switches the zone on, shows the hint and starts the countdown to the
// automatic shake, so it should be created when the child may begin. Each part may be null;
// without a zone there is no input and no hint, but the countdown still ends the step.
GlassShakerController::GlassShakerController(
    Ref<Platform::Animator> glassAnimator,
    Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> shakerZone,
    Ref<GameObject> dragTutorialHandPrefab,
    std::vector<Ref<Velmoor::App::RigidBody2DFollower>> glassFollowers,
    Ref<Platform::AudioSource> audioSource, std::vector<Ref<Platform::AudioClip>> shortSounds,
    Ref<Platform::Camera> camera)
    : _glassAnimator(std::move(glassAnimator)),
      _shakerZone(std::move(shakerZone)),
      _dragTutorialHandPrefab(std::move(dragTutorialHandPrefab)),
      _glassFollowers(std::move(glassFollowers)),
      _audioSource(std::move(audioSource)),
      _shortSounds(std::move(shortSounds)),
      _camera(std::move(camera)) {
  if (const auto& zone = _shakerZone) {
    zone->GameObject()->SetActive(true);
    auto screen = [](Platform::PointerEventData& data) {
      const Vector2 point = data.Position();
      return Vector3(point.x, point.y, 0.0f);
    };
    // Removes handlers left on the zone, so that each pointer event is handled once.
    zone->PointerClick.Clear();
    zone->PointerDown.Clear();
    zone->BeginDrag.Clear();
    zone->Drag.Clear();
    zone->EndDrag.Clear();
    std::vector<Base::Subscription> handlers;
    handlers.push_back(zone->PointerClick.Subscribe(
        [this, screen](Platform::PointerEventData& data) { OnHandlePointerClick(screen(data)); }));
    handlers.push_back(zone->PointerDown.Subscribe(
        [this, screen](Platform::PointerEventData& data) { OnHandlePointerDown(screen(data)); }));
    // The start of a drag is treated as its first movement; OnHandleBeginDrag is not used and
    // throws.
    handlers.push_back(zone->BeginDrag.Subscribe(
        [this, screen](Platform::PointerEventData& data) { OnHandleDrag(screen(data)); }));
    handlers.push_back(zone->Drag.Subscribe(
        [this, screen](Platform::PointerEventData& data) { OnHandleDrag(screen(data)); }));
    handlers.push_back(zone->EndDrag.Subscribe(
        [this, screen](Platform::PointerEventData& data) { OnHandleEndDrag(screen(data)); }));
    // The handlers capture this, so their subscriptions must end with the controller.
    for (auto& handler : handlers)
      AddDisposable(
          [held = std::make_shared<Base::Subscription>(std::move(handler))] { held->Dispose(); });
  }
  StartTutorial(0.0f);
  ScheduleAutoShake(AutoShakeDelay);
  // Lets the glass animation ask for cube sounds: a reactor tagged "PlayCube" plays one each time
  // it raises InRange. A reactor without a tag is skipped before its tag is read.
  if (_glassAnimator)
    for (const auto& reactor :
         _glassAnimator->GetBehaviours<Velmoor::Lib::Animation::AnimatorStateReactorBehaviour>())
      if (reactor->Tag() && *reactor->Tag() == "PlayCube")
        AddDisposable([held = std::make_shared<Base::Subscription>(reactor->InRange().Subscribe(
                           [this](const Platform::AnimatorStateInfo&) { PlayShortSound(); }))] {
          held->Dispose();
        });
}

GlassShakerController::~GlassShakerController() {
  if (!IsDisposed()) Dispose();
}

// Without a camera the screen point is used as it is.
Vector3 GlassShakerController::ToWorld(const Vector3& screen) const {
  return _camera ? _camera->ScreenToWorldPoint(screen) : screen;
}

void GlassShakerController::PlayShortSound() { PlayRandomClip(_audioSource, _shortSounds); }

// The child's touch takes over: the running swing, the countdown and the hint all stop. The glass
// stays where it is, and this point becomes the zero of the following drag.
void GlassShakerController::OnHandlePointerDown(const Vector3& position) {
  if (_isDragDisabled || IsDisposed()) return;
  _pointerDown.Raise(position);
  _pointerDownPosition = ToWorld(position);
  _positionChanger.DisposeValue();
  _autoShake.DisposeValue();
  _tutorial.DisposeValue();
  // The side is read from the glass itself, with 0 counted as positive. From a glass at 0 a first
  // swing to the right is no change of side, while one to the left is.
  _lastSign = _position >= 0.0f ? 1.0f : -1.0f;
}

// The constructor wires neither this nor OnHandlePointerUp, so a call to either shows a wiring
// mistake.
void GlassShakerController::OnHandleBeginDrag(const Vector3&) {
  throw Base::NotImplementedException("[GlassShakerController] OnHandleBeginDrag");
}

void GlassShakerController::OnHandlePointerUp(const Vector3&, bool) {
  throw Base::NotImplementedException("[GlassShakerController] OnHandlePointerUp");
}

void GlassShakerController::OnHandleDrag(const Vector3& position) {
  if (_isDragDisabled || IsDisposed()) return;
  _dragEvent.Raise(position);
  Swing(position);
}

void GlassShakerController::OnHandleEndDrag(const Vector3& position) {
  if (_isDragDisabled || IsDisposed()) return;
  _endDrag.Raise(position);
  Swing(position);
  // Decided on release, so the glass does not pour in the middle of a drag. The limit must be
  // exceeded, not just reached, and the counter is kept between drags, so several short ones add
  // up.
  if (_counter > PourAfterSignChanges) {
    FinishShake();
    return;
  }
  // Too little shaking so far: the hint and the countdown that pointer-down stopped start afresh.
  StartTutorial(0.0f);
  ScheduleAutoShake(AutoShakeDelay);
}

// A touch that does not turn into a drag brings no end-drag, so the hint and the countdown have to
// be restarted from here.
void GlassShakerController::OnHandlePointerClick(const Vector3& position) {
  if (_isClickDisabled || IsDisposed()) return;
  _click.Raise(position);
  StartTutorial(0.0f);
  ScheduleAutoShake(AutoShakeDelay);
}

void GlassShakerController::Swing(const Vector3& screen) {
  // The horizontal distance from the pointer-down point, in world units, is the target position.
  // Down at x 2 and now at x 4.5 gives 2.5, cut to 1.
  const float d = std::clamp(ToWorld(screen).x - _pointerDownPosition.x, -1.0f, 1.0f);
  StartMoveTo(d);
  // Looks at where the glass is, not at where it is heading. StartMoveTo has merely begun a tween,
  // so with the glass at 0.2 and a target of -1 nothing is counted yet; a later drag event counts
  // the change once the glass has passed below 0.
  const float sign = _position >= 0.0f ? 1.0f : -1.0f;
  if (_lastSign * sign < 0.0f) {
    ++_counter;
    PlayShortSound();
  }
  _lastSign = sign;
}

// Each call starts from the present position and takes the place of the previous swing, so a
// stream of drag events bends one movement instead of queuing many.
void GlassShakerController::StartMoveTo(float target) {
  _positionChanger.SetValue(
      AddDisposable(Platform::Tweens::To([this](float value) { HandleUpdatePosition(value); },
                                         _position, target, SwingSeconds)
                        .SetEase(Platform::Ease::Linear)
                        .SetUpdate(Platform::UpdateType::Fixed)));
}

void GlassShakerController::HandleUpdatePosition(float value) {
  _position = value;
  if (_glassAnimator) {
    // Maps -1 to 1 onto the animator's 0 to 1: -0.5 becomes 0.25 and the middle becomes 0.5.
    _glassAnimator->SetFloat(Position, (value + 1.0f) * 0.5f);
    // Applies the new pose right away, because the followers below copy positions from it; without
    // this step they would trail behind the glass.
    _glassAnimator->Update(AnimatorStep);
  }
  for (const auto& follower : _glassFollowers)
    if (follower) follower->Follow();
}

// A new countdown takes the place of a running one, so every call gives the child the full delay
// again.
void GlassShakerController::ScheduleAutoShake(float delay) {
  _autoShake.SetValue(AddDisposable(Platform::Tweens::DelayedCall(
      delay, [this] { StartAutoShake(); }, false)));
}

// Replaces the present hint with a new one; without a zone or a hand there is nothing to show and
// the old hint just goes.
void GlassShakerController::StartTutorial(float delay) {
  if (!_shakerZone || !_dragTutorialHandPrefab) {
    _tutorial.DisposeValue();
    return;
  }
  const Vector3 p = _shakerZone->Transform()->Position();
  std::vector<Vector3> contour{p};
  // Five strokes of one unit to each side, the same reach as the glass. For a zone at x 0 the path
  // is 0, -1, 1 and so on to -1, 1, 0, twelve points in all.
  for (int i = 0; i < 5; ++i) {
    contour.push_back(p + Vector3(-1.0f, 0.0f, 0.0f));
    contour.push_back(p + Vector3(1.0f, 0.0f, 0.0f));
  }
  contour.push_back(p);
  auto hint = AddDisposable(std::make_shared<MarwenDrawPathTutorialController>(
      std::vector<std::vector<Vector3>>{std::move(contour)}, _dragTutorialHandPrefab, 0,
      HintRepeatDelay));
  hint->Show(delay);
  _tutorial.SetValue(std::move(hint));
}

// Shakes the glass for a child who did not. The zone is switched off first, so that a drag cannot
// work against the animation, and a timer, not the animation, leads on to FinishShake.
void GlassShakerController::StartAutoShake() {
  _tutorial.DisposeValue();
  if (_shakerZone) _shakerZone->GameObject()->SetActive(false);
  if (_glassAnimator) _glassAnimator->SetTrigger(Shake);
  AddDisposable(Platform::Tweens::DelayedCall(
      ShakeSeconds, [this] { FinishShake(); }, false));
}

void GlassShakerController::FinishShake() {
  // Both a release and the automatic shake lead here. The flag makes a second arrival do nothing,
  // so the cubes are not released twice.
  if (_poured) return;
  _poured = true;
  _autoShake.DisposeValue();
  _tutorial.DisposeValue();
  if (_shakerZone) _shakerZone->GameObject()->SetActive(false);
  // Subscribers run before the animator gets its trigger, so the drop sound is started ahead of
  // the pouring animation.
  ShakeFinished.Raise();
  if (_glassAnimator) _glassAnimator->SetTrigger(Out);
}

// ---- activity controller ----

MarwenFindNumbersCubesController::MarwenFindNumbersCubesController(Ref<GameObject> objectTemplate) {
  if (!objectTemplate)
    throw Base::InvalidOperationException("[MarwenFindNumbersCubesController] No cubes template");
  _object = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_object);
  _hierarchy = _object->GetComponent<MarwenFindNumbersCubesHierarchy>();
  if (!_hierarchy)
    throw Base::InvalidOperationException("[MarwenFindNumbersCubesController] The template " +
                                          objectTemplate->Name() +
                                          " has no MarwenFindNumbersCubesHierarchy");
  // Checked up front, although the cube controller copes with missing parts: a cube without a body
  // could not float to its slot, and one without a button could not be tapped. The message gives
  // the cube's index in the template.
  for (std::size_t i = 0; i < _hierarchy->Items.size(); ++i) {
    const auto& item = _hierarchy->Items[i];
    if (!item || !item->Central || !item->Button || !item->ButtonGameObject)
      throw Base::InvalidOperationException("[MarwenFindNumbersCubesController] The template " +
                                            objectTemplate->Name() + ": cube " + std::to_string(i) +
                                            " lacks its body, button or button object");
  }
}

MarwenFindNumbersCubesController::~MarwenFindNumbersCubesController() {
  if (!IsDisposed()) Dispose();
}

// Returns the reason why the cubes cannot be played, or an empty string when they can. OnInit
// relies on these checks for its indexing.
std::string MarwenFindNumbersCubesController::Unsupported() const {
  const auto& activity = *ActivityDescription;
  const std::size_t cubes = _hierarchy->Items.size();
  if (cubes == 0) return "no cubes";
  if (activity.TargetNumber < 1 || activity.TargetCount < 1)
    return "target number " + std::to_string(activity.TargetNumber) + " on " +
           std::to_string(activity.TargetCount) + " cubes";
  // Face 0 shows number 1, so there must be as many faces as the highest number in use: a target
  // of 12 with a MaxNumber of 9 needs 12.
  const auto faces = static_cast<std::int32_t>(_hierarchy->Sprites.size());
  if (faces < std::max(activity.TargetNumber, activity.MaxNumber))
    return std::to_string(faces) + " faces for numbers up to " +
           std::to_string(std::max(activity.TargetNumber, activity.MaxNumber));
  if (_hierarchy->Slots.size() < cubes)
    return std::to_string(_hierarchy->Slots.size()) + " slots for " + std::to_string(cubes) +
           " cubes";
  // Distractors matter just when some cubes are left over after the targets. 0 is ruled out as
  // well, since it has no face.
  if (static_cast<std::size_t>(activity.TargetCount) < cubes &&
      MarwenActivityHelper::GetOtherNumbers(activity.MaxNumber, {0, activity.TargetNumber}).empty())
    return "no distractor number up to " + std::to_string(activity.MaxNumber);
  return {};
}

void MarwenFindNumbersCubesController::OnInit() {
  const std::string unsupported = Unsupported();
  if (!unsupported.empty()) {
    // Nothing to play: the pass button lets the child go on.
    LogUtil::LogError("[MarwenFindNumbersCubesController] Unsupported cubes: " + unsupported);
    PlayIntroConversation();
    InvokeReadyToComplete();
    return;
  }
  const auto& activity = *ActivityDescription;
  // Cubes and slots are shuffled separately, so neither which cube is a target nor where it will
  // float follows from the template's order.
  const auto items = Shuffled(_hierarchy->Items);
  const auto slots = Shuffled(_hierarchy->Slots);
  const auto others = Shuffled(
      MarwenActivityHelper::GetOtherNumbers(activity.MaxNumber, {0, activity.TargetNumber}));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool target = i < static_cast<std::size_t>(activity.TargetCount);
    // Distractors repeat when there are fewer of them than cubes. With 2 targets, 5 cubes and the
    // distractors 3 and 5, cubes 2, 3 and 4 get 3, 5 and 3. If every cube is a target, the list
    // may be empty and the modulo is not reached.
    const int number = target ? activity.TargetNumber : others[i % others.size()];
    // An empty slot entry sends its cube to the world origin.
    const Vector3 slot = slots[i] ? slots[i]->Position() : Vector3();
    _items.push_back(AddDisposable(std::make_shared<MarwenFindNumbersCubesItemController>(
        items[i], _hierarchy->Sprites[static_cast<std::size_t>(number - 1)], target,
        Vector2(slot.x, slot.y), _hierarchy->CubeSound, _hierarchy->CubeShortSounds)));
  }
  PlayIntroConversation();
  // Keeps the glass from being dragged during the opening; the glass controller switches the zone
  // on again.
  if (_hierarchy->ShakeZone) _hierarchy->ShakeZone->GameObject()->SetActive(false);
  AddDisposable(Platform::Tweens::DelayedCall(
      ShakerDelay, [this] { EnableDragZone(); }, false));
}

void MarwenFindNumbersCubesController::PlayOneShot(const Ref<Platform::AudioClip>& clip) const {
  if (_hierarchy->CubeSound && clip) _hierarchy->CubeSound->PlayOneShot(clip);
}

// Runs after the delay because the glass controller's constructor already shows its hint and
// starts its countdown.
void MarwenFindNumbersCubesController::EnableDragZone() {
  _shakerController = AddDisposable(std::make_shared<GlassShakerController>(
      _hierarchy->GlassAnimator, _hierarchy->ShakeZone, _hierarchy->DragTutorialHand,
      _hierarchy->GlassFollowers, _hierarchy->CubeSound, _hierarchy->CubeShortSounds,
      MarwenContext()->Camera()));
  AddDisposable(_shakerController->ShakeFinished.Subscribe([this] { HandleShakeFinished(); }));
}

void MarwenFindNumbersCubesController::HandleShakeFinished() {
  PlayOneShot(_hierarchy->CubesDrop);
  // The wait gives the cubes time to leave the glass before SetEnabled pulls them to their slots.
  AddDisposable(Platform::Tweens::DelayedCall(
      SpringDelay,
      [this] {
        // The prompt is optional: an empty conversation path skips it and the cubes are enabled
        // all the same.
        if (ConversationPlayer() && !ActivityDescription->FindNumberConversation.Path().empty())
          if (auto playback =
                  ConversationPlayer()->Play(ActivityDescription->FindNumberConversation))
            AddDisposable(std::move(playback));
        PlayOneShot(_hierarchy->CubeSpringSound);
        for (const auto& cube : _items) {
          cube->SetEnabled();
          AddDisposable(
              cube->Selected.Subscribe([this](MarwenFindNumbersCubesItemController& selected) {
                HandleSelected(selected);
              }));
        }
      },
      false));
}

// Reacts to a tap on a cube that has already gone inactive. A wrong one brings a new hint and the
// game goes on; the last right one ends it.
void MarwenFindNumbersCubesController::HandleSelected(MarwenFindNumbersCubesItemController& cube) {
  PlayOneShot(_hierarchy->CubeClickSound);
  cube.EnableGlow();
  // Without a description or any phrases the answer is not spoken, but the animation and the flow
  // stay the same.
  const auto* common = MarwenDescription() ? &MarwenDescription()->Common : nullptr;
  if (!cube.IsTarget()) {
    PlayHeroesAnimation(std::string(MarwenHeroController::WrongAnswer1));
    if (ConversationPlayer() && common && !common->WrongAnswers.empty())
      AddDisposable(ConversationPlayer()->PlayRandom(common->WrongAnswers));
    StartTutorial(0.0f);
    return;
  }
  // With 3 target cubes the first two right taps find another active target and get the short
  // cheer; the third finds none and goes on to the ending.
  const bool more = std::any_of(_items.begin(), _items.end(), [](const auto& item) {
    return item->IsTarget() && item->IsActive();
  });
  if (more) {
    PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswerShort));
    return;
  }
  _tutorial.DisposeValue();
  // The remaining cubes are on their way out: they take no more taps.
  for (const auto& item : _items) item->SetIsClickDisabled(true);
  HideNotTargetAndActive();
  PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswer1));
  if (ConversationPlayer() && common && !common->RightAnswers.empty())
    AddDisposable(ConversationPlayer()->PlayRandom(common->RightAnswers));
  // Readiness is reported at once, while completion follows after CompleteDelay.
  InvokeReadyToComplete();
  PlayFinishAndComplete();
}

// Takes away every cube that is not a target, including those already tapped, and leaves the
// targets glowing. The ending calls it twice in a row; the second call just starts the shrinking
// again from the current size.
void MarwenFindNumbersCubesController::HideNotTargetAndActive() {
  for (const auto& item : _items)
    if (!item->IsTarget()) item->Hide();
}

void MarwenFindNumbersCubesController::PlayFinishAndComplete() {
  HideNotTargetAndActive();
  AddDisposable(Platform::Tweens::DelayedCall(
      CompleteDelay, [this] { InvokeCompleted(); }, false));
}

// Points the hand at a random cube that can still be tapped, whether a target or not. The old hint
// goes first, so none remains when no cube is active or the hand is missing.
void MarwenFindNumbersCubesController::StartTutorial(float delay) {
  _tutorial.DisposeValue();
  std::vector<std::shared_ptr<MarwenFindNumbersCubesItemController>> active;
  for (const auto& item : _items)
    if (item->IsActive()) active.push_back(item);
  if (active.empty() || !_hierarchy->TutorialHand) return;
  const auto& cube =
      active[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(active.size())))];
  auto hint =
      AddDisposable(std::make_shared<MarwenClickTutorialHandController>(_hierarchy->TutorialHand));
  hint->Show(cube->Position(), delay);
  _tutorial.SetValue(std::move(hint));
}

// ---- state ----

MarwenFindNumbersCubesActivityState::MarwenFindNumbersCubesActivityState(
    Ref<MarwenFindNumbersCubesActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenFindNumbersCubesActivityState::~MarwenFindNumbersCubesActivityState() {
  if (!IsDisposed()) Dispose();
}

// The loaded template goes straight to the controller's constructor, which throws when it is empty
// or a cube lacks a part. Settings that merely cannot be played are logged later, in OnInit, and
// do not throw.
void MarwenFindNumbersCubesActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  _controller = StartController<MarwenFindNumbersCubesController>(
      reference.Path(), LoadTemplate(Name, reference, "cubes"));
}

}  // namespace Velmoor::Marwen::Core::Activities::FindNumbersCubes
