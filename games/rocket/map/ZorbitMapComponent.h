#pragma once
// The root of the star map's content template: the planets, constellations, space objects and
// parallax layers of the map are found among its descendants.

#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::Zorbit {

class ZorbitMapComponent final : public Platform::MonoBehaviour {
 public:
  ZorbitMapComponent() = default;
};

}  // namespace Velmoor::App::Zorbit
