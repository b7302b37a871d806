/*
 * Switches a crystal between its plain and lit pictures and arms it for a single tap. A tap lights
 * it, takes the handler out, disarms the button and calls the handler last, so arming done inside
 * that call survives.
 */
#include "classroom/activities/numbers/Crystal.h"

#include <utility>

#include "classroom/activities/kit/Button2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

void Crystal::SetInteractable(bool interactable, Base::Action<> handler) {
  if (_button) _button->SetEnabled(interactable);
  _crystalClickHandler = std::move(handler);
}

void Crystal::ButtonClickHandler() {
  ShowSprite(_crystalLight);
  // The handler may re-arm this crystal or destroy the row: take it out before calling it.
  Base::Action<> handler = std::exchange(_crystalClickHandler, {});
  SetInteractable(false, {});
  if (handler) handler();
}

// Drops the handler as well, so a crystal shown again does not react until SetInteractable arms
// it.
void Crystal::SetCrystalVisible(bool visible) {
  ShowSprite(_crystal);
  SetInteractable(false, {});
  if (_sprite) _sprite->SetEnabled(visible);
}

void Crystal::SetLighting(bool lighting) { ShowSprite(lighting ? _crystalLight : _crystal); }

bool Crystal::IsInteractable() const { return _button && _button->Enabled(); }

bool Crystal::IsLit() const {
  return _sprite && _crystalLight && _sprite->Sprite() == _crystalLight;
}

void Crystal::ShowSprite(const Platform::Ref<Platform::Sprite>& sprite) {
  if (_sprite) _sprite->SetSprite(sprite);
}

}  // namespace Velmoor::App::Classroom
