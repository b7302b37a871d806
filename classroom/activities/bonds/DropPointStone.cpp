/*
 * Switches a gap's picture, number and marker so that the marker is never enabled together with
 * the other two.
 */
#include "classroom/activities/bonds/DropPointStone.h"

#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

void DropPointStone::Awake() {
  Stone::Awake();
  _position = Transform()->Position();
}

void DropPointStone::SetIsDropPoint(bool value) {
  if (_isDropPoint == value) return;
  _isDropPoint = value;
  SetValue();
}

void DropPointStone::SetValue() {
  const bool numbered = IsActive() && !IsDropPoint();
  if (_stone) _stone->SetEnabled(numbered);
  // The qualified call runs Renderer's own SetEnabled, whatever the text class declares under that
  // name.
  if (_text) _text->Renderer::SetEnabled(numbered);
  if (_dropPoint) _dropPoint->SetEnabled(IsActive() && IsDropPoint());
}

}  // namespace Velmoor::App::Classroom
