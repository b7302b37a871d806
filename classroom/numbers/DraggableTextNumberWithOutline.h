#pragma once
// DraggableTextNumberWithOutline: a text number the child drags. It is blocked while its collider
// is off; a lesson lifts it to the drag layer and puts its layers back through its draggable
// object, and keeps its place in a row (Index) and the drop point it last sat on.

#include <cstdint>

#include "classroom/numbers/TextNumber.h"

namespace Platform {
class Collider2D;
}

namespace Velmoor::Lib::Util {
class BaseDraggableObject;
}

namespace Velmoor::App::Classroom {

class DraggableTextNumberWithOutline : public TextNumberWithOutline {
 public:
  DraggableTextNumberWithOutline() = default;

  // True while the collider is disabled (or missing).
  bool Blocked() const;
  void SetBlocked(bool blocked);
  void BringToDragLayer();
  // Layers and sorting layers both.
  void RestoreLayers();
  const Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>& DraggableObject() const noexcept {
    return _draggableObject;
  }

  Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject> _draggableObject;
  Platform::Ref<Platform::Collider2D> _collider;
  std::int32_t Index = 0;
  std::int32_t LastPointIndex = 0;
};

}  // namespace Velmoor::App::Classroom
