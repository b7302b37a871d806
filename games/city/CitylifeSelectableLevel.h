#pragma once
// One blueprint of the city game, a level asset that arrives in the game's bundle: its button
// icon (IconReference), and the building template (a BuildingInformer) that a placement clones
// through the running game's content. The blueprints are the content's levels; a placement lists
// the IDs of those it offers.

#include <string>

#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "shell/content/SelectableLevel.h"

namespace Platform {
class Sprite;
}

namespace Velmoor::App::Citylife {

class CitylifeSelectableLevel final : public SelectableLevel {
 public:
  CitylifeSelectableLevel() = default;

  // The building template's root object (it carries a BuildingInformer), loaded through the
  // running game's content bundle; none (logged) when it cannot be had.
  Platform::Ref<Platform::GameObject> LoadBuildingTemplate();

  // The document's fields.
  Quarn::Engine::AssetReference<Platform::Sprite> IconReference;
  // Read by nothing in the game.
  std::string _buildingName;
  Quarn::Engine::AssetReference<Platform::GameObject> Building;
  // A placeholder tying the level to its bundle.
  Platform::Ref<Platform::ScriptableObject> ContentLink;
};

}  // namespace Velmoor::App::Citylife
