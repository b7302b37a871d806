#pragma once
// One hit of a pointer raycast: what was hit, by which raycaster, and the facts the event system
// sorts hits by (see EventSystem::RaycastAll).

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {

class BaseRaycaster;
class GameObject;

struct RaycastResult {
  Ref<Platform::GameObject> gameObject;
  Ref<BaseRaycaster> module;
  // From the raycaster's camera to the hit, in world units (0 for screen-space overlays).
  float distance = 0;
  // Place in the list of results when it was added (the last tie-break).
  float index = 0;
  // A UI graphic's depth in its canvas (higher is drawn later, on top).
  int depth = 0;
  int sortingLayer = 0;
  int sortingOrder = 0;
  Vector3 worldPosition;
  Vector3 worldNormal;
  Vector2 screenPosition;
  int displayIndex = 0;

  bool IsValid() const { return static_cast<bool>(module) && static_cast<bool>(gameObject); }
  void Clear() { *this = RaycastResult{}; }
};

}  // namespace Platform
