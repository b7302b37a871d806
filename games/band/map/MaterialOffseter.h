#pragma once
// Scrolls its materials' main textures sideways by the map's turn times _parallaxCoef. The offset
// is not wrapped: the textures repeat.

#include <vector>

#include "games/band/map/IParallaxComponent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/render/Material.h"

namespace Velmoor::App::Rockband {

class MaterialOffseter final : public Platform::MonoBehaviour, public IParallaxComponent {
 public:
  MaterialOffseter() = default;

  void ApplyShift(float shift) override;

  // The document's fields.
  float _parallaxCoef = 1.0f;
  std::vector<Platform::Ref<Platform::Material>> _materials;
};

}  // namespace Velmoor::App::Rockband
