#pragma once
// LightableTextNumber: a text number that lights up by swapping its text's shared material for
// the highlighted one; a tap (ButtonClickHandler, wired by the template) raises OnNumberClick.

#include <cstdint>

#include "base/Event.h"
#include "classroom/numbers/TextNumber.h"

namespace Platform {
class Material;
}

namespace Velmoor::App::Classroom {

class LightableTextNumber : public TextNumber, public INumberWithPosition {
 public:
  LightableTextNumber() = default;

  std::int32_t CurrentNumber() const override { return NumberBase::CurrentNumber(); }
  void SetCurrentNumber(std::int32_t value) override { NumberBase::SetCurrentNumber(value); }
  // The world position of its transform.
  Platform::Vector3 Position() const override;
  void SetPosition(const Platform::Vector3& position);

  void Highlight();
  void Unhighlight();
  void ButtonClickHandler() { OnNumberClick.Raise(*this); }

  Base::Event<LightableTextNumber&> OnNumberClick;

  Platform::Ref<Platform::Material> _textDefaultMaterial;
  Platform::Ref<Platform::Material> _textHighlightedMaterial;
};

}  // namespace Velmoor::App::Classroom
