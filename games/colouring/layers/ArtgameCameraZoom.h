#pragma once
// The picture view's camera moves: the view keeps the two tweens and hands them in, so that a new
// zoom kills the running one (without its completion) before it starts.

#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Camera;
}

namespace Velmoor::App::Artgame {

struct ArtgameCameraZoom {
  // The camera's orthographic size to half the rectangle's height and its position to the
  // rectangle's centre (z kept), both with an in-out cubic ease; `onComplete`, when given, at the
  // end of the move.
  static void StartZoom(const Platform::Ref<Platform::Camera>& camera, Platform::Tween& orthoTween,
                        Platform::Tween& moveTween, const Platform::Vector2& bottomLeft,
                        const Platform::Vector2& topRight, float duration,
                        std::function<void()> onComplete);
  // The same to the given size and position, with the tweens' default ease.
  static void StartZoom(const Platform::Ref<Platform::Camera>& camera, Platform::Tween& orthoTween,
                        Platform::Tween& moveTween, float orthoSize,
                        const Platform::Vector3& position, float duration,
                        std::function<void()> onComplete);
};

}  // namespace Velmoor::App::Artgame
