/*
 * Turns contacts with the rocket's 2D shape into changes of the camera mover's speed, with sounds
 * to match. The base finds the scene, the rocket and the object's kind, and filters contacts; the
 * two components below add a modifier on entry and take the same instance off again, one after a
 * delay and the other when the rocket leaves. Their loop sounds are static, one per class, so a
 * new loop has to stop the previous one first. Tutorial tips go through the flight controller,
 * which remembers the kinds already played.
 */
#include "games/rocket/flight/ZorbitFlightBoostComponent.h"

#include <algorithm>
#include <utility>

#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/LocalizedAudioClipSound.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/rocket/flight/ZorbitFlightController.h"
#include "games/rocket/flight/ZorbitFlightRocketComponent.h"
#include "games/rocket/lanes/ZorbitConstantMovement.h"
#include "games/rocket/lanes/ZorbitFlightInformer.h"
#include "games/rocket/lanes/ZorbitFlightObjectComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Zorbit {

namespace {

// A boost's modifier as it was when applied: the speed keeps it by identity until removed.
class FlightBoostModifier final : public Quarn::IModifier {
 public:
  // Copies the boost's settings, so later changes to the component's fields do not alter a
  // modifier already in force.
  FlightBoostModifier(std::string name, std::int32_t priority, Quarn::ReplaceMode replace,
                      float modifier)
      : name_(std::move(name)), priority_(priority), replace_(replace), modifier_(modifier) {}
  std::string Name() const override { return name_; }
  std::int32_t Priority() const override { return priority_; }
  Quarn::ModifyMode Mode() const override { return Quarn::ModifyMode::ZeroBasedCoef; }
  Quarn::ReplaceMode Replace() const override { return replace_; }
  float Modifier() const override { return modifier_; }

 private:
  std::string name_;
  std::int32_t priority_;
  Quarn::ReplaceMode replace_;
  float modifier_;
};

// Gives null when the scene or its camera mover is missing; callers then skip the speed change but
// still run their sounds and flags.
std::shared_ptr<Quarn::ModifiablePropertySingle> FlightSpeedOf(
    const Platform::Ref<ZorbitFlightInformer>& informer) {
  if (!informer || !informer->CameraMover) return nullptr;
  return informer->CameraMover->Speed();
}

}  // namespace

// ---- base ----

void ZorbitFlightBoostComponent::Awake() {
  // The objects are cloned under the scene; a template placed elsewhere finds the first one.
  _flightInformer = GetComponentInParent<ZorbitFlightInformer>(true);
  if (!_flightInformer)
    _flightInformer = Platform::Object::FindObjectOfType<ZorbitFlightInformer>();
  // Prefers the rocket wired into the scene found above and searches the whole scene only when
  // there is none, so the informer has to be looked up first.
  _rocketComponent = _flightInformer && _flightInformer->Rocket
                         ? _flightInformer->Rocket
                         : Platform::Object::FindObjectOfType<ZorbitFlightRocketComponent>();
  _objectComponent = GetComponent<ZorbitFlightObjectComponent>();
}

// Compares by identity with the rocket's current shape; with no rocket or no shape no contact
// matches, and the boost never applies.
bool ZorbitFlightBoostComponent::IsRocket(const Platform::Ref<Platform::Collider2D>& other) const {
  if (!other || !_rocketComponent) return false;
  const auto& shape = _rocketComponent->Collider2D();
  return shape && shape == other;
}

FlightObjectType ZorbitFlightBoostComponent::Kind() const {
  return _objectComponent ? _objectComponent->ObjectType : FlightObjectType::None;
}

void ZorbitFlightBoostComponent::PlayTutorialMessageIfNeeded() {
  if (!_flightInformer) return;
  const auto controller = _flightInformer->Controller();
  const FlightObjectType kind = Kind();
  // Asking has a side effect: a yes marks the kind as played. The question therefore comes after
  // the checks for scene and controller, and a kind without a tip in the list is still used up.
  if (!controller || !controller->CanPlayTutorialMessageForBoost(kind)) return;
  const auto& tips = _flightInformer->BonusTutorialTips;
  const auto tip = std::find_if(tips.begin(), tips.end(),
                                [kind](const BonusTutorialTip& t) { return t.BonusType == kind; });
  if (tip != tips.end() && tip->TutorialTipSound)
    Quarn::Sound::SoundUtil::PlayInstance(tip->TutorialTipSound);
}

// ---- timed boost ----

SpeedModifierBoostComponent::SpeedModifierBoostComponent() = default;
SpeedModifierBoostComponent::~SpeedModifierBoostComponent() = default;

void SpeedModifierBoostComponent::StopLoopSound() {
  _loopSoundInfo.Stop();
  _loopSoundInfo = {};
}

void SpeedModifierBoostComponent::OnTriggerEnter2D(Platform::Ref<Platform::Collider2D> other) {
  if (!IsRocket(other) || _isApplied) return;
  // Set before anything else and not cleared here, so a second contact cannot add another modifier
  // or restart the timer.
  _isApplied = true;
  PlayTutorialMessageIfNeeded();
  // The pointer is kept because Expire must hand back this very instance; an equal copy would not
  // be the one that was added.
  _asModifier =
      std::make_shared<FlightBoostModifier>(GameObject()->Name(), Priority, Replace, _modifier);
  if (const auto speed = FlightSpeedOf(_flightInformer)) speed->AddModifier(_asModifier);
  StopLoopSound();
  // The timer and sound callbacks hold this reference and test it before use, since either may
  // fire after the component has gone.
  const Platform::Ref<SpeedModifierBoostComponent> self(this);
  _waitRoutine = Platform::Tweens::DelayedCall(_duration, [self] {
    if (self) self->Expire();
  });
  const Quarn::Sound::AudioInfo start =
      _startSound ? Quarn::Sound::SoundUtil::PlayInstance(_startSound) : Quarn::Sound::AudioInfo{};
  // Without a start sound, or when it yields no task to wait for, the loop begins at once.
  if (!start.Task()) {
    OnStartSoundEnded();
    return;
  }
  _startSoundEnd = start.Task()->End().Subscribe([self](Reo::ITask&, const Base::Any&, bool) {
    if (self) self->OnStartSoundEnded();
  });
}

// Runs when the start sound ends or straight from the contact. If the boost lasts 2 s and its
// start sound 3 s, Expire has already run and no loop is started; during a collision pause none is
// started either.
void SpeedModifierBoostComponent::OnStartSoundEnded() {
  _startSoundEnd.Dispose();
  StopLoopSound();
  // An expired boost has nothing left to sound for.
  if (_expired || !_loopSound) return;
  if (_flightInformer && _flightInformer->IsFlightPausedByCollision()) return;
  _loopSoundInfo = Quarn::Sound::SoundUtil::PlayInstance(_loopSound);
}

// Reached from the timer or from OnDestroy; the flag makes the removal happen once.
void SpeedModifierBoostComponent::Expire() {
  if (_expired) return;
  _expired = true;
  StopLoopSound();
  if (const auto speed = FlightSpeedOf(_flightInformer)) speed->RemoveModifier(_asModifier);
}

void SpeedModifierBoostComponent::OnDestroy() {
  _startSoundEnd.Dispose();
  // A timer still running means the modifier is still on the speed, so it is removed now instead
  // of at the end of the duration. Once the timer has fired, Expire has done this already.
  if (_waitRoutine.IsActive()) {
    _waitRoutine.Kill();
    Expire();
  }
  ZorbitFlightBoostComponent::OnDestroy();
}

// ---- speed zone ----

SpeedModifierColliderBoostComponent::SpeedModifierColliderBoostComponent() = default;
SpeedModifierColliderBoostComponent::~SpeedModifierColliderBoostComponent() = default;

void SpeedModifierColliderBoostComponent::StopLoopSound() {
  _audioInfo.Stop();
  _audioInfo = {};
}

void SpeedModifierColliderBoostComponent::OnTriggerEnter2D(
    Platform::Ref<Platform::Collider2D> other) {
  // The applied flag outlives the visit: after the rocket leaves, entering the same zone again
  // does nothing.
  if (!IsRocket(other) || _isApplied) return;
  _isApplied = true;
  StopLoopSound();
  if (_loopSound) _audioInfo = Quarn::Sound::SoundUtil::PlayInstance(_loopSound);
  // Arms OnTriggerExit2D, which ignores exits unless an entry was accepted.
  _isInside = true;
  PlayTutorialMessageIfNeeded();
  _asModifier =
      std::make_shared<FlightBoostModifier>(GameObject()->Name(), Priority, Replace, _modifier);
  if (const auto speed = FlightSpeedOf(_flightInformer)) speed->AddModifier(_asModifier);
}

void SpeedModifierColliderBoostComponent::OnTriggerExit2D(
    Platform::Ref<Platform::Collider2D> other) {
  if (!IsRocket(other) || !_isInside) return;
  StopLoopSound();
  _isInside = false;
  // Uses the instance stored on entry, as the speed finds modifiers by identity.
  if (const auto speed = FlightSpeedOf(_flightInformer)) speed->RemoveModifier(_asModifier);
}

void SpeedModifierColliderBoostComponent::OnDestroy() {
  StopLoopSound();
  ZorbitFlightBoostComponent::OnDestroy();
}

}  // namespace Velmoor::App::Zorbit
