/*
 * Turns the element animator's floats into the water's width each frame, while valve taps and
 * pointer events arrive in between. The two valve flags decide which hint comes next, and the
 * valve and hydrogen hints share the single _helpWaitingTween. Presses and drags go through
 * PointerWorld to become world points, which then place the effect transform cached in Start.
 * Hints depend on the order of taps; the water's width depends only on the animator.
 */
#include "games/chemistry/experiments/ChemistryWater.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/PointerEventDataEngineEvent.h"
#include "games/chemistry/experiments/ChemistryExperimentCamera.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Chemistry {

using Quarn::Engine::TweenUtil;
using Velmoor::Lib::Util::IsPrimaryPointer;
using Velmoor::Onboarding::Tutorial;

void ChemistryWater::Start() {
  // Presses and drags return early while this is null, so without an effect there is no press
  // sound either.
  if (_pressOnWaterEffect) _effectTransform = _pressOnWaterEffect->Transform();
  _leftValveIsOn = _rightValveIsOn = true;
  if (_aggregatedParameters.empty())
    Quarn::LogUtil::LogError(*this, "[ChemistryWater] No parameters give the water level");
  StartWaitingForValveHand(RandomSideIsLeft());
}

// The upper bound is excluded, so the draw is 0 or 1 and both sides are equally likely.
bool ChemistryWater::RandomSideIsLeft() { return Platform::Random::Range(0, 2) == 0; }

void ChemistryWater::StartWaitingForValveHand(bool isLeft) {
  // The callback can run after the component is gone, so it holds a reference and tests it instead
  // of using this directly.
  const Platform::Ref<ChemistryWater> self(this);
  Tutorial::StartWaiting(
      _helpWaitingTween,
      [self, isLeft] {
        if (self) self->ShowHandOnValve(isLeft);
      },
      _helpDelay);
}

void ChemistryWater::ShowHandOnValve(bool isLeft) {
  // The side is recorded when the hint is due, not when the wait begins. OnClickedValve compares
  // against it to decide whether a tap answers the hint.
  _helpOnLeft = isLeft;
  const auto& valve = isLeft ? _leftValve : _rightValve;
  if (!valve) return;
  // The hand goes under the water's parent, because Update rescales the water itself and a child
  // would be stretched with it.
  Tutorial::ShowTutorialHand(_valveHandObject, _helpHandPrefab, valve->Position(),
                             Transform()->Parent(), HandScale);
}

void ChemistryWater::ShowHandOnHydrogen() {
  if (!_hydrogenPosition) return;
  Tutorial::ShowTutorialHand(_hydrogenHandObject, _helpHandPrefab, _hydrogenPosition->Position(),
                             _hydrogenPosition, HandScale);
}

void ChemistryWater::OnClickedValve(bool isLeft) {
  if (isLeft == _helpOnLeft) Tutorial::HideHand(_valveHandObject, _helpWaitingTween);
  bool& valve = isLeft ? _leftValveIsOn : _rightValveIsOn;
  valve = !valve;
  // Once the hydrogen hint has been shown, taps still flip the flags above but no longer choose a
  // hint.
  if (_hydrogenHandObject) return;
  if (_leftValveIsOn && _rightValveIsOn) {
    StartWaitingForValveHand(RandomSideIsLeft());
  } else if (!_leftValveIsOn && !_rightValveIsOn) {
    Tutorial::HideHand(_valveHandObject, _helpWaitingTween);
    const Platform::Ref<ChemistryWater> self(this);
    Tutorial::StartWaiting(
        _helpWaitingTween,
        [self] {
          if (self) self->ShowHandOnHydrogen();
        },
        HydrogenHintDelay);
  } else {
    // Exactly one valve is on here, and the left flag names its side. After a first tap on the
    // left valve the flags are off and on, so false is passed and the hint goes to the right
    // valve.
    StartWaitingForValveHand(_leftValveIsOn);
  }
}

void ChemistryWater::OnCatch() { Tutorial::HideHand(_hydrogenHandObject, _helpWaitingTween); }

float ChemistryWater::WaterLevel() const {
  // No parameters, no water: the average of nothing is left undefined by the data.
  if (!_elementAnimator || _aggregatedParameters.empty()) return minValue_;
  const std::vector<Platform::AnimatorControllerParameter> known = _elementAnimator->Parameters();
  float sum = 0.0f;
  for (const std::string& name : _aggregatedParameters) {
    bool found = false;
    for (const auto& parameter : known)
      if (parameter.name == name) found = true;
    // The parameter list serves only this check. A missing name is reported on each call, which
    // means each frame, and still counts in the divisor below.
    if (!found)
      Quarn::LogUtil::LogError(*this, "[ChemistryWater] Parameter " + name + " not found");
    sum += _elementAnimator->GetFloat(name);
  }
  const float average = sum / static_cast<float>(_aggregatedParameters.size());
  // With floats 0.2 and 0.6 the average is 0.4, so a range of 0.5 to 1.5 gives 0.9. Clamping keeps
  // the level within the range even when the average passes 1.
  return minValue_ + Platform::Mathf::Clamp01(average) * (maxValue_ - minValue_);
}

void ChemistryWater::Update() {
  const float level = WaterLevel();
  Transform()->SetLocalScale({level, 1.0f, 1.0f});
  if (_clickWaterCollider) {
    const auto area = _clickWaterCollider->GameObject();
    const bool water = level > WaterThreshold;
    // The state is compared first so that the object is switched only when the water appears or
    // vanishes, not on each frame.
    if (area->ActiveSelf() != water) area->SetActive(water);
  }
}

bool ChemistryWater::PointerWorld(const Platform::PointerEventData& data,
                                  Platform::Vector3& world) const {
  const auto camera = PointerCamera(*this, data);
  if (!camera) {
    Quarn::LogUtil::LogError(*this, "[ChemistryWater] No camera for the pointer");
    return false;
  }
  const Platform::Vector2 screen = data.Position();
  // The depth passed here is a placeholder; both callers replace the resulting z with the effect's
  // own.
  world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  return true;
}

void ChemistryWater::PlayBubbles() {
  if (_pressOnWaterEffect) _pressOnWaterEffect->Play();
  if (_pressOnWaterAudioSource) _pressOnWaterAudioSource->Play();
}

void ChemistryWater::StopBubbles() {
  if (_pressOnWaterEffect) _pressOnWaterEffect->Stop();
  if (_pressOnWaterAudioSource) _pressOnWaterAudioSource->Stop();
}

void ChemistryWater::OnPointerDown(Platform::PointerEventData& data) {
  if (!IsPrimaryPointer(data) || !_effectTransform) return;
  Platform::Vector3 world;
  if (!PointerWorld(data, world)) return;
  _effectTransform->SetPosition({world.x, world.y, _effectTransform->Position().z});
  PlayBubbles();
}

void ChemistryWater::OnPointerUp(Platform::PointerEventData& data) {
  if (!IsPrimaryPointer(data)) return;
  StopBubbles();
}

void ChemistryWater::OnBeginDrag(Platform::PointerEventData& data) { OnDrag(data); }

void ChemistryWater::OnDrag(Platform::PointerEventData& data) {
  if (!IsPrimaryPointer(data) || !_effectTransform || !_waterRenderer) return;
  Platform::Vector3 finger;
  if (!PointerWorld(data, finger)) return;
  const float z = _effectTransform->Position().z;
  // Finger and edge get the same z, so the distance tested below is measured in XY only.
  finger.z = z;
  Platform::Vector3 edge = _waterRenderer->Bounds().ClosestPoint(finger);
  edge.z = z;
  _effectTransform->SetPosition(edge);
  // The setting is compared with a squared length: 0.25 means half a unit. A finger over the water
  // is its own closest point and gives 0; the comparison is strict, so a setting of 0 never
  // bubbles during a drag.
  if ((finger - edge).SqrMagnitude() < _autoPressEffectOffDistance) {
    // Drag events come in quick succession; this test keeps them from restarting the effect and
    // its sound.
    if (_pressOnWaterEffect && !_pressOnWaterEffect->IsEmitting()) PlayBubbles();
  } else {
    StopBubbles();
  }
}

void ChemistryWater::OnEndDrag(Platform::PointerEventData& data) {
  if (!IsPrimaryPointer(data)) return;
  // Only the sound ends here; the particles are stopped by OnPointerUp.
  if (_pressOnWaterAudioSource) _pressOnWaterAudioSource->Stop();
}

// Ends a pending hint wait along with the component.
void ChemistryWater::OnDestroy() { TweenUtil::KillAndClear(_helpWaitingTween); }

}  // namespace Velmoor::App::Chemistry
