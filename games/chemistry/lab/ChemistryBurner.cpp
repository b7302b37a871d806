/*
 * Turns the slider's value into a flame, a delayed flame and a heat, and writes them to the
 * animators of the element on the plate. TryInit places the element and schedules the binding of
 * its tagged reactors; Update then heats while there is flame and waits for the clean-up once
 * there is none. The flame is the slider times _resetBurnMultiplier, so a reactor can put it out
 * without moving the slider. Two tweens share these members with Update, one lowering the heat and
 * one moving the multiplier, and both Hide and OnDestroy kill them. The hook at the end turns the
 * heat into range events.
 */
#include "games/chemistry/lab/ChemistryBurner.h"

#include <algorithm>
#include <string_view>

#include "framework/core/utilities/Util.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"

namespace Velmoor::App::Chemistry {

namespace {

using Reactor = Velmoor::Lib::Animation::AnimatorStateReactorBehaviour;

// A live animator that is active, enabled and has the parameter of that kind.
bool Writable(const Platform::Ref<Platform::Animator>& animator, std::string_view name,
              Platform::AnimatorControllerParameterType type) {
  if (!animator || !animator->IsActiveAndEnabled()) return false;
  for (const auto& parameter : animator->Parameters()) {
    // Name and kind must both match: a Trigger called "HeatIntensity" does not let a Float be
    // written. An element's animators may thus have just some of the burner's parameters, and the
    // others are skipped.
    if (parameter.name == name && parameter.type == type) return true;
  }
  return false;
}

void SetFloat(const Platform::Ref<Platform::Animator>& animator, const char* name, float value) {
  if (Writable(animator, name, Platform::AnimatorControllerParameterType::Float))
    animator->SetFloat(name, value);
}

}  // namespace

Platform::Routine ChemistryBurner::BindReactors(Platform::Ref<ChemistryBurner> burner) {
  // TryInit starts this routine before it fills ElementAnimators; the wait lets TryInit finish
  // first. The burner may be gone by the time the routine resumes, hence the check after it.
  co_await Platform::EndOfFrame{};
  if (!burner) co_return;
  burner->BindReactorsNow();
}

bool ChemistryBurner::TryInit(const Platform::Ref<ChemistryRootInformer>& root,
                              const Platform::Ref<ChemistryLevel>& level, bool completed) {
  if (!completed) return false;
  LaboratoryInstrumentBase::TryInit(root, level, completed);
  if (!level || level->LevelSettings.ElementInBurnerReference.IsNull()) return false;
  const auto element = CreateElementInInstrument(level->LevelSettings.ElementInBurnerReference);
  // RootInformer runs the routine, not the burner, since the laboratory calls TryInit before it
  // activates its own object.
  if (RootInformer) RootInformer->StartCoroutine(InitAnimators());
  ElementAnimators = element ? element->GetComponentsInChildren<Platform::Animator>(true)
                             : std::vector<Platform::Ref<Platform::Animator>>();
  _burningParameters = level->LevelSettings.BurnerParameters;
  return true;
}

Platform::Routine ChemistryBurner::InitAnimators() {
  return BindReactors(Platform::Ref<ChemistryBurner>(this));
}

void ChemistryBurner::BindReactorsNow() {
  // Dropping the old subscriptions first keeps a second binding from calling each handler twice.
  DropReactors();
  if (!ElementAnimators) return;
  const Platform::Ref<ChemistryBurner> self(this);
  for (const auto& animator : *ElementAnimators) {
    if (!animator) continue;
    for (const auto& reactor : animator->GetBehaviours<Reactor>()) {
      if (!reactor->Tag()) continue;
      const std::string& tag = *reactor->Tag();
      void (ChemistryBurner::*handler)(const Platform::AnimatorStateInfo&) = nullptr;
      if (tag == ResetHeatIntensityTag)
        handler = &ChemistryBurner::HandleResetHeatIntensity;
      else if (tag == ResetHeatIntensityInstantTag)
        handler = &ChemistryBurner::HandleResetHeatIntensityInstant;
      else if (tag == ResetBurnIntensityTag)
        handler = &ChemistryBurner::HandleResetBurnIntensity;
      else if (tag == ResetPinTag)
        handler = &ChemistryBurner::HandleResetPin;
      // Reactors with a tag the burner does not know are left alone.
      if (!handler) continue;
      // The subscription is kept in _reactors, so that DropReactors can end it. The handler goes
      // through a reference that is checked on each call, as a reactor can fire after the burner
      // is destroyed.
      _reactors.push_back(
          reactor->InRange().Subscribe([self, handler](const Platform::AnimatorStateInfo& info) {
            if (self) (self.Get()->*handler)(info);
          }));
    }
  }
}

void ChemistryBurner::Update() {
  LaboratoryInstrumentBase::Update();
  const float v = Value();
  if (_arrowHand && v > 0.0f) _arrowHand->Hide();
  // With the slider at 0.8 and the multiplier at 0.25 the flame is 0.2; at multiplier 0 the burner
  // takes the "no flame" path below even though the slider is up.
  const float a = _resetBurnMultiplier * v;
  const float now = Platform::Time::Time();
  const float dt = Platform::Time::DeltaTime();
  if (a > 0.0f) {
    if (_plate) _plate->SetColor(Platform::Color(1, 1, 1, a));
    if (_fire) {
      _fire->SetColor(Platform::Color(1, 1, 1, 1));
      // Half of the size follows the multiplier and half the flame with its flicker. A slider at
      // 0.5 gives 0.7 to 0.8, so a low flame stays visible; at full slider and multiplier 0.5 it
      // is 0.45 to 0.55, so a suppressed flame shrinks as a whole.
      const float size = std::clamp(
          0.5f * _resetBurnMultiplier + 0.5f * (a + Platform::Random::Range(-0.1f, 0.1f)), 0.0f,
          1.0f);
      _fire->Transform()->SetLocalScale(Platform::Vector3(size, size, 1.0f));
    }
    // Refreshed even while paused, so a burner left alight out of focus does not start its
    // clean-up.
    _lastTimeValueGreaterThan0 = now;
    if (!IsPaused()) {
      // t picks the rate between slow and fast. Up to 0.1 it is practically 0, with no jump at the
      // threshold; a flame of 0.5 gives about 0.36 and a full flame about 0.81, so the fast rate
      // is never quite reached.
      const float t = a < 0.1f ? 0.0f : (a - 0.0999f) * 0.9f;
      const float slow = 1.0f / _burningParameters.HeatMaxDuration();
      const float fast = 1.0f / _burningParameters.HeatMinDuration();
      const float rate = slow + t * (fast - slow);
      _heatIntensity = std::clamp(_heatIntensity + dt * rate, 0.0f, 1.0f);
      _delayedBurnIntensity = std::clamp(_delayedBurnIntensity + 2.0f * dt, 0.0f, 1.0f);
      if (ElementAnimators) UpdateAnimators(*ElementAnimators);
    }
    return;
  }
  if (_fire) _fire->SetColor(Platform::Color(1, 1, 1, 0));
  if (_plate) _plate->SetColor(Platform::Color(1, 1, 1, 0));
  if (!IsPaused()) {
    _delayedBurnIntensity = std::clamp(_delayedBurnIntensity - 2.0f * dt, 0.0f, 1.0f);
    if (ElementAnimators) UpdateAnimators(*ElementAnimators);
  }
  if (_heatIntensity > 0.0f &&
      now > _lastTimeValueGreaterThan0 + _burningParameters.CleanUpStartTimeout()) {
    // Restarting the wait here keeps the next frame from triggering the clean-up again while the
    // heat is still above 0.
    _lastTimeValueGreaterThan0 = now;
    if (ElementAnimators) StartCleanUp(*ElementAnimators);
    SmoothDownHeatIntensity();
  }
}

void ChemistryBurner::StartCleanUp(
    const std::vector<Platform::Ref<Platform::Animator>>& animators) {
  for (const auto& animator : animators) {
    if (Writable(animator, CleanUpParamName, Platform::AnimatorControllerParameterType::Trigger))
      animator->SetTrigger(CleanUpParamName);
  }
}

void ChemistryBurner::SmoothDownHeatIntensity() {
  // One fall at a time: a second tween would write the same _heatIntensity from another starting
  // point.
  _smoothDownHeatIntensity.Kill();
  const Platform::Ref<ChemistryBurner> self(this);
  _smoothDownHeatIntensity = Platform::Tweens::To(
      [self](float value) {
        if (!self) return;
        self->_heatIntensity = value;
        // Each step of the fall also moves the time stamp, so Update does not count the falling
        // heat as a new reason to clean up.
        self->_lastTimeValueGreaterThan0 = Platform::Time::Time();
        if (self->ElementAnimators) self->UpdateAnimators(*self->ElementAnimators);
      },
      _heatIntensity, 0.0f, _burningParameters.CleanUpDuration());
}

void ChemistryBurner::HandleResetHeatIntensity(const Platform::AnimatorStateInfo&) {
  _lastTimeValueGreaterThan0 = Platform::Time::Time();
  SmoothDownHeatIntensity();
}

void ChemistryBurner::HandleResetHeatIntensityInstant(const Platform::AnimatorStateInfo&) {
  _lastTimeValueGreaterThan0 = Platform::Time::Time();
  _heatIntensity = 0.0f;
  _delayedBurnIntensity = 0.0f;
  // Written to the animators at once, because Update does so only when the burner is not paused.
  if (ElementAnimators) UpdateAnimators(*ElementAnimators);
}

void ChemistryBurner::HandleResetBurnIntensity(const Platform::AnimatorStateInfo&) {
  _delayedBurnIntensity = 0.0f;
  _resetBurnSequence.Kill();
  const Platform::Ref<ChemistryBurner> self(this);
  const auto multiplier = [self](float value) {
    if (!self) return;
    self->_resetBurnMultiplier = value;
    if (self->ElementAnimators) self->UpdateAnimators(*self->ElementAnimators);
  };
  // A repeated reset starts over from multiplier 1. The whole run takes 5 s, and the slider keeps
  // its value, so the flame comes back to where the player set it.
  _resetBurnSequence = Platform::Tweens::Sequence()
                           .Append(Platform::Tweens::To(multiplier, 1.0f, 0.0f, SuppressDown))
                           .AppendInterval(SuppressHold)
                           .Append(Platform::Tweens::To(multiplier, 0.0f, 1.0f, SuppressUp));
}

void ChemistryBurner::HandleResetPin(const Platform::AnimatorStateInfo&) { ResetPin(); }

void ChemistryBurner::UpdateAnimator(const Platform::Ref<Platform::Animator>& animator) {
  if (!animator) return;
  SetFloat(animator, HeatIntensityParamName, _heatIntensity);
  SetFloat(animator, DelayedBurnIntensityParamName, _delayedBurnIntensity);
  SetFloat(animator, FireIntensityParamName, Value() * _resetBurnMultiplier);
  SetFloat(animator, MaxFireIntensityParamName, Value());
}

void ChemistryBurner::Hide() {
  LaboratoryInstrumentBase::Hide();
  _lastTimeValueGreaterThan0 = 0.0f;
  // Back to 1, or a suppression cut short by leaving would weaken the flame on the next visit.
  _resetBurnMultiplier = 1.0f;
  _heatIntensity = 0.0f;
  _resetBurnSequence.Kill();
  // A fall still running would write heat into the next visit.
  _smoothDownHeatIntensity.Kill();
  // The element's reactors went with its object.
  DropReactors();
}

void ChemistryBurner::OnEnable() {
  LaboratoryInstrumentBase::OnEnable();
  if (_arrowHand) _arrowHand->Show();
}

void ChemistryBurner::OnDestroy() {
  _smoothDownHeatIntensity.Kill();
  _resetBurnSequence.Kill();
  DropReactors();
}

void ChemistryBurner::DropReactors() {
  for (auto& reactor : _reactors) reactor.Dispose();
  _reactors.clear();
}

// ---- ElementHeatChemistryBurnerHook ----------------------------------------------------------

void ElementHeatChemistryBurnerHook::Start() {
  // Looked up once, among the parents, so the element must already sit under the burner when Start
  // runs; without a burner, Update does nothing.
  _chemistryBurner = GetComponentInParent<ChemistryBurner>();
}

void ElementHeatChemistryBurnerHook::Update() {
  if (!_chemistryBurner) return;
  const float heat = _chemistryBurner->HeatIntensity();
  // By reference, since _isIn has to last from frame to frame.
  for (TriggerValue& trigger : _triggers) {
    // Both ends belong to the range. One that includes 0 counts as entered on the first frame of a
    // cold burner, because _isIn starts as false.
    const bool inside = trigger.ValueMin() <= heat && heat <= trigger.ValueMax();
    switch (Quarn::Util::CheckSwitch(inside, trigger._isIn)) {
      case Quarn::Util::Switch::On:
        trigger._inEvent.Invoke();
        break;
      case Quarn::Util::Switch::Off:
        trigger._outEvent.Invoke();
        break;
      case Quarn::Util::Switch::Pass:
        break;
    }
  }
}

}  // namespace Velmoor::App::Chemistry
