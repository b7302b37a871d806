#pragma once
// The wipe's settings, a record of the game's configuration.

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class GameObject;
class Shader;
}  // namespace Platform

namespace Velmoor::App::Bamboo {

struct DissaperanceInitArgs {
  // Seconds.
  float Duration = 1.0f;
  // One emitter riding the line.
  Platform::Ref<Platform::GameObject> ParticleSystemTemplate;
  // The spacing that decides how many emitters fit on the line.
  float ParticleSystemWidth = 0.2f;
  // Added to the wiped area's width and height, half on each side.
  Platform::Vector2 MaskBorderWidth;
  // A four-vertex mesh whose material writes the stencil.
  Platform::Ref<Platform::GameObject> MaskPrefab;
  // Both draw where the stencil holds their material's "_Stencil".
  Platform::Ref<Platform::Shader> SpriteMaskedShader;
  Platform::Ref<Platform::Shader> SkeletonMaskedShader;
};

}  // namespace Velmoor::App::Bamboo
