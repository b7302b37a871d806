#include "games/city/world/FX_Surf.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Velmoor::App::Citylife {

namespace {
// The remainder keeps the sign of the product, as the offsets are meant to.
Platform::Vector2 Wrap(const Platform::Vector2& v) {
  return {std::fmod(v.x, 1.0f), std::fmod(v.y, 1.0f)};
}
}  // namespace

Platform::Vector2 FX_Surf::VMod(const Platform::Vector2& v, float f) {
  return {std::fmod(v.x, f), std::fmod(v.y, f)};
}

void FX_Surf::Start() { _renderer = GetComponent<Platform::Renderer>(); }

void FX_Surf::Update() {
  if (!_renderer) return;
  const float t = Platform::Time::Time();
  auto material = _renderer->Material();
  if (!material) return;
  material->SetTextureOffset("_MainTex", Wrap(scrollSpeed * t));
  material->SetTextureOffset("_MaskTex", Wrap(maskScrollSpeed * t));
}

}  // namespace Velmoor::App::Citylife
