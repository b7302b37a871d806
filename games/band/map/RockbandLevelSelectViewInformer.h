#pragma once
// The band map: a circular world whose layers turn around WorldCenter (each by the turn × its
// ParallaxCoef), with a marker per location, its own orthographic camera (whose RoundDragCamera
// raises the drag deltas bound to OnCameraDragDelta) and a hint hand. One world unit of
// horizontal drag turns the world one degree; the view angle is kept between the limits that
// keep the world's edges on screen (_worldViewAngleMin/Max less the angles of the bottom
// corners, taken at the first frame).
//
// Centring turns the world to a marker: at once (CenterScene), or after a delay with a smoothstep
// tween over _showCompletedMarkerDuration (CenterToScene); a drag during a centring kills it and
// runs its end action at once (an inertia update does not). Timers here ignore the time scale.

#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/engine/scene/Rectangle.h"
#include "games/band/map/IParallaxComponent.h"
#include "games/band/map/RockbandLevelSelectItemInformer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowInformer.h"

namespace Velmoor::App::Rockband {

class RockbandLevelSelectController;

struct WorldLayer {
  float ParallaxCoef = 1.0f;
  std::vector<Platform::Ref<Platform::Transform>> Objects;
};

class RockbandLevelSelectViewInformer final
    : public MonoControllerInformerBase<RockbandLevelSelectController> {
 public:
  RockbandLevelSelectViewInformer() = default;

  const Platform::Ref<Platform::Transform>& HelpHand() const noexcept { return _helpHand; }
  Platform::Vector3 WorldCenter() const;
  const std::vector<Platform::Ref<RockbandLevelSelectItemInformer>>& LevelInformers()
      const noexcept {
    return _levelInformers;
  }
  const Platform::Ref<Platform::Camera>& Camera() const noexcept { return _camera; }
  float WorldScreenAngleMin() const noexcept { return _worldViewAngleMin - bottomLeftAngle_; }
  float WorldScreenAngleMax() const noexcept { return _worldViewAngleMax - bottomRightAngle_; }
  float CurrentViewAngle() const noexcept { return currentViewAngle_; }
  bool IsCentering() const noexcept;

  // Signed degrees from up to (p − WorldCenter), counter-clockwise positive.
  float SignedAngle(const Platform::Vector3& point) const;
  float UnsignedAngle(const Platform::Vector3& point) const;

  void SetWorldViewAngle(float angle);
  void OnCameraDragDelta(Platform::Vector2 delta, bool isDragging);
  void CenterScene(const std::string& sceneName);
  void CenterToScene(const std::string& sceneName, float delay, std::optional<float> start,
                     Base::Action<> onEnd);
  void CenterToNextScene(const std::string& completedSceneName, float delay, Base::Action<> onEnd);
  void StartCenteringTween(float start, float target, Base::Action<> onEnd);
  void KillTipTwins();
  void ShowHelpOnScene(const Platform::Ref<RockbandLevelSelectItemInformer>& marker,
                       float duration);
  void StopHelpOnScene();
  void OnBackButtonClicked();
  // The first marker of that scene; none when absent.
  Platform::Ref<RockbandLevelSelectItemInformer> FindMarker(const std::string& sceneName) const;
  // Bottom corner angles from the camera (what the first frame does).
  void MeasureScreenCorners();

  // The document's fields.
  Platform::Ref<Platform::Transform> _helpHand;
  float _showCompletedMarkerDuration = 1.0f;
  Platform::Vector2 _worldCenter{};
  std::vector<WorldLayer> _worldLayers;
  float _worldViewAngleMin = -3.4028235e38f;
  float _worldViewAngleMax = 3.4028235e38f;
  Platform::Ref<Platform::Camera> _camera;
  std::vector<Platform::Ref<RockbandLevelSelectItemInformer>> _levelInformers;
  std::vector<Platform::Ref<::RoundDistortedRectangle>> _backroundRectangles;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<IParallaxComponent*> parallax_;
  float bottomLeftAngle_ = 0.0f;
  float bottomRightAngle_ = 0.0f;
  float currentViewAngle_ = 0.0f;
  Platform::Tween helpHandTimer_;
  Platform::Tween centeringTween_;
  Base::Action<> pendingCenterEnd_;
  Base::Subscription cameraDrag_;
};

}  // namespace Velmoor::App::Rockband
