#pragma once
// DropPointStone: one gap of the stones path. It is empty (IsActive, number −1), reserved by a
// tap move (number and CurrentStone set, still IsActive) or filled (not IsActive, the loose stone
// lies on it). As a drop point an empty gap shows its marker and a filled one shows nothing of its
// own. Its world position is recorded when it wakes: loose stones are dropped there.

#include "classroom/activities/bonds/Stone.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::App::Classroom {

class DropPointStone : public Stone {
 public:
  DropPointStone() = default;

  // Where the gap was when it woke (not where its transform is now).
  Platform::Vector3 Position() const override { return _position; }
  bool IsDropPoint() const noexcept { return _isDropPoint; }
  // A change refreshes the look.
  void SetIsDropPoint(bool value);
  const Platform::Ref<Platform::SpriteRenderer>& DropPoint() const noexcept { return _dropPoint; }

  // Picture and number shown while active and not a drop point; the marker while active and one.
  void SetValue() override;

  // ---- the view template's fields ---------------------------------------------------------
  // The empty-gap marker (may be absent: an empty gap then shows nothing).
  Platform::Ref<Platform::SpriteRenderer> _dropPoint;

  // The loose stone now in (or on its way to) the gap; none when empty.
  Platform::Ref<Stone> CurrentStone;

 protected:
  void Awake() override;

  Platform::Vector3 _position;
  bool _isDropPoint = false;
};

}  // namespace Velmoor::App::Classroom
