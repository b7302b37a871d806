/*
 * Builds a fresh material for a thumbnail line from the template's shared one, changing the
 * texture scale on the copy only.
 */
#include "games/colouring/layers/ArtgameLineThumbnail.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"

namespace Velmoor::App::Artgame::ArtgameLineThumbnail {

Platform::Ref<Platform::Material> MaterialFor(const Platform::Ref<Platform::LineRenderer>& prefab,
                                              float scale) {
  if (!prefab || !prefab->SharedMaterial()) return nullptr;
  auto material = Platform::Material::Create(prefab->SharedMaterial());
  Platform::Vector2 textureScale = material->MainTextureScale();
  // A scale of 0.25 turns an x-scale of 1 into 4; y is untouched.
  if (scale != 0.0f) textureScale.x /= scale;
  material->SetMainTextureScale(textureScale);
  return material;
}

}  // namespace Velmoor::App::Artgame::ArtgameLineThumbnail
