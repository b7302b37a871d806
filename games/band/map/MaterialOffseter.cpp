/*
 * Adds each turn of the map to the materials' horizontal texture offset, skipping empty entries.
 */
#include "games/band/map/MaterialOffseter.h"

namespace Velmoor::App::Rockband {

void MaterialOffseter::ApplyShift(float shift) {
  for (const Platform::Ref<Platform::Material>& material : _materials) {
    if (!material) continue;
    // Reading the offset back first makes turns add up and keeps y unchanged.
    Platform::Vector2 offset = material->MainTextureOffset();
    offset.x += _parallaxCoef * shift;
    material->SetMainTextureOffset(offset);
  }
}

}  // namespace Velmoor::App::Rockband
