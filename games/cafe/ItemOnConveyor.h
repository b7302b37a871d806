#pragma once
// The items that ride on the conveyor: ingredients and plates. The conveyor moves an item along
// its path by PositionOnConveyor (0 at the start, taken off above 1) unless the child holds it
// (IsDragged). The collider and draggable are the item's own, taken when it is created.

#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace Platform
namespace Velmoor::Lib::Util {
class BaseDraggableObject;
}

namespace Velmoor::Cafe {

class CookingIngredient;

class ItemOnConveyor : public Platform::MonoBehaviour {
 public:
  void EnableShadow(bool enabled);

  const Platform::Ref<Platform::Collider2D>& Collider() const noexcept { return _collider; }
  const Platform::Ref<Lib::Util::BaseDraggableObject>& DraggableObject() const noexcept {
    return _draggable;
  }

  bool IsDragged = false;
  float PositionOnConveyor = 0.0f;

  // The document's field.
  Platform::Ref<Platform::SpriteRenderer> _shadow;

 protected:
  ItemOnConveyor() = default;
  void Awake() override;

 private:
  Platform::Ref<Platform::Collider2D> _collider;
  Platform::Ref<Lib::Util::BaseDraggableObject> _draggable;
};

// An ingredient on the belt; its child "Image" holds the sprite drawn in the pot.
class FoodItemOnConveyor final : public ItemOnConveyor {
 public:
  FoodItemOnConveyor() = default;

  void SetBaseMarkShown(bool shown);

  Platform::Ref<CookingIngredient> Ingredient;

  // The document's field: shown while the item is the meal's base ingredient.
  Platform::Ref<Platform::GameObject> _baseMark;
};

}  // namespace Velmoor::Cafe
