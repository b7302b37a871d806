#pragma once
// MaskInteractiveDoubleNumber: a DoubleNumber whose pictures (single, tens, units and the listed
// extra renderers) can be switched to draw inside or outside a sprite mask, or to ignore masks.

#include <vector>

#include "classroom/numbers/DoubleNumber.h"
#include "platform/render/RenderList.h"

namespace Velmoor::App::Classroom {

class MaskInteractiveDoubleNumber : public DoubleNumber {
 public:
  MaskInteractiveDoubleNumber() = default;

  void SetMaskInteraction(Platform::SpriteMaskInteraction mode);

  std::vector<Platform::Ref<Platform::SpriteRenderer>> _maskInteractiveSprites;
};

}  // namespace Velmoor::App::Classroom
