/*
 * Shows a number as one hand or two, using the same picture list for the single hand and the right
 * one.
 */
#include "classroom/numbers/Hands.h"

#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

// The upper bound is tested first, so a longer picture list cannot let 11 through.
bool Hands::CheckNumber(std::int32_t value) const {
  return value <= MaxValue && Number::CheckNumber(value);
}

// 5 and 10 both need picture 4; 6 needs picture 0.
bool Hands::HasPicturesFor(std::int32_t value) const {
  return HasPicture(value > OneHand ? value - OneHand - 1 : value - 1);
}

void Hands::SetNumber(std::int32_t value) {
  if (value > OneHand) {
    SetRendererShown(_sprite, false);
    SetRendererShown(_left, true);
    SetRendererShown(_right, true);
    ShowPicture(_right, value - OneHand - 1);
  } else {
    SetRendererShown(_sprite, true);
    ShowPicture(_sprite, value - 1);
    SetRendererShown(_left, false);
    SetRendererShown(_right, false);
  }
  NumberBase::SetNumber(value);
}

}  // namespace Velmoor::App::Classroom
