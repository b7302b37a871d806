/*
 * Handles the dragging of table items and the look of the recipe pictures. A drag saves the item's
 * place, follows the pointer and on release asks the mini-game two things: whether the spot is
 * near the fire, and whether the ingredient is accepted. The answers decide between sliding back,
 * hiding and being thrown aside. Show undoes any of these for the next example, relying on the
 * place saved when the drag began. The mini-game's camera is used both to turn screen points into
 * world points and as the zero height for sorting.
 */
#include "games/dino/minigames/DinoCookingMinigameItem.h"

#include <cmath>

#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/PointerEventDataEngineEvent.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/minigames/DinoCookingMinigame.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::App::Dino {

// ---- an ingredient on the table --------------------------------------------------------------

void DinoCookingMinigameItem::Init(DinoCookingMinigame& minigame) {
  _minigame = Platform::Ref<DinoCookingMinigame>(&minigame);
}

void DinoCookingMinigameItem::Show(DinoCookingIngredient ingredient,
                                   const Platform::Ref<Platform::Sprite>& sprite) {
  _ingredient = ingredient;
  if (_spriteRender) {
    _spriteRender->SetSprite(sprite);
    _spriteRender->SetColor(Platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
  }
  SetSortingOrderFromHeight();
  // Empty until the first drag, when the item is still where the scene put it. The tweens are
  // killed before the position is set, or a running slide or throw would move the item away again;
  // the collider is switched on here because a killed tween may not reach its completion callback.
  if (_savedPosition) {
    Quarn::Engine::TweenUtil::KillAndClear(_returnToSavedPositionTween);
    Platform::Tweens::Kill(Transform());
    Transform()->SetLocalPosition(*_savedPosition);
    SetColliderEnabled(true);
  }
  GameObject()->SetActive(true);
}

void DinoCookingMinigameItem::Hide() { GameObject()->SetActive(false); }

bool DinoCookingMinigameItem::IsShown() const { return GameObject()->ActiveSelf(); }

void DinoCookingMinigameItem::SetSortingOrderFromHeight() {
  if (!_spriteRender) return;
  // The height in the mini-game's own view: its scene stands far up the pet world, where -10 x
  // the world height would sort every item behind the table and the background.
  float height = Transform()->Position().y;
  if (_minigame && _minigame->Camera()) height -= _minigame->Camera()->Transform()->Position().y;
  _spriteRender->SetSortingOrder(static_cast<int>(-10.0f * height));
}

void DinoCookingMinigameItem::SetColliderEnabled(bool enabled) {
  if (auto collider = GetComponent<Platform::Collider2D>()) collider->SetEnabled(enabled);
}

void DinoCookingMinigameItem::OnInitializePotentialDrag(Platform::PointerEventData& data) {
  if (Velmoor::Lib::Util::IsPrimaryPointer(data)) data.SetUseDragThreshold(false);
}

void DinoCookingMinigameItem::OnPointerDown(Platform::PointerEventData& data) {
  if (Velmoor::Lib::Util::IsPrimaryPointer(data)) data.SetUseDragThreshold(false);
}

// Saves the local position for the way back and the world distance between press and item, so the
// item does not jump to the pointer. Pressed at (3.2, 1.1) on an item at (3.0, 1.0), the offset is
// (0.2, 0.1); a pointer at (5.0, 2.0) then puts the item at (4.8, 1.9).
void DinoCookingMinigameItem::OnBeginDrag(Platform::PointerEventData& data) {
  if (!Velmoor::Lib::Util::IsPrimaryPointer(data)) return;
  _dragging = true;
  Transform()->SetLocalScale({kDragScale, kDragScale, kDragScale});
  if (_spriteRender) _spriteRender->SetSortingOrder(kDragSortingOrder);
  _savedPosition = Transform()->LocalPosition();
  const Platform::Vector3 position = Transform()->Position();
  const Platform::Vector3 press = WorldPoint(data.PressPosition());
  _offset = {press.x - position.x, press.y - position.y, 0.0f};
  DragStep(data);
}

void DinoCookingMinigameItem::OnDrag(Platform::PointerEventData& data) {
  // Ignores moves of other pointers and moves without a begun drag, for which _offset would be
  // stale.
  if (_dragging && Velmoor::Lib::Util::IsPrimaryPointer(data)) DragStep(data);
}

void DinoCookingMinigameItem::DragStep(const Platform::PointerEventData& data) {
  const Platform::Vector3 point = WorldPoint(data.Position());
  const Platform::Vector3 position = Transform()->Position();
  // The item keeps its own z; only x and y follow the pointer.
  Transform()->SetPosition({point.x - _offset.x, point.y - _offset.y, position.z});
}

Platform::Vector3 DinoCookingMinigameItem::WorldPoint(const Platform::Vector2& screen) const {
  if (!_minigame || !_minigame->Camera()) return {screen.x, screen.y, 0.0f};
  return _minigame->Camera()->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

// Size is restored first, whatever the outcome. The drag's high sorting order remains during a
// slide or throw and is replaced when the tween completes.
void DinoCookingMinigameItem::OnEndDrag(Platform::PointerEventData& data) {
  if (!_dragging || !Velmoor::Lib::Util::IsPrimaryPointer(data)) return;
  _dragging = false;
  Transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (!_minigame) return;
  Platform::Ref<DinoCookingMinigameItem> self(this);
  auto backOnTable = [self] {
    if (!self) return;
    self->SetColliderEnabled(true);
    self->SetSortingOrderFromHeight();
  };
  if (!_minigame->NearFire(Transform()->Position())) {
    // Off while the item slides, so it cannot be picked up halfway and have a point in mid-slide
    // saved as its place.
    SetColliderEnabled(false);
    Quarn::Engine::TweenUtil::TryKill(_returnToSavedPositionTween);
    _returnToSavedPositionTween =
        Platform::Tweens::LocalMove(
            Transform(), _savedPosition.value_or(Transform()->LocalPosition()), kReturnSeconds)
            .OnComplete(backOnTable);
    return;
  }
  if (_minigame->TryAddCookingIngredient(_ingredient)) {
    // The taken item stays inactive at the fire until Show brings it back to the saved place.
    Hide();
    return;
  }
  SetColliderEnabled(false);
  // Range(0, 2) yields 0 or 1, so left and right are equally likely. From x = 1.5 the item ends at
  // -18.5 or 21.5, and _savedPosition is kept for the next deal.
  const float side = Platform::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
  Quarn::Engine::TweenUtil::TryKill(_returnToSavedPositionTween);
  _returnToSavedPositionTween =
      Platform::Tweens::MoveX(Transform(), Transform()->Position().x + side * kThrowDistance,
                              kThrowSeconds)
          .OnComplete(backOnTable);
}

// ---- a picture of the recipe -----------------------------------------------------------------

void DinoCookingMinigameRecipeDetail::Show(const Platform::Ref<Platform::Sprite>& sprite) {
  for (const auto& image : {_iconImage, _iconColored})
    if (image) image->SetSprite(sprite);
  GameObject()->SetActive(true);
}

void DinoCookingMinigameRecipeDetail::SetNativeSize() {
  for (const auto& image : {_iconImage, _iconColored})
    if (image) image->SetNativeSize();
}

void DinoCookingMinigameRecipeDetail::Hide() { GameObject()->SetActive(false); }

void DinoCookingMinigameRecipeDetail::SetMaterial(
    const Platform::Ref<Platform::Material>& material) {
  if (_iconImage) _iconImage->SetMaterial(material);
}

// The trigger is optional: without an animator the picture still changes its material.
void DinoCookingMinigameRecipeDetail::Enable(const Platform::Ref<Platform::Material>& material) {
  if (auto animator = GetComponentInChildren<Platform::Animator>(true))
    animator->SetTrigger("enable");
  SetMaterial(material);
}

}  // namespace Velmoor::App::Dino
