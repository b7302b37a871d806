/*
 * Builds ready-made tweens that move, scale, rotate, punch, shake or jump a transform, or animate
 * a rect transform's position and size. The public functions bind a getter and setter to the
 * object and hand them to a few shared builders. Plain values go through ValueTween; rotations,
 * punches and shakes go through TrackTween with a prepared track; jumps use a setter fed with
 * progress from 0 to 1. These paths all end in Targeted, which ties the tween to its object. Punch
 * and shake offsets are computed once, while the tween is made.
 */
#include "platform/tween/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/detail/TweenCore.h"
#include "platform/tween/detail/TweenOps.h"

namespace Platform::Tweens {

using detail::TweenCore;
using detail::TweenOps;

namespace {

// The object is the target even when already gone: such a tween stops silently at its first move.
Tween Targeted(Tween tween, Ref<Object> target, bool snapping = false) {
  // When the handle has no core, it goes back unchanged.
  if (TweenCore* core = TweenOps::CoreOf(tween)) {
    core->hasTarget = true;
    core->target = std::move(target);
    core->snapping = snapping;
  }
  return tween;
}

// T is the type being tweened: Vector3 or Vector2 for whole values, float for a single axis. With
// float the setter has to fill in the other components itself, as MoveAxis does.
template <class T, class Get, class Set>
Tween ValueTween(const Ref<Object>& target, Get get, Set set, const T& end, float duration,
                 bool snapping = false) {
  return Targeted(detail::MakeTweener<T>(Base::Func<T>(std::move(get)),
                                         Base::Action<T>(std::move(set)), end, duration),
                  target, snapping);
}

Tween TrackTween(const Ref<Object>& target, detail::Track track, float duration, bool snapping) {
  // Checked before Create, so a duration that CheckedTime rejects takes no core from the pool.
  const double checked = TweenOps::CheckedTime(duration, "duration");
  TweenCore& core = TweenOps::Create(TweenManager::Current(), false);
  core.duration = checked;
  core.track = std::move(track);
  return Targeted(core.Handle(), target, snapping);
}

// The object's rotation is read and written as quaternions, while `end` stays in Euler angles and
// reaches the track together with `mode`.
Tween RotateTween(const Ref<Transform>& t, const Vector3& end, float duration, RotateMode mode,
                  bool local) {
  detail::EulerTrack track;
  if (local) {
    track.getter = [t] { return t->LocalRotation(); };
    track.setter = [t](Quaternion q) { t->SetLocalRotation(q); };
  } else {
    track.getter = [t] { return t->Rotation(); };
    track.setter = [t](Quaternion q) { t->SetRotation(q); };
  }
  track.end = end;
  track.mode = mode;
  return TrackTween(t, std::move(track), duration, false);
}

// Moves per second times seconds, at least 2; bounded so that absurd input stays cheap.
int Iterations(int vibrato, double duration) {
  // A vibrato of 10 gives 10 moves over 1 second; over 0.25 seconds it gives 2.5, cut to 2.
  // Multiplying in double keeps a huge vibrato from overflowing an int. The lower bound keeps the
  // callers' division by the count valid and leaves at least one move before the final one.
  const double count = std::clamp(static_cast<double>(vibrato) * duration, 2.0, 10000.0);
  return static_cast<int>(count);
}

// Segment lengths growing with their index (later swings are slower), summing to `duration`.
std::vector<float> GrowingDurations(int count, double duration, bool growing) {
  std::vector<float> durations(static_cast<std::size_t>(count));
  double sum = 0;
  for (int i = 0; i < count; ++i) {
    // For 4 growing segments over 1 second the raw lengths are 0.25, 0.5, 0.75 and 1, which sum to
    // 2.5. Scaling them by 1 / 2.5 below gives 0.1, 0.2, 0.3 and 0.4.
    const double length = growing ? duration * (i + 1) / count : duration / count;
    durations[static_cast<std::size_t>(i)] = static_cast<float>(length);
    sum += length;
  }
  // With a duration of 0 the sum is 0 too, and the lengths stay 0 without a division.
  if (sum > 0) {
    for (float& length : durations) length = static_cast<float>(length * duration / sum);
  }
  return durations;
}

// Swings back and forth along `punch`, losing the same amount of strength on each move while the
// segments get longer.
Tween PunchTween(const Ref<Object>& target, Base::Func<Vector3> getter,
                 Base::Action<Vector3> setter, const Vector3& punch, float duration, int vibrato,
                 float elasticity, bool snapping) {
  const double checked = TweenOps::CheckedTime(duration, "duration");
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  float strength = punch.Magnitude();
  const int count = Iterations(vibrato, checked);
  // A punch of length 10 over 10 moves loses 1 per move. At elasticity 1 the swings are 10, -9, 8,
  // -7 and so on, down to 2 for the ninth. At elasticity 0.5 the backward ones halve to -4.5, -3.5
  // and so on; at 0 the object does not swing to the other side.
  const float decay = strength / static_cast<float>(count);
  detail::PathTrack track;
  track.getter = std::move(getter);
  track.setter = std::move(setter);
  track.durations = GrowingDurations(count, checked, true);
  track.offsets.resize(static_cast<std::size_t>(count));
  // Stops one short: the last offset keeps the value resize gave it, so the final segment has no
  // swing of its own.
  for (int i = 0; i < count - 1; ++i) {
    Vector3 offset;
    if (i == 0) {
      // The first move is the full punch, whatever the elasticity.
      offset = punch;
    } else if (i % 2 != 0) {
      offset = -Vector3::ClampMagnitude(punch, strength * elasticity);
    } else {
      offset = Vector3::ClampMagnitude(punch, strength);
    }
    track.offsets[static_cast<std::size_t>(i)] = offset;
    strength -= decay;
  }
  return TrackTween(target, std::move(track), duration, snapping);
}

// The angle runs from the X axis towards Y, and Z stays 0: 90 degrees with magnitude 2 gives about
// (0, 2, 0).
Vector3 FromAngle(float degrees, float magnitude) {
  const float radians = degrees * 3.14159265358979323846f / 180.0f;
  return {magnitude * std::cos(radians), magnitude * std::sin(radians), 0.0f};
}

// Builds a path of random offsets, each on roughly the opposite side from the one before. The
// random numbers are drawn here and not while the tween runs, so adding or reordering a draw
// changes the shake that a given random state produces.
Tween ShakeTween(const Ref<Object>& target, Base::Func<Vector3> getter,
                 Base::Action<Vector3> setter, float duration, const Vector3& strength,
                 bool vectorBased, bool ignoreZAxis, int vibrato, float randomness, bool snapping,
                 bool fadeOut) {
  const double checked = TweenOps::CheckedTime(duration, "duration");
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  // The scalar overloads pass their strength in all three components, so x alone stands for it.
  const float initial = vectorBased ? strength.Magnitude() : strength.x;
  float magnitude = initial;
  const int count = Iterations(vibrato, checked);
  const float decay = magnitude / static_cast<float>(count);
  detail::PathTrack track;
  track.getter = std::move(getter);
  track.setter = std::move(setter);
  track.durations = GrowingDurations(count, checked, fadeOut);
  track.offsets.resize(static_cast<std::size_t>(count));
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 0; i < count - 1; ++i) {
    // Half a turn back plus a random deviation: from 30 degrees, randomness 0 leads to -150, and
    // randomness 90 to somewhere between -240 and -60. The angle is not wrapped, which sine and
    // cosine do not mind.
    if (i > 0) angle = angle - 180.0f + Random::Range(-randomness, randomness);
    Vector3 offset;
    if (vectorBased) {
      const Quaternion turn =
          Quaternion::AngleAxis(Random::Range(-randomness, randomness), Vector3::Up());
      const Vector3 direction = turn * FromAngle(angle, 1.0f);
      // The fade is a factor, because the strength itself is applied per axis: with 10 fading
      // moves it runs 1, 0.9, 0.8 and so on. The test avoids dividing by a zero strength. Per
      // axis, a strength of (2, 0, 0) shakes along X alone.
      const float fade = initial > 0 ? magnitude / initial : 0.0f;
      offset = Vector3::Scale(direction, strength) * fade;
    } else if (ignoreZAxis) {
      offset = FromAngle(angle, magnitude);
    } else {
      // Turning about the up axis carries part of the X offset into Z and leaves the Y part as it
      // is.
      const Quaternion turn =
          Quaternion::AngleAxis(Random::Range(-randomness, randomness), Vector3::Up());
      offset = turn * FromAngle(angle, magnitude);
    }
    track.offsets[static_cast<std::size_t>(i)] = offset;
    // Without fading every swing keeps its full strength, and GrowingDurations, given the same
    // flag, makes the segments equally long.
    if (fadeOut) magnitude -= decay;
  }
  return TrackTween(target, std::move(track), duration, snapping);
}

float OutQuad(float u) { return EaseEvaluate(Ease::OutQuad, u, 1.0f); }

// Tweens a progress value `u` and works out the position in the setter, because the height follows
// a different curve from the other two axes.
Tween JumpTween(const Ref<Transform>& t, const Vector3& end, float jumpPower, int numJumps,
                float duration, bool snapping, bool local) {
  struct Start {
    Vector3 position;
    bool known = false;
  };
  // Shared, so copies of the setter use one start position. It is read at the first setter call,
  // not when the tween is made, so a jump that begins later starts from where the object is by
  // then.
  auto start = std::make_shared<Start>();
  const int jumps = std::max(numJumps, 1);
  auto setter = [t, start, end, jumpPower, jumps, snapping, local](float u) {
    if (!start->known) {
      start->position = local ? t->LocalPosition() : t->Position();
      start->known = true;
    }
    const Vector3 from = start->position;
    // Each hop is two halves, up and down, with out-quad easing.
    const float hops = u * static_cast<float>(jumps);
    // At u = 1 with 2 jumps, hops is 2 and the clamp holds index at 1. That makes f 1 and hop 0,
    // so the object lands on `end` instead of beginning a third hop.
    const float index = std::clamp(std::floor(hops), 0.0f, static_cast<float>(jumps - 1));
    const float f = std::clamp(hops - index, 0.0f, 1.0f);
    // With 2 jumps, u = 0.25 gives f = 0.5, the top of the first hop, where hop is 1 and the whole
    // jumpPower is added. Both f = 0.25 and f = 0.75 give OutQuad(0.5) = 0.75, so the rise and the
    // fall mirror each other.
    const float hop = f < 0.5f ? OutQuad(f * 2.0f) : OutQuad(2.0f - f * 2.0f);
    // X and Z follow u directly, while the height difference to `end` is eased: at u = 0.5 they
    // are halfway and it is already three quarters covered.
    Vector3 p{from.x + (end.x - from.x) * u,
              from.y + (end.y - from.y) * OutQuad(u) + jumpPower * hop,
              from.z + (end.z - from.z) * u};
    // Rounding happens here, and Targeted is called without snapping, since the tweened value is u
    // and not a position.
    if (snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
    if (local) {
      t->SetLocalPosition(p);
    } else {
      t->SetPosition(p);
    }
  };
  return Targeted(To(std::move(setter), 0.0f, 1.0f, duration), t);
}

}  // namespace

// ---- moves ----------------------------------------------------------------------------------

Tween Move(const Ref<Transform>& t, const Vector3& end, float duration, bool snapping) {
  return ValueTween<Vector3>(
      t, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration,
      snapping);
}

namespace {
// The setter reads the position afresh and replaces one component (0 is X, 1 is Y, 2 is Z). MoveX
// and MoveY can therefore run on one object together, whereas Move writes all three axes and would
// overwrite them.
template <int Axis>
Tween MoveAxis(const Ref<Transform>& t, float end, float duration, bool snapping, bool local) {
  auto get = [t, local] { return (local ? t->LocalPosition() : t->Position())[Axis]; };
  auto set = [t, local](float v) {
    Vector3 p = local ? t->LocalPosition() : t->Position();
    p[Axis] = v;
    if (local) {
      t->SetLocalPosition(p);
    } else {
      t->SetPosition(p);
    }
  };
  return ValueTween<float>(t, get, set, end, duration, snapping);
}
}  // namespace

Tween MoveX(const Ref<Transform>& t, float end, float duration, bool snapping) {
  return MoveAxis<0>(t, end, duration, snapping, false);
}
Tween MoveY(const Ref<Transform>& t, float end, float duration, bool snapping) {
  return MoveAxis<1>(t, end, duration, snapping, false);
}
Tween MoveZ(const Ref<Transform>& t, float end, float duration, bool snapping) {
  return MoveAxis<2>(t, end, duration, snapping, false);
}

// `end` is relative to the parent, so the object keeps following a parent that moves during the
// tween.
Tween LocalMove(const Ref<Transform>& t, const Vector3& end, float duration, bool snapping) {
  return ValueTween<Vector3>(
      t, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end,
      duration, snapping);
}
Tween LocalMoveX(const Ref<Transform>& t, float end, float duration, bool snapping) {
  return MoveAxis<0>(t, end, duration, snapping, true);
}
Tween LocalMoveY(const Ref<Transform>& t, float end, float duration, bool snapping) {
  return MoveAxis<1>(t, end, duration, snapping, true);
}
Tween LocalMoveZ(const Ref<Transform>& t, float end, float duration, bool snapping) {
  return MoveAxis<2>(t, end, duration, snapping, true);
}

// ---- scale ----------------------------------------------------------------------------------

Tween Scale(const Ref<Transform>& t, const Vector3& end, float duration) {
  return ValueTween<Vector3>(
      t, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration);
}

// The axes start from their own current values and meet at `end`: a scale of (1, 2, 1) tweened to
// 3 finishes at (3, 3, 3).
Tween Scale(const Ref<Transform>& t, float end, float duration) {
  return Scale(t, Vector3{end, end, end}, duration);
}

namespace {
// Reads, changes one axis and writes back as MoveAxis does, so ScaleX and ScaleY can overlap.
template <int Axis>
Tween ScaleAxis(const Ref<Transform>& t, float end, float duration) {
  auto get = [t] { return t->LocalScale()[Axis]; };
  auto set = [t](float v) {
    Vector3 s = t->LocalScale();
    s[Axis] = v;
    t->SetLocalScale(s);
  };
  return ValueTween<float>(t, get, set, end, duration);
}
}  // namespace

Tween ScaleX(const Ref<Transform>& t, float end, float duration) {
  return ScaleAxis<0>(t, end, duration);
}
Tween ScaleY(const Ref<Transform>& t, float end, float duration) {
  return ScaleAxis<1>(t, end, duration);
}

// ---- rotation -------------------------------------------------------------------------------

Tween Rotate(const Ref<Transform>& t, const Vector3& end, float duration, RotateMode mode) {
  return RotateTween(t, end, duration, mode, false);
}
Tween LocalRotate(const Ref<Transform>& t, const Vector3& end, float duration, RotateMode mode) {
  return RotateTween(t, end, duration, mode, true);
}

// ---- punch and shake ------------------------------------------------------------------------

namespace {
// These helpers return functions holding their own copy of the Ref, so the caller's reference need
// not outlive the call.
Base::Func<Vector3> LocalPositionOf(const Ref<Transform>& t) {
  return [t] { return t->LocalPosition(); };
}
Base::Action<Vector3> SetLocalPositionOf(const Ref<Transform>& t) {
  return [t](Vector3 v) { t->SetLocalPosition(v); };
}
Base::Func<Vector3> LocalScaleOf(const Ref<Transform>& t) {
  return [t] { return t->LocalScale(); };
}
Base::Action<Vector3> SetLocalScaleOf(const Ref<Transform>& t) {
  return [t](Vector3 v) { t->SetLocalScale(v); };
}
// Punches and shakes work on Vector3 offsets, so rotation takes part as Euler angles, and the
// matching setter turns the result back into a quaternion.
Base::Func<Vector3> LocalEulerOf(const Ref<Transform>& t) {
  return [t] { return t->LocalEulerAngles(); };
}
Base::Action<Vector3> SetLocalEulerOf(const Ref<Transform>& t) {
  return [t](Vector3 v) { t->SetLocalRotation(Quaternion::Euler(v)); };
}
}  // namespace

Tween PunchPosition(const Ref<Transform>& t, const Vector3& punch, float duration, int vibrato,
                    float elasticity, bool snapping) {
  return PunchTween(t, LocalPositionOf(t), SetLocalPositionOf(t), punch, duration, vibrato,
                    elasticity, snapping);
}
Tween PunchScale(const Ref<Transform>& t, const Vector3& punch, float duration, int vibrato,
                 float elasticity) {
  return PunchTween(t, LocalScaleOf(t), SetLocalScaleOf(t), punch, duration, vibrato, elasticity,
                    false);
}
Tween PunchRotation(const Ref<Transform>& t, const Vector3& punch, float duration, int vibrato,
                    float elasticity) {
  return PunchTween(t, LocalEulerOf(t), SetLocalEulerOf(t), punch, duration, vibrato, elasticity,
                    false);
}

Tween ShakePosition(const Ref<Transform>& t, float duration, float strength, int vibrato,
                    float randomness, bool snapping, bool fadeOut) {
  // The flags `false, true` choose one magnitude kept in the XY plane, so Z gets no offset.
  return ShakeTween(t, LocalPositionOf(t), SetLocalPositionOf(t), duration,
                    {strength, strength, strength}, false, true, vibrato, randomness, snapping,
                    fadeOut);
}
Tween ShakePosition(const Ref<Transform>& t, float duration, const Vector3& strength, int vibrato,
                    float randomness, bool snapping, bool fadeOut) {
  // With a strength per axis the Z flag is not read; a Z strength of 0 keeps that axis still.
  return ShakeTween(t, LocalPositionOf(t), SetLocalPositionOf(t), duration, strength, true, false,
                    vibrato, randomness, snapping, fadeOut);
}
Tween ShakeScale(const Ref<Transform>& t, float duration, float strength, int vibrato,
                 float randomness, bool fadeOut) {
  // Unlike the scalar ShakePosition, this leaves ignoreZAxis off, so the offsets reach Z as well.
  return ShakeTween(t, LocalScaleOf(t), SetLocalScaleOf(t), duration,
                    {strength, strength, strength}, false, false, vibrato, randomness, false,
                    fadeOut);
}
Tween ShakeScale(const Ref<Transform>& t, float duration, const Vector3& strength, int vibrato,
                 float randomness, bool fadeOut) {
  return ShakeTween(t, LocalScaleOf(t), SetLocalScaleOf(t), duration, strength, true, false,
                    vibrato, randomness, false, fadeOut);
}
Tween ShakeRotation(const Ref<Transform>& t, float duration, float strength, int vibrato,
                    float randomness, bool fadeOut) {
  // The one strength is spread over all three Euler angles, since ignoreZAxis is off here too.
  return ShakeTween(t, LocalEulerOf(t), SetLocalEulerOf(t), duration,
                    {strength, strength, strength}, false, false, vibrato, randomness, false,
                    fadeOut);
}
Tween ShakeRotation(const Ref<Transform>& t, float duration, const Vector3& strength, int vibrato,
                    float randomness, bool fadeOut) {
  return ShakeTween(t, LocalEulerOf(t), SetLocalEulerOf(t), duration, strength, true, false,
                    vibrato, randomness, false, fadeOut);
}

// ---- jumps ----------------------------------------------------------------------------------

Tween Jump(const Ref<Transform>& t, const Vector3& end, float jumpPower, int numJumps,
           float duration, bool snapping) {
  // A numJumps below 1 counts as one jump, and jumpPower is added on the world Y axis.
  return JumpTween(t, end, jumpPower, numJumps, duration, snapping, false);
}
Tween LocalJump(const Ref<Transform>& t, const Vector3& end, float jumpPower, int numJumps,
                float duration, bool snapping) {
  // The hop height goes to the local Y axis, so under a rotated parent the hops tilt with it.
  return JumpTween(t, end, jumpPower, numJumps, duration, snapping, true);
}

// ---- rect transforms ------------------------------------------------------------------------

Tween AnchorPos(const Ref<RectTransform>& r, const Vector2& end, float duration, bool snapping) {
  return ValueTween<Vector2>(
      r, [r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, end,
      duration, snapping);
}

namespace {
// The counterpart of MoveAxis for two components, so Axis must be 0 or 1. Because the other
// component is read back on each write, AnchorPosX and AnchorPosY can run together.
template <int Axis>
Tween AnchorAxis(const Ref<RectTransform>& r, float end, float duration, bool snapping) {
  auto get = [r] { return r->AnchoredPosition()[Axis]; };
  auto set = [r](float v) {
    Vector2 p = r->AnchoredPosition();
    p[Axis] = v;
    r->SetAnchoredPosition(p);
  };
  return ValueTween<float>(r, get, set, end, duration, snapping);
}
}  // namespace

Tween AnchorPosX(const Ref<RectTransform>& r, float end, float duration, bool snapping) {
  return AnchorAxis<0>(r, end, duration, snapping);
}
Tween AnchorPosY(const Ref<RectTransform>& r, float end, float duration, bool snapping) {
  return AnchorAxis<1>(r, end, duration, snapping);
}

// Writes both components on each move, so a width or height set elsewhere during the tween is
// overwritten.
Tween SizeDelta(const Ref<RectTransform>& r, const Vector2& end, float duration, bool snapping) {
  return ValueTween<Vector2>(
      r, [r] { return r->SizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, end, duration,
      snapping);
}

}  // namespace Platform::Tweens
