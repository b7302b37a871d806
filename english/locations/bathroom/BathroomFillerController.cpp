/*
 * Turns raw pointer events on one tool into presses, taps and drags, moves the tool with the
 * finger and flies it home on release. While a drag runs, listeners of Fill answer through the
 * arguments whether the tool is working at its position, and that answer drives the use sound, the
 * begin and end events and the later Action moment. The press enlarges the tool and raises its
 * sorting order, and exactly one of two places undoes this: the pointer release or the arrival
 * home. The return flight and the highlight bounce share one tween slot, so starting or killing
 * one affects the other.
 */
#include "english/locations/bathroom/BathroomFillerController.h"

#include <algorithm>

#include "english/locations/bathroom/BathroomDescription.h"
#include "english/locations/bathroom/BathroomHintController.h"
#include "english/locations/bathroom/BathroomServices.h"
#include "english/services/MainCamera.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Wordvale {

using Platform::Vector2;
using Platform::Vector3;

namespace {
constexpr float ToolPressedScale = 1.3f;
constexpr float ToolTapWordDelay = 0.5f;
constexpr float ToolUseSoundFade = 0.2f;
}  // namespace

std::shared_ptr<BathroomFillerController> BathroomFillerController::Create(
    Platform::Ref<BathroomFillerHierarchy> hierarchy,
    std::shared_ptr<BathroomHintController> hintController) {
  auto filler =
      std::make_shared<BathroomFillerController>(std::move(hierarchy), std::move(hintController));
  // Attach needs weak_from_this, which works only once a shared_ptr owns the object, so it cannot
  // be called from the constructor.
  filler->Attach();
  return filler;
}

BathroomFillerController::BathroomFillerController(
    Platform::Ref<BathroomFillerHierarchy> hierarchy,
    std::shared_ptr<BathroomHintController> hintController)
    : _hierarchy(std::move(hierarchy)), _hintController(std::move(hintController)) {
  if (!_hierarchy) return;
  _scaleCenterTransform =
      _hierarchy->ScaleCenter ? _hierarchy->ScaleCenter : _hierarchy->FillerCenter;
  // Home positions are read once, in world space, so the tool must already be at its resting place
  // when the controller is built.
  if (_hierarchy->FillerCenter) _savedFillCenterPosition = _hierarchy->FillerCenter->Position();
  if (_scaleCenterTransform) _savedScaleCenterPosition = _scaleCenterTransform->Position();
  if (_hierarchy->UseSound) _maxVolume = _hierarchy->UseSound->Volume();
  _camera = Bathroom::EnglishService<MainCamera>();
  _spriteRenderers = _hierarchy->GetComponentsInChildren<Platform::SpriteRenderer>(true);
}

BathroomFillerController::~BathroomFillerController() {
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _moveSequence.Kill();
  _playUsedSoundTween.Kill();
}

void BathroomFillerController::Attach() {
  if (!_hierarchy) return;
  // The handlers are stored in this object's own subscriptions; a strong pointer in them would
  // keep the tool alive forever.
  const std::weak_ptr<BathroomFillerController> weak = weak_from_this();
  auto with = [weak](void (BathroomFillerController::*handler)(Platform::PointerEventData&)) {
    return [weak, handler](Platform::PointerEventData& data) {
      if (const auto self = weak.lock()) (self.get()->*handler)(data);
    };
  };
  if (const auto& button = _hierarchy->Button) {
    _subscriptions.push_back(
        button->PointerDown.Subscribe(with(&BathroomFillerController::OnPointerDown)));
    _subscriptions.push_back(
        button->BeginDrag.Subscribe(with(&BathroomFillerController::OnBeginDragEvent)));
    _subscriptions.push_back(button->Drag.Subscribe(with(&BathroomFillerController::OnDrag)));
    _subscriptions.push_back(
        button->EndDrag.Subscribe(with(&BathroomFillerController::OnEndDragEvent)));
    _subscriptions.push_back(
        button->PointerUp.Subscribe(with(&BathroomFillerController::OnPointerUp)));
  }
  if (const auto& reactor = _hierarchy->ActionReactor)
    _subscriptions.push_back(reactor->Reacted().Subscribe([weak] {
      if (const auto self = weak.lock()) self->OnActionMoment();
    }));
  // Without a hint controller the tool still drags and fills; only the hint and spoken word wiring
  // below is left out.
  if (!_hintController) return;
  const std::weak_ptr<BathroomHintController> hints = _hintController;
  _subscriptions.push_back(PointerDown.Subscribe([hints] {
    if (const auto h = hints.lock()) h->StopHint();
  }));
  _subscriptions.push_back(Clicked.Subscribe([hints, weak] {
    const auto h = hints.lock();
    const auto self = weak.lock();
    if (!h || !self || !self->_hierarchy) return;
    const auto& item = self->_hierarchy->ItemDescription;
    if (item && item->Word)
      h->Play(item->Word->FirstNameTid(), LocalizatorWQK::RoboEnglish(), ToolTapWordDelay);
  }));
  _subscriptions.push_back(PointerUp.Subscribe([hints] {
    if (const auto h = hints.lock()) h->ScheduleHint();
  }));
}

// Checking only records the flag: the mark appears and dragging locks when the tool next arrives
// home. Unchecking acts at once, hiding the mark and allowing drags again.
void BathroomFillerController::SetChecked(bool value) {
  if (_checked == value) return;
  _checked = value;
  if (value) return;
  if (_hierarchy && _hierarchy->AssignedCheckMark) _hierarchy->AssignedCheckMark->SetActive(false);
  _draggable = true;
}

void BathroomFillerController::UpdateCheckMark() {
  if (_hierarchy && _hierarchy->AssignedCheckMark)
    _hierarchy->AssignedCheckMark->SetActive(_checked);
}

Vector2 BathroomFillerController::Center() const {
  if (!_hierarchy || !_hierarchy->FillerCenter) return {};
  const Vector3 position = _hierarchy->FillerCenter->Position();
  return {position.x, position.y};
}

// Restores the position along with the scale, because the highlight bounce also shifts this part
// vertically.
void BathroomFillerController::ResetScalePart(float scale) {
  if (!_scaleCenterTransform) return;
  _scaleCenterTransform->SetLocalScale(Vector3(scale, scale, scale));
  _scaleCenterTransform->SetPosition(_savedScaleCenterPosition);
}

void BathroomFillerController::Highlight(int loops) {
  // During the return flight the tween slot holds the callback that leads to Arrive. Killing it
  // here would leave _moveBack set, and every later press would be ignored.
  if (_moveBack || !_scaleCenterTransform) return;
  _moveSequence.Kill();
  ResetScalePart(1.0f);
  const auto part = _scaleCenterTransform;
  const float homeY = _savedScaleCenterPosition.y;
  const std::weak_ptr<BathroomFillerController> weak = weak_from_this();
  // One loop lasts 1 s: squash 0.1, stretch while rising half a unit 0.2, settle 0.2, then a pause
  // of 0.5.
  _moveSequence = Platform::Tweens::Sequence()
                      .Append(Platform::Tweens::Scale(part, Vector3(1.2f, 0.9f, 0.0f), 0.1f))
                      .Append(Platform::Tweens::Scale(part, Vector3(0.95f, 1.3f, 0.0f), 0.2f))
                      .Join(Platform::Tweens::MoveY(part, homeY + 0.5f, 0.2f))
                      .Append(Platform::Tweens::Scale(part, Vector3(1.0f, 1.0f, 1.0f), 0.2f))
                      .Join(Platform::Tweens::MoveY(part, homeY, 0.2f))
                      .AppendInterval(0.5f)
                      .SetLoops(loops);
  // A bounce cut off midway would otherwise leave the part stretched and off its place.
  _moveSequence.OnKill([weak] {
    const auto self = weak.lock();
    if (self && self->_hierarchy) self->ResetScalePart(1.0f);
  });
}

void BathroomFillerController::SetVisible(bool visible) {
  if (_hierarchy) _hierarchy->GameObject()->SetActive(visible);
}

// The change is relative, so each raise needs exactly one matching lowering or the tool drifts
// through the layers.
void BathroomFillerController::ModifySortingOrder(int increment) {
  for (const auto& renderer : _spriteRenderers)
    if (renderer) renderer->SetSortingOrder(renderer->SortingOrder() + increment);
}

void BathroomFillerController::Dispose() {
  _moveSequence.Kill();
  _playUsedSoundTween.Kill();
}

void BathroomFillerController::OnPointerDown(Platform::PointerEventData&) {
  // A press during the flight marks the whole gesture as ignored. The flag outlives the arrival,
  // so releasing after the tool has landed does not lower the sorting order a second time.
  if (_moveBack) {
    _clickWhenMovingBack = true;
    return;
  }
  _clickWhenMovingBack = false;
  // Killing comes first, since a running bounce resets the scale to 1 when killed and would wipe
  // out the pressed scale.
  _moveSequence.Kill();
  ResetScalePart(ToolPressedScale);
  ModifySortingOrder(PressedSortingIncrement);
  PointerDown.Raise();
  if (_hierarchy && _hierarchy->TakeSound && _hierarchy->UseSound)
    _hierarchy->UseSound->PlayOneShot(_hierarchy->TakeSound);
}

void BathroomFillerController::OnBeginDragEvent(Platform::PointerEventData&) {
  if (_clickWhenMovingBack) return;
  if (!_draggable) {
    TryDragNotDraggable.Raise();
    return;
  }
  _moveSequence.Kill();
  if (_hierarchy) _hierarchy->OnBeginDrag.Invoke();
  BeginDrag.Raise();
}

Vector3 BathroomFillerController::ScreenToWorld(const Vector2& screen) const {
  if (!_camera || !_camera->Camera()) return Vector3(screen.x, screen.y, 0.0f);
  return _camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f));
}

void BathroomFillerController::OnDrag(Platform::PointerEventData& data) {
  if (_clickWhenMovingBack || !_draggable || !_hierarchy || !_hierarchy->FillerCenter) return;
  const Vector3 now = ScreenToWorld(data.Position());
  // Moving by the difference of two world points keeps the tool's offset from the finger. With the
  // pointer at x 500 and a delta of 20, the points for 500 and 480 are converted and their
  // difference is added.
  const Vector3 before = ScreenToWorld(data.Position() - data.Delta());
  const auto center = _hierarchy->FillerCenter;
  center->SetPosition(center->Position() + (now - before));

  FillArgs args;
  const Vector3 position = center->Position();
  args.Position = Vector2(position.x, position.y);
  args.Color = _hierarchy->Color;
  Fill.Raise(args);
  if (!_hierarchy) return;
  // Only changes of the answer raise events: for drags answered no, yes, yes, no, begin fires on
  // the second and end on the fourth.
  if (args.Used && !_feelBegin) {
    _feelBegin = true;
    _hierarchy->OnBeginFill.Invoke();
  } else if (!args.Used && _feelBegin) {
    _feelBegin = false;
    _hierarchy->OnEndFill.Invoke();
  }
  _lastFillArgs = args;
  const auto& sound = _hierarchy->UseSound;
  if (!args.Used || !sound) return;
  // Each working drag restores full volume and restarts the 0.2 s fade, so the sound holds while
  // the child keeps rubbing and dies away when the movement stops. The source is not stopped here,
  // so the next drag may only need to raise the volume.
  sound->SetVolume(_maxVolume);
  if (!sound->IsPlaying()) sound->Play();
  _playUsedSoundTween.Kill();
  _playUsedSoundTween = Platform::Tweens::To(
                            [sound](float volume) {
                              if (sound) sound->SetVolume(volume);
                            },
                            _maxVolume, 0.0f, ToolUseSoundFade)
                            .SetTarget(sound);
}

// Reuses the arguments of the latest drag, so it does nothing before the first drag, after
// release, or when that drag was not working. The success flag is cleared first so an earlier
// success cannot count again.
void BathroomFillerController::OnActionMoment() {
  if (!_lastFillArgs || !_draggable || !_lastFillArgs->Used) return;
  _lastFillArgs->SuccessAction = false;
  Action.Raise(*_lastFillArgs);
  if (_lastFillArgs && _lastFillArgs->SuccessAction && _hierarchy)
    _hierarchy->OnSuccessAction.Invoke();
}

void BathroomFillerController::OnEndDragEvent(Platform::PointerEventData&) {
  if (_clickWhenMovingBack || !_draggable || !_hierarchy) return;
  _moveBack = true;
  _moveSequence.Kill();
  const std::weak_ptr<BathroomFillerController> weak = weak_from_this();
  auto sequence = Platform::Tweens::Sequence();
  if (const auto& center = _hierarchy->FillerCenter) {
    const float distance = Vector3::Distance(center->Position(), _savedFillCenterPosition);
    // The duration in seconds equals the distance, up to the cap: 0.3 units take 0.3 s if the cap
    // allows, and longer ways are flown faster.
    sequence.Append(Platform::Tweens::Move(center, _savedFillCenterPosition,
                                           std::min(distance, MaxReturnDuration)));
  }
  _moveSequence = sequence.AppendCallback([weak] {
    if (const auto self = weak.lock()) self->Arrive();
  });
  _lastFillArgs.reset();
  _feelBegin = false;
  // Fires at the end of every accepted drag, even if filling never began or has already ended, so
  // its listeners must accept repeats.
  _hierarchy->OnEndFill.Invoke();
  // The tool is still away from home here, so a listener that checks it now sees the mark and the
  // lock take effect in Arrive.
  EndDrag.Raise();
}

void BathroomFillerController::Arrive() {
  _moveBack = false;
  if (!_hierarchy) return;
  ModifySortingOrder(-PressedSortingIncrement);
  ResetScalePart(1.0f);
  if (_hierarchy->FillerCenter) _hierarchy->FillerCenter->SetPosition(_savedFillCenterPosition);
  _hierarchy->OnEndDrag.Invoke();
  UpdateCheckMark();
  _draggable = !_checked;
}

void BathroomFillerController::OnPointerUp(Platform::PointerEventData& data) {
  if (_clickWhenMovingBack) return;
  // After an accepted drag the scale and sorting order are left for Arrive to restore. A tap, or a
  // drag attempt on a locked tool, has no flight and restores them here; only the tap on a
  // draggable tool raises Clicked, before PointerUp.
  if (!data.Dragging() || !_draggable) {
    ResetScalePart(1.0f);
    ModifySortingOrder(-PressedSortingIncrement);
    if (_draggable) Clicked.Raise();
  }
  PointerUp.Raise();
}

std::shared_ptr<BathroomMultiFillerController> BathroomMultiFillerController::Create(
    Platform::Ref<BathroomMultiFillerHierarchy> hierarchy,
    std::shared_ptr<BathroomHintController> hintController) {
  auto filler = std::make_shared<BathroomMultiFillerController>(std::move(hierarchy),
                                                                std::move(hintController));
  filler->Attach();
  return filler;
}

BathroomMultiFillerController::BathroomMultiFillerController(
    Platform::Ref<BathroomMultiFillerHierarchy> hierarchy,
    std::shared_ptr<BathroomHintController> hintController)
    : BathroomFillerController(hierarchy, std::move(hintController)),
      _multiHierarchy(std::move(hierarchy)) {}

// One point inside the zone is enough: the main centre is tried first, then the secondary ones,
// skipping empty entries.
bool BathroomMultiFillerController::FillCenterInZone(
    const Platform::Ref<Platform::Collider2D>& zone) const {
  if (!zone) return false;
  if (zone->OverlapPoint(Center())) return true;
  if (!_multiHierarchy) return false;
  for (const auto& point : _multiHierarchy->SecondaryFillerCenters) {
    if (!point) continue;
    const Vector3 p = point->Position();
    if (zone->OverlapPoint(Vector2(p.x, p.y))) return true;
  }
  return false;
}

}  // namespace Velmoor::App::Wordvale
