#pragma once
// The alpha of a drag hint's ghost: a sprite's own tint, any other renderer's material colour
// (the renderer's own copy of it), red, green and blue kept.

#include "platform/engine/Object.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::Marwen::Core {

inline void SetRendererAlpha(const Platform::Ref<Platform::Renderer>& renderer, float alpha) {
  if (!renderer) return;
  if (const auto sprite = renderer.As<Platform::SpriteRenderer>()) {
    Platform::Color colour = sprite->Color();
    colour.a = alpha;
    sprite->SetColor(colour);
    return;
  }
  if (const auto material = renderer->Material()) {
    Platform::Color colour = material->Color();
    colour.a = alpha;
    material->SetColor(colour);
  }
}

}  // namespace Velmoor::Marwen::Core
