#pragma once
// The small badge above a rocket part in the hangar: a lock or a "new" animation. While the part
// is mounted on the rocket (its parent is the rocket holder, the badge's target) the badge turns
// against the holder so that it keeps facing the camera as the child turns the rocket; on the
// ring it stands unturned.

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Transform;
}

namespace Velmoor::App::Zorbit {

class ZorbitHangarItemControlComponent final : public Platform::MonoBehaviour {
 public:
  ZorbitHangarItemControlComponent() = default;

  // Stores the target and switches both badges off.
  void Init(const Platform::Ref<Platform::Transform>& target);
  void SetLocked(bool val);
  void SetNew(bool val);
  bool IsLockedShown() const;
  bool IsNewShown() const;

  // The template's fields.
  Platform::Ref<Platform::GameObject> LockedAnimation;
  Platform::Ref<Platform::GameObject> NewAnimation;
  Platform::Ref<Platform::Transform> _target;

 protected:
  void Update() override;
};

}  // namespace Velmoor::App::Zorbit
