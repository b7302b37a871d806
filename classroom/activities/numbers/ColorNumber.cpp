/*
 * Records a number tile's lit state and colours its sprite to match; the state is kept even when
 * the renderer is missing.
 */
#include "classroom/activities/numbers/ColorNumber.h"

#include "framework/core/logging/LogUtil.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

void ColorNumber::SetActive(bool active) {
  _isActive = active;
  if (!_sprite) {
    Quarn::LogUtil::LogError(*this, Name() + ": the tile's sprite renderer is missing");
    return;
  }
  _sprite->SetColor(active ? _activeColor : _defaultColor);
}

}  // namespace Velmoor::App::Classroom
