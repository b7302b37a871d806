/*
 * Passes one mask mode to the three digit renderers and to the listed extras, skipping the missing
 * ones so that partly filled templates work.
 */
#include "classroom/numbers/MaskInteractiveDoubleNumber.h"

#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

void MaskInteractiveDoubleNumber::SetMaskInteraction(Platform::SpriteMaskInteraction mode) {
  for (const auto* renderer : {&_sprite, &_tenSprite, &_unitSprite})
    if (*renderer) (*renderer)->SetMaskInteraction(mode);
  for (const auto& renderer : _maskInteractiveSprites)
    if (renderer) renderer->SetMaskInteraction(mode);
}

}  // namespace Velmoor::App::Classroom
