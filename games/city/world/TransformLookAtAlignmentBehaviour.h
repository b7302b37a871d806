#pragma once
// Keeps an object turned toward a target: each frame, when `Target` is set, the object's forward
// axis points at the target's position with the world up kept. The city's pointing hand faces
// the camera this way. Main thread only.

#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Transform;
}

namespace Velmoor::App::Citylife {

class TransformLookAtAlignmentBehaviour final : public Platform::MonoBehaviour {
 public:
  TransformLookAtAlignmentBehaviour() = default;

  Platform::Ref<Platform::Transform> Target;

 protected:
  void Update() override;
};

}  // namespace Velmoor::App::Citylife
