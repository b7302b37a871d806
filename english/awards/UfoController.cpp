/*
 * Flies the saucer by composing tween sequences from a few shared pieces: a move, a lean from
 * TiltSequence and a volume fade for the hum. DoMove chains DoFlyIn, DoCarry and DoFlyAway, while
 * DoBring builds its own timeline because the object arrives together with the saucer. Positions
 * and volumes stored beforehand steer every flight, so the start and finish must be set first.
 * Some effects happen while a sequence is being built, not when it plays: the hum starts, and
 * DoBring also places the object and turns the rays on.
 */
#include "english/awards/UfoController.h"

#include <algorithm>
#include <utility>

#include "english/awards/detail/AwardTweens.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale {

namespace Tweens = Platform::Tweens;
using Platform::Sequence;
using Platform::Vector3;

// The name is hashed once, on the first call, and the result reused.
std::int32_t UfoController::Highlight() {
  static const std::int32_t hash = Platform::Animator::StringToHash("Highlight");
  return hash;
}

std::int32_t UfoController::Fx() {
  static const std::int32_t hash = Platform::Animator::StringToHash("FX");
  return hash;
}

UfoController::UfoController(Platform::Ref<UfoHierarchy> hierarchy)
    : _hierarchy(std::move(hierarchy)) {
  if (!_hierarchy) return;
  // Read here because the motions later set the hum's volume to 0. A missing source leaves its
  // stored volume at 0.
  if (_hierarchy->FlyAudioSource) _baseFlyVolume = _hierarchy->FlyAudioSource->Volume();
  if (_hierarchy->RayAudioSource) _maxRayVolume = _hierarchy->RayAudioSource->Volume();
}

Platform::Ref<Platform::Transform> UfoController::UfoTransform() const {
  return _hierarchy ? _hierarchy->Transform() : Platform::Ref<Platform::Transform>();
}

void UfoController::SetStartAndFinishPositions(const Vector3& start, const Vector3& finish) {
  _startPosition = start;
  _finishPosition = finish;
  if (const auto ufo = UfoTransform()) ufo->SetPosition(start);
}

void UfoController::SetHighlight(float value) {
  if (_hierarchy && _hierarchy->HighlightAnimator)
    _hierarchy->HighlightAnimator->SetFloat(Highlight(), value);
}

void UfoController::SetFlySoundVolume(float volume) {
  if (!_hierarchy || !_hierarchy->FlyAudioSource) return;
  const auto& fly = _hierarchy->FlyAudioSource;
  // Scales the maximum, not the template's volume: a maximum of 0.5 and a volume of 0.8 give 0.4.
  fly->SetVolume(_maxFlyVolume * volume);
  // A hum already playing is not started again, so repeated calls only change its loudness.
  if (!fly->IsPlaying()) fly->Play();
}

void UfoController::SetRaysEnabled(bool enabled) {
  if (_hierarchy && _hierarchy->RayAnimator) _hierarchy->RayAnimator->SetBool(Fx(), enabled);
}

void UfoController::SetSortingOrder(std::int32_t order) {
  if (_hierarchy && _hierarchy->SortingGroup) _hierarchy->SortingGroup->SetSortingOrder(order);
}

void UfoController::Dispose() {
  if (_hierarchy) Platform::Object::Destroy(_hierarchy->GameObject());
}

// ---- motions ------------------------------------------------------------------------------------
// The sequences capture the UFO's objects, never the controller: a caller may keep a sequence
// running after it let the controller go.

Sequence UfoController::TiltSequence(const Vector3& from, const Vector3& to, float duration,
                                     bool rays) const {
  // Only the horizontal distance counts, and the lean is full from 2 units on. Flying from x 12.35
  // to 0.2 gives 6.075, clamped to 1, so 5 degrees; flying 1 unit to the right gives -2.5.
  const float tilt = std::clamp((from.x - to.x) / 2, -1.0f, 1.0f) * 5;
  const auto ufo = UfoTransform();
  const auto animator = _hierarchy ? _hierarchy->RayAnimator : nullptr;
  // The parts add up to the whole duration, so the lean can be joined to a move of the same length
  // without stretching it. The rays switch at 70%, as levelling out begins.
  return Tweens::Sequence()
      .Append(Tweens::Rotate(ufo, {0, 0, tilt}, 0.3f * duration))
      .AppendInterval(0.4f * duration)
      .AppendCallback([animator, rays] {
        if (animator) animator->SetBool(Fx(), rays);
      })
      .Append(Tweens::Rotate(ufo, {0, 0, 0}, 0.3f * duration));
}

void UfoController::StartHumSilent() {
  if (!_hierarchy || !_hierarchy->FlyAudioSource) return;
  // Silenced before Play, so the hum does not start at its old volume.
  _hierarchy->FlyAudioSource->SetVolume(0);
  _hierarchy->FlyAudioSource->Play();
}

Platform::Tween UfoController::FlyVolumeTo(float volume, float duration) const {
  return detail::FadeVolume(_hierarchy ? _hierarchy->FlyAudioSource : nullptr, volume, duration);
}

Sequence UfoController::DoFlyIn(const Platform::Ref<Platform::Transform>& object, float duration) {
  StartHumSilent();
  const auto ufo = UfoTransform();
  // Taken when the sequence is built; an object that moves later is not followed.
  const Vector3 pickup = object->Position();
  // The lean and the hum join the second move, not the 0.1 s hop to the start, so the whole lasts
  // duration + 0.1 s.
  return Tweens::Sequence()
      .Append(Tweens::Move(ufo, _startPosition, 0.1f))
      .Append(Tweens::Move(ufo, pickup, duration))
      .Join(TiltSequence(_startPosition, pickup, duration, true))
      .Join(FlyVolumeTo(_baseFlyVolume * _maxFlyVolume, duration));
}

Sequence UfoController::DoCarry(const Platform::Ref<Platform::Transform>& object,
                                const Vector3& target, float duration, bool enableRays) {
  // Serves only to work out the lean. Inside DoMove it is read before the fly-in has played.
  const Vector3 from = object->Position();
  return Tweens::Sequence()
      .Append(Tweens::Move(object, target, duration))
      .Join(Tweens::Move(UfoTransform(), {target.x, target.y, _startPosition.z}, duration))
      .Join(TiltSequence(from, target, duration, enableRays));
}

// The move begins wherever the saucer is; target only sets the direction of the lean.
Sequence UfoController::DoFlyAway(const Vector3& target, float duration) {
  const auto fly = _hierarchy ? _hierarchy->FlyAudioSource : nullptr;
  return Tweens::Sequence()
      .Append(Tweens::Move(UfoTransform(), _finishPosition, duration))
      .Join(TiltSequence(target, _finishPosition, duration, false))
      .Join(FlyVolumeTo(0, duration))
      .AppendCallback([fly] {
        if (fly) fly->Stop();
      });
}

Sequence UfoController::DoMove(const Platform::Ref<Platform::Transform>& object,
                               const Vector3& target, float duration, Base::Action<> dropCallback) {
  // With a duration of 3 the fly-in ends at 1.0 s, the carry and the drop at 2.2 s and the flight
  // away at 3.1 s. The rays come on at 0.73 s and go off at 1.84 s, before the drop.
  return Tweens::Sequence()
      .Append(DoFlyIn(object, 0.3f * duration))
      .Append(DoCarry(object, target, 0.4f * duration, false))
      .AppendCallback([drop = std::move(dropCallback)] {
        if (drop) drop();
      })
      .Append(DoFlyAway(target, 0.3f * duration));
}

Sequence UfoController::DoBring(const Platform::Ref<Platform::Transform>& object,
                                const Vector3& target, float duration,
                                Base::Action<> dropCallback) {
  StartHumSilent();
  // The object takes the saucer's starting x and y but keeps its own depth.
  const Vector3 from{_startPosition.x, _startPosition.y, object->Position().z};
  object->SetPosition(from);
  // There is no fly-in here to switch the rays on, so they are on from the beginning.
  SetRaysEnabled(true);
  const auto fly = _hierarchy ? _hierarchy->FlyAudioSource : nullptr;
  const auto ray = _hierarchy ? _hierarchy->RayAudioSource : nullptr;
  const auto ufo = UfoTransform();
  const float carry = 0.7f * duration, leave = 0.3f * duration;
  // With a duration of 3 the carry takes 2.1 s and the departure 0.9 s. The ray sound's fade ends
  // at 1.5 s, within the carry, so it does not delay the drop.
  return Tweens::Sequence()
      .Append(Tweens::Move(object, target, carry))
      .Join(Tweens::Move(ufo, {target.x, target.y, _startPosition.z}, carry))
      .Join(TiltSequence(from, target, carry, false))
      .Join(FlyVolumeTo(_baseFlyVolume * _maxFlyVolume, carry))
      .Join(detail::FadeVolume(ray, _maxRayVolume, 0.5f * duration))
      .AppendCallback([drop = std::move(dropCallback)] {
        // An empty callback is allowed. The drop runs after the carry has ended and before the
        // saucer starts to leave.
        if (drop) drop();
      })
      .Append(Tweens::Move(ufo, _finishPosition, leave))
      .Join(TiltSequence(target, _finishPosition, leave, false))
      .Join(FlyVolumeTo(0, leave))
      .AppendCallback([fly, ray] {
        if (fly) fly->Stop();
        if (ray) ray->Stop();
      });
}

}  // namespace Velmoor::App::Wordvale
