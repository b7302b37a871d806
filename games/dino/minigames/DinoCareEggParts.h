#pragma once
// The scene pieces of the egg-care mini-game: a dirt part covering the egg (a record of the
// mini-game), a bucket the toy dinosaurs come from, and a rope with a hang zone at its end.

#include <string>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class Collider2D;
class Rigidbody2D;
class SkeletonAnimator;
class Transform;
}  // namespace Platform
namespace Quarn::Components {
class Rope2D;
}
namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::App::Dino {

// One cobweb or bunch of leaves on the egg. Its tappable object being active means it is still
// there. A skin whose name holds "web" makes it a cobweb (for the sound); any other, leaves.
struct DirtParts {
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _collider;
  Platform::Ref<Platform::Transform> _handPosition;
  // Posed by the animator on its object (trigger "tap", bool "hint").
  Platform::Ref<Platform::SkeletonAnimator> _mecanim;
  std::vector<std::string> _skins;

  bool IsShown() const;
  bool IsWeb() const;
};

class DinoBucket : public Platform::MonoBehaviour {
 public:
  DinoBucket() = default;

  // The spot at `index` modulo the spots; null without spots.
  Platform::Ref<Platform::Transform> GetDinoPosition(int index) const;
  const std::vector<Platform::Ref<Platform::Transform>>& DinoPositions() const noexcept {
    return _dinoPositions;
  }

  // The template's fields.
  std::vector<Platform::Ref<Platform::Transform>> _dinoPositions;
  Platform::Ref<Platform::Collider2D> _collider;
};

// The target at the rope's end carries the hang zone (a 2D collider, enabled while free) and the
// hinge that ties it to the rope's last link.
class DinoRope : public Platform::MonoBehaviour {
 public:
  DinoRope() = default;

  const Platform::Ref<Platform::Rigidbody2D>& Target() const noexcept { return _target; }
  // The hang zone on the target; null when the target has no collider.
  Platform::Ref<Platform::Collider2D> HangZone() const;
  // An authoring step: the chain again, the target hinged to its last link.
  void Generate();

  // The template's fields.
  Platform::Ref<Quarn::Components::Rope2D> _rope;
  Platform::Ref<Platform::Rigidbody2D> _target;
};

}  // namespace Velmoor::App::Dino
