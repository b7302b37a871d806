#pragma once
// Making tweens and acting on many at once, on the current TweenManager (see TweenManager.h).
//
//   Tween fade = Tweens::To([this] { return alpha_; }, [this](float a) { alpha_ = a; }, 1.0f, 0.3f)
//                    .SetEase(Ease::InOutSine)
//                    .OnComplete([this] { Show(); });
//   Tween timer = Tweens::DelayedCall(2.0f, [this] { Hint(); });   // real time by default
//   Sequence s = Tweens::Sequence().Append(a).Join(b).AppendInterval(0.5f).AppendCallback(done);
//
// Values: float, double, int (rounded, halves to even), Vector2, Vector3, Vector4, Color; the
// getter's return type decides. Rotations and the transform/UI helpers are in TweenShortcuts.h.
//
// Modules that animate their own engine objects (graphics, sprites, text, audio, materials) build
// their helpers on ToTarget, so that destroying the object stops the tween silently and
// Tweens::Kill(object) finds it:
//
//   Tween Fade(const Ref<Image>& image, float alpha, float duration) {
//     return Tweens::ToTarget(image, [image] { return image->GetColor().a; },
//                             [image](float a) { image->SetAlpha(a); }, alpha, duration);
//   }
//
// Durations, delays and intervals below 0 count as 0; non-finite ones throw
// Base::ArgumentOutOfRangeException.

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "base/Delegate.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {

namespace detail {
template <class T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, int> ||
    std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
    std::is_same_v<T, Color>;

template <class Getter>
using TweenValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

template <class T>
Tween MakeTweener(Base::Func<T> getter, Base::Action<T> setter, const T& end, float duration);
}  // namespace detail

// What the global operations match: a tween's target (an engine object) or its id.
class TweenKey {
 public:
  template <class T>
  TweenKey(const Ref<T>& target) : key_(Ref<Object>(target)) {}  // NOLINT: any engine object
  template <class T>
  requires std::is_base_of_v<Object, T> TweenKey(T* object)
      : key_(Ref<Object>(object)) {}                   // NOLINT: `this` in a component
  TweenKey(int id) : key_(id) {}                       // NOLINT
  TweenKey(std::string id) : key_(std::move(id)) {}    // NOLINT
  TweenKey(const char* id) : key_(std::string(id)) {}  // NOLINT

  const std::variant<Ref<Object>, int, std::string>& Value() const noexcept { return key_; }

 private:
  std::variant<Ref<Object>, int, std::string> key_;
};

namespace Tweens {

// A tweener from the getter's current value (read when the tween starts) to `end`.
template <class Getter, class Setter>
requires std::invocable<Getter&> && detail::kTweenable<detail::TweenValueOf<Getter>> &&
    std::invocable<Setter&, detail::TweenValueOf<Getter>>
        Tween To(Getter getter, Setter setter,
                 const std::type_identity_t<detail::TweenValueOf<Getter>>& end, float duration) {
  using T = detail::TweenValueOf<Getter>;
  return detail::MakeTweener<T>(Base::Func<T>(std::move(getter)),
                                Base::Action<T>(std::move(setter)), end, duration);
}

// A virtual float tween: hands the values from `startValue` to `endValue` to the setter.
Tween To(Base::Action<float> setter, float startValue, float endValue, float duration);

// To() with SetTarget(target): the pattern for helpers that tween an engine object's property.
template <class Getter, class Setter>
requires std::invocable<Getter&> && detail::kTweenable<detail::TweenValueOf<Getter>> &&
    std::invocable<Setter&, detail::TweenValueOf<Getter>>
        Tween ToTarget(Ref<Object> target, Getter getter, Setter setter,
                       const std::type_identity_t<detail::TweenValueOf<Getter>>& end,
                       float duration) {
  return To(std::move(getter), std::move(setter), end, duration).SetTarget(std::move(target));
}

// An empty sequence (Linear ease) to fill with Append, Join, Insert and friends.
Platform::Sequence Sequence();

// Calls `callback` after `delay` seconds (of real time unless `ignoreTimeScale` is false): a
// sequence of one interval whose callback is its OnStepComplete, so with SetLoops it repeats.
// Kill(true) calls it at once (a finite one); Kill() cancels it.
Tween DelayedCall(float delay, Base::Action<> callback, bool ignoreTimeScale = true);

// The top-level tweens whose target or id matches `key` (nested tweens are reached through their
// sequences). Each returns how many tweens it acted on.
int Kill(const TweenKey& key, bool complete = false);
int Complete(const TweenKey& key, bool withCallbacks = false);
int Pause(const TweenKey& key);
int Play(const TweenKey& key);
int KillAll(bool complete = false);
// An active tween (playing, with `alsoCheckIfIsPlaying`) has this target or id.
bool IsTweening(const TweenKey& key, bool alsoCheckIfIsPlaying = false);

int TotalActiveTweens();
int TotalPlayingTweens();

// The current manager's settings (TweenManager.h).
void SetTweensCapacity(int tweeners, int sequences);
Ease DefaultEase();
void SetDefaultEase(Ease ease);
bool DefaultAutoKill();
void SetDefaultAutoKill(bool autoKill);
float TimeScale();
void SetTimeScale(float timeScale);

}  // namespace Tweens

namespace detail {
extern template Tween MakeTweener<float>(Base::Func<float>, Base::Action<float>, const float&,
                                         float);
extern template Tween MakeTweener<double>(Base::Func<double>, Base::Action<double>, const double&,
                                          float);
extern template Tween MakeTweener<int>(Base::Func<int>, Base::Action<int>, const int&, float);
extern template Tween MakeTweener<Vector2>(Base::Func<Vector2>, Base::Action<Vector2>,
                                           const Vector2&, float);
extern template Tween MakeTweener<Vector3>(Base::Func<Vector3>, Base::Action<Vector3>,
                                           const Vector3&, float);
extern template Tween MakeTweener<Vector4>(Base::Func<Vector4>, Base::Action<Vector4>,
                                           const Vector4&, float);
extern template Tween MakeTweener<Color>(Base::Func<Color>, Base::Action<Color>, const Color&,
                                         float);
}  // namespace detail

}  // namespace Platform
