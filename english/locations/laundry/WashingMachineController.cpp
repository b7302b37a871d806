/*
 * Drives the washing machine from loading to the end of the wash, and the powder box that sets it
 * going. A full powder level makes the first start; later presses of the button only speed up the
 * running wash. Two timelines work together: the moving sequence turns, shakes and cleans, while
 * the decrease sequence lowers its time scale until the next press. Gravity for all 2D physics is
 * off during the wash and is put back at its end or on Dispose. Both controllers must be owned by
 * a shared_ptr, as their tweens reach them through weak_from_this.
 */
#include "english/locations/laundry/WashingMachineController.h"

#include <algorithm>

#include "english/locations/laundry/LaundryItemController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale::Laundry {

namespace {

constexpr float ShakeHeight = 0.05f;
constexpr float ShakePeriod = 0.1f;
constexpr int ShakeVibrato = 10;
// 100 loops of 0.1 seconds give 10 seconds of shaking at full speed, and more when the wash is
// slowed.
constexpr int ShakeCount = 100;

void PlaySource(const Platform::Ref<Platform::AudioSource>& source) {
  if (source) source->Play();
}

}  // namespace

// The hash is computed on the first call and kept. The strings in this group must match the
// parameter names in the animator.
std::int32_t WashingMachineController::DetergentDoorOpen() {
  static const int hash = Platform::Animator::StringToHash("DetergentDoorOpen");
  return hash;
}
std::int32_t WashingMachineController::DetergentLevel() {
  static const int hash = Platform::Animator::StringToHash("DetergentLevel");
  return hash;
}
std::int32_t WashingMachineController::WashingProgress() {
  // The animator's parameter is named "Progress", unlike the function.
  static const int hash = Platform::Animator::StringToHash("Progress");
  return hash;
}
std::int32_t WashingMachineController::Tap() {
  static const int hash = Platform::Animator::StringToHash("Tap");
  return hash;
}
std::int32_t WashingMachineController::Wash() {
  static const int hash = Platform::Animator::StringToHash("Wash");
  return hash;
}
std::int32_t WashingMachineController::WashSpeed() {
  static const int hash = Platform::Animator::StringToHash("WashSpeed");
  return hash;
}
std::int32_t WashingMachineController::ClothDoorOpen() {
  static const int hash = Platform::Animator::StringToHash("ClothDoorOpen");
  return hash;
}

WashingMachineController::WashingMachineController(Platform::Ref<WashingMachineHierarchy> hierarchy,
                                                   std::shared_ptr<EngineEventProxy> proxy)
    : _hierarchy(std::move(hierarchy)),
      _proxy(std::move(proxy)),
      _savedGravity(Platform::Physics2D::Gravity()) {
  // The starting height is the base for the first delta in HandleMachinePushed; without it the
  // first shake would report the machine's whole height as movement.
  if (const auto transform = MachineTransform()) _machinePositionY = transform->Position().y;
  // The handler takes a bare this, since weak_from_this gives nothing yet in a constructor. The
  // subscription must therefore be dropped through Dispose before the controller goes.
  if (_hierarchy && _hierarchy->StartButton)
    _startButton = _hierarchy->StartButton->PointerUp.Subscribe(
        [this](Platform::PointerEventData&) { HandleStartButtonClicked(); });
}

// Disposal is explicit: it restores the gravity, which must not wait for a destructor.
WashingMachineController::~WashingMachineController() = default;

Platform::Ref<Platform::Transform> WashingMachineController::MachineTransform() const {
  return _hierarchy ? _hierarchy->Transform() : nullptr;
}

void WashingMachineController::AllClothesLoaded(
    std::vector<std::shared_ptr<LaundryItemController>> items) {
  // The pieces are kept for the whole wash, because the moving sequence pushes and cleans them on
  // its updates.
  _items = std::move(items);
  _allClothesLoaded = true;
  SetClothDoorOpen(false);
  // The level is reset along with opening the drawer, so the pour is shown from empty.
  SetDetergentDoorOpen(true);
  SetDetergentLevel(0);
  PlayCloseSound();
}

void WashingMachineController::SetPowder(float value) {
  // Once full, further levels are ignored, so the wash cannot be started twice by the powder.
  if (_powderLoaded) return;
  // A level of 0.4 only moves the detergent display; reaching 1 closes the drawer and starts the
  // machine. The pour's tween ends on exactly 1, which is what gets past this test.
  if (value < 1) {
    SetDetergentLevel(value);
    PlayCloseSound();
    return;
  }
  _powderLoaded = true;
  SetDetergentDoorOpen(false);
  PlayCloseSound();
  StartWashingMachine();
}

void WashingMachineController::StartWashingMachine() {
  if (_finished || _disposed) return;
  Quarn::LogUtil::Log("StartWashingMachine");
  if (_hierarchy && _hierarchy->ClickParticleSystem) _hierarchy->ClickParticleSystem->Play(true);
  if (_hierarchy) PlaySource(_hierarchy->ClickAudioSource);
  // A running machine takes the call as a press: it returns to full speed, restarts the slowdown
  // and reports the wake-up. Nothing of the first start below is repeated.
  if (_started) {
    if (_hierarchy && _hierarchy->BubblesParticleSystem)
      _hierarchy->BubblesParticleSystem->Emit(TapBubbles);
    if (_movingSequence.IsActive()) _movingSequence.SetTimeScale(1);
    SpeedUp();
    CreateDecreaseSequence();
    _wakeUpApplied.Raise();
    return;
  }
  Quarn::LogUtil::Log("OldGravity " + Platform::Physics2D::Gravity().ToString());
  // This setting is global, so other 2D bodies lose their gravity too until RestoreGravity. Inside
  // the drum the pieces are then moved by the radial force instead of falling to its bottom.
  Platform::Physics2D::SetGravity({0, 0});
  _gravityChanged = true;
  // Set before the event, so a listener that calls back in is treated as a press and not as a
  // second start.
  _started = true;
  _washingStarted.Raise();
  if (_hierarchy && _hierarchy->BubblesParticleSystem)
    _hierarchy->BubblesParticleSystem->Play(true);
  if (_hierarchy) PlaySource(_hierarchy->WashingAudioSource);
  CreateMovingSequence();
  SetWashing(true);
  CreateDecreaseSequence();
}

float WashingMachineController::WashElapsed() const {
  // The sequence is no longer active after it completes, so without this case the elapsed time
  // would fall back to zero at the end.
  if (_finished) return WashDuration;
  return _movingSequence.IsActive() ? _movingSequence.Elapsed() : 0.0f;
}

void WashingMachineController::CreateMovingSequence() {
  _movingSequence.Kill();
  _movingSequence = Platform::Tweens::Sequence();
  const std::weak_ptr<WashingMachineController> weak = weak_from_this();
  const auto drum = _hierarchy ? _hierarchy->DrumTransform : nullptr;
  if (drum) {
    // FastBeyond360 lets the drum make full turns; the default mode would take the shortest way to
    // the final angle.
    _movingSequence.Join(Platform::Tweens::Rotate(drum, {0, 0, DrumTurn}, WashDuration,
                                                  Platform::RotateMode::FastBeyond360)
                             .OnUpdate([weak, drum] {
                               const auto self = weak.lock();
                               if (!self || !drum) return;
                               const Platform::Vector3 center = drum->Position();
                               for (const auto& item : self->_items)
                                 if (item) item->AddRadialForce({center.x, center.y});
                             }));
  }
  // Cleaning has its own duration, so the pieces may reach full cleanliness at another moment than
  // the end of the wash.
  _movingSequence.Join(Platform::Tweens::To(
      [weak](float clean) {
        if (const auto self = weak.lock())
          for (const auto& item : self->_items)
            if (item) item->Clean(clean);
      },
      0.0f, 1.0f, CleanDuration));
  if (const auto transform = MachineTransform()) {
    _movingSequence.Join(
        Platform::Tweens::PunchPosition(transform, {0, ShakeHeight, 0}, ShakePeriod, ShakeVibrato,
                                        1.0f)
            .SetLoops(ShakeCount)
            .OnUpdate([weak] {
              if (const auto self = weak.lock()) self->HandleMachinePushed();
            }));
  }
  // All parts are joined from time zero, so the appended callback fires when the longest of them
  // ends. The fixed update steps the sequence along with the physics, as the drum's force on the
  // pieces requires.
  _movingSequence
      .Join(Platform::Tweens::To(
                [weak](float progress) {
                  if (const auto self = weak.lock()) self->SetProgress(progress);
                },
                0.0f, 1.0f, WashDuration)
                .SetEase(Platform::Ease::Linear))
      .AppendCallback([weak] {
        if (const auto self = weak.lock()) self->HandleWashingFinished();
      })
      .SetUpdate(Platform::UpdateType::Fixed);
}

void WashingMachineController::HandleMachinePushed() {
  const auto transform = MachineTransform();
  if (!transform) return;
  const float y = transform->Position().y;
  const float delta = y - _machinePositionY;
  // Stored before raising, so each event carries only the change since the last one: heights 1.00,
  // 1.03 and 1.01 give 0.03 and then -0.02.
  _machinePositionY = y;
  _machinePositionChanged.Raise(delta);
}

void WashingMachineController::CreateDecreaseSequence() {
  // Each press starts the slowdown afresh: half a second at full speed, then three seconds down to
  // MinWashSpeed, where it stays. Two seconds after a press the speed is halfway between the two.
  // This sequence is separate from the moving one, so it is not slowed by the time scale it sets.
  _decreaseSequence.Kill();
  SetWashingSpeed(1);
  _decreaseSequence = Platform::Tweens::Sequence();
  const std::weak_ptr<WashingMachineController> weak = weak_from_this();
  _decreaseSequence.AppendInterval(0.5f).Append(Platform::Tweens::To(
                                                    [weak](float speed) {
                                                      const auto self = weak.lock();
                                                      if (!self) return;
                                                      // The same value goes to the time scale and the
                                                      // animator, which keeps the visible spin in step
                                                      // with the real progress.
                                                      if (self->_movingSequence.IsActive())
                                                        self->_movingSequence.SetTimeScale(speed);
                                                      self->SetWashingSpeed(speed);
                                                    },
                                                    1.0f, MinWashSpeed, 3.0f)
                                                    .SetEase(Platform::Ease::Linear));
}

void WashingMachineController::HandleStartButtonClicked() {
  if (_finished || _disposed) return;
  // Raised before the loading check, so a press on a machine that is not ready is still reported
  // to listeners.
  _clicked.Raise(MachineTransform());
  _pushTween.Kill();
  if (!_allClothesLoaded || !_powderLoaded) return;
  if (const auto transform = MachineTransform()) {
    // Set outright after killing the old tween, so quick presses start from the same scale and do
    // not build on a half-finished bounce. The tween holds 0.95, swells to 1.1 and settles at 1 in
    // 0.3 seconds.
    transform->SetLocalScale({0.95f, 0.95f, 0.95f});
    _pushTween = Platform::Tweens::Sequence();
    _pushTween.Append(Platform::Tweens::Scale(transform, 0.95f, 0.1f))
        .Append(Platform::Tweens::Scale(transform, 1.1f, 0.1f))
        .Append(Platform::Tweens::Scale(transform, 1.0f, 0.1f));
  }
  StartWashingMachine();
}

void WashingMachineController::HandleWashingFinished() {
  _finished = true;
  // Stopped here because it would otherwise go on writing the wash speed after the wash is over.
  _decreaseSequence.Kill();
  if (_hierarchy && _hierarchy->WashingAudioSource) _hierarchy->WashingAudioSource->Stop();
  _startButton.Dispose();
  RestoreGravity();
  SetClothDoorOpen(true);
  SetWashing(false);
  SetProgress(0);
  PlayCloseSound();
  if (_hierarchy && _hierarchy->BubblesParticleSystem)
    _hierarchy->BubblesParticleSystem->Stop(true);
  // Raised last, so listeners find gravity restored, the door open and the animator at rest.
  _washingFinished.Raise();
}

void WashingMachineController::RestoreGravity() {
  // Both the end of the wash and Dispose come here. The flag makes the second call do nothing, so
  // it cannot overwrite a gravity set by others in between.
  if (!_gravityChanged) return;
  _gravityChanged = false;
  Platform::Physics2D::SetGravity(_savedGravity);
}

void WashingMachineController::SetHintArrowsVisible(bool visible) {
  if (_hierarchy && _hierarchy->HintArrows) _hierarchy->HintArrows->SetActive(visible);
}
void WashingMachineController::PlayDropSound() {
  if (_hierarchy) PlaySource(_hierarchy->DropItemAudioSource);
}
void WashingMachineController::PlayCloseSound() {
  if (_hierarchy) PlaySource(_hierarchy->CloseAudioSource);
}
// This and the animator setters below do nothing without a hierarchy or animator, so the wash
// logic runs on without its visuals.
void WashingMachineController::SetClothDoorOpen(bool opened) {
  if (_hierarchy && _hierarchy->Animator) _hierarchy->Animator->SetBool(ClothDoorOpen(), opened);
}
void WashingMachineController::SetDetergentDoorOpen(bool opened) {
  if (_hierarchy && _hierarchy->Animator)
    _hierarchy->Animator->SetBool(DetergentDoorOpen(), opened);
}
void WashingMachineController::SetDetergentLevel(float level) {
  if (_hierarchy && _hierarchy->Animator) _hierarchy->Animator->SetFloat(DetergentLevel(), level);
}
void WashingMachineController::SetWashing(bool washing) {
  if (_hierarchy && _hierarchy->Animator) _hierarchy->Animator->SetBool(Wash(), washing);
}
void WashingMachineController::SetWashingSpeed(float washingSpeed) {
  if (_hierarchy && _hierarchy->Animator) _hierarchy->Animator->SetFloat(WashSpeed(), washingSpeed);
}
void WashingMachineController::SetProgress(float progress) {
  if (_hierarchy && _hierarchy->Animator)
    _hierarchy->Animator->SetFloat(WashingProgress(), progress);
}
void WashingMachineController::SpeedUp() {
  // A trigger and not a bool: it is used up by the transition, so each press can fire it again
  // without a reset.
  if (_hierarchy && _hierarchy->Animator) _hierarchy->Animator->SetTrigger(Tap());
}

void WashingMachineController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // Needed when the stage is left in the middle of a wash. Killing the moving sequence then skips
  // its final callback, so WashingFinished is not raised.
  RestoreGravity();
  _startButton.Dispose();
  _movingSequence.Kill();
  _decreaseSequence.Kill();
  _pushTween.Kill();
  _items.clear();
}

// ---- the powder box ----

WashingPowderController::WashingPowderController(Platform::Ref<WashingPowderHierarchy> hierarchy,
                                                 const Platform::Vector3& powderAnchorPosition)
    : _hierarchy(std::move(hierarchy)), _powderAnchorPosition(powderAnchorPosition) {
  if (!_hierarchy) return;
  // Position and sorting order are remembered here, as Apply changes both and later returns the
  // box to them.
  _savedPosition = _hierarchy->Transform()->Position();
  if (_hierarchy->BoxSpriteRenderer)
    _savedSortingOrder = _hierarchy->BoxSpriteRenderer->SortingOrder();
}

WashingPowderController::~WashingPowderController() = default;

void WashingPowderController::Apply(float duration) {
  _moveTween.Kill();
  _moveTween = Platform::Tweens::Sequence();
  if (!_hierarchy) return;
  const auto root = _hierarchy->Transform();
  const auto box = _hierarchy->BoxSpriteRenderer;
  if (box) box->SetSortingOrder(PouringSortingOrder);
  const auto hierarchy = _hierarchy;
  const std::weak_ptr<WashingPowderController> weak = weak_from_this();
  // With a duration of 1 the box arrives at 1 second, pours until 2 and is back at 3, upright
  // already at 2.3. The level reaches 1 at the end of the pour, so the machine starts while the
  // box is still on its way back.
  _moveTween.Append(Platform::Tweens::Move(root, _powderAnchorPosition, duration))
      .Join(Platform::Tweens::Rotate(root, {0, 0, -25}, duration))
      .AppendCallback([hierarchy] {
        if (!hierarchy) return;
        if (hierarchy->PowderParticleSystem) hierarchy->PowderParticleSystem->Play(true);
        PlaySource(hierarchy->PowderSound);
      })
      .Append(Platform::Tweens::To(
                  [weak](float value) {
                    // Raised on each tween update with a level rising evenly from 0 to 1.
                    if (const auto self = weak.lock()) self->_powderStatusChanged.Raise(value);
                  },
                  0.0f, 1.0f, 1.0f)
                  .SetEase(Platform::Ease::Linear))
      .AppendCallback([hierarchy] {
        if (!hierarchy) return;
        if (hierarchy->PowderParticleSystem) hierarchy->PowderParticleSystem->Stop(true);
        if (hierarchy->PowderSound) hierarchy->PowderSound->Stop();
      })
      .Append(Platform::Tweens::Move(root, _savedPosition, 1.0f))
      .Join(Platform::Tweens::Rotate(root, {0, 0, 0}, 0.3f))
      .AppendCallback([box, order = _savedSortingOrder] {
        if (box) box->SetSortingOrder(order);
      });
}

void WashingPowderController::Dispose() {
  // A pour cut off here raises no more levels, so it cannot start the machine afterwards.
  _moveTween.Kill();
  _moveTween = nullptr;
}

}  // namespace Velmoor::App::Wordvale::Laundry
