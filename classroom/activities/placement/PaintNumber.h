#pragma once
// PaintNumber: a paint pot of the colouring-by-number picture, a selectable number tile with the
// pot's colour. It shows its scene number from the start.

#include <cstdint>

#include "classroom/numbers/SelectableTextNumber.h"
#include "platform/engine/math/Color.h"

namespace Velmoor::App::Classroom {

class PaintNumber : public SelectableTextNumber {
 public:
  PaintNumber() = default;

  // White without a paint sprite.
  Platform::Color Color() const;
  void SetColor(const Platform::Color& color);
  std::int32_t Number() const noexcept { return _number; }

  // ---- the view template's fields -----------------------------------------------------------
  Platform::Ref<Platform::SpriteRenderer> _paint;  // the pot's colour; may be absent
  std::int32_t _number = 0;                        // the pot's number

 protected:
  void Awake() override;
};

}  // namespace Velmoor::App::Classroom
