#pragma once
// What the experiment and element tests build their small scenes with: animators with named
// parameters, placed objects, a camera of 100 pixels per world unit centred on the origin, and
// pointer events pressed through that camera.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/Physics2DRaycaster.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Chemistry::Testing::Experiments {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// An animator with these parameters, each (name, "Float" | "Int" | "Bool" | "Trigger").
inline Ref<Platform::Animator> AnimatorWith(
    const Ref<Platform::GameObject>& object,
    const std::vector<std::pair<std::string, std::string>>& params) {
  nlohmann::json parameters = nlohmann::json::array();
  for (const auto& [name, type] : params) parameters.push_back({{"name", name}, {"type", type}});
  const nlohmann::json controller = {
      {"parameters", parameters},
      {"clips", {{{"name", "Idle"}, {"length", 1}}}},
      {"layers", {{{"name", "Base Layer"}, {"states", {{{"name", "Idle"}, {"motion", "Idle"}}}}}}}};
  const auto animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(
      Platform::AnimatorController::FromJson(controller, object->Name()));
  return animator;
}

inline Ref<Platform::GameObject> Place(const std::string& name,
                                       const Ref<Platform::GameObject>& parent,
                                       const Vector3& position = {}) {
  const auto object = Platform::GameObject::Create(name);
  if (parent) object->Transform()->SetParent(parent->Transform(), false);
  object->Transform()->SetPosition(position);
  return object;
}

// Screen (500, 500) is the world origin; 100 pixels make one world unit.
inline Ref<Platform::Camera> TestCamera() {
  const auto object = Platform::GameObject::Create("TestCamera");
  object->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
  const auto camera = object->AddComponent<Platform::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  camera->SetPixelRect(Platform::Rect(0, 0, 1000, 1000));
  object->AddComponent<Platform::Physics2DRaycaster>();
  return camera;
}

inline Vector2 ScreenOf(const Vector3& world) {
  return {500.0f + 100.0f * world.x, 500.0f + 100.0f * world.y};
}

// A pointer at a world point, pressed through the camera, having moved by `worldDelta`; `over`
// is the object under it.
inline std::shared_ptr<Platform::PointerEventData> PointerAt(
    const Ref<Platform::Camera>& camera, const Vector3& world, const Vector3& worldDelta = {},
    int id = -1, const Ref<Platform::GameObject>& over = nullptr) {
  auto data = std::make_shared<Platform::PointerEventData>(nullptr);
  data->SetPointerId(id);
  data->SetPosition(ScreenOf(world));
  data->SetDelta({100.0f * worldDelta.x, 100.0f * worldDelta.y});
  Platform::RaycastResult press;
  press.module = camera->GetComponent<Platform::Physics2DRaycaster>();
  press.gameObject = over;
  data->SetPointerPressRaycast(press);
  data->SetPointerCurrentRaycast(press);
  return data;
}

}  // namespace Velmoor::App::Chemistry::Testing::Experiments
