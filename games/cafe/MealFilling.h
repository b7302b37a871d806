#pragma once
// The meal laid on a plate, emptied level by level as it is eaten. A bite filling switches the
// objects of the level the fill falls into; a soup filling shows levels 1 … m (level 0 is the
// empty bowl, shown alone at fill 0).

#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::Cafe {

class MealFilling : public Platform::MonoBehaviour {
 public:
  // 1 full, 0 eaten up.
  virtual void SetFilled(float fill) = 0;
  virtual bool IsCollidingWith(const Platform::Vector2& worldPoint) const = 0;
  virtual bool IsCollidingWith(const Platform::Ref<Platform::Collider2D>& collider) const = 0;

 protected:
  MealFilling() = default;
};

class BiteMealFilling final : public MealFilling {
 public:
  struct FillSet {
    std::vector<Platform::Ref<Platform::GameObject>> ObjectsOn;
    std::vector<Platform::Ref<Platform::GameObject>> ObjectsOff;
  };

  BiteMealFilling() = default;

  // Level k = int(fill × (n − 1) + 0.01); only that level is switched; nothing without levels.
  void SetFilled(float fill) override;
  bool IsCollidingWith(const Platform::Vector2& worldPoint) const override;
  // Among the first four colliders overlapping this one's (triggers included).
  bool IsCollidingWith(const Platform::Ref<Platform::Collider2D>& collider) const override;
  void SetShadow(bool shown);

  // The document's fields.
  Platform::Ref<Platform::GameObject> _shadow;
  std::vector<FillSet> _fillSets;
  Platform::Ref<Platform::Collider2D> _collider;
};

class SoupMealFilling final : public MealFilling {
 public:
  struct FillSet {
    std::vector<Platform::Ref<Platform::SpriteRenderer>> Renderers;
  };

  SoupMealFilling() = default;

  void SetFilled(float fill) override;
  bool IsCollidingWith(const Platform::Vector2&) const override { return false; }
  bool IsCollidingWith(const Platform::Ref<Platform::Collider2D>&) const override { return false; }

  // The document's field.
  std::vector<FillSet> _fillSets;
};

}  // namespace Velmoor::Cafe
