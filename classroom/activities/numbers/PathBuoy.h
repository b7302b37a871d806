#pragma once
// PathBuoy: one place of a row of the buoys lesson. It shows its number, or (as an empty place)
// the drop marker, or nothing while a loose buoy sits on it (inactive). Its world position is
// recorded at creation: loose buoys are dropped there.

#include "classroom/activities/numbers/Buoy.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class PathBuoy : public Buoy {
 public:
  PathBuoy() = default;

  bool IsDropPoint() const noexcept { return _isDropPoint; }
  // A change refreshes the look.
  void SetIsDropPoint(bool value);
  // Where the mascot stands on this place (the buoy's own position without a stand point).
  Platform::Vector3 StandPosition() const;
  // World (x, y) at creation.
  const Platform::Vector2& Position() const noexcept { return _position; }
  const Platform::Ref<Platform::SpriteRenderer>& DropPoint() const noexcept { return _dropPoint; }

  // Body and number shown while active and not a drop point; the marker while active and one.
  void SetValue() override;

  // ---- the view template's fields ---------------------------------------------------------
  // The empty-place marker (may be absent: an empty place then shows nothing).
  Platform::Ref<Platform::SpriteRenderer> _dropPoint;
  // Where the mascot lands on this place (may be absent: the buoy's own position).
  Platform::Ref<Platform::Transform> _standPoint;

 protected:
  void Awake() override;

  Platform::Vector2 _position;
  bool _isDropPoint = false;
};

}  // namespace Velmoor::App::Classroom
