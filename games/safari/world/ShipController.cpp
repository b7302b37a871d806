/*
 * Rebuilds the set of objects on the ship in one pass over the items and keeps their controllers,
 * so that the next call can destroy them before it spawns its own.
 */
#include "games/safari/world/ShipController.h"

#include "framework/engine/EngineUtil.h"
#include "games/safari/flow/SafariLevels.h"
#include "games/safari/world/Cargo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"

namespace Velmoor::App::Safari {

void ShipController::CreateItemSet(const std::vector<ItemInfo>& items) {
  // Lists are compared by address, not by content: an equal list stored elsewhere rebuilds the
  // set.
  if (_items == &items) return;
  _items = &items;
  Quarn::Engine::EngineUtil::ClearAndDestroyGameObjects(_spawnedItems);
  // Without a ship object the item positions are relative to this controller's own transform.
  const Platform::Ref<Platform::Transform> board =
      _ship ? _ship->Transform() : Platform::Ref<Platform::Transform>(Transform());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ItemInfo& item = items[i];
    Quarn::Engine::AssetReference<Platform::GameObject> reference = item.PrefabAsset;
    const Platform::Ref<Platform::GameObject> clone = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::CloneAtLocalPosition(
        reference, board, {item.Position.x, item.Position.y, 0.0f}, true);
    if (!clone) continue;
    if (const Platform::Ref<Cargo> cargo = clone->GetComponent<Cargo>()) cargo->SetTags(item.Tags);
    const Platform::Ref<ObjectController> controller = clone->GetComponent<ObjectController>();
    if (!controller) continue;
    // The index is the place in the input, not in _spawnedItems: if item 1 of three yields no
    // clone, the two kept are marked 0 and 2.
    controller->MakeSpawnedFromPrefab(clone, static_cast<int>(i));
    _spawnedItems.push_back(controller);
  }
}

}  // namespace Velmoor::App::Safari
