/*
 * Borrows an existing camera and adapts it for as long as the service lives. The constructor saves
 * the position and culling mask, widens the mask, then adds a light and a raycaster; OnDispose
 * undoes the mask and destroys the two additions. In between, the other methods pass calls to the
 * camera or derive view sizes from it.
 */
#include "english/services/MainCamera.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/Physics2DRaycaster.h"

namespace Velmoor::App::Wordvale {

MainCamera::MainCamera(Platform::Ref<Platform::Camera> camera) : _camera(std::move(camera)) {
  // Without a camera the constructor stops here, leaving the light and raycaster empty and the
  // mask at 0; OnDispose checks each of them for that reason.
  if (!_camera) {
    Quarn::LogUtil::LogError(*this, "No camera for the English game");
    return;
  }
  _startPosition = _camera->Transform()->Position();
  // Has to be read before the mask is widened, or OnDispose would restore the widened one. The OR
  // below adds layers and removes none: 1 combined with 4 gives 5.
  _originalMask = _camera->CullingMask();
  _camera->SetCullingMask(
      _originalMask |
      Platform::LayerMask::GetMask({"Default", "Water", "UI", "Drag", "HUD", "Characters"}));
  Platform::Ref<Platform::GameObject> lightTemplate;
  if (const auto provider =
          Quarn::Service::IService::GetOrNull<Quarn::Engine::IAssetProviderService>())
    lightTemplate = provider->GetFromPath<Platform::GameObject>(LightPath);
  if (lightTemplate)
    _light = Platform::Object::Instantiate(lightTemplate);
  else
    Quarn::LogUtil::LogError(*this, std::string("No light at ") + LightPath);
  _physics2DRaycaster = _camera->GameObject()->AddComponent<Platform::Physics2DRaycaster>();
  _physics2DRaycaster->SetEventMask(Platform::LayerMask{Platform::LayerMask::GetMask({"UI"})});
}

Platform::Ref<Platform::Transform> MainCamera::Transform() const {
  return _camera ? _camera->Transform() : Platform::Ref<Platform::Transform>();
}

Platform::Vector3 MainCamera::ScreenToWorldPoint(const Platform::Vector3& position) const {
  return _camera->ScreenToWorldPoint(position);
}

Platform::Vector3 MainCamera::WorldToScreenPoint(const Platform::Vector3& position) const {
  return _camera->WorldToScreenPoint(position);
}

// Restores the position alone; an orthographic size set since then stays.
void MainCamera::Reset() {
  if (_camera) _camera->Transform()->SetPosition(_startPosition);
}

void MainCamera::SetOrthographicSize(float size) { _camera->SetOrthographicSize(size); }
float MainCamera::GetOrthographicSize() const { return _camera->OrthographicSize(); }
// The orthographic size is half the view's height. With size 5 the height is 10, and at an aspect
// of 1.5 the width is 15.
float MainCamera::GetViewHeight() const { return 2 * GetOrthographicSize(); }
float MainCamera::GetViewWidth() const { return _camera->Aspect() * GetViewHeight(); }

void MainCamera::OnDispose() {
  if (_physics2DRaycaster) Platform::Object::Destroy(_physics2DRaycaster);
  if (_light) Platform::Object::Destroy(_light);
  if (_camera) _camera->SetCullingMask(_originalMask);
  ServiceBase::OnDispose();
}

}  // namespace Velmoor::App::Wordvale
