#pragma once
// Components of the avatar's template: the hierarchy on its root (animators, model root, head
// mesh, pointer proxy and the items that can be put on), the markers of a part kind's mesh and of
// an attachment slot, and the simple character's one animator.

#include <string>
#include <vector>

#include "base/Event.h"
#include "english/avatar/AvatarDescription.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace Platform {
class Animator;
class Renderer;
class Transform;
}  // namespace Platform

namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::App::Wordvale {

class AvatarHierarchy final : public Platform::MonoBehaviour {
 public:
  AvatarHierarchy() = default;

  // Raised when an editor draws gizmos; nothing here raises it.
  Base::Event<> DrawGizmos;

  Platform::Ref<Platform::Animator> EmotionAnimator;
  // Every animator that receives the avatar's parameters.
  std::vector<Platform::Ref<Platform::Animator>> Animators;
  Platform::Ref<Platform::Transform> ModelRoot;
  Platform::Ref<Platform::Renderer> HeadMeshRenderer;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> PointerEvent;
  Platform::Ref<AvatarPartCategory> PartsCustomizations;
};

// Marks the mesh object of one part kind.
class AvatarCustomPartMeshBehaviour final : public Platform::MonoBehaviour {
 public:
  AvatarCustomPartMeshBehaviour() = default;
  AvatarPart Part() const noexcept { return _part; }

  AvatarPart _part = AvatarPart::None;
};

// Marks an attachment point.
class AvatarCustomPartSlotBehaviour final : public Platform::MonoBehaviour {
 public:
  AvatarCustomPartSlotBehaviour() = default;
  const std::string& SlotName() const noexcept { return _slotName; }

  std::string _slotName;
};

class SimpleAvatarHierarchy final : public Platform::MonoBehaviour {
 public:
  SimpleAvatarHierarchy() = default;
  Platform::Ref<Platform::Animator> Animator;
};

}  // namespace Velmoor::App::Wordvale
