/*
 * Turns the band map by accumulating small rotations: drags and both kinds of centring end in
 * SetWorldViewAngle, which clamps the request, turns the layers by the difference and passes that
 * difference to the parallax components. The stored view angle is thus the record of how far the
 * objects have already been turned, and the two must change together. Awake hooks up the camera's
 * drags and fits the background, then Start measures the screen corners that narrow the limits. A
 * centring's delay and the tween after it share one tween slot and one pending end action, so a
 * drag can interrupt either phase.
 */
#include "games/band/map/RockbandLevelSelectViewInformer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "games/band/IRockbandNeighbours.h"
#include "games/band/flow/RockBandConfig.h"
#include "games/band/flow/RockbandController.h"
#include "games/band/map/RockbandLevelSelectController.h"
#include "games/band/map/RoundDragCamera.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Rockband {

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

}  // namespace

// The offset is added in world units, without the transform's rotation or scale, and z stays that
// of the transform.
Platform::Vector3 RockbandLevelSelectViewInformer::WorldCenter() const {
  Platform::Vector3 center = Transform()->Position();
  center.x += _worldCenter.x;
  center.y += _worldCenter.y;
  return center;
}

bool RockbandLevelSelectViewInformer::IsCentering() const noexcept {
  return centeringTween_.IsActive();
}

// A point straight right of the centre gives atan2(-1, 0), so -90, and one straight left gives 90.
// The centre itself has no direction and reads as 0.
float RockbandLevelSelectViewInformer::SignedAngle(const Platform::Vector3& point) const {
  const Platform::Vector3 center = WorldCenter();
  const float x = point.x - center.x;
  const float y = point.y - center.y;
  if (x == 0.0f && y == 0.0f) return 0.0f;
  // From up (0, 1), counter-clockwise positive.
  return std::atan2(-x, y) * kDegrees;
}

float RockbandLevelSelectViewInformer::UnsignedAngle(const Platform::Vector3& point) const {
  return std::abs(SignedAngle(point));
}

void RockbandLevelSelectViewInformer::Awake() {
  MonoControllerInformerBase::Awake();
  // The parallax components are gathered once, as plain pointers that do not own them; a component
  // added later gets no shifts.
  for (const Platform::Ref<Platform::MonoBehaviour>& behaviour :
       GetComponentsInChildren<Platform::MonoBehaviour>(true))
    if (auto* parallax = dynamic_cast<IParallaxComponent*>(behaviour.Get()))
      parallax_.push_back(parallax);
  if (!_camera) return;
  // The camera's drags turn the world.
  if (const auto drag = _camera->GetComponent<RoundDragCamera>())
    cameraDrag_ = drag->OnCameraDrag.Subscribe(
        [this](Platform::Vector2 delta, bool isDragging) { OnCameraDragDelta(delta, isDragging); });
  // An orthographic camera sees twice its size in height, and the aspect turns that into the
  // visible width in world units.
  const float width = 2.0f * _camera->OrthographicSize() * _camera->Aspect();
  const auto neighbours = FindRockbandNeighbours();
  const float uiScale = neighbours ? neighbours->RootUiScaleX() : 1.0f;
  for (const Platform::Ref<::RoundDistortedRectangle>& rectangle : _backroundRectangles) {
    if (!rectangle) continue;
    const float scale = uiScale * rectangle->Transform()->LossyScale().x;
    if (scale == 0.0f) continue;
    // The visible width is converted to the rectangle's own units and centred on 0. With a width
    // of 16 and a scale of 2, w is 8 and the rectangle runs from -4 to 4; at a height of 4 its uv
    // width becomes 8 / 4 * 0.25 = 0.5.
    const float w = width / scale;
    rectangle->rectangle.SetX(-w / 2.0f);
    rectangle->rectangle.SetWidth(w);
    if (rectangle->rectangle.Height() != 0.0f)
      rectangle->uv.SetWidth(w / rectangle->rectangle.Height() * 0.25f);
    rectangle->Generate();
  }
}

// The corners come first because the limits depend on them. Setting the current angle again then
// applies the narrowed limits, and does nothing if the angle already lies inside them.
void RockbandLevelSelectViewInformer::Start() {
  MeasureScreenCorners();
  SetWorldViewAngle(currentViewAngle_);
}

void RockbandLevelSelectViewInformer::MeasureScreenCorners() {
  if (!_camera) return;
  // The signs are forced, left negative and right positive, so that subtracting them raises the
  // minimum and lowers the maximum. Limits of -60 and 60 with corners at -20 and 20 leave a range
  // of -40 to 40.
  bottomLeftAngle_ = -UnsignedAngle(_camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f}));
  bottomRightAngle_ = UnsignedAngle(_camera->ViewportToWorldPoint({1.0f, 0.0f, 0.0f}));
}

void RockbandLevelSelectViewInformer::OnDestroy() {
  centeringTween_.Kill();
  helpHandTimer_.Kill();
  cameraDrag_.Dispose();
}

void RockbandLevelSelectViewInformer::SetWorldViewAngle(float angle) {
  // When the limits cross, the minimum wins.
  const float clamped = std::max(std::min(angle, WorldScreenAngleMax()), WorldScreenAngleMin());
  if (clamped == currentViewAngle_) return;
  // Objects are turned by the change and not to an absolute angle. From 10 to 30 the change is 20,
  // and a layer with a coefficient of 0.5 turns by 10. Near a limit the change is what the clamp
  // leaves of the request, so the layers stop together.
  const float delta = clamped - currentViewAngle_;
  currentViewAngle_ = clamped;
  const Platform::Vector3 center = WorldCenter();
  for (const WorldLayer& layer : _worldLayers) {
    const Platform::Quaternion turn =
        Platform::Quaternion::AngleAxis(delta * layer.ParallaxCoef, {0.0f, 0.0f, 1.0f});
    for (const Platform::Ref<Platform::Transform>& object : layer.Objects) {
      if (!object) continue;
      // The offset from the centre is rotated for the position, and the same turn is applied to
      // the rotation, so an object circles the centre while keeping its tilt relative to it.
      object->SetPosition(center + turn * (object->Position() - center));
      object->SetRotation(turn * object->Rotation());
    }
  }
  for (IParallaxComponent* parallax : parallax_) parallax->ApplyShift(delta);
}

// An inertia update during a centring is dropped entirely. A real drag kills the tween, runs the
// end action and then applies its own delta on top of the angle reached so far.
void RockbandLevelSelectViewInformer::OnCameraDragDelta(Platform::Vector2 delta, bool isDragging) {
  if (centeringTween_.IsActive()) {
    if (!isDragging) return;
    centeringTween_.Kill();
    // The slot is emptied before the action runs, so the action may start another centring and
    // store its own end action without losing it.
    if (Base::Action<> onEnd = std::exchange(pendingCenterEnd_, nullptr)) onEnd();
  }
  SetWorldViewAngle(currentViewAngle_ + delta.x);
}

Platform::Ref<RockbandLevelSelectItemInformer> RockbandLevelSelectViewInformer::FindMarker(
    const std::string& sceneName) const {
  for (const auto& marker : _levelInformers)
    if (marker && marker->SceneName() == sceneName) return marker;
  return {};
}

void RockbandLevelSelectViewInformer::CenterScene(const std::string& sceneName) {
  if (const auto marker = FindMarker(sceneName))
    SetWorldViewAngle(-SignedAngle(marker->Transform()->Position()));
}

void RockbandLevelSelectViewInformer::CenterToScene(const std::string& sceneName, float delay,
                                                    std::optional<float> start,
                                                    Base::Action<> onEnd) {
  // A new centring replaces the stored end action of an earlier one without running it;
  // KillTipTwins then stops the earlier tween and the hint timer.
  pendingCenterEnd_ = std::move(onEnd);
  KillTipTwins();
  const float from = start.value_or(currentViewAngle_);
  if (const auto marker = FindMarker(sceneName)) {
    // The target must be computed before the view jumps to the start angle below, because the
    // marker's position belongs to the current angle. With the view at 10 and the marker at 25
    // degrees, the target is -15, clamped to the limits.
    const float target =
        std::max(std::min(currentViewAngle_ - SignedAngle(marker->Transform()->Position()),
                          WorldScreenAngleMax()),
                 WorldScreenAngleMin());
    if (delay > 0.0f) {
      // The delay counts as part of the centring: a drag during it ends it as well.
      centeringTween_ = Platform::Tweens::DelayedCall(delay, [this, from, target] {
        StartCenteringTween(from, target, std::exchange(pendingCenterEnd_, nullptr));
      });
    } else {
      StartCenteringTween(from, target, std::exchange(pendingCenterEnd_, nullptr));
    }
  }
  SetWorldViewAngle(from);
}

void RockbandLevelSelectViewInformer::StartCenteringTween(float start, float target,
                                                          Base::Action<> onEnd) {
  pendingCenterEnd_ = std::move(onEnd);
  centeringTween_ =
      Platform::Tweens::To(
          [this, start, target](float t) {
            t = std::clamp(t, 0.0f, 1.0f);
            // Smoothstep eases both ends. At t = 0.25, s is 0.1875 - 0.03125 = 0.15625, so a move
            // from -20 to 20 stands at -13.75.
            const float s = 3.0f * t * t - 2.0f * t * t * t;
            SetWorldViewAngle(s * target + (1.0f - s) * start);
          },
          0.0f, 1.0f, _showCompletedMarkerDuration)
          .SetUpdate(true)
          .OnComplete([this] {
            // The tween is cleared before the end action is called, so IsCentering reads false
            // inside it and a centring started there keeps its own tween.
            centeringTween_ = {};
            if (Base::Action<> end = std::exchange(pendingCenterEnd_, nullptr)) end();
          });
  centeringTween_.SetTarget(GameObject());
}

// The completed marker is pinged before the configuration is consulted. An unknown scene, a
// missing configuration or the last scene in the list ends the method without a centring and
// without calling onEnd.
void RockbandLevelSelectViewInformer::CenterToNextScene(const std::string& completedSceneName,
                                                        float delay, Base::Action<> onEnd) {
  const auto marker = FindMarker(completedSceneName);
  if (!marker) return;
  marker->PingCompleted();
  const float start =
      std::max(std::min(-SignedAngle(marker->Transform()->Position()), WorldScreenAngleMax()),
               WorldScreenAngleMin());
  const auto controller = Controller();
  RockbandController* game = controller ? controller->GameController() : nullptr;
  const Platform::Ref<RockBandConfig> config = game ? game->Config() : Platform::Ref<RockBandConfig>();
  if (!config) return;
  const auto& scenes = config->SceneSettings();
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    if (scenes[i].SceneName != completedSceneName) continue;
    if (i + 1 >= scenes.size()) return;
    CenterToScene(scenes[i + 1].SceneName, delay, start, std::move(onEnd));
    return;
  }
}

void RockbandLevelSelectViewInformer::KillTipTwins() {
  centeringTween_.Kill();
  centeringTween_ = {};
  helpHandTimer_.Kill();
}

void RockbandLevelSelectViewInformer::ShowHelpOnScene(
    const Platform::Ref<RockbandLevelSelectItemInformer>& marker, float duration) {
  if (!_helpHand || !marker) return;
  // An earlier hint's timer would otherwise hide the hand before the new duration has run out.
  helpHandTimer_.Kill();
  _helpHand->GameObject()->SetActive(true);
  _helpHand->SetPosition(marker->Transform()->Position());
  // As a child of the marker, the hand follows it when the world turns.
  _helpHand->SetParent(marker->Transform(), true);
  helpHandTimer_ = Platform::Tweens::DelayedCall(duration, [this] {
    if (_helpHand) _helpHand->GameObject()->SetActive(false);
  });
  helpHandTimer_.SetTarget(GameObject());
}

void RockbandLevelSelectViewInformer::StopHelpOnScene() {
  if (!_helpHand || !_helpHand->GameObject()->ActiveSelf()) return;
  _helpHand->GameObject()->SetActive(false);
  helpHandTimer_.Kill();
}

void RockbandLevelSelectViewInformer::OnBackButtonClicked() {
  if (const auto controller = Controller()) controller->OnBack();
}

}  // namespace Velmoor::App::Rockband
