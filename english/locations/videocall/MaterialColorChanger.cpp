/*
 * Writes the authored colour into the shared material, leaving early when there is no renderer, no
 * change or no material.
 */
#include "english/locations/videocall/MaterialColorChanger.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Velmoor::App::Wordvale::VideoCall {

void MaterialColorChanger::Awake() {
  if (!_renderer) _renderer = GetComponent<Platform::Renderer>();
}

void MaterialColorChanger::LateUpdate() { UpdateColor(); }

void MaterialColorChanger::UpdateColor() {
  if (!_renderer) return;
  if (_lastUpdatedColor && *_lastUpdatedColor == _color) return;
  const auto material = _renderer->SharedMaterial();
  if (!material) return;
  material->SetColor(_materialColorName, _color);
  // Recorded only after the write, so a material that appears later still gets the colour.
  _lastUpdatedColor = _color;
}

}  // namespace Velmoor::App::Wordvale::VideoCall
