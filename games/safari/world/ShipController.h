#pragma once
// The ship that brings a level's cargo to the port: it lays the task's items out on board.

#include <vector>

#include "games/safari/world/ObjectController.h"

namespace Velmoor::App::Safari {

class Cargo;
struct ItemInfo;

class ShipController : public ObjectController {
 public:
  ShipController() = default;

  // Clones each item's template on board at its position, gives its cargo the item's tags and
  // marks it spawned with its index; the previous items are destroyed first. The same list as
  // last time does nothing.
  void CreateItemSet(const std::vector<ItemInfo>& items);

  const std::vector<Platform::Ref<ObjectController>>& SpawnedItems() const noexcept {
    return _spawnedItems;
  }
  const Platform::Ref<Platform::GameObject>& Ship() const noexcept { return _ship; }

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Ref<Platform::GameObject> _ship;
  std::vector<Platform::Ref<ObjectController>> _spawnedItems;
  const std::vector<ItemInfo>* _items = nullptr;
};

}  // namespace Velmoor::App::Safari
