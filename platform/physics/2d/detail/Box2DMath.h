#pragma once
// Vectors between the engine and Box2D. Physics module only.

#include <box2d/b2_math.h>

#include "platform/engine/math/Vector2.h"

namespace Platform::detail {

inline b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace Platform::detail
