#pragma once
// Tweens of transforms and rect transforms, named after what they tween. Each makes the
// transform the tween's target (destroying it stops the tween silently; Tweens::Kill(transform)
// finds it) and reads the start value when the tween starts. Punch and shake tweens end where
// they started; shakes draw their directions from the engine random when made.

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {

class Transform;
class RectTransform;

// How a rotation tween reaches its end angles: Fast takes the shortest way on each axis (at most
// 180 degrees); FastBeyond360 turns by the full difference (end (0, 0, 720) from 0: two turns).
enum class RotateMode { Fast, FastBeyond360 };

namespace Tweens {

// World position; `snapping` rounds the values to whole units.
Tween Move(const Ref<Transform>& transform, const Vector3& end, float duration,
           bool snapping = false);
Tween MoveX(const Ref<Transform>& transform, float end, float duration, bool snapping = false);
Tween MoveY(const Ref<Transform>& transform, float end, float duration, bool snapping = false);
Tween MoveZ(const Ref<Transform>& transform, float end, float duration, bool snapping = false);
Tween LocalMove(const Ref<Transform>& transform, const Vector3& end, float duration,
                bool snapping = false);
Tween LocalMoveX(const Ref<Transform>& transform, float end, float duration, bool snapping = false);
Tween LocalMoveY(const Ref<Transform>& transform, float end, float duration, bool snapping = false);
Tween LocalMoveZ(const Ref<Transform>& transform, float end, float duration, bool snapping = false);

// Local scale; the float form scales all three axes to `end`.
Tween Scale(const Ref<Transform>& transform, const Vector3& end, float duration);
Tween Scale(const Ref<Transform>& transform, float end, float duration);
Tween ScaleX(const Ref<Transform>& transform, float end, float duration);
Tween ScaleY(const Ref<Transform>& transform, float end, float duration);

// World / local rotation to Euler angles in degrees.
Tween Rotate(const Ref<Transform>& transform, const Vector3& end, float duration,
             RotateMode mode = RotateMode::Fast);
Tween LocalRotate(const Ref<Transform>& transform, const Vector3& end, float duration,
                  RotateMode mode = RotateMode::Fast);

// Swings the local position / scale / Euler angles towards `punch` and back, `vibrato` swings
// per second, each back swing `elasticity` (0..1) of the forward one, settling on the start.
Tween PunchPosition(const Ref<Transform>& transform, const Vector3& punch, float duration,
                    int vibrato = 10, float elasticity = 1.0f, bool snapping = false);
Tween PunchScale(const Ref<Transform>& transform, const Vector3& punch, float duration,
                 int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(const Ref<Transform>& transform, const Vector3& punch, float duration,
                    int vibrato = 10, float elasticity = 1.0f);

// Shakes the local position / scale / Euler angles: `vibrato` moves per second in random
// directions (each turning about 180 degrees from the last, give or take `randomness` degrees),
// weakening to nothing when `fadeOut`. A float strength shakes by that distance (the position
// in the XY plane only); a vector strength bounds each axis.
Tween ShakePosition(const Ref<Transform>& transform, float duration, float strength = 1.0f,
                    int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                    bool fadeOut = true);
Tween ShakePosition(const Ref<Transform>& transform, float duration, const Vector3& strength,
                    int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                    bool fadeOut = true);
Tween ShakeScale(const Ref<Transform>& transform, float duration, float strength = 1.0f,
                 int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween ShakeScale(const Ref<Transform>& transform, float duration, const Vector3& strength,
                 int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween ShakeRotation(const Ref<Transform>& transform, float duration, float strength = 90.0f,
                    int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween ShakeRotation(const Ref<Transform>& transform, float duration, const Vector3& strength,
                    int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

// Moves the world / local position to `end` in `numJumps` hops of height `jumpPower` (negative
// dips). Horizontal and depth move evenly with the tween's progress, height rises and falls with
// out-quad hops while shifting to the end height; the progress itself follows the tween's ease
// (the default ease unless set, Linear for an even pace).
Tween Jump(const Ref<Transform>& transform, const Vector3& end, float jumpPower, int numJumps,
           float duration, bool snapping = false);
Tween LocalJump(const Ref<Transform>& transform, const Vector3& end, float jumpPower, int numJumps,
                float duration, bool snapping = false);

// Rect transforms: anchored position and size delta.
Tween AnchorPos(const Ref<RectTransform>& rect, const Vector2& end, float duration,
                bool snapping = false);
Tween AnchorPosX(const Ref<RectTransform>& rect, float end, float duration, bool snapping = false);
Tween AnchorPosY(const Ref<RectTransform>& rect, float end, float duration, bool snapping = false);
Tween SizeDelta(const Ref<RectTransform>& rect, const Vector2& end, float duration,
                bool snapping = false);

}  // namespace Tweens
}  // namespace Platform
