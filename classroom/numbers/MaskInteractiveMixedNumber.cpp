/*
 * Keeps the mask mode uniform across the child forms, including dots cloned after the renderer
 * list was taken.
 */
#include "classroom/numbers/MaskInteractiveMixedNumber.h"

#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

// The base goes first, so dots cloned for a start number already exist when the renderers are
// listed.
void MaskInteractiveMixedNumber::Awake() {
  MixedNumber::Awake();
  _maskInteractiveSprites = GetComponentsInChildren<Platform::SpriteRenderer>(true);
}

void MaskInteractiveMixedNumber::ApplyToAllBelow(Platform::SpriteMaskInteraction mode) {
  for (const auto& renderer : GetComponentsInChildren<Platform::SpriteRenderer>(true))
    renderer->SetMaskInteraction(mode);
}

void MaskInteractiveMixedNumber::SetMaskInteraction(Platform::SpriteMaskInteraction mode) {
  for (const auto& renderer : _maskInteractiveSprites)
    if (renderer) renderer->SetMaskInteraction(mode);
  // Dots cloned since waking are not in the list, so the dice form searches the children afresh.
  if (CurrentType() == Type::Dice) ApplyToAllBelow(mode);
}

void MaskInteractiveMixedNumber::SetNumber(std::int32_t value) {
  MixedNumber::SetNumber(value);
  // Dots cloned for this number take the mode the listed pictures have.
  if (CurrentType() != Type::Dice || _maskInteractiveSprites.empty() ||
      !_maskInteractiveSprites.front())
    return;
  ApplyToAllBelow(_maskInteractiveSprites.front()->MaskInteraction());
}

}  // namespace Velmoor::App::Classroom
