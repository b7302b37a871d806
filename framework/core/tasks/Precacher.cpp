/*
 * Gets materials and objects drawn early by placing them just in front of the main camera.
 * Materials share one cube, which is made on first use, kept in a function-local static and
 * destroyed by EndPrecache.
 */
#include "framework/core/tasks/Precacher.h"

#include "framework/engine/EngineUtil.h"
#include "framework/math/geometry/MeshUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace Quarn {

namespace {

Platform::Ref<Platform::GameObject>& WarmUpCube() {
  static Platform::Ref<Platform::GameObject> cube;
  return cube;
}

// The main camera's viewport point (0.5, 0.5, 0.01), where what is put gets drawn this frame.
void PutAtWarmUpPoint(const Platform::Ref<Platform::GameObject>& object) {
  const Platform::Ref<Platform::Camera> camera = Platform::Camera::Main();
  // Without a main camera the object stays where it is, and no error is raised.
  if (!camera || !object) return;
  object->Transform()->SetPosition(camera->ViewportToWorldPoint({0.5f, 0.5f, 0.01f}));
}

}  // namespace

void Precacher::PrecacheThisFrame(const Platform::Ref<Platform::Material>& material) {
  Platform::Ref<Platform::GameObject>& cube = WarmUpCube();
  // A handle to a destroyed object tests false, so a lost cube is built anew here.
  if (!cube) {
    cube = Platform::GameObject::Create("Precache");
    Platform::Ref<Platform::MeshFilter> filter;
    Platform::Ref<Platform::MeshRenderer> renderer;
    Engine::EngineUtil::AddMeshFilterAndMesh(cube, filter, renderer);
    filter->SetSharedMesh(Engine::MeshUtil::CreateCube(1.0f));
  }
  cube->SetActive(true);
  PutAtWarmUpPoint(cube);
  // The cube shows one material at a time: a second call in the same frame replaces the first
  // material before it is drawn.
  cube->GetComponent<Platform::MeshRenderer>()->SetSharedMaterial(material);
}

void Precacher::PrecacheThisFrame(const Platform::Ref<Platform::GameObject>& instance) {
  PutAtWarmUpPoint(instance);
}

void Precacher::EndPrecache() {
  Platform::Ref<Platform::GameObject>& cube = WarmUpCube();
  if (cube) Engine::EngineUtil::DestroyObject(cube);
  cube = nullptr;
}

}  // namespace Quarn
