/*
 * Fills a list of materials once in Awake and writes to that list in each LateUpdate, so renderers
 * added later get no glow colour.
 */
#include "shell/app/widgets/glow/GlowObject.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Velmoor::App {

namespace {

// Compares the squared distance over all four channels, so colours less than 0.00001 apart count
// as equal and rounding does not matter.
bool SameColor(const Platform::Color& a, const Platform::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

void GlowObject::Awake() {
  for (const auto& renderer : GetComponentsInChildren<Platform::Renderer>(true))
    if (const auto material = renderer->Material()) _materials.push_back(material);
}

void GlowObject::OnEnable() {
  _currentColor = Platform::Color::Black();
  _targetColor = GlowColor;
}

void GlowObject::LateUpdate() {
  _currentColor = Platform::Color::Blue();
  for (const auto& material : _materials)
    if (material) material->SetColor("_GlowColor", _currentColor);
  if (SameColor(_currentColor, _targetColor))
    _targetColor =
        SameColor(_targetColor, Platform::Color::Black()) ? GlowColor : Platform::Color::Black();
}

}  // namespace Velmoor::App
