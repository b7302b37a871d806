#pragma once
// MaskInteractiveMixedNumber: a MixedNumber whose pictures can be switched to draw inside or
// outside a sprite mask. When it wakes it lists every picture renderer below it (inactive ones
// too); in the Dice form, dots cloned later take the mode of the first listed renderer. A tap
// (ButtonClickHandler, wired by the template) raises OnNumberClick.

#include <cstdint>
#include <vector>

#include "base/Event.h"
#include "classroom/numbers/MixedNumber.h"
#include "platform/render/RenderList.h"

namespace Platform {
class SpriteRenderer;
}

namespace Velmoor::App::Classroom {

class MaskInteractiveMixedNumber : public MixedNumber {
 public:
  MaskInteractiveMixedNumber() = default;

  void SetMaskInteraction(Platform::SpriteMaskInteraction mode);
  void ButtonClickHandler() { OnNumberClick.Raise(*this); }

  Base::Event<MaskInteractiveMixedNumber&> OnNumberClick;

  std::vector<Platform::Ref<Platform::SpriteRenderer>> _maskInteractiveSprites;

 protected:
  void Awake() override;
  void SetNumber(std::int32_t value) override;

 private:
  void ApplyToAllBelow(Platform::SpriteMaskInteraction mode);
};

}  // namespace Velmoor::App::Classroom
