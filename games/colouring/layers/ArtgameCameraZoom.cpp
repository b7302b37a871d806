/*
 * Moves a camera to a new size and position with two parallel tweens that the caller owns. Both
 * public overloads end in StartCameraTweens; they differ in how the target is worked out and in
 * whether an ease is set.
 */
#include "games/colouring/layers/ArtgameCameraZoom.h"

#include "framework/engine/TweenUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Artgame {

namespace {

void StartCameraTweens(const Platform::Ref<Platform::Camera>& camera, Platform::Tween& orthoTween,
                       Platform::Tween& moveTween, float orthoSize,
                       const Platform::Vector3& position, float duration,
                       std::function<void()> onComplete, const Platform::Ease* ease) {
  // The old tweens go even when there is no camera; in that case nothing new starts and the
  // completion is not called.
  Quarn::Engine::TweenUtil::KillAndClear(orthoTween);
  Quarn::Engine::TweenUtil::KillAndClear(moveTween);
  if (!camera) return;
  orthoTween = Platform::Tweens::ToTarget(
      camera, [camera] { return camera->OrthographicSize(); },
      [camera](float size) { camera->SetOrthographicSize(size); }, orthoSize, duration);
  moveTween = Platform::Tweens::Move(camera->Transform(), position, duration);
  if (ease != nullptr) {
    orthoTween.SetEase(*ease);
    moveTween.SetEase(*ease);
  }
  // Both tweens have the same duration, so one completion, on the move, is enough.
  if (onComplete) moveTween.OnComplete(std::move(onComplete));
}

}  // namespace

void ArtgameCameraZoom::StartZoom(const Platform::Ref<Platform::Camera>& camera,
                                  Platform::Tween& orthoTween, Platform::Tween& moveTween,
                                  const Platform::Vector2& bottomLeft,
                                  const Platform::Vector2& topRight, float duration,
                                  std::function<void()> onComplete) {
  // The camera's depth must survive the zoom, as the rectangle is flat.
  const float z = camera ? camera->Transform()->Position().z : 0.0f;
  const Platform::Vector2 centre = (bottomLeft + topRight) * 0.5f;
  const Platform::Ease ease = Platform::Ease::InOutCubic;
  // Corners (0, 0) and (16, 10) give the centre (8, 5) and an orthographic size of 5. The width
  // plays no part in the size.
  StartCameraTweens(camera, orthoTween, moveTween, (topRight.y - bottomLeft.y) * 0.5f,
                    {centre.x, centre.y, z}, duration, std::move(onComplete), &ease);
}

void ArtgameCameraZoom::StartZoom(const Platform::Ref<Platform::Camera>& camera,
                                  Platform::Tween& orthoTween, Platform::Tween& moveTween,
                                  float orthoSize, const Platform::Vector3& position,
                                  float duration, std::function<void()> onComplete) {
  // The null ease leaves both tweens on their default.
  StartCameraTweens(camera, orthoTween, moveTween, orthoSize, position, duration,
                    std::move(onComplete), nullptr);
}

}  // namespace Velmoor::App::Artgame
