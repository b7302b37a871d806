/*
 * Keeps the colour in the paint sprite alone, so without one a set colour is dropped and white is
 * read back.
 */
#include "classroom/activities/placement/PaintNumber.h"

#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

Platform::Color PaintNumber::Color() const {
  return _paint ? _paint->Color() : Platform::Color::White();
}

void PaintNumber::SetColor(const Platform::Color& color) {
  if (_paint) _paint->SetColor(color);
}

void PaintNumber::Awake() {
  SelectableTextNumber::Awake();
  // Follows the base Awake, so _number has the last word.
  SetCurrentNumber(_number);
}

}  // namespace Velmoor::App::Classroom
