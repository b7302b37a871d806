#pragma once
// The pieces of the cooking mini-game's table and recipe row.
//
// DinoCookingMinigameItem: one ingredient on the table, dragged by the primary pointer from the
// press on (no drag threshold). Dropped away from the fire it slides back to where the drag began;
// dropped on the fire it is either taken (a matching ingredient while the recipe still needs one)
// or thrown 20 units off to a side, where it stays until the next example deals it again.
//
// DinoCookingMinigameRecipeDetail: one picture of the recipe row, tinted while still missing.

#include <cstdint>
#include <optional>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class Collider2D;
class Image;
class Material;
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::App::Dino {

class DinoCookingMinigame;
enum class DinoCookingIngredient : std::int32_t;

class DinoCookingMinigameItem : public Platform::MonoBehaviour,
                                public Platform::IInitializePotentialDragHandler,
                                public Platform::IPointerDownHandler,
                                public Platform::IBeginDragHandler,
                                public Platform::IDragHandler,
                                public Platform::IEndDragHandler {
 public:
  static constexpr float kDragScale = 1.1f;
  static constexpr int kDragSortingOrder = 1000;
  static constexpr float kReturnSeconds = 0.5f;
  static constexpr float kThrowDistance = 20.0f;
  static constexpr float kThrowSeconds = 1.0f;

  DinoCookingMinigameItem() = default;

  void Init(DinoCookingMinigame& minigame);
  // Shows the ingredient with its picture, back where its last drag began (if it was dragged).
  void Show(DinoCookingIngredient ingredient, const Platform::Ref<Platform::Sprite>& sprite);
  void Hide();
  DinoCookingIngredient Ingredient() const noexcept { return _ingredient; }
  bool IsShown() const;
  // Lower items are drawn in front: the whole part of −10 × world y.
  void SetSortingOrderFromHeight();

  void OnInitializePotentialDrag(Platform::PointerEventData& data) override;
  void OnPointerDown(Platform::PointerEventData& data) override;
  void OnBeginDrag(Platform::PointerEventData& data) override;
  void OnDrag(Platform::PointerEventData& data) override;
  void OnEndDrag(Platform::PointerEventData& data) override;

  // The template's fields.
  Platform::Ref<Platform::SpriteRenderer> _spriteRender;

 private:
  void DragStep(const Platform::PointerEventData& data);
  // A screen point through the mini-game's camera.
  Platform::Vector3 WorldPoint(const Platform::Vector2& screen) const;
  void SetColliderEnabled(bool enabled);

  DinoCookingIngredient _ingredient{};
  Platform::Ref<DinoCookingMinigame> _minigame;
  std::optional<Platform::Vector3> _savedPosition;
  Platform::Vector3 _offset;
  Platform::Tween _returnToSavedPositionTween;
  bool _dragging = false;
};

class DinoCookingMinigameRecipeDetail : public Platform::MonoBehaviour {
 public:
  DinoCookingMinigameRecipeDetail() = default;

  void Show(const Platform::Ref<Platform::Sprite>& sprite);
  void SetNativeSize();
  void Hide();
  // "enable" on the animator below, the picture in its cooked material.
  void Enable(const Platform::Ref<Platform::Material>& material);
  void SetMaterial(const Platform::Ref<Platform::Material>& material);

  // The template's fields.
  Platform::Ref<Platform::Image> _iconImage;
  Platform::Ref<Platform::Image> _iconColored;
};

}  // namespace Velmoor::App::Dino
