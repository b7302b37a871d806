#pragma once
// One ingredient asset: its table key, its conveyor item, the picture shown in the unlock pop-up,
// the mentor's tip bubble and the feeding bubble, and the mentor's tips about it.

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"

namespace Platform {
class SpriteRenderer;
}
namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::Cafe {

struct IngredientData;

class CookingIngredient final : public Platform::ScriptableObject {
 public:
  CookingIngredient() = default;

  std::string AssetName() const { return Platform::Object::Name(); }
  // The table row of Name; none when the table has none.
  const IngredientData* Data() const;

  // The document's fields.
  std::string Name;
  bool IsDisabled = false;
  // A FoodItemOnConveyor template.
  Platform::Ref<Platform::GameObject> ItemOnConveyor;
  Platform::Ref<Platform::SpriteRenderer> BubbleSprite;
  std::vector<Platform::Ref<Quarn::Sound::Sound>> TipSounds;
};

}  // namespace Velmoor::Cafe
