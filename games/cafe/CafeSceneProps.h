#pragma once
// The small props of the cafe's scenes: the napkin, a menu stand, a spice shaker and the guest's
// animation-event handler (the guest's animations call its methods by name to play its voice).

#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Collider2D;
class PointerEventData;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::Cafe {

class CafeCharacterDescriptor;

class Napkin final : public Platform::MonoBehaviour {
 public:
  Napkin() = default;

  void SetDirty();
  void SetClean();
  bool IsDirty() const noexcept { return _isDirty; }

  // The document's fields.
  Platform::Ref<Platform::SpriteRenderer> _dirtySprite;
  Platform::Ref<Platform::SpriteRenderer> _cleanSprite;

 private:
  bool _isDirty = false;
};

// One plate stand of the menu.
class MenuStand final : public Platform::MonoBehaviour {
 public:
  MenuStand() = default;

  // The document's fields.
  Platform::Ref<Platform::Transform> _mealPosition;
  Platform::Ref<Platform::SpriteRenderer> _mealIcon;
  Platform::Ref<Platform::SpriteRenderer> _lock;
};

class CafeSpice final : public Platform::MonoBehaviour {
 public:
  CafeSpice() = default;

  // The drag point goes under the pointer (through the press camera), the z kept.
  void OnDragStart(Platform::PointerEventData& eventData);
  const Platform::Ref<Platform::Collider2D>& Collider() const noexcept { return _collider; }

  // The document's fields.
  Platform::Ref<Platform::Transform> _dragPoint;
  Platform::Ref<Platform::Collider2D> _collider;
};

class CafeCharacterAnimationTriggersHandler final : public Platform::MonoBehaviour {
 public:
  CafeCharacterAnimationTriggersHandler() = default;

  void Hello();
  void Cool();
  void GoodAppetit();
  void GoodAppetite();
  void ThankYou();

  Platform::Ref<CafeCharacterDescriptor> CharacterDescriptor;
};

}  // namespace Velmoor::Cafe
