/*
 * Builds the games' timed moves on the tween library. Speed-based flights check that their object
 * is there, turn distance and speed into a duration through FlightTime, and wrap the caller's
 * callback with Safe. Curve moves go through one of the two TweenBezier overloads, which drive a
 * value from 0 to 1 and place the target at each step. The target is looked up again on each of
 * those steps, so it may vanish during the flight.
 */
#include "games/common/tweens/AppTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/Bezier.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Common {

namespace {

using Platform::Ref;
using Platform::Vector3;

// Seconds to fly `distance`; a speed that is not positive would give no finite time.
float FlightTime(float distance, float speed, const char* what) {
  // A distance of 3 at speed 2 takes 1.5 s. A NaN speed fails the comparison as well and ends in
  // the error below.
  if (speed > 0.0f) return distance / speed;
  Quarn::LogUtil::LogError(Base::Format("{0}: speed {1} is not positive", what, speed));
  return 0.0f;
}

// A flight of nothing is a caller's fault: said, and no tween.
bool Gone(bool live, const char* what) {
  // True means the object is missing, so callers return a null handle straight away, before they
  // touch it.
  if (!live) Quarn::LogUtil::LogError(Base::Format("{0}: the object to move is gone", what));
  return !live;
}

// The wrapper is itself never empty, so it can be handed to a tween even when the caller passed no
// callback.
Base::Action<> Safe(Base::Action<> callback) {
  return [callback = std::move(callback)] {
    if (callback) callback();
  };
}

}  // namespace

Platform::Tween AppTweens::CargoReturn(const Ref<ICargoInformer>& cargo, const Vector3& localTarget,
                                       Base::Action<> onComplete) {
  if (Gone(static_cast<bool>(cargo), "CargoReturn")) return {};
  const Ref<Platform::Transform> transform = cargo->Transform();
  // Measured in the parent's space like the target, so here ReturnSpeed counts local units per
  // second; CargoReturnAndScale measures in world units.
  const float duration = FlightTime(Vector3::Distance(transform->LocalPosition(), localTarget),
                                    cargo->ReturnSpeed(), "CargoReturn");
  return Platform::Tweens::LocalMove(transform, localTarget, duration)
      .SetEase(cargo->ReturnEasing())
      .OnComplete(Safe(std::move(onComplete)));
}

Platform::Sequence AppTweens::CargoReturnAndScale(const Ref<ICargoInformer>& cargo,
                                                  const Vector3& worldTarget,
                                                  const Vector3& targetScale,
                                                  Base::Action<> onComplete, float maxTime) {
  if (Gone(static_cast<bool>(cargo), "CargoReturnAndScale")) return {};
  const Ref<Platform::Transform> transform = cargo->Transform();
  const float time = FlightTime(Vector3::Distance(transform->Position(), worldTarget),
                                cargo->ReturnSpeed(), "CargoReturnAndScale");
  // The cap shortens the flight rather than the path: 10 units at speed 4 would take 2.5 s, and
  // with maxTime 2 the cargo covers them in 2 s. The inner max turns a negative maxTime into 0,
  // because std::clamp needs an upper bound no lower than its lower one.
  const float duration = std::clamp(time, 0.0f, std::max(0.0f, maxTime));
  Platform::Sequence sequence = Platform::Tweens::Sequence().Append(
      Platform::Tweens::Move(transform, worldTarget, duration).SetEase(cargo->ReturnEasing()));
  // Inserted at 0 so the scaling runs beside the move, not after it, and with the same duration
  // both end together. A cargo without children just flies.
  if (transform->ChildCount() > 0)
    sequence.Insert(0.0f, Platform::Tweens::Scale(transform->GetChild(0), targetScale, duration));
  // Appended last, so it runs once the move and the scaling are over.
  return sequence.AppendCallback(Safe(std::move(onComplete)));
}

Platform::Tween AppTweens::RewardTransition(const Ref<Platform::GameObject>& reward,
                                            const Vector3& worldTarget, float speed,
                                            Platform::Ease ease, Base::Action<> onComplete) {
  if (Gone(static_cast<bool>(reward), "RewardTransition")) return {};
  const Ref<Platform::Transform> transform = reward->Transform();
  // The duration is fixed from where the reward stands now; moving it before the tween starts
  // changes its pace, not its flight time.
  const float duration =
      FlightTime(Vector3::Distance(transform->Position(), worldTarget), speed, "RewardTransition");
  return Platform::Tweens::Move(transform, worldTarget, duration)
      .SetEase(ease)
      .OnComplete(Safe(std::move(onComplete)));
}

// Takes its duration as given and has no Gone check: with a null reward or curve the steps do
// nothing, yet the callback still runs at the end.
Platform::Tween AppTweens::RewardTransition(const Ref<Platform::Transform>& reward,
                                            const Ref<Platform::BezierCurve>& curve, float duration,
                                            Platform::Ease ease, Base::Action<> onComplete) {
  return TweenBezier(reward, curve, duration, ease).OnComplete(Safe(std::move(onComplete)));
}

Platform::Tween AppTweens::TweenBezier(const Ref<Platform::Transform>& target,
                                       const Ref<Platform::BezierCurve>& curve, float duration,
                                       Platform::Ease ease, StepHandler onStep) {
  return Platform::Tweens::To(
             [target, curve, onStep = std::move(onStep)](float value) {
               // Checked on each step because the tween outlives its target. The step handler is
               // skipped too, so handlers may use the target without a check of their own.
               if (!target || !curve) return;
               target->SetPosition(curve->GetPointAt(value));
               // Runs after the target has moved, so a handler reads the new position; FishSwim
               // depends on this order.
               if (onStep) onStep(value);
             },
             0.0f, 1.0f, duration)
      .SetEase(ease);
}

Platform::Tween AppTweens::TweenBezier(const Ref<Platform::Transform>& target,
                                       const Platform::BezierControlPoint& from,
                                       const Platform::BezierControlPoint& to, float duration,
                                       Platform::Ease ease, StepHandler onStep) {
  // Both control points are copied into the step function, since the references may be gone by the
  // time it runs. Later changes to the caller's points therefore don't bend a running flight.
  return Platform::Tweens::To(
             [target, from, to, onStep = std::move(onStep)](float value) {
               if (!target) return;
               Vector3 point;
               ::Bezier::GetPointAt(point, from.position, from.handle2, to.position, to.handle1,
                                    value);
               target->SetPosition(point);
               if (onStep) onStep(value);
             },
             0.0f, 1.0f, duration)
      .SetEase(ease);
}

Platform::Tween AppTweens::CargoResolve(const Ref<Platform::Transform>& cargo,
                                        const Ref<Platform::BezierCurve>& curve, float duration,
                                        Platform::Ease ease, StepHandler onStep) {
  return TweenBezier(cargo, curve, duration, ease, std::move(onStep));
}

Platform::Tween AppTweens::TweenFireworks(const Ref<Platform::Transform>& target,
                                          const Ref<Platform::BezierCurve>& curve, float duration,
                                          Platform::Ease ease, StepHandler onStep) {
  return TweenBezier(target, curve, duration, ease, std::move(onStep));
}

Platform::Tween AppTweens::DragonflyFlight(const Ref<Platform::Transform>& dragonfly,
                                           const Platform::BezierControlPoint& from,
                                           const Platform::BezierControlPoint& to, float duration,
                                           Platform::Ease ease) {
  // Passes no step handler, so only the position changes and the dragonfly's facing stays as it
  // was.
  return TweenBezier(dragonfly, from, to, duration, ease);
}

Platform::Tween AppTweens::FishSwim(const Ref<Platform::Transform>& fish,
                                    const Ref<Platform::BezierCurve>& curve, float duration,
                                    Platform::Ease ease) {
  // The position at the previous step, held through a shared pointer so that the handler can
  // update it between calls and copies of the handler see the same value.
  auto last = std::make_shared<Vector3>(fish ? fish->Position() : Vector3{});
  StepHandler face = [fish, last](float) {
    // No null check is needed: TweenBezier calls the handler only while the fish exists.
    const Vector3 current = fish->Position();
    const Vector3 d = current - *last;
    const float length = d.Magnitude();
    // A step of (-0.3, 0.4, 0) has length 0.5 and gives -0.6. A step too short to have a direction
    // counts as 0 instead of being divided by almost nothing.
    const float directionX = length > 0.00001f ? d.x / length : 0.0f;
    Vector3 scale = fish->LocalScale();
    // Only the sign changes, so a scale of 1.5 turns into -1.5 and the size stays. This takes the
    // artwork to face right at a positive x scale; a purely vertical step counts as leftward.
    scale.x = directionX > 0.0f ? std::abs(scale.x) : -std::abs(scale.x);
    fish->SetLocalScale(scale);
    *last = current;
  };
  // Yoyo runs the value back from 1 to 0, which reverses the steps and so turns the fish round at
  // each end. With -1 loops the tween never completes by itself; whoever holds the handle has to
  // kill it.
  return TweenBezier(fish, curve, duration, ease, std::move(face))
      .SetLoops(-1, Platform::LoopType::Yoyo);
}

}  // namespace Velmoor::App::Common
