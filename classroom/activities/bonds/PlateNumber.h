#pragma once
// PlateNumber: a number plate of the crystals lesson (an inventory plate or a bond's part plate)
// with an outline for the hints. A plate given a default number above 0 shows it when it wakes.

#include <cstdint>

#include "classroom/numbers/TextNumber.h"

namespace Platform {
class SpriteRenderer;
}

namespace Velmoor::App::Classroom {

class PlateNumber : public TextNumber {
 public:
  PlateNumber() = default;

  const Platform::Ref<Platform::SpriteRenderer>& OutLine() const noexcept { return _outLine; }
  // Whether the plate's object is active.
  bool IsActive() const;
  void SetIsActive(bool active);

  // ---- the template's fields ---------------------------------------------------------------
  // The plate's outline. May be absent.
  Platform::Ref<Platform::SpriteRenderer> _outLine;
  // Shown when the plate wakes, when above 0.
  std::int32_t _defaultNumber = 0;

 protected:
  void Awake() override;
};

}  // namespace Velmoor::App::Classroom
