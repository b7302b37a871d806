#pragma once
// A colour list kept beside the toolbar's pencils for the content's authors; the game reads it
// nowhere.

#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"

namespace Velmoor::App::Artgame {

class PencilPanel final : public Platform::MonoBehaviour {
 public:
  PencilPanel() = default;

  // The document's field.
  std::vector<Platform::Color> _colors;
};

}  // namespace Velmoor::App::Artgame
