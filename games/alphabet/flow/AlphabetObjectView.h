#pragma once
// One object hanging on the rope: its rope segment, its picture in the segment's container, its
// home place on the rope (x may be stretched by the layout) and what the child did with it.

#include <cstdint>

#include "games/alphabet/AlphabetMinigameKinds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Material;
}

namespace Velmoor::App::Alphabet {

class AlphabetObjectInformer;

class AlphabetObjectView {
 public:
  // The object's index in the level's Objects.
  std::int32_t DataIndex = 0;
  Platform::Ref<Platform::GameObject> RopeRoot;
  Platform::Ref<Platform::GameObject> Object;
  Platform::Vector3 StartPosition;
  // Solved before: in colour, without a question mark.
  bool Completed = false;
  AlphabetLevelObjectMinigame MinigameType = AlphabetLevelObjectMinigame::Unknown;
  // While the object is brought to the middle.
  bool IgnoreClicks = false;
  // The silhouette drawn in place of the unsolved object's atlas material; the view's own copy.
  Platform::Ref<Platform::Material> SilhouetteMaterial;

  // The rope segment's component (none once the rope is gone).
  Platform::Ref<AlphabetObjectInformer> Informer() const;
  // Destroys the rope and the object.
  void Destroy();
};

}  // namespace Velmoor::App::Alphabet
