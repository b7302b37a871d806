#pragma once
// The city view ("Citylife/Prefabs/City.prefab"): the city camera, the placements below it, the
// boxes that stand on empty placements, the pointing hand, the celebration, the city's sounds and
// the story source. Initialize stores the controller and hands it to the camera's
// CityCameraBehaviour (on the CityCamera's object). Its camera flights are the behaviour's (each
// moves the city camera's position, rotation and field of view over the duration and returns the
// field-of-view tween, whose completion calls onEnd); without the behaviour they do nothing.

#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "framework/math/geometry/CameraUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class AudioSource;
class Camera;
class Collider;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Citylife {

class BuildingPlacement;
class CityCameraBehaviour;
class CityController;

class CityInformer final : public MonoControllerInformerBase<CityController> {
 public:
  CityInformer() = default;

  void Initialize(std::shared_ptr<CityController> controller) override;

  // The behaviour on the city camera's object; none without one.
  Platform::Ref<CityCameraBehaviour> CameraBehaviour() const;
  // Every placement below the view, in scene search order (active ones).
  std::vector<Platform::Ref<BuildingPlacement>> Placements() const;

  // Flights of the city camera (none without it): to a viewpoint camera (or the Camera on a
  // viewpoint object), to a saved pose, to a placement's building camera (saving the current
  // pose into CameraInitialSettings first when asked), and back to the saved pose.
  Platform::Tween FlyToCamera(const Platform::Ref<Platform::Camera>& camera, float duration,
                              Base::Action<> onEnd = {});
  Platform::Tween FlyToCamera(const Platform::Ref<Platform::GameObject>& cameraObject,
                              float duration, Base::Action<> onEnd = {});
  Platform::Tween FlyToSettings(const Quarn::Engine::CameraMatrixData& settings, float duration,
                                Base::Action<> onEnd = {});
  void ZoomPlacement(const Platform::Ref<BuildingPlacement>& placement, float duration,
                     bool saveCurrentCamera, Base::Action<> onEnd = {});
  void UnZoomBuilding(float duration, Base::Action<> onEnd = {});
  // Both camera switches (input and drag).
  void SetCameraInputEnabled(bool isEnabled);

  const Quarn::Engine::CameraMatrixData& CameraInitialSettings() const noexcept {
    return _cameraInitialSettings;
  }
  void SetCameraInitialSettings(const Quarn::Engine::CameraMatrixData& settings) {
    _cameraInitialSettings = settings;
  }

  // The document's fields.
  // Switched off while the excavator and concrete-mixer games run.
  Platform::Ref<Platform::Collider> DragCameraCollider;
  // The city camera; its object carries the CityCameraBehaviour.
  Platform::Ref<Platform::Camera> CityCamera;
  // Box templates for placements already played on / never played on.
  std::vector<Platform::Ref<Platform::GameObject>> ConstructionBoxes;
  std::vector<Platform::Ref<Platform::GameObject>> PlacementBoxes;
  Platform::Ref<Platform::GameObject> TutorialHand;
  // Shown when a building is finished.
  Platform::Ref<Platform::GameObject> Celebration;
  Platform::Ref<Quarn::Sound::Sound> StartConstructionMiniGameSound;
  Platform::Ref<Quarn::Sound::Sound> StartSaleMiniGameSound;
  Platform::Ref<Platform::AudioSource> StoryAudioSource;

 private:
  Quarn::Engine::CameraMatrixData _cameraInitialSettings;
};

}  // namespace Velmoor::App::Citylife
