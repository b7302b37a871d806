#pragma once
// DoubleNumber: 0 to 99, either as a text or as digit pictures (the picture list is indexed by
// digit, from 0): below 10 one picture in the single renderer, from 10 the two-digit group with
// a tens and a units picture. Values from 100 up, and digits without a picture, are refused with
// a logged error. The text can be lit with a glow colour; a tap (ButtonClickHandler, wired by
// the template) raises OnNumberClick.

#include <cstdint>

#include "base/Event.h"
#include "classroom/numbers/Number.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class GameObject;
class Material;
class RichTextWorld;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class DoubleNumber : public Number, public INumberWithPosition {
 public:
  static constexpr std::int32_t MaxValue = 99;
  static constexpr const char* GlowColorProperty = "_GlowColor";

  DoubleNumber() = default;

  std::int32_t CurrentNumber() const override { return NumberBase::CurrentNumber(); }
  void SetCurrentNumber(std::int32_t value) override { NumberBase::SetCurrentNumber(value); }
  // The world position of its own transform.
  Platform::Vector3 Position() const override;
  bool CheckNumber(std::int32_t value) const override;

  void Highlight(const Platform::Color& color);
  void Unhighlight();
  void ButtonClickHandler() { OnNumberClick.Raise(*this); }

  Base::Event<DoubleNumber&> OnNumberClick;

  Platform::Ref<Platform::GameObject> _ten;
  Platform::Ref<Platform::SpriteRenderer> _tenSprite;
  Platform::Ref<Platform::SpriteRenderer> _unitSprite;
  Platform::Ref<Platform::RichTextWorld> _text;
  Platform::Ref<Platform::Material> _textDefaultMaterial;
  Platform::Ref<Platform::Material> _textHighlightedMaterial;

 protected:
  std::int32_t _minValue() const override { return 0; }
  void Awake() override;
  void SetNumber(std::int32_t value) override;
  bool HasPicturesFor(std::int32_t value) const override;

  Platform::Ref<Platform::Transform> _transform;
};

}  // namespace Velmoor::App::Classroom
