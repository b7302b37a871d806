#pragma once
// TextNumber: the number written in decimal in a rich text; it takes any value but the current
// one, negative ones included. TextNumberWithOutline adds an outline picture behind the text.

#include <cstdint>

#include "classroom/numbers/NumberBase.h"

namespace Platform {
class RichTextWorld;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class TextNumber : public NumberBase {
 public:
  TextNumber() = default;

  Platform::Ref<Platform::RichTextWorld> _text;

 protected:
  std::int32_t _minValue() const override;
  void SetNumber(std::int32_t value) override;
};

class TextNumberWithOutline : public TextNumber {
 public:
  TextNumberWithOutline() = default;

  const Platform::Ref<Platform::SpriteRenderer>& Outline() const noexcept { return _outline; }

  Platform::Ref<Platform::SpriteRenderer> _outline;
};

}  // namespace Velmoor::App::Classroom
