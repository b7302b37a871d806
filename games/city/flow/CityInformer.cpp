/*
 * Gives the city's controller and mini-games access to the scene view, chiefly to the behaviour
 * that moves the city camera. Flight requests are passed on to that behaviour, which is looked up
 * anew on use, so a missing camera or component turns them into no-ops. The one piece of state
 * kept here is the saved camera pose, written by ZoomPlacement or the setter and read for the
 * flight back.
 */
#include "games/city/flow/CityInformer.h"

#include <utility>

#include "games/city/building/BuildingPlacement.h"
#include "games/city/flow/CityController.h"
#include "games/city/world/CityCameraBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

namespace Velmoor::App::Citylife {

void CityInformer::Initialize(std::shared_ptr<CityController> controller) {
  // The camera gets its copy of the pointer first; the move into the base call below empties it.
  if (const Platform::Ref<CityCameraBehaviour> camera = CameraBehaviour())
    camera->SetCityController(controller);
  MonoControllerInformerBase::Initialize(std::move(controller));
}

Platform::Ref<CityCameraBehaviour> CityInformer::CameraBehaviour() const {
  return CityCamera ? CityCamera->GetComponent<CityCameraBehaviour>()
                    : Platform::Ref<CityCameraBehaviour>();
}

// Without the behaviour the returned tween is a default one and onEnd is dropped uncalled, so
// nothing essential may hang on the callback alone.
Platform::Tween CityInformer::FlyToCamera(const Platform::Ref<Platform::Camera>& camera,
                                          float duration, Base::Action<> onEnd) {
  const Platform::Ref<CityCameraBehaviour> city = CameraBehaviour();
  return city ? city->FlyToCamera(camera, duration, std::move(onEnd)) : Platform::Tween();
}

Platform::Tween CityInformer::FlyToCamera(const Platform::Ref<Platform::GameObject>& cameraObject,
                                          float duration, Base::Action<> onEnd) {
  const Platform::Ref<CityCameraBehaviour> city = CameraBehaviour();
  return city ? city->FlyToCamera(cameraObject, duration, std::move(onEnd)) : Platform::Tween();
}

Platform::Tween CityInformer::FlyToSettings(const Quarn::Engine::CameraMatrixData& settings,
                                            float duration, Base::Action<> onEnd) {
  const Platform::Ref<CityCameraBehaviour> city = CameraBehaviour();
  return city ? city->FlyToSettings(settings, duration, std::move(onEnd)) : Platform::Tween();
}

std::vector<Platform::Ref<BuildingPlacement>> CityInformer::Placements() const {
  // Searches the hierarchy on each call and returns a fresh list; hold on to the result when
  // looping more than once.
  return GetComponentsInChildren<BuildingPlacement>();
}

void CityInformer::ZoomPlacement(const Platform::Ref<BuildingPlacement>& placement, float duration,
                                 bool saveCurrentCamera, Base::Action<> onEnd) {
  const Platform::Ref<CityCameraBehaviour> city = CameraBehaviour();
  if (!city || !placement) return;
  // Has to happen before the flight moves the camera. Zooming from pose A with true and then to
  // another placement with false keeps A, so UnZoomBuilding returns there.
  if (saveCurrentCamera) _cameraInitialSettings = city->CurrentSettings();
  city->FlyToCamera(placement->BuildingCamera, duration, std::move(onEnd));
}

void CityInformer::UnZoomBuilding(float duration, Base::Action<> onEnd) {
  FlyToSettings(_cameraInitialSettings, duration, std::move(onEnd));
}

void CityInformer::SetCameraInputEnabled(bool isEnabled) {
  if (const Platform::Ref<CityCameraBehaviour> city = CameraBehaviour())
    city->SetCameraInputEnabled(isEnabled);
}

}  // namespace Velmoor::App::Citylife
