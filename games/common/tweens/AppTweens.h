#pragma once
// Timed moves shared by the games: a dropped cargo's flight back, the return-and-shrink flight,
// reward flights, and moves along Bezier curves. Each returns its tween, to be killed or given
// more callbacks.
//
// A curve tween runs a value 0 → 1 with the easing and puts the target on the curve at the eased
// value, then calls the per-step handler with it. It is not bound to its target: once the target
// or the curve is destroyed the steps do nothing, but the tween runs to its end (and its
// completion). Speed-based flights take their duration from the distance when they are made; a
// speed that is not positive is a logged error and a flight of no time; a cargo or reward that
// is gone is a logged error and no tween (a null handle).

#include <limits>

#include "base/Delegate.h"
#include "games/common/cargo/ICargoInformer.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/BezierCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Common {

struct AppTweens {
  using StepHandler = Base::Action<float>;

  // Local move to `localTarget` at the cargo's ReturnSpeed with its ReturnEasing.
  static Platform::Tween CargoReturn(const Platform::Ref<ICargoInformer>& cargo,
                                     const Platform::Vector3& localTarget,
                                     Base::Action<> onComplete);
  // World move to `worldTarget` at ReturnSpeed, lasting at most `maxTime`, while the cargo's
  // first child scales to `targetScale` (default easing); the callback ends the sequence.
  static Platform::Sequence CargoReturnAndScale(const Platform::Ref<ICargoInformer>& cargo,
                                                const Platform::Vector3& worldTarget,
                                                const Platform::Vector3& targetScale,
                                                Base::Action<> onComplete,
                                                float maxTime = std::numeric_limits<float>::max());
  // World move of the object at `speed`.
  static Platform::Tween RewardTransition(const Platform::Ref<Platform::GameObject>& reward,
                                          const Platform::Vector3& worldTarget, float speed,
                                          Platform::Ease ease, Base::Action<> onComplete);
  static Platform::Tween RewardTransition(const Platform::Ref<Platform::Transform>& reward,
                                          const Platform::Ref<Platform::BezierCurve>& curve,
                                          float duration, Platform::Ease ease,
                                          Base::Action<> onComplete);

  static Platform::Tween TweenBezier(const Platform::Ref<Platform::Transform>& target,
                                     const Platform::Ref<Platform::BezierCurve>& curve,
                                     float duration, Platform::Ease ease, StepHandler onStep = {});
  // Along the cubic segment from `from` to `to` (world positions; from's second handle and to's
  // first).
  static Platform::Tween TweenBezier(const Platform::Ref<Platform::Transform>& target,
                                     const Platform::BezierControlPoint& from,
                                     const Platform::BezierControlPoint& to, float duration,
                                     Platform::Ease ease, StepHandler onStep = {});

  static Platform::Tween CargoResolve(const Platform::Ref<Platform::Transform>& cargo,
                                      const Platform::Ref<Platform::BezierCurve>& curve,
                                      float duration, Platform::Ease ease, StepHandler onStep);
  static Platform::Tween TweenFireworks(const Platform::Ref<Platform::Transform>& target,
                                        const Platform::Ref<Platform::BezierCurve>& curve,
                                        float duration, Platform::Ease ease, StepHandler onStep);
  static Platform::Tween DragonflyFlight(const Platform::Ref<Platform::Transform>& dragonfly,
                                         const Platform::BezierControlPoint& from,
                                         const Platform::BezierControlPoint& to, float duration,
                                         Platform::Ease ease);
  // Back and forth for ever; the fish faces the way it moves (a still fish faces left).
  static Platform::Tween FishSwim(const Platform::Ref<Platform::Transform>& fish,
                                  const Platform::Ref<Platform::BezierCurve>& curve, float duration,
                                  Platform::Ease ease);
};

}  // namespace Velmoor::App::Common
