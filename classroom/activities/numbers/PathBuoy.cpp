/*
 * Shows a buoy as numbered or as a drop point, and as neither while it is inactive. SetValue
 * derives this from both states, so it has to run after either changes.
 */
#include "classroom/activities/numbers/PathBuoy.h"

#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

void PathBuoy::Awake() {
  Buoy::Awake();
  const Platform::Vector3 position = Transform()->Position();
  _position = {position.x, position.y};
}

void PathBuoy::SetIsDropPoint(bool value) {
  if (_isDropPoint == value) return;
  _isDropPoint = value;
  SetValue();
}

Platform::Vector3 PathBuoy::StandPosition() const {
  return _standPoint ? _standPoint->Position() : Transform()->Position();
}

void PathBuoy::SetValue() {
  const bool numbered = IsActive() && !IsDropPoint();
  if (_buoy) _buoy->SetEnabled(numbered);
  // The qualified name calls Renderer's own SetEnabled, without virtual dispatch.
  if (_text) _text->Renderer::SetEnabled(numbered);
  if (_dropPoint) _dropPoint->SetEnabled(IsActive() && IsDropPoint());
}

}  // namespace Velmoor::App::Classroom
